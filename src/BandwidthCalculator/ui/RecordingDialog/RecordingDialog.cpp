/*
 * Shows a GroupRecording in a form and reads it back: setRecording fills the fields, and recording
 * builds a new value from them. Two handlers keep the form in step with its values: the event
 * share can be edited only in the events mode, and the retention box's suffix follows its number.
 * A retention of 0 in the box and an empty retentionDays mean the same, and the two functions
 * translate between them.
 */
#include "ui/RecordingDialog/RecordingDialog.h"

#include "ui_RecordingDialog.h"

#include <algorithm>

namespace {
// The retention box's lowest value stands for the site's retention.
constexpr int kSiteRetention = 0;
} // namespace

RecordingDialog::RecordingDialog(int mostStreams, int siteRetentionDays, QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , ui(new Ui::RecordingDialog)
    , m_borderWidget(new QWidget(this))
{
    setTitle(tr("Recording"));
    m_borderWidget->setObjectName(QStringLiteral("RecordingDialog_m_borderWidget"));
    ui->setupUi(m_borderWidget);
    ui->m_labelRecordingMode->setBuddy(ui->m_comboBoxRecordingMode);
    ui->m_labelEventShare->setBuddy(ui->m_spinBoxEventShare);
    ui->m_labelRecordedStreams->setBuddy(ui->m_spinBoxRecordedStreams);
    ui->m_labelRetention->setBuddy(ui->m_spinBoxRetention);
    ui->m_comboBoxRecordingMode->addItems({tr("Continuously"), tr("On events")});
    ui->m_spinBoxEventShare->setRange(RecordingRules::kLeastEventSharePercent, RecordingRules::kMostEventSharePercent);
    ui->m_spinBoxEventShare->setSuffix(tr(" % of the time"));
    // A mostStreams of 0 still gives the range 1 to 1, so the form never offers to record no
    // stream.
    ui->m_spinBoxRecordedStreams->setRange(1, std::max(1, mostStreams));
    ui->m_spinBoxRecordedStreams->setToolTip(tr("How many streams of each channel the recorder stores"));
    ui->m_spinBoxRetention->setRange(kSiteRetention, RecordingRules::kMostRetentionDays);
    // Qt shows this text in place of the number at the box's minimum, so kSiteRetention has to
    // stay the lowest value of the range.
    ui->m_spinBoxRetention->setSpecialValueText(tr("The site's %n day(s)", "", siteRetentionDays));

    ui->m_labelRecordingNote->setTextFormat(Qt::PlainText);
    ui->m_labelRecordingNote->setText(
        tr("A recorder takes in the recorded streams all the time; on events it stores only the share events fill."));
    setCenterWidget(m_borderWidget);
    SetFixedSize(440, 380);
    connect(ui->m_comboBoxRecordingMode, qOverload<int>(&QComboBox::currentIndexChanged), this, &RecordingDialog::showMode);
    connect(ui->m_spinBoxRetention, qOverload<int>(&QSpinBox::valueChanged), this, &RecordingDialog::showDaysSuffix);
    setRecording(GroupRecording());
}

RecordingDialog::~RecordingDialog()
{
    delete ui;
}

void RecordingDialog::setRecording(const GroupRecording& shown)
{
    ui->m_comboBoxRecordingMode->setCurrentIndex(shown.mode == RecordingMode::Events ? 1 : 0);
    ui->m_spinBoxEventShare->setValue(shown.eventSharePercent);
    ui->m_spinBoxRecordedStreams->setValue(shown.recordedStreams);
    ui->m_spinBoxRetention->setValue(shown.retentionDays.value_or(kSiteRetention));
    // The boxes signal only a value that really changes. Filling in a value that is already there
    // calls no handler, so both are called directly to bring the suffix and the event share box up
    // to date.
    showDaysSuffix(ui->m_spinBoxRetention->value());
    showMode();
}

GroupRecording RecordingDialog::recording() const
{
    GroupRecording chosen;
    chosen.mode = ui->m_comboBoxRecordingMode->currentIndex() == 1 ? RecordingMode::Events : RecordingMode::Continuous;
    chosen.eventSharePercent = ui->m_spinBoxEventShare->value();
    chosen.recordedStreams = ui->m_spinBoxRecordedStreams->value();
    if (ui->m_spinBoxRetention->value() != kSiteRetention)
        chosen.retentionDays = ui->m_spinBoxRetention->value();
    return chosen;
}

void RecordingDialog::showDaysSuffix(int days)
{
    ui->m_spinBoxRetention->setSuffix(tr(" day(s)", "", days));
}

void RecordingDialog::showMode()
{
    // A disabled box keeps its value: recording returns the share in continuous mode too, and
    // switching back to events shows it again.
    ui->m_spinBoxEventShare->setEnabled(ui->m_comboBoxRecordingMode->currentIndex() == 1);
}
