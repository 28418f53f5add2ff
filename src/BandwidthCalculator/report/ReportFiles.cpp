#include "report/ReportFiles.h"

#include "Pantile/core/FileAccess.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

namespace {
QString couldNotWrite(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("ReportFiles", "%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool replaceWith(const QString& path, const QByteArray& bytes, QString& error)
{
    QString reason;
    if (ShareTools::replaceFile(path, bytes, reason))
        return true;
    error = couldNotWrite(path, reason);
    return false;
}
} // namespace

namespace ReportFiles {

bool writePdf(const SiteReport& report, const QString& path, const ReportProgress& progress, QString& error)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    return writePdfReport(report, pdf, progress, error) && replaceWith(path, pdf.data(), error);
}

bool writeWorkbook(const SiteReport& report, const QString& path, const ReportProgress& progress, QString& error)
{
    return ::writeWorkbook(report, path, progress, error);
}

bool writePicture(QWidget* widget, const QString& path, QString& error)
{
    const QImage picture = widget->grab().toImage();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!picture.save(&png, "PNG")) {
        error = couldNotWrite(path, QCoreApplication::translate("ReportFiles", "the picture could not be made."));
        return false;
    }
    return replaceWith(path, png.data(), error);
}

} // namespace ReportFiles
