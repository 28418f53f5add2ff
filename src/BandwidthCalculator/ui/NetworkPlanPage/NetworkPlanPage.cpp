/*
 * Shows the site's switches, recorders and groups in three tables and turns buttons, double-clicks
 * and keys into calls on the session's history. The handlers write no table themselves: redrawing
 * hangs on the site's changed signal, which runs refresh() while the page is visible, and on
 * showEvent(). refresh() works out the figures once, then fills the tables, the choices and the
 * button states from the same site. Row numbers double as indexes into the site's lists
 * throughout, so the tables must keep the site's order. setSession() has to come before any
 * handler runs, since they use m_session untested.
 */
#include "ui/NetworkPlanPage/NetworkPlanPage.h"

#include "ui_NetworkPlanPage.h"

#include "Pantile/widgets/WarningDlg/WarningDlg.h"
#include "data/EncodingChoices.h"
#include "data/Rules.h"
#include "site/SiteSession.h"
#include "ui/NetworkSwitchDialog/NetworkSwitchDialog.h"
#include "ui/RecorderDialog/RecorderDialog.h"
#include "ui/RecordingDialog/RecordingDialog.h"
#include "ui/SplitGroupQuestion.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// The values are column numbers, so their order must match the headings the constructor passes to
// prepareTable(): SwitchName is column 0 under "Switch", SwitchStatus column 5 under "Status".
// Moving an entry here without its heading puts figures under the wrong title.
enum SwitchColumn { SwitchName, SwitchUplink, SwitchLoad, SwitchShare, SwitchPoe, SwitchStatus, SwitchColumns };
// Same order as the recorder table's eight headings in the constructor.
enum RecorderColumn {
    RecorderName,
    RecorderLimit,
    RecorderIncoming,
    RecorderShare,
    RecorderUsable,
    RecorderNeeded,
    RecorderDays,
    RecorderStatus,
    RecorderColumns
};
// Same order as the group table's seven headings in the constructor.
enum GroupColumn {
    GroupName,
    GroupChannels,
    GroupBandwidth,
    GroupSwitch,
    GroupRecorder,
    GroupPoe,
    GroupRecordingColumn,
    GroupColumns
};

// setStatus() picks one of these for the status word. The busy colour can only turn up for
// switches, as showRecorders() passes just Over or Fits.
const QColor kFitsColour(0x2e, 0x9d, 0x5b);
const QColor kBusyColour(0xc7, 0x7c, 0x02);
const QColor kOverColour(0xd6, 0x45, 0x45);

// Writes the cell's text, reusing its item: a change of one group then
// touches the few cells whose text changed, whatever the size of the site.
QTableWidgetItem* setCell(QTableWidget* table, int row, int column, const QString& text, bool figure = false)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // The alignment is set when the item is made and not again, so a column has to be passed
        // as a figure from its first fill on.
        if (figure)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
    // The tooltip repeats the text so that a name cut off by a narrow column can still be read. It
    // is renewed only together with the text.
    if (item->text() != text) {
        item->setText(text);
        item->setToolTip(text);
    }
    return item;
}

// No class at all and class 0 are different answers, hence the optional: the first reads "None",
// the second "Class 0" with its watts. A class without known watts shows 0 W.
QString poeClassText(std::optional<int> poeClass)
{
    if (!poeClass)
        return NetworkPlanPage::tr("None");
    return NetworkPlanPage::tr("Class %1 (%2 W)").arg(*poeClass).arg(poeClassWatts(*poeClass).value_or(0.0));
}

void prepareTable(QTableWidget* table, const QStringList& headings)
{
    // The column count comes first because header labels are only set for columns that already
    // exist.
    table->setColumnCount(headings.size());
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setHighlightSections(false);
}

// selectedRows() reports a row only when all its columns are selected, which is why selectRows()
// selects with the Rows flag.
QSet<int> selectedRowsOf(const QTableWidget* table)
{
    QSet<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows.insert(index.row());
    return rows;
}

