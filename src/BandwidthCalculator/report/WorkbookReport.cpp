#include "report/SiteReport.h"
#include "report/SiteWorkbook.h"
#include "report/StagedFile.h"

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
    StagedFile staged(path);
    QString reason;
    if (!staged.create(reason)) {
        error = cannotWrite(path, reason);
        return false;
    }
    SiteWorkbook workbook(report);
    switch (workbook.write(staged.path(), progress, reason)) {
    case SiteWorkbook::Result::Cancelled:
        return false;
    case SiteWorkbook::Result::Failed:
        error = cannotWrite(path, reason);
        return false;
    case SiteWorkbook::Result::Written:
        break;
    }
    if (!staged.commit(reason)) {
        error = cannotWrite(path, reason);
        return false;
    }
    return true;
}
