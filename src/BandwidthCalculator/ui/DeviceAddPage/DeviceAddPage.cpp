/*
 * Keeps a list of cards in step with the groups of the site model, row for group index, and turns
 * the user's changes into steps of the site's history. Changes travel one way: a slot asks the
 * history or the session, the model signals what became of its groups, and the onGroups handlers
 * bring the rows up to date. While the page makes a change itself, m_changingSite holds back the
 * totals that groupsChanged would report, and the slot reports them once at the end. setSession
 * has to run first, since the other slots use the site and the history without checking them.
 */
#include "ui/DeviceAddPage/DeviceAddPage.h"

#include "ui_DeviceAddPage.h"

#include "Pantile/widgets/LayoutTools/LayoutTools.h"
#include "data/SiteModel.h"
#include "site/SiteHistory.h"
#include "site/SiteSession.h"
#include "ui/DeviceItemWidget/DeviceItemWidget.h"
#include "ui/DeviceListWidget/DeviceListWidget.h"

#include "ui/SplitGroupQuestion.h"

#include <QApplication>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

// The literals are only marked for translation here; updateTotals looks them up with tr, so a
// changed text also needs its translation changed. Kbps leaves the switch and shares the final
// return, which also covers a value outside the enum.
const char* unitText(BandwidthUnit unit)
{
    switch (unit) {
    case BandwidthUnit::Gbps:
        return QT_TRANSLATE_NOOP("DeviceAddPage", "Gpbs");
    case BandwidthUnit::Mbps:
        return QT_TRANSLATE_NOOP("DeviceAddPage", "Mpbs");
    case BandwidthUnit::Kbps:
        break;
    }
    return QT_TRANSLATE_NOOP("DeviceAddPage", "Kpbs");
}

} // namespace

DeviceAddPage::DeviceAddPage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DeviceAddPage)
{
    ui->setupUi(this);
    ui->deviceListWidget->setAccessibleName(tr("Device groups"));
    ui->deviceListWidget->setAccessibleDescription(tr("Enter or F2 changes the group, Delete deletes it"));
    QScrollBar* scrollBar = ui->deviceListWidget->verticalScrollBar();
    scrollBar->setObjectName(QStringLiteral("DeviceListWidget_ScrollBar_Bandwidth"));
    ShareTools::reloadStyle(scrollBar);
}

void DeviceAddPage::setSession(SiteSession& session)
{
    m_session = &session;
    m_site = &session.site();
    m_history = &session.history();
    // The card factory and the row text are in place before onGroupsReset inserts the first rows,
    // so no row can be asked for without them.
    ui->deviceListWidget->setCellFactory([this](int row) { return makeCard(row); });
    ui->deviceListWidget->setRowText([this](int row) {
        const StructDeviceItem& group = m_site->group(row);
        return DeviceItemWidget::spokenText(group, isEdited(group));
    });
    // The list speaks in rows, while requestEdit takes a group number, because the cards report
    // numbers too.
    connect(ui->deviceListWidget, &DeviceListWidget::editRequested, this,
            [this](int row) { requestEdit(m_site->group(row).channelGroupNumber); });
    connect(ui->deviceListWidget, &DeviceListWidget::deleteRequested, this, &DeviceAddPage::deleteRow);
    ui->deviceListWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->deviceListWidget, &QWidget::customContextMenuRequested, this, &DeviceAddPage::showGroupMenu);
    // Shows the groups the model already holds; the signals connected below report only later
    // changes.
    onGroupsReset();
    connect(m_site, &SiteModel::groupsInserted, this, &DeviceAddPage::onGroupsInserted);
    connect(m_site, &SiteModel::groupsRemoved, this, &DeviceAddPage::onGroupsRemoved);
    connect(m_site, &SiteModel::groupsReplaced, this, &DeviceAddPage::onGroupsReplaced);
    connect(m_site, &SiteModel::groupsRerated, this, &DeviceAddPage::onGroupsRerated);
    connect(m_site, &SiteModel::groupsReset, this, &DeviceAddPage::onGroupsReset);
    connect(m_site, &SiteModel::groupsChanged, this, &DeviceAddPage::onGroupsChanged);
    updateTotals();
}

DeviceAddPage::~DeviceAddPage()
{
    delete ui;
}

void DeviceAddPage::onSetDeviceTypeData(const QVector<StructDeviceItem>& deviceItems)
{
    // Clearing and adding are separate steps that report their own totals: three items give one
    // report for the clearing, three for the adds and a last one here.
    clearDeviceItems();
    for (const StructDeviceItem& item : deviceItems)
        onAddDeviceTypeItem(item);
    updateTotals();
}