// Adds to the selection through the selection model, since QTableWidget's own selectRow() would
// replace one row by the next where several can be chosen. Rows beyond the end of a table that has
// become shorter are skipped.
void selectRows(QTableWidget* table, const QSet<int>& rows)
{
    for (int row : rows) {
        if (row < table->rowCount())
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

} // namespace

NetworkPlanPage::NetworkPlanPage(QWidget* parent)
    : aptui::Widget(parent)
    , ui(new Ui::NetworkPlanPage)
{
    // Creates the widgets every line below works on, so it has to run first.
    ui->setupUi(this);
    prepareTable(ui->switchTable,
                 {tr("Switch"), tr("Uplink"), tr("Load"), tr("Use"), tr("PoE"), tr("Status")});
    prepareTable(ui->recorderTable, {tr("Recorder"), tr("Limit"), tr("Incoming"), tr("Use"), tr("Usable"),
                                     tr("Needed"), tr("Days that fit"), tr("Status")});
    prepareTable(ui->groupTable,
                 {tr("Group"), tr("Channels"), tr("Bandwidth"), tr("Switch"), tr("Recorder"), tr("PoE class"),
                  tr("Recording")});
    // The switch and recorder handlers act on one row, the one selectedRow() gives; groups are
    // chosen several at a time for the assignments.
    for (QTableWidget* table : {ui->switchTable, ui->recorderTable})
        table->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->groupTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // This entry carries no data, and assignPoeClass() reads the missing data as no class. The
    // entries below carry their number, so class 0 remains distinct from none.
    ui->m_comboBoxPoeClass->addItem(poeClassText(std::nullopt));
    for (int poeClass = 0; poeClass <= NetworkRules::kHighestPoeClass; ++poeClass)
        ui->m_comboBoxPoeClass->addItem(poeClassText(poeClass), poeClass);
    ui->m_labelDecimalNote->setTextFormat(Qt::PlainText);
    nameControls();
    makeConnections();
}

NetworkPlanPage::~NetworkPlanPage()
{
    delete ui;
}

// Gives the tables names and descriptions for screen readers, ties labels to their fields so that
// a label's shortcut moves the focus there, and sets the tab order.
void NetworkPlanPage::nameControls()
{
    ui->switchTable->setAccessibleName(tr("Switches"));
    ui->switchTable->setAccessibleDescription(tr("Enter changes the switch, Delete removes it"));
    ui->recorderTable->setAccessibleName(tr("Recorders"));
    ui->recorderTable->setAccessibleDescription(tr("Enter changes the recorder, Delete removes it"));
    ui->groupTable->setAccessibleName(tr("Groups"));
    ui->groupTable->setAccessibleDescription(tr("Choose several groups to put them on a switch or a recorder at once"));
    ui->m_labelAssignSwitch->setBuddy(ui->m_comboBoxAssignSwitch);
    ui->m_labelAssignRecorder->setBuddy(ui->m_comboBoxAssignRecorder);
    ui->m_labelPoeClass->setBuddy(ui->m_comboBoxPoeClass);
    ui->m_btnSetPoeClass->setAccessibleName(tr("Set the PoE class"));
    ui->m_btnProposeEncoding->setToolTip(tr("Proposes the encoding that fits the switch's uplink"));
    ui->m_btnGroupRecording->setToolTip(tr("How the chosen groups are recorded, and for how long"));
    ui->m_btnPlaceGroups->setToolTip(tr("Puts every group without a recorder on a recorder with room"));
    // Only these two tables get the filter, which lets eventFilter() take whatever is not the
    // switch table for the recorder table. Installing it on a third table means changing that test
    // too.
    for (QTableWidget* table : {ui->switchTable, ui->recorderTable})
        table->installEventFilter(this);
    // The groups are chosen first, then what to do with them.
    const QList<QWidget*> afterGroups {ui->groupTable,       ui->m_comboBoxAssignSwitch, ui->m_btnAssignSwitch,
                                       ui->m_comboBoxAssignRecorder, ui->m_btnAssignRecorder, ui->m_comboBoxPoeClass,
                                       ui->m_btnSetPoeClass, ui->m_btnGroupRecording, ui->m_btnSplitGroup};
    // setTabOrder() links two widgets at a time, so the loop starts at 1 and joins each widget to
    // the one before it.
    for (int index = 1; index < afterGroups.size(); ++index)
        setTabOrder(afterGroups.at(index - 1), afterGroups.at(index));
}

// The double-click signals bring an item along that the handlers drop; they ask the table for the
// selected row instead. That way buttons, double-clicks and keys share the same handlers.
void NetworkPlanPage::makeConnections()
{
    connect(ui->m_btnAddSwitch, &QPushButton::clicked, this, &NetworkPlanPage::addSwitch);
    connect(ui->m_btnChangeSwitch, &QPushButton::clicked, this, &NetworkPlanPage::changeSwitch);
    connect(ui->m_btnRemoveSwitch, &QPushButton::clicked, this, &NetworkPlanPage::removeSwitch);
    connect(ui->m_btnProposeEncoding, &QPushButton::clicked, this, &NetworkPlanPage::proposeEncoding);
    connect(ui->m_btnAddRecorder, &QPushButton::clicked, this, &NetworkPlanPage::addRecorder);
    connect(ui->m_btnChangeRecorder, &QPushButton::clicked, this, &NetworkPlanPage::changeRecorder);
    connect(ui->m_btnRemoveRecorder, &QPushButton::clicked, this, &NetworkPlanPage::removeRecorder);
    connect(ui->m_btnPlaceGroups, &QPushButton::clicked, this, &NetworkPlanPage::placeGroups);
    connect(ui->m_btnSplitGroup, &QPushButton::clicked, this, &NetworkPlanPage::splitGroup);
    connect(ui->m_btnGroupRecording, &QPushButton::clicked, this, &NetworkPlanPage::chooseRecording);
    connect(ui->m_btnAssignSwitch, &QPushButton::clicked, this, &NetworkPlanPage::assignSwitch);
    connect(ui->m_btnAssignRecorder, &QPushButton::clicked, this, &NetworkPlanPage::assignRecorder);
    connect(ui->m_btnSetPoeClass, &QPushButton::clicked, this, &NetworkPlanPage::assignPoeClass);
    connect(ui->switchTable, &QTableWidget::itemDoubleClicked, this, &NetworkPlanPage::changeSwitch);
    connect(ui->recorderTable, &QTableWidget::itemDoubleClicked, this, &NetworkPlanPage::changeRecorder);
    // Keeps the buttons in step with the selection; changes of the site itself reach them through
    // refresh().
    for (QTableWidget* table : {ui->switchTable, ui->recorderTable, ui->groupTable})
        connect(table, &QTableWidget::itemSelectionChanged, this, &NetworkPlanPage::updateButtons);
}

// Keeps a pointer only, so the session must outlive the use of the page. A second call would leave
// the first site's connection in place beside the new one. Nothing is drawn here; that waits for
// the page to be shown or the site to change.
void NetworkPlanPage::setSession(SiteSession& session)
{
    m_session = &session;
    // A hidden page is brought up to date when it is shown.
    connect(&session.site(), &SiteModel::changed, this, [this] {
        if (isVisible())
            refresh();
    });
}

// Catches up with the changes that the connection in setSession() passed over while the page was
// hidden.
void NetworkPlanPage::showEvent(QShowEvent* event)
{
    aptui::Widget::showEvent(event);
    refresh();
}

// Enter changes the chosen switch or recorder and Delete removes it, as a
// double-click and the buttons do.
bool NetworkPlanPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return aptui::Widget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool switches = watched == ui->switchTable;
    // Return is the main key, Enter the one on the number pad.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        switches ? changeSwitch() : changeRecorder();
        // The key counts as handled even with no row chosen, when the handler returns without
        // doing anything; the table does not get to see it.
        return true;
    }
    if (key == Qt::Key_Delete) {
        switches ? removeSwitch() : removeRecorder();
        return true;
    }
    return aptui::Widget::eventFilter(watched, event);
}

