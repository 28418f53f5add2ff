#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "data/SiteModel.h"

namespace Ui {
class RecorderDialog;
}

// A recorder of the site: its name, the bandwidth it takes in and its disks.
// It shows the usable capacity the disks give; OK stays greyed out while the
// name is empty or taken, or the RAID level cannot be built from the bays.
// As the template of the recorders a placement opens, it asks no name.
class RecorderDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    enum class Purpose {
        Add,
        Change,
        Template
    };

    // editedIndex: the recorder being changed, -1 for a new one or a template.
    RecorderDialog(const Site& site, Purpose purpose, int editedIndex, QWidget* parent = nullptr);
    ~RecorderDialog() override;

    void setRecorder(const Recorder& shown);
    Recorder recorder() const;

private:
    void checkRecorder();

    Ui::RecorderDialog* ui;
    QWidget* m_borderWidget;
    const Site m_site;
    Purpose m_purpose;
    int m_editedIndex;
};
