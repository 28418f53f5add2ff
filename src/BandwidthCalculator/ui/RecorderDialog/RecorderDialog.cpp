/*
 * Turns the form's fields into a Recorder and checks it whenever the name, bays, disk size or RAID
 * level changes. setRecorder fills the fields and recorder reads them back; checkRecorder takes
 * the recorder from the fields, asks for its problem and shows either that problem or the usable
 * capacity. The dialog checks against its own copy of the site, so later changes to the site do
 * not reach it. The purpose decides the title, whether a name is asked for and which check
 * applies.
 */
#include "ui/RecorderDialog/RecorderDialog.h"

#include "data/NetworkPlan.h"
#include "data/Rules.h"
#include "ui_RecorderDialog.h"

#include <algorithm>

namespace {

// A level's position here is its index in m_comboBoxRaid, so both lists must keep the same order:
// index 2 is RAID 5 in each. A new level goes into both at the same place.
constexpr RaidLevel kRaidLevels[] = {RaidLevel::None, RaidLevel::Raid1, RaidLevel::Raid5, RaidLevel::Raid6,
                                     RaidLevel::Raid10};

QString titleFor(RecorderDialog::Purpose purpose)
{
    switch (purpose) {
    case RecorderDialog::Purpose::Add:
        return RecorderDialog::tr("Add Recorder");
    case RecorderDialog::Purpose::Change:
        return RecorderDialog::tr("Change Recorder");
    case RecorderDialog::Purpose::Template:
        return RecorderDialog::tr("Place Groups on Recorders");
    }
    return QString();
}

} // namespace

RecorderDialog::RecorderDialog(const Site& site, Purpose purpose, int editedIndex, QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , ui(new Ui::RecorderDialog)
    , m_borderWidget(new QWidget(this))
    , m_site(site)
    , m_purpose(purpose)
    , m_editedIndex(editedIndex)
{
    setTitle(titleFor(purpose));
    m_borderWidget->setObjectName(QStringLiteral("RecorderDialog_m_borderWidget"));
    ui->setupUi(m_borderWidget);
    ui->m_labelRecorderName->setBuddy(ui->m_lineEditRecorderName);
    ui->m_labelIncoming->setBuddy(ui->m_spinBoxIncoming);
    ui->m_labelBays->setBuddy(ui->m_spinBoxBays);
    ui->m_labelDiskSize->setBuddy(ui->m_doubleSpinBoxDiskSize);
    ui->m_labelRaid->setBuddy(ui->m_comboBoxRaid);
    ui->m_lineEditRecorderName->setMaxLength(NetworkRules::kLongestName);
    ui->m_spinBoxIncoming->setRange(1, NetworkRules::kFastestRecorderMbps);
    ui->m_spinBoxBays->setRange(1, NetworkRules::kMostBays);
    ui->m_doubleSpinBoxDiskSize->setRange(NetworkRules::kSmallestDiskTB, NetworkRules::kLargestDiskTB);
    ui->m_comboBoxRaid->addItems({tr("None"), tr("RAID 1"), tr("RAID 5"), tr("RAID 6"), tr("RAID 10")});
    for (QLabel* label : {ui->m_labelUsable, ui->m_labelRecorderProblem})
        label->setTextFormat(Qt::PlainText);
    const bool named = purpose != Purpose::Template;
    ui->m_labelRecorderName->setVisible(named);
    ui->m_lineEditRecorderName->setVisible(named);
    setCenterWidget(m_borderWidget);
    SetFixedSize(420, 360);
    // The fields are filled before the signals are connected, so filling them runs no check; the
    // call at the end of the constructor makes the first one.
    setRecorder(Recorder());

    connect(ui->m_lineEditRecorderName, &QLineEdit::textChanged, this, &RecorderDialog::checkRecorder);
    connect(ui->m_spinBoxBays, qOverload<int>(&QSpinBox::valueChanged), this, &RecorderDialog::checkRecorder);
    connect(ui->m_doubleSpinBoxDiskSize, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &RecorderDialog::checkRecorder);
    connect(ui->m_comboBoxRaid, qOverload<int>(&QComboBox::currentIndexChanged), this, &RecorderDialog::checkRecorder);
    checkRecorder();
}

RecorderDialog::~RecorderDialog()
{
    delete ui;
}

void RecorderDialog::setRecorder(const Recorder& shown)
{
    ui->m_lineEditRecorderName->setText(shown.name);
    ui->m_spinBoxIncoming->setValue(shown.incomingMbps);
    ui->m_spinBoxBays->setValue(shown.bays);
    ui->m_doubleSpinBoxDiskSize->setValue(shown.diskTB);
    const auto level = std::find(std::begin(kRaidLevels), std::end(kRaidLevels), shown.raid);
    ui->m_comboBoxRaid->setCurrentIndex(static_cast<int>(level - std::begin(kRaidLevels)));
}

Recorder RecorderDialog::recorder() const
{
    // A combo box without a choice reports index -1; max turns it into 0, so the array is read at
    // RaidLevel::None and not before its start.
    return {ui->m_lineEditRecorderName->text().trimmed(), ui->m_spinBoxIncoming->value(), ui->m_spinBoxBays->value(),
            ui->m_doubleSpinBoxDiskSize->value(), kRaidLevels[std::max(0, ui->m_comboBoxRaid->currentIndex())]};
}

void RecorderDialog::checkRecorder()
{
    const Recorder shown = recorder();
    // A template has no name that could be empty or taken, so it is checked with raidFault alone.
    // The other purposes check the recorder within the site and pass the index of the one being
    // edited.
    const QString problem = m_purpose == Purpose::Template ? raidFault(shown)
                                                           : NetworkPlanner::recorderProblem(m_site, shown, m_editedIndex);
    ui->m_labelRecorderProblem->setText(problem);
    ui->m_labelUsable->setText(
        problem.isEmpty() ? tr("Usable: %1 TB").arg(QString::number(usableBytes(shown) / StorageUnits::kBytesPerTerabyte, 'f', 2))
                          : QString());
    setOkEnabled(problem.isEmpty());
}