void NetworkPlanPage::refresh()
{
    // The page can be shown before it has been given a session; the tables then stay empty.
    if (!m_session)
        return;
    // Both tables read their figures by row, so these must come from the very site whose rows are
    // about to be shown.
    const NetworkFigures figures = networkFigures(m_session->site().site());
    showSwitches(figures);
    showRecorders(figures);
    showGroups();
    fillChoices();
    // Comes last and is needed even if no selection changed: the number of groups, or the channels
    // of the chosen one, may have.
    updateButtons();
}

// Expects figures.switches to hold one entry for each switch of the site, in the same order, as
// both are read with the same row.
void NetworkPlanPage::showSwitches(const NetworkFigures& figures)
{
    const QVector<NetworkSwitch>& switches = m_session->site().site().switches;
    QTableWidget* table = ui->switchTable;
    // Read before the row count changes, because removed rows drop out of the selection. What is
    // put back at the end goes by row number, not by name.
    const QSet<int> selected = selectedRowsOf(table);
    table->setRowCount(switches.size());
    for (int row = 0; row < switches.size(); ++row) {
        const NetworkSwitch& each = switches.at(row);
        const SwitchFigures& load = figures.switches.at(row);
        setCell(table, row, SwitchName, each.name);
        setCell(table, row, SwitchUplink, networkRateText(load.capacityKbps), true);
        setCell(table, row, SwitchLoad, networkRateText(load.loadKbps), true);
        setLoadBar(table, row, SwitchShare, load.loadShare());
        // A budget of 0 means that none is checked. A draw of 120 W reads "120 of 370 W" against a
        // budget of 370, and "120 W, not checked" against 0.
        const QString poe = each.poeBudgetW > 0 ? tr("%1 of %2 W").arg(load.poeWatts).arg(each.poeBudgetW)
                                                : tr("%1 W, not checked").arg(load.poeWatts);
        setCell(table, row, SwitchPoe, poe, true);
        // isOver() outranks the status, so a row can show the word for over although its status
        // alone says otherwise. The tooltip names the PoE budget first and speaks of the uplink in
        // all other cases, also when it fits.
        const LoadStatus status = load.isOver() ? LoadStatus::Over : load.status;
        setStatus(table, row, SwitchStatus, status,
                  load.poeOver ? tr("The cameras draw more power than the PoE budget.")
                               : tr("The uplink needs %1.").arg(networkRateText(load.requiredKbps)));
    }
    selectRows(table, selected);
}