void DeviceAddPage::onAddDeviceTypeItem(const StructDeviceItem& deviceTypeItem)
{
    {
        // The guard ends with the inner block, so the flag is back to its former value before the
        // totals go out.
        const QScopedValueRollback<bool> changing(m_changingSite, true);
        m_history->addGroup(deviceTypeItem);
    }
    updateTotals();
}

// A double-click on a delete button, or any fast repeat, removes only the group
// that was under the pointer at the first press: the next card moves up under
// the pointer before the second press arrives.
void DeviceAddPage::onDeleteDeviceItem(QWidget*, int deviceGroupNumber)
{
    if (isRepeatedDelete())
        return;
    // Presses that were ignored do not restart the clock. With a double-click interval of 400 ms,
    // presses at 0, 200 and 450 ms delete at 0 and at 450.
    m_sinceLastDelete.start();
    deleteGroup(deviceGroupNumber);
}

void DeviceAddPage::deleteGroup(int deviceGroupNumber)
{
    // A number the site no longer holds is dropped without a signal. Otherwise listeners hear of
    // the deletion when the history has made it, and get the new totals after that.
    const int index = m_site->indexOfGroup(deviceGroupNumber);
    if (index < 0)
        return;
    {
        const QScopedValueRollback<bool> changing(m_changingSite, true);
        m_history->deleteGroup(index);
    }
    emit signalDeviceDelete(deviceGroupNumber);
    updateTotals();
}

// Change, split or delete the group under the pointer, or the current one
// when the menu key opened the menu.
void DeviceAddPage::showGroupMenu(const QPoint& position)
{
    const QListWidgetItem* item = ui->deviceListWidget->itemAt(position);
    // A click below the last card has no item either and so falls back to the current row, which
    // is -1 when there is none.
    const int row = item ? ui->deviceListWidget->row(item) : ui->deviceListWidget->currentRow();
    if (row < 0 || row >= m_site->groupCount())
        return;
    // A copy, because the model may change while the menu is open; the actions find the group
    // again by its number.
    const StructDeviceItem group = m_site->group(row);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("GroupMenu"));
    menu.addAction(tr("Change..."), this, [this, group] { requestEdit(group.channelGroupNumber); });
    QAction* split = menu.addAction(tr("Split..."), this, [this, group] {
        const int index = m_site->indexOfGroup(group.channelGroupNumber);
        if (index < 0)
            return;
        // Made without m_changingSite, so the totals follow from the model's groupsChanged. A
        // cancelled question leaves the site alone.
        if (const std::optional<int> kept = askChannelsThatStay(window(), group))
            m_history->splitGroup(index, *kept);
    });
    split->setEnabled(group.channelCount > 1);
    menu.addAction(tr("Delete"), this, [this, group] { deleteGroup(group.channelGroupNumber); });
    // The position arrives in the coordinates of the list's viewport, not of the list itself.
    menu.exec(ui->deviceListWidget->viewport()->mapToGlobal(position));
}

// The card that takes the deleted one's place becomes current, so that Delete
// pressed again goes on down the list.
void DeviceAddPage::deleteRow(int row)
{
    deleteGroup(m_site->group(row).channelGroupNumber);
    // With five cards, deleting row 4 leaves four and selects row 3. Deleting the last remaining
    // card gives -1, which selects nothing.
    ui->deviceListWidget->setCurrentRow(qMin(row, ui->deviceListWidget->count() - 1));
}

bool DeviceAddPage::isRepeatedDelete() const
{
    // The timer is invalid until the first delete, so that press always passes.
    return m_sinceLastDelete.isValid() && m_sinceLastDelete.elapsed() < QApplication::doubleClickInterval();
}

// The count of groups in the site, not the number of a particular group.
int DeviceAddPage::getDeviceGroupNumber()
{
    return m_site->groupCount();
}

int DeviceAddPage::getAllDeviceCount()
{
    return m_site->totals().channels;
}

int DeviceAddPage::getIPCCount()
{
    return m_site->totals().ipcChannels;
}

int DeviceAddPage::getDVRCount()
{
    return m_site->totals().dvrChannels;
}

void DeviceAddPage::clearDeviceItems()
{
    {
        const QScopedValueRollback<bool> changing(m_changingSite, true);
        // An empty site gets no undo step for being cleared, yet the totals and the 0 below are
        // still sent.
        if (m_site->groupCount() > 0)
            m_history->clearGroups();
    }
    updateTotals();
    emit signalDeviceDelete(0);
}

