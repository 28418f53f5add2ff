#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "data/GroupRecording.h"

namespace Ui {
class RecordingDialog;
}

// How one group or several are recorded: all day or on events with the share
// of the time events fill, how many streams of each channel, and for how many
// days the recordings are kept (the site's retention, or their own).
class RecordingDialog : public aptui::BaseDialog
{
    Q_OBJECT
public:
    // mostStreams: the fewest streams any of the groups sends.
    RecordingDialog(int mostStreams, int siteRetentionDays, QWidget* parent = nullptr);
    ~RecordingDialog() override;

    void setRecording(const GroupRecording& shown);
    GroupRecording recording() const;

private:
    void showMode();
    void showDaysSuffix(int days);

    Ui::RecordingDialog* ui;
    QWidget* m_borderWidget;
};