// As with the switches, figures.recorders must match the site's recorders row for row.
void NetworkPlanPage::showRecorders(const NetworkFigures& figures)
{
    const Site& site = m_session->site().site();
    QTableWidget* table = ui->recorderTable;
    const QSet<int> selected = selectedRowsOf(table);
    table->setRowCount(site.recorders.size());
    for (int row = 0; row < site.recorders.size(); ++row) {
        const RecorderFigures& load = figures.recorders.at(row);
        setCell(table, row, RecorderName, site.recorders.at(row).name);
        setCell(table, row, RecorderLimit, networkRateText(load.limitKbps), true);
        setCell(table, row, RecorderIncoming, networkRateText(load.incomingKbps), true);
        setLoadBar(table, row, RecorderShare, load.loadShare());
        setCell(table, row, RecorderUsable, terabytesText(load.usableBytes), true);
        setCell(table, row, RecorderNeeded, terabytesText(load.storageBytes), true);
        // Days without limit come as infinity, which would print as "inf", so a dash stands in.
        // Other values keep one decimal: 12.34 gives "12.3".
        const QString days = std::isinf(load.daysThatFit) ? QStringLiteral("—") : QString::number(load.daysThatFit, 'f', 1);
        setCell(table, row, RecorderDays, days, true);
        // Starts with the text for a recorder that copes and replaces it if something is over.
        // Only one reason is shown: with both the incoming rate and the storage over, the rate
        // wins. The storage texts differ because groups with days of their own make the site's
        // retention days the wrong number to quote.
        QString why = load.groupsKeepOwnDays ? tr("Its groups keep their recordings for days of their own.")
                                             : tr("The recorder keeps %1 days.").arg(site.storage.retentionDays);
        if (load.incomingOver)
            why = tr("The groups send more than the recorder takes in.");
        else if (load.storageOver && load.groupsKeepOwnDays)
            why = tr("The disks do not hold what its groups keep.");
        else if (load.storageOver)
            why = tr("The disks do not hold %1 days.").arg(site.storage.retentionDays);
        setStatus(table, row, RecorderStatus, load.isOver() ? LoadStatus::Over : LoadStatus::Fits, why);
    }
    selectRows(table, selected);
}

