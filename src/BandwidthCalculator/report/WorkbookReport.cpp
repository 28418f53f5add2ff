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

bool writeWorkbook(const SiteReport& report, const QString& path, const ReportProgress& progress, QString& error)
{
    error.clear();
    // The library writes the workbook by name, into the new file beside the
    // old one; the new file replaces the old only when complete.
    ShareTools::ReplacingFile staged(path);
    if (!staged.open()) {
        error = cannotWrite(path, staged.errorString());
        return false;
    }
    QString reason;
    SiteWorkbook workbook(report);
    switch (workbook.write(staged.temporaryPath(), progress, reason)) {
    case SiteWorkbook::Result::Cancelled:
        return false;
    case SiteWorkbook::Result::Failed:
        error = cannotWrite(path, reason);
        return false;
    case SiteWorkbook::Result::Written:
        break;
    }
    if (!staged.commit()) {
        error = cannotWrite(path, staged.errorString());
        return false;
    }
    return true;
}
