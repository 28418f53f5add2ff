#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "data/CameraSchedule.h"

#include <QVector>

class QComboBox;
class ImportRowsModel;

namespace Ui {
class GroupImportDialog;
}

// The preview of a camera schedule before anything is added: which header
// became which column (the user may read a column as another, or not at all)
// and every row with its outcome, the group it adds or why it is left out.
// OK stays greyed out while the columns cannot be read or no row gives a
// group.
class GroupImportDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    // source: where the schedule comes from, as the preview names it.
    GroupImportDialog(const CsvTable& table, const QString& source, const ScheduleTarget& target,
                      const QVector<StructDeviceItem>& siteGroups, QWidget* parent = nullptr);
    ~GroupImportDialog() override;

    // The groups the rows give, numbered against the site's.
    QVector<StructDeviceItem> groups() const;
    // The rows that give no group.
    int leftOut() const;

private:
    void showSource(const QString& source);
    void addColumnChoices();
    void convert();
    void showOutcome(const QString& problem);

    Ui::GroupImportDialog* ui;
    QWidget* m_borderWidget;
    const CsvTable m_table;
    const ScheduleTarget m_target;
    const QVector<StructDeviceItem> m_siteGroups;
    QVector<QComboBox*> m_columnChoices;
    ImportRowsModel* m_rows;
    QVector<StructDeviceItem> m_groups;
    int m_leftOut = 0;
};