// Row n shows group n of the site. selectedGroups() hands these rows out as group indexes, so
// sorting the table would make the handlers act on other groups.
void NetworkPlanPage::showGroups()
{
    const QVector<StructDeviceItem>& groups = m_session->site().groups();
    QTableWidget* table = ui->groupTable;
    const QSet<int> selected = selectedRowsOf(table);
    table->setRowCount(groups.size());
    for (int row = 0; row < groups.size(); ++row) {
        const StructDeviceItem& group = groups.at(row);
        setCell(table, row, GroupName, group.channelName);
        setCell(table, row, GroupChannels, QString::number(group.channelCount), true);
        setCell(table, row, GroupBandwidth, networkRateText(groupBandwidth(group)), true);
        setCell(table, row, GroupSwitch, group.placement.switchName);
        setCell(table, row, GroupRecorder, group.placement.recorderName);
        // Only groups of kind Ipc have their PoE class shown; the others get a dash, which differs
        // from the "None" of a camera without a class.
        const bool camera = group.deviceType == DeviceKind::Ipc;
        setCell(table, row, GroupPoe, camera ? poeClassText(group.placement.poeClass) : QStringLiteral("—"));
        setCell(table, row, GroupRecordingColumn, RecordingTexts::shortText(group.recording));
    }
    selectRows(table, selected);
}

// The names a group can be put on: none first, then the site's own.
void NetworkPlanPage::fillChoices()
{
    const Site& site = m_session->site().site();
    // The choice is kept by its name, not by the text shown: a switch may be
    // called "None".
    const auto fill = [](QComboBox* combo, const QStringList& names) {
        // Must be read before clear(), which takes the entries and their data away.
        const QString chosen = combo->currentData().toString();
        combo->clear();
        combo->addItem(tr("None"), QString());
        for (const QString& name : names)
            combo->addItem(name, name);
        // A name that no longer exists gives -1 from findData(), and max() turns that into 0, the
        // "None" entry. Removing the chosen recorder thus resets the choice rather than leaving
        // the box blank.
        combo->setCurrentIndex(std::max(0, combo->findData(chosen)));
    };
    QStringList switches;
    for (const NetworkSwitch& each : site.switches)
        switches << each.name;
    QStringList recorders;
    for (const Recorder& each : site.recorders)
        recorders << each.name;
    fill(ui->m_comboBoxAssignSwitch, switches);
    fill(ui->m_comboBoxAssignRecorder, recorders);
}

void NetworkPlanPage::updateButtons()
{
    const bool aSwitch = selectedRow(ui->switchTable) >= 0;
    const bool aRecorder = selectedRow(ui->recorderTable) >= 0;
    const QVector<int> groups = selectedGroups();
    for (QWidget* button : {ui->m_btnChangeSwitch, ui->m_btnRemoveSwitch, ui->m_btnProposeEncoding})
        button->setEnabled(aSwitch);
    for (QWidget* button : {ui->m_btnChangeRecorder, ui->m_btnRemoveRecorder})
        button->setEnabled(aRecorder);
    for (QWidget* button : {ui->m_btnAssignSwitch, ui->m_btnAssignRecorder, ui->m_btnSetPoeClass, ui->m_btnGroupRecording})
        button->setEnabled(!groups.isEmpty());
    // Splitting needs exactly one group with at least two channels, one for either part. The size
    // is tested first, so first() is not called on an empty list.
    ui->m_btnSplitGroup->setEnabled(groups.size() == 1 && m_session->site().group(groups.first()).channelCount > 1);
    // Depends on the site having groups, not on the selection, because placing goes over the whole
    // site.
    ui->m_btnPlaceGroups->setEnabled(m_session->site().groupCount() > 0);
}

// share is a fraction, 1.0 being full load. The bar is made once for each cell, belongs to the
// table from then on, and is only updated in later refreshes.
void NetworkPlanPage::setLoadBar(QTableWidget* table, int row, int column, double share)
{
    auto* bar = qobject_cast<QProgressBar*>(table->cellWidget(row, column));
    if (!bar) {
        bar = new QProgressBar(table);
        bar->setObjectName(QStringLiteral("loadBar"));
        bar->setRange(0, 100);
        bar->setFocusPolicy(Qt::NoFocus);
        table->setCellWidget(row, column, bar);
    }
    const int percent = static_cast<int>(std::round(share * 100.0));
    // QProgressBar ignores values outside its range, so 135 would leave the old bar standing. A
    // share of 1.35 fills the bar to 100, while the accessible name still says 135%.
    bar->setValue(std::min(percent, 100));
    bar->setFormat(shareText(share));
    bar->setAccessibleName(tr("Load %1%").arg(percent));
    // Compares the share itself and not the rounded percentage: 1.004 rounds to 100 but counts as
    // over.
    bar->setProperty("over", share > 1.0);
}

