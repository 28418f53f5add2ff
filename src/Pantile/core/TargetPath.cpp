/*
 * Builds paths from the executable's folder or a folder set in its place, reads text files and
 * sets Qt's process-wide codec and locale defaults. The replacement folder is one static string
 * that the path functions share, and empty means that none is set.
 */
#include "Pantile/core/TargetPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextCodec>

namespace aptui {

namespace {
QString& overriddenTargetPath()
{
    static QString folder;
    return folder;
}

QString withTrailingSeparator(const QString& folder)
{
    // "/data" becomes "/data/", while "/data/" stays as it is.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

QString GetTargetPath()
{
    const QString& overridden = overriddenTargetPath();
    if (!overridden.isEmpty())
        return overridden;
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

QString GetTargetPathFile(const QString& name)
{
    // Plain joining is enough because both results of GetTargetPath end with a slash.
    return GetTargetPath() + name;
}

void SetTargetPath(const QString& folder)
{
    overriddenTargetPath() = folder.isEmpty() ? QString() : withTrailingSeparator(folder);
}

QString File::ReadAll(const QStringList& names, const QString& folder)
{
    const QDir directory(folder);
    QString text;
    for (const QString& name : names) {
        QFile file(directory.filePath(name));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

void InitGuiTextCodec(QTextCodec* codec)
{
    if (codec)
        QTextCodec::setCodecForLocale(codec);
}

void InitGuiLocale(const QLocale& locale)
{
    QLocale::setDefault(locale);
}

} // namespace aptui
