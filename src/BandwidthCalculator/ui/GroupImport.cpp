/*
 * Brings groups from a file or the clipboard into the site. Both entry points read their source
 * into a table and report an unreadable one in a message; a readable one goes through the same
 * preview. Only when the preview is accepted are the groups handed to the session's history, and a
 * last message tells how many were added and left out.
 */
#include "ui/GroupImport.h"

#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "data/CameraSchedule.h"
#include "data/SiteModel.h"
#include "site/SiteHistory.h"
#include "site/SiteSession.h"
#include "ui/GroupImportDialog/GroupImportDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

void GroupImport::importFile(QWidget* parent, SiteSession& session, const StructDeviceItem& defaults, const QString& path)
{
    const CsvTable table = CameraSchedule::readFile(path);
    if (!table.isRead()) {
        // Both texts go into one arg call, so a path that contains %2 is not taken for the second
        // placeholder.
        aptui::WarningDlg::ShowMessageInfo(tr("Import Groups"),
                                           tr("%1 cannot be imported: %2").arg(QDir::toNativeSeparators(path), table.error),
                                           parent);
        return;
    }
    previewAndAdd(parent, session, defaults, table, QFileInfo(path).fileName());
}

void GroupImport::pasteClipboard(QWidget* parent, SiteSession& session, const StructDeviceItem& defaults)
{
    const CsvTable table = CsvText::readText(QGuiApplication::clipboard()->text());
    if (!table.isRead()) {
        aptui::WarningDlg::ShowMessageInfo(tr("Paste Groups"), tr("The clipboard holds no groups: %1").arg(table.error),
                                           parent);
        return;
    }
    previewAndAdd(parent, session, defaults, table, tr("The clipboard"));
}

void GroupImport::previewAndAdd(QWidget* parent, SiteSession& session, const StructDeviceItem& defaults,
                                const CsvTable& table, const QString& source)
{
    const Site& site = session.site().site();
    // The rates are looked up for the video standard the site has now.
    const ScheduleTarget target {defaults, site.switches, site.recorders,
                                 CameraSchedule::tableRates(session.tables(), site.videoStandard)};
    GroupImportDialog preview(table, source, target, site.groups, parent);
    // 1 is QDialog::Accepted; any other result leaves the site as it was.
    if (preview.exec() != 1)
        return;
    const QVector<StructDeviceItem> groups = preview.groups();
    // The whole list goes over in one call, which keeps the import a single step.
    session.history().importGroups(groups);
    QString result = tr("%n group(s) added", "", groups.size());
    if (preview.leftOut() > 0)
        result += tr(", %n row(s) left out", "", preview.leftOut());
    aptui::WarningDlg::ShowMessageInfo(tr("Import Groups"), tr("%1.", "the end of a sentence").arg(result), parent);
}
