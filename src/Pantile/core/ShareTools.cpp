/*
 * Writes messages to Qt's debug log and reports failed signal-slot connections through the same
 * path.
 */
#include "Pantile/core/ShareTools.h"

#include <QDebug>

namespace ShareTools {

void debugMessage(const QString& message)
{
    // noquote keeps QDebug from putting quotes around the text and escaping it.
    qDebug().noquote() << message;
}

bool checkConnection(const QMetaObject::Connection& connection, const char* file, int line, const char* function)
{
    if (connection)
        return true;
    debugMessage(QStringLiteral("connect failure! ") + QString::fromLocal8Bit(file) + QLatin1Char(':') +
                 QString::number(line) + QStringLiteral(" in ") + QString::fromLatin1(function));
    return false;
}

} // namespace ShareTools
