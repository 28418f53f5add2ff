/*
 * Adds up the bandwidth of device groups and turns rates into text. siteTotals gives the required
 * rate in kbps, and bandwidthFigure picks a unit for such a rate and formats it, giving both a
 * capped text and the full one.
 */
#include "data/SiteTotals.h"

#include "data/Rules.h"

#include <cmath>

namespace {

using LinkRules::kKbpsPerGbps;
using LinkRules::kKbpsPerMbps;

constexpr double kLargestShownGbps = 999.9;

// Rounded up to the next tenth, so a site never reads smaller than it is. The
// figure is worked out in single precision.
QString tenthsOf(double totalKbps, double kbpsPerUnit)
{
    // With 2.31 units this gives 23.1 tenths, raised to 24 and shown as 2.4.
    const float tenths = static_cast<float>(totalKbps) / static_cast<float>(kbpsPerUnit) * 10.0f;
    return QString::asprintf("%0.1f", std::ceil(tenths) / 10.0f);
}

} // namespace

QString rateText(double kbps, const QLocale& locale)
{
    // Works on whole hundredths to drop trailing zeros: 2.504 becomes 250 and shows one decimal,
    // 2.5, while 4096 shows none.
    const double hundredths = std::round(kbps * 100.0);
    const int decimals = std::fmod(hundredths, 100.0) == 0.0 ? 0 : std::fmod(hundredths, 10.0) == 0.0 ? 1 : 2;
    return locale.toString(hundredths / 100.0, 'f', decimals);
}

double groupBandwidth(const StructDeviceItem& group)
{
    return group.channelCount * group.bitRate * group.streamCount;
}

SiteTotals siteTotals(const QVector<StructDeviceItem>& groups)
{
    SiteTotals totals;
    for (const StructDeviceItem& group : groups) {
        totals.groupsKbps += groupBandwidth(group);
        totals.channels += group.channelCount;
        if (group.deviceType == DeviceKind::Ipc)
            totals.ipcChannels += group.channelCount;
        else
            totals.dvrChannels += group.channelCount;
    }
    // Only part of a link counts as usable, given in tenths, so the sum is scaled up by ten over
    // that number and raised to a whole kbps.
    totals.requiredKbps = std::ceil(totals.groupsKbps * 10 / LinkRules::kUsableTenths);
    return totals;
}

BandwidthFigure bandwidthFigure(double requiredKbps)
{
    const BandwidthUnit unit = bandwidthUnitFor(requiredKbps);
    switch (unit) {
    case BandwidthUnit::Gbps: {
        const QString full = tenthsOf(requiredKbps, kKbpsPerGbps);
        // Above the limit the first text stops at 999.9, while the last keeps the real figure.
        if (requiredKbps / kKbpsPerGbps > kLargestShownGbps)
            return {QStringLiteral("999.9"), unit, full};
        return {full, unit, full};
    }
    case BandwidthUnit::Mbps: {
        const QString figure = tenthsOf(requiredKbps, kKbpsPerMbps);
        return {figure, unit, figure};
    }
    case BandwidthUnit::Kbps:
        break;
    }
    const QString figure = QString::asprintf("%0.1f", requiredKbps);
    return {figure, unit, figure};
}

BandwidthUnit bandwidthUnitFor(double kbps)
{
    // A rate of exactly one Gbps stays in Mbps; only more than that moves up. The same holds
    // between Mbps and Kbps.
    if (kbps > kKbpsPerGbps)
        return BandwidthUnit::Gbps;
    if (kbps > kKbpsPerMbps)
        return BandwidthUnit::Mbps;
    return BandwidthUnit::Kbps;
}

double kbpsPer(BandwidthUnit unit)
{
    switch (unit) {
    case BandwidthUnit::Gbps:
        return kKbpsPerGbps;
    case BandwidthUnit::Mbps:
        return kKbpsPerMbps;
    case BandwidthUnit::Kbps:
        break;
    }
    return 1.0;
}
