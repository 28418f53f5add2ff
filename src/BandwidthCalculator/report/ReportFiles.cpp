#include "report/ReportFiles.h"

#include "Pantile/core/FileAccess.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>

namespace {
QString couldNotWrite(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("ReportFiles", "%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

ReportOutcome replaceWith(const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (ShareTools::replaceFile(path, bytes, reason))
        return ReportOutcome::written();
    return ReportOutcome::failed(couldNotWrite(path, reason));
}
} // namespace

namespace ReportFiles {

ReportOutcome write(ReportKind kind, const SiteReport& report, const QString& path, const ReportProgress& progress,
                    const WindowPicture& picture)
{
    switch (kind) {
    case ReportKind::Picture:
        return writePicture(picture(), path);
    case ReportKind::Pdf:
        return writePdf(report, path, progress);
    case ReportKind::Workbook:
        break;
    }
    return writeWorkbook(report, path, progress);
}

ReportOutcome writePdf(const SiteReport& report, const QString& path, const ReportProgress& progress)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    const ReportOutcome made = writePdfReport(report, pdf, progress);
    return made.isWritten() ? replaceWith(path, pdf.data()) : made;
}

ReportOutcome writePicture(const QImage& picture, const QString& path)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!picture.save(&png, "PNG"))
        return ReportOutcome::failed(
            couldNotWrite(path, QCoreApplication::translate("ReportFiles", "the picture could not be made.")));
    return replaceWith(path, png.data());
}

} // namespace ReportFiles
