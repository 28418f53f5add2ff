/*
 * Lets the user edit the name, uplink and PoE budget of one switch. Each change of the name
 * rebuilds the switch from the fields and checks it against the site, which sets the problem text
 * and the OK button. Callers fill the fields with setSwitch(), run the dialog and read
 * networkSwitch() once it is accepted.
 */
#include "ui/NetworkSwitchDialog/NetworkSwitchDialog.h"

#include "data/NetworkPlan.h"
#include "data/Rules.h"
#include "ui_NetworkSwitchDialog.h"

NetworkSwitchDialog::NetworkSwitchDialog(const Site& site, int editedIndex, QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , ui(new Ui::NetworkSwitchDialog)
    , m_borderWidget(new QWidget(this))
    , m_site(site)
    , m_editedIndex(editedIndex)
{
    setTitle(editedIndex < 0 ? tr("Add Switch") : tr("Change Switch"));
    m_borderWidget->setObjectName(QStringLiteral("NetworkSwitchDialog_m_borderWidget"));
    ui->setupUi(m_borderWidget);
    ui->m_labelSwitchName->setBuddy(ui->m_lineEditSwitchName);
    ui->m_labelUplink->setBuddy(ui->m_spinBoxUplink);
    ui->m_labelPoeBudget->setBuddy(ui->m_spinBoxPoeBudget);
    ui->m_lineEditSwitchName->setMaxLength(NetworkRules::kLongestName);
    ui->m_spinBoxUplink->setRange(1, NetworkRules::kFastestUplinkMbps);
    ui->m_spinBoxUplink->setToolTip(tr("Usual uplinks: 100, 1000 or 10000 Mbps"));
    ui->m_spinBoxPoeBudget->setRange(0, NetworkRules::kLargestPoeBudgetW);
    // The special text replaces the lowest value, so a budget of 0 reads "Not checked".
    ui->m_spinBoxPoeBudget->setSpecialValueText(tr("Not checked"));
    ui->m_labelSwitchProblem->setTextFormat(Qt::PlainText);
    setCenterWidget(m_borderWidget);
    SetFixedSize(420, 280);
    connect(ui->m_lineEditSwitchName, &QLineEdit::textChanged, this, &NetworkSwitchDialog::checkSwitch);
    // Sets the first state, since no text change has been signalled yet.
    checkSwitch();
}

NetworkSwitchDialog::~NetworkSwitchDialog()
{
    delete ui;
}

void NetworkSwitchDialog::setSwitch(const NetworkSwitch& shown)
{
    ui->m_lineEditSwitchName->setText(shown.name);
    ui->m_spinBoxUplink->setValue(shown.uplinkMbps);
    ui->m_spinBoxPoeBudget->setValue(shown.poeBudgetW);
}

NetworkSwitch NetworkSwitchDialog::networkSwitch() const
{
    // The trimmed name is both checked and returned, so a name of spaces alone counts as empty.
    return {ui->m_lineEditSwitchName->text().trimmed(), ui->m_spinBoxUplink->value(), ui->m_spinBoxPoeBudget->value()};
}

void NetworkSwitchDialog::checkSwitch()
{
    const QString problem = NetworkPlanner::switchProblem(m_site, networkSwitch(), m_editedIndex);
    ui->m_labelSwitchProblem->setText(problem);
    setOkEnabled(problem.isEmpty());
}
