#include "report/ReportFiles.h"

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <QWidget>

namespace {
QString couldNotWrite(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("ReportFiles", "%1 could not be written: %2").arg(path, reason);
}
} // namespace

namespace ReportFiles {

bool writePdf(const SiteReport& report, const QString& path, const ReportProgress& progress, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = couldNotWrite(path, file.errorString());
        return false;
    }
    if (!writePdfReport(report, file, progress, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = couldNotWrite(path, file.errorString());
        return false;
    }
    return true;
}

bool writeWorkbook(const SiteReport& report, const QString& path, const ReportProgress& progress, QString& error)
{
    return ::writeWorkbook(report, path, progress, error);
}

bool writePicture(QWidget* widget, const QString& path, QString& error)
{
    const QImage picture = widget->grab().toImage();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
        error = couldNotWrite(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace ReportFiles