void NetworkPlanPage::setStatus(QTableWidget* table, int row, int column, LoadStatus status, const QString& why)
{
    QTableWidgetItem* item = setCell(table, row, column, loadStatusWord(status));
    item->setForeground(status == LoadStatus::Over ? kOverColour : status == LoadStatus::Busy ? kBusyColour : kFitsColour);
    QFont font = item->font();
    // Bold marks busy and over besides the colour, so the status does not hang on colour alone.
    font.setBold(status != LoadStatus::Fits);
    item->setFont(font);
    // Has to follow setCell(), which puts the status word into the tooltip whenever the word
    // changes.
    item->setToolTip(why);
}

// Gives -1 when nothing is selected; callers must test for it before using the row as an index.
int NetworkPlanPage::selectedRow(const QTableWidget* table) const
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QVector<int> NetworkPlanPage::selectedGroups() const
{
    QVector<int> groups;
    for (int row : selectedRowsOf(ui->groupTable))
        groups << row;
    // The set has no order of its own. Sorting makes first() the topmost chosen group, whose
    // recording chooseRecording() starts from.
    std::sort(groups.begin(), groups.end());
    return groups;
}

void NetworkPlanPage::addSwitch()
{
    const Site& site = m_session->site().site();
    NetworkSwitchDialog dialog(site, -1, window());
    // With two switches the suggestion is "Switch 3", an uplink of 1000 Mbps and a budget of 0,
    // which means not checked. After a removal the name may already be in use; the dialog then
    // keeps OK greyed out until it is changed.
    dialog.setSwitch({tr("Switch %1").arg(site.switches.size() + 1), 1000, 0});
    // 1 is QDialog's result for accepted; any other way of closing the dialog leaves the site as
    // it was.
    if (dialog.exec() == 1)
        m_session->history().addSwitch(dialog.networkSwitch());
}

void NetworkPlanPage::changeSwitch()
{
    const int row = selectedRow(ui->switchTable);
    // The greyed-out button is not enough, as the Enter key gets here without a selection too.
    if (row < 0)
        return;
    // The row tells the dialog which switch is being edited, so that its own name does not count
    // as taken.
    NetworkSwitchDialog dialog(m_session->site().site(), row, window());
    dialog.setSwitch(m_session->site().site().switches.at(row));
    if (dialog.exec() == 1)
        m_session->history().changeSwitch(row, dialog.networkSwitch());
}

void NetworkPlanPage::removeSwitch()
{
    const int row = selectedRow(ui->switchTable);
    if (row >= 0)
        m_session->history().removeSwitch(row);
}

// Adds up channels times streams over the switch's groups: 16 channels with 2 streams and 8 with 1
// make 40. The page only sends the request out; whoever receives the signal does the rest.
void NetworkPlanPage::proposeEncoding()
{
    const int row = selectedRow(ui->switchTable);
    if (row < 0)
        return;
    const Site& site = m_session->site().site();
    const NetworkSwitch& chosen = site.switches.at(row);
    qint64 streams = 0;
    for (const StructDeviceItem& group : site.groups) {
        // Groups refer to their switch by name, so the name is turned into an index before it is
        // compared with the row. The product is formed in 64 bits to keep large groups from
        // overflowing an int.
        if (indexOfSwitch(site, group.placement.switchName) == row)
            streams += qint64(group.channelCount) * group.streamCount;
    }
    // A switch without groups would give 0 streams, so at least 1 is asked for. The upper bound
    // also makes the sum fit an int again.
    const int streamCount = static_cast<int>(std::clamp<qint64>(streams, 1, EncodingChoices::kMostStreams));
    emit encodingProposalRequested(chosen.uplinkMbps, streamCount);
}

