#include "Pantile/core/FileAccess.h"
#include "report/SiteReport.h"
#include "report/SiteWorkbook.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString cannotWrite(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("SiteReport", "The workbook %1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

ReportOutcome writeWorkbook(const SiteReport& report, const QString& path, const ReportProgress& progress)
{
    // The library writes the workbook by name, into the new file beside the
    // old one; the new file replaces the old only when complete.
    ShareTools::ReplacingFile staged(path);
    if (!staged.open())
        return ReportOutcome::failed(cannotWrite(path, staged.errorString()));
    SiteWorkbook workbook(report);
    const ReportOutcome written = workbook.write(staged.temporaryPath(), progress);
    if (written.status == ReportOutcome::Status::Failed)
        return ReportOutcome::failed(cannotWrite(path, written.error));
    if (!written.isWritten())
        return written;
    if (!staged.commit())
        return ReportOutcome::failed(cannotWrite(path, staged.errorString()));
    return ReportOutcome::written();
}
