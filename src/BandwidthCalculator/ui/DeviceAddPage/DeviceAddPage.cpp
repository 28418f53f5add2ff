#include "ui/DeviceAddPage/DeviceAddPage.h"

#include "ui_DeviceAddPage.h"

#include "Pantile/widgets/LayoutTools/LayoutTools.h"
#include "ui/DeviceItemWidget/DeviceItemWidget.h"
#include "ui/DeviceListWidget/DeviceListWidget.h"

#include <QScrollBar>

#include <cmath>
#include <optional>

namespace {

// The calculator's device type for a card's kind text; cards of any other kind
// text are never re-rated.
std::optional<int> calculatorDeviceType(const QString& deviceType)
{
    if (deviceType == QLatin1String("IPC"))
        return 0;
    if (deviceType == QLatin1String("DVR"))
        return 1;
    return std::nullopt;
}

constexpr double kKbpsPerMbps = 1024.0;
constexpr double kKbpsPerGbps = 1024.0 * 1024.0;
constexpr double kLargestShownGbps = 999.9;

struct BandwidthText
{
    QString value;
    const char* unit;
};

// Rounded up to the next tenth, so a site never reads smaller than it is. The
// figure is worked out in single precision.
QString tenthsOf(double totalKbps, double kbpsPerUnit)
{
    const float tenths = static_cast<float>(totalKbps) / static_cast<float>(kbpsPerUnit) * 10.0f;
    return QString::asprintf("%0.1f", std::ceil(tenths) / 10.0f);
}

BandwidthText bandwidthText(double totalKbps)
{
    if (totalKbps > kKbpsPerGbps) {
        if (totalKbps / kKbpsPerGbps > kLargestShownGbps)
            return {QStringLiteral("999.9"), QT_TRANSLATE_NOOP("DeviceAddPage", "Gpbs")};
        return {tenthsOf(totalKbps, kKbpsPerGbps), QT_TRANSLATE_NOOP("DeviceAddPage", "Gpbs")};
    }
    if (totalKbps > kKbpsPerMbps)
        return {tenthsOf(totalKbps, kKbpsPerMbps), QT_TRANSLATE_NOOP("DeviceAddPage", "Mpbs")};
    return {QString::asprintf("%0.1f", totalKbps), QT_TRANSLATE_NOOP("DeviceAddPage", "Kpbs")};
}

} // namespace

DeviceAddPage::DeviceAddPage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DeviceAddPage)
{
    ui->setupUi(this);
    QScrollBar* scrollBar = ui->deviceListWidget->verticalScrollBar();
    scrollBar->setObjectName(QStringLiteral("DeviceListWidget_ScrollBar_Bandwidth"));
    ShareTools::reloadStyle(scrollBar);
}

DeviceAddPage::~DeviceAddPage()
{
    clearDeviceItems();
    delete ui;
}

void DeviceAddPage::onSetDeviceTypeData(const QVector<StructDeviceItem>& deviceItems)
{
    clearDeviceItems();
    for (const StructDeviceItem& item : deviceItems)
        onAddDeviceTypeItem(item);
    updateTotals();
}

void DeviceAddPage::onAddDeviceTypeItem(const StructDeviceItem& deviceTypeItem)
{
    auto* card = new DeviceItemWidget(ui->deviceListWidget, deviceTypeItem);
    ui->deviceListWidget->addCell(card, ui->deviceListWidget->cellSize());
    connect(card, &DeviceItemWidget::signalDeleteClicked, this, &DeviceAddPage::onDeleteDeviceItem);
    updateTotals();
}

void DeviceAddPage::onDeleteDeviceItem(QWidget* cell, int deviceGroupNumber)
{
    ui->deviceListWidget->removeCell(cell);
    emit signalDeviceDelete(deviceGroupNumber);
    updateTotals();
}

int DeviceAddPage::getDeviceGroupNumber()
{
    return ui->deviceListWidget->count();
}

