#pragma once

#include "data/DeviceRecords.h"

#include <QCoreApplication>
#include <QString>

class QWidget;
class SiteSession;
struct CsvTable;

// Groups from a camera schedule, a CSV file or cells copied in a spreadsheet:
// read, shown in a preview, and added in one step once the user confirms.
// defaults: the editor's values, for the columns a schedule leaves out.
class GroupImport
{
    Q_DECLARE_TR_FUNCTIONS(GroupImport)

public:
    static void importFile(QWidget* parent, SiteSession& session, const StructDeviceItem& defaults, const QString& path);
    static void pasteClipboard(QWidget* parent, SiteSession& session, const StructDeviceItem& defaults);

private:
    static void previewAndAdd(QWidget* parent, SiteSession& session, const StructDeviceItem& defaults,
                              const CsvTable& table, const QString& source);
};
