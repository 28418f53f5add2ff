/*
 * Turns a site's report into a file of the kind asked for. A picture, a PDF and a schedule are
 * first made as bytes in memory and then handed to replaceWith, the one place here that touches
 * the disk. Workbooks go straight to their own writer. Failures come back as a ReportOutcome with
 * a message ready to show.
 */
#include "report/ReportFiles.h"

#include "Pantile/core/FileAccess.h"
#include "data/CameraSchedule.h"
#include "report/ReportTexts.h"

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
    // The reason is filled in through the reference and used only when the call returns false.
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
    case ReportKind::Schedule:
        return writeSchedule(report, path);
    case ReportKind::Workbook:
        break;
    }
    return writeWorkbook(report, path, progress);
}

// In the language of the report's texts: the translators installed.
ReportOutcome writeSchedule(const SiteReport& report, const QString& path)
{
    // A language code the schedule does not know falls back to English, so there is always a
    // language to write in.
    const ScheduleLanguage language =
        CameraSchedule::languageFromCode(ReportTexts::languageCode()).value_or(ScheduleLanguage::English);
    return replaceWith(path, CameraSchedule::write(report.site.groups, language));
}

ReportOutcome writePdf(const SiteReport& report, const QString& path, const ReportProgress& progress)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    const ReportOutcome made = writePdfReport(report, pdf, progress);
    // A cancelled or failed PDF is passed on as it is, and the file at the path is not touched.
    return made.isWritten() ? replaceWith(path, pdf.data()) : made;
}

ReportOutcome writePicture(const QImage& picture, const QString& path)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    // An image that cannot be encoded, such as a null one, ends here before the path is touched.
    if (!picture.save(&png, "PNG"))
        return ReportOutcome::failed(
            couldNotWrite(path, QCoreApplication::translate("ReportFiles", "the picture could not be made.")));
    return replaceWith(path, png.data());
}

} // namespace ReportFiles