int DeviceAddPage::getAllDeviceCount()
{
    return siteTotals().channels;
}

int DeviceAddPage::getIPCCount()
{
    return siteTotals().ipcChannels;
}

int DeviceAddPage::getDVRCount()
{
    return siteTotals().dvrChannels;
}

void DeviceAddPage::clearDeviceItems()
{
    ui->deviceListWidget->clearCell();
    updateTotals();
    emit signalDeviceDelete(0);
}

// A card still at the table rate of its frame rate follows the table to the new
// frame rate; a rate the user typed is kept.
void DeviceAddPage::onFrametareStandardChanged(VideoStandard videoStandardValue)
{
    QHash<QString, QString> newFrameRates;
    if (videoStandardValue == PAL)
        newFrameRates = {{QStringLiteral("30"), QStringLiteral("25")}, {QStringLiteral("60"), QStringLiteral("50")}};
    else if (videoStandardValue == NTSC)
        newFrameRates = {{QStringLiteral("25"), QStringLiteral("30")}, {QStringLiteral("50"), QStringLiteral("60")}};
    else
        return;

    for (DeviceItemWidget* card : cards()) {
        const StructDeviceItem item = card->deviceItem();
        m_calculator.setEncodingType(item.encodingType);
        const auto newFrameRate = newFrameRates.constFind(item.frameRate);
        if (newFrameRate != newFrameRates.constEnd())
            rerateCard(card, item, *newFrameRate);
    }
    updateTotals();
}

QList<DeviceItemWidget*> DeviceAddPage::cards() const
{
    QList<DeviceItemWidget*> result;
    const QList<QWidget*> cells = ui->deviceListWidget->cellList();
    result.reserve(cells.size());
    for (QWidget* cell : cells) {
        if (auto* card = qobject_cast<DeviceItemWidget*>(cell))
            result.append(card);
    }
    return result;
}

// Groups of another kind text count among the channels but neither as IPC nor as DVR.
DeviceAddPage::SiteTotals DeviceAddPage::siteTotals() const
{
    SiteTotals totals;
    for (const DeviceItemWidget* card : cards()) {
        const StructDeviceItem item = card->deviceItem();
        totals.groupsKbps += m_calculator.deviceBandwidth(item.bitRate, item.channelCount, item.streamCount);
        totals.channels += item.channelCount;
        if (item.deviceType == QLatin1String("IPC"))
            totals.ipcChannels += item.channelCount;
        else if (item.deviceType == QLatin1String("DVR"))
            totals.dvrChannels += item.channelCount;
    }
    return totals;
}

void DeviceAddPage::rerateCard(DeviceItemWidget* card, const StructDeviceItem& item, const QString& newFrameRate)
{
    const std::optional<int> deviceType = calculatorDeviceType(item.deviceType);
    if (!deviceType)
        return;

    const double tableRateBefore = m_calculator.bitrate(*deviceType, item.resolution, item.frameRate.toDouble());
    if (std::trunc(tableRateBefore) == std::trunc(item.bitRate)) {
        const double tableRateAfter = m_calculator.bitrate(*deviceType, item.resolution, newFrameRate.toDouble());
        card->setFrameRateAndBitRate(newFrameRate, tableRateAfter);
    } else {
        card->setFrameRateAndBitRate(newFrameRate, item.bitRate);
    }
}

// The site may fill only 70 % of its link, hence the factor 10 / 7.
void DeviceAddPage::updateTotals()
{
    const SiteTotals totals = siteTotals();
    const double totalKbps = std::ceil(totals.groupsKbps * 10 / 7);
    const BandwidthText bandwidth = bandwidthText(totalKbps);
    emit signalDeviceChanged(QString::number(totals.channels), QString::number(totals.ipcChannels),
                             QString::number(totals.dvrChannels), bandwidth.value, tr(bandwidth.unit));
}