void NetworkPlanPage::addRecorder()
{
    const Site& site = m_session->site().site();
    RecorderDialog dialog(site, RecorderDialog::Purpose::Add, -1, window());
    Recorder shown;
    // The rest of the recorder keeps the default values of its type; only the name is worked out
    // from the recorders already there.
    shown.name = NetworkPlanner::newRecorderName(site.recorders);
    dialog.setRecorder(shown);
    if (dialog.exec() == 1)
        m_session->history().addRecorder(dialog.recorder());
}

void NetworkPlanPage::changeRecorder()
{
    const int row = selectedRow(ui->recorderTable);
    if (row < 0)
        return;
    RecorderDialog dialog(m_session->site().site(), RecorderDialog::Purpose::Change, row, window());
    dialog.setRecorder(m_session->site().site().recorders.at(row));
    if (dialog.exec() == 1)
        m_session->history().changeRecorder(row, dialog.recorder());
}

void NetworkPlanPage::removeRecorder()
{
    const int row = selectedRow(ui->recorderTable);
    if (row >= 0)
        m_session->history().removeRecorder(row);
}

// The dialog asks for a recorder to serve as the template, and the history then does the placing
// and reports how many recorders it opened and which groups found no room.
void NetworkPlanPage::placeGroups()
{
    const Site& site = m_session->site().site();
    RecorderDialog dialog(site, RecorderDialog::Purpose::Template, -1, window());
    // The last recorder of the site is the starting point, so a site with equal recorders needs no
    // typing. Without one the dialog keeps its own initial values.
    if (!site.recorders.isEmpty())
        dialog.setRecorder(site.recorders.constLast());
    if (dialog.exec() != 1)
        return;
    const NetworkPlanner::Placement placement = m_session->history().placeGroups(dialog.recorder());
    QString result = tr("%n new recorder(s) opened.", "", placement.newRecorders);
    if (!placement.unplaced.isEmpty())
        result += QLatin1Char('\n') + tr("Left without a recorder:") + QLatin1Char('\n') + placement.unplaced.join(QLatin1Char('\n'));
    aptui::WarningDlg::ShowMessageInfo(tr("Place Groups"), result, window());
}

void NetworkPlanPage::splitGroup()
{
    const QVector<int> groups = selectedGroups();
    if (groups.size() != 1)
        return;
    // No answer means no split. Otherwise the number is how many channels remain in the chosen
    // group.
    if (const std::optional<int> kept = askChannelsThatStay(window(), m_session->site().group(groups.first())))
        m_session->history().splitGroup(groups.first(), *kept);
}

// The dialog starts from the first chosen group's recording; the streams go
// up to the fewest any chosen group sends.
void NetworkPlanPage::chooseRecording()
{
    const QVector<int> groups = selectedGroups();
    if (groups.isEmpty())
        return;
    const SiteModel& site = m_session->site();
    int fewestStreams = site.group(groups.first()).streamCount;
    // Chosen groups with 3, 2 and 3 streams give 2, so the dialog offers no stream that one of
    // them lacks.
    for (int index : groups)
        fewestStreams = std::min(fewestStreams, site.group(index).streamCount);
    RecordingDialog dialog(fewestStreams, site.storage().retentionDays, window());
    dialog.setRecording(site.group(groups.first()).recording);
    // All chosen groups get the same recording in a single call, whatever each had before.
    if (dialog.exec() == 1)
        m_session->history().assignRecording(groups, dialog.recording());
}

// Relies on its button being enabled only while groups are chosen, as do the two assignments
// below; none of them tests the list.
void NetworkPlanPage::assignSwitch()
{
    m_session->history().assignSwitch(selectedGroups(), ui->m_comboBoxAssignSwitch->currentData().toString());
}

void NetworkPlanPage::assignRecorder()
{
    m_session->history().assignRecorder(selectedGroups(), ui->m_comboBoxAssignRecorder->currentData().toString());
}

void NetworkPlanPage::assignPoeClass()
{
    // isValid() must be asked first: toInt() on missing data gives 0, which would turn "None" into
    // class 0.
    const QVariant poeClass = ui->m_comboBoxPoeClass->currentData();
    m_session->history().assignPoeClass(selectedGroups(),
                                        poeClass.isValid() ? std::optional<int>(poeClass.toInt()) : std::nullopt);
}