void DeviceAddPage::onFrametareStandardChanged(VideoStandard videoStandardValue)
{
    if (videoStandardValue != PAL && videoStandardValue != NTSC)
        return;
    {
        const QScopedValueRollback<bool> changing(m_changingSite, true);
        m_session->switchVideoStandard(videoStandardValue);
    }
    updateTotals();
}

void DeviceAddPage::onUpdateDeviceItem(const StructDeviceItem& deviceItem)
{
    const int index = m_site->indexOfGroup(deviceItem.channelGroupNumber);
    if (index < 0)
        return;
    // The editor changes a group's settings; where it sits in the network stays.
    StructDeviceItem updated = deviceItem;
    // The record DeviceEditor builds does not fill in the placement, so without this line an
    // update would reset it.
    updated.placement = m_site->group(index).placement;
    {
        const QScopedValueRollback<bool> changing(m_changingSite, true);
        m_history->updateGroup(index, updated);
    }
    updateTotals();
}

void DeviceAddPage::setEditedGroup(int deviceGroupNumber)
{
    m_editedGroup = deviceGroupNumber;
    for (int row = 0; row < ui->deviceListWidget->count(); ++row) {
        // Rows away from the view have no card; makeCard marks theirs when it is made.
        if (DeviceItemWidget* card = cardAt(row))
            markEdited(card);
    }
}

void DeviceAddPage::markEdited(DeviceItemWidget* card) const
{
    card->setEdited(isEdited(card->deviceItem()));
}

bool DeviceAddPage::isEdited(const StructDeviceItem& group) const
{
    return m_editedGroup != 0 && group.channelGroupNumber == m_editedGroup;
}

void DeviceAddPage::requestEdit(int deviceGroupNumber)
{
    const int index = m_site->indexOfGroup(deviceGroupNumber);
    if (index >= 0)
        emit signalEditDevice(m_site->group(index));
}

QWidget* DeviceAddPage::makeCard(int row)
{
    auto* card = new DeviceItemWidget(ui->deviceListWidget, m_site->group(row));
    connect(card, &DeviceItemWidget::signalDeleteClicked, this, &DeviceAddPage::onDeleteDeviceItem);
    connect(card, &DeviceItemWidget::signalEditRequested, this, &DeviceAddPage::requestEdit);
    markEdited(card);
    return card;
}

// The cast holds because makeCard is the list's cell factory and returns nothing but
// DeviceItemWidget.
DeviceItemWidget* DeviceAddPage::cardAt(int row) const
{
    return static_cast<DeviceItemWidget*>(ui->deviceListWidget->cellAt(row));
}

// A group the user adds, or an undone delete, may land below the view.
void DeviceAddPage::onGroupsInserted(int first, int count)
{
    ui->deviceListWidget->insertRows(first, count, ui->deviceListWidget->cellSize());
    // Several groups arriving at once leave the view where it is.
    if (count == 1)
        ui->deviceListWidget->scrollToItem(ui->deviceListWidget->item(first));
}

void DeviceAddPage::onGroupsRemoved(int first, int count)
{
    ui->deviceListWidget->removeRows(first, count);
}

void DeviceAddPage::onGroupsReplaced(int first, int last)
{
    // The last row is included here, whereas the inserted and removed signals give a first row and
    // a count.
    for (int row = first; row <= last; ++row) {
        if (DeviceItemWidget* card = cardAt(row)) {
            card->setDeviceItem(m_site->group(row));
            markEdited(card);
        }
    }
}

void DeviceAddPage::onGroupsRerated(const QVector<int>& indexes)
{
    for (int row : indexes) {
        if (DeviceItemWidget* card = cardAt(row))
            card->setFrameRateAndBitRate(m_site->group(row).frameRate, m_site->group(row).bitRate);
    }
}

void DeviceAddPage::onGroupsReset()
{
    ui->deviceListWidget->clearCell();
    ui->deviceListWidget->insertRows(0, m_site->groupCount(), ui->deviceListWidget->cellSize());
}

void DeviceAddPage::onGroupsChanged()
{
    // Changes from elsewhere, such as an undo, still have their totals reported here.
    if (!m_changingSite)
        updateTotals();
}

void DeviceAddPage::updateTotals()
{
    const SiteTotals& totals = m_site->totals();
    const BandwidthFigure bandwidth = bandwidthFigure(totals.requiredKbps);
    emit signalDeviceChanged(QString::number(totals.channels), QString::number(totals.ipcChannels),
                             QString::number(totals.dvrChannels), bandwidth.value, tr(unitText(bandwidth.unit)));
}
