#include "Pantile/core/ShareTools.h"

#include <QDebug>

namespace ShareTools {

void debugMessage(const QString& message)
{
    qDebug().noquote() << message;
}

} // namespace ShareTools
