/*
 * Computes what a site's groups need in recording storage and turns the encoding tab's choices
 * into proposed settings. Storage builds up from a group's recorded kbps to its bytes a day, then
 * to its bytes over the retention, and is summed over the site. Proposals run one search of the
 * calculator for each priority on the same parameters.
 */
#include "data/SiteEstimates.h"

#include "data/BitrateCalculator.h"
#include "data/DeviceConfigTables.h"
#include "data/Rules.h"

#include <algorithm>

namespace {
constexpr double kBitsPerByte = 8.0;
constexpr double kBitsPerKilobit = 1000.0;
constexpr double kSecondsPerHour = 3600.0;
using StorageUnits::kBytesPerGigabyte;
using StorageUnits::kBytesPerTerabyte;
} // namespace

double recordedKbps(const StructDeviceItem& group)
{
    return group.channelCount * group.bitRate * group.recording.recordedStreams;
}

// Example: 4 channels at 4096 kbps with one recorded stream are 16384 kbps, or 2,048,000 bytes a
// second; over 24 hours that makes 176,947,200,000 bytes before the stored share is applied.
double groupDailyStorageBytes(const StructDeviceItem& group, const StorageSettings& storage)
{
    return recordedKbps(group) * kBitsPerKilobit / kBitsPerByte * kSecondsPerHour * storage.recordingHoursPerDay
        * group.recording.storedShare();
}

int groupRetentionDays(const StructDeviceItem& group, const StorageSettings& storage)
{
    return group.recording.retentionDays.value_or(storage.retentionDays);
}

double groupStorageBytes(const StructDeviceItem& group, const StorageSettings& storage)
{
    return groupDailyStorageBytes(group, storage) * groupRetentionDays(group, storage);
}

bool anyGroupHasOwnRecording(const QVector<StructDeviceItem>& groups)
{
    return std::any_of(groups.cbegin(), groups.cend(),
                       [](const StructDeviceItem& group) { return !group.recording.isDefault(); });
}

void assignRecording(QVector<StructDeviceItem>& groups, const QVector<int>& groupIndexes, const GroupRecording& recording)
{
    for (int index : groupIndexes) {
        StructDeviceItem& group = groups[index];
        // The recording is fitted to each group's own stream count, so one choice can go to groups
        // that differ. The indexes must lie within the list.
        group.recording = recording.forStreams(group.streamCount);
    }
}

StorageFigure storageFigure(const QVector<StructDeviceItem>& groups, const StorageSettings& storage)
{
    StorageFigure figure;
    for (const StructDeviceItem& group : groups)
        figure.bytes += groupStorageBytes(group, storage);
    // The unit is chosen from the unrounded bytes, so 999,999,000,000 bytes still show as
    // "1000.00" GB.
    const bool terabytes = figure.bytes >= kBytesPerTerabyte;
    figure.value = QString::number(figure.bytes / (terabytes ? kBytesPerTerabyte : kBytesPerGigabyte), 'f', 2);
    figure.unit = terabytes ? QStringLiteral("TB") : QStringLiteral("GB");
    return figure;
}

CodeParameter codeParameterFor(const EncodingSettings& settings, const DeviceConfigTables& tables)
{
    CodeParameter parameter;
    // A custom bandwidth takes precedence over the table's value, even when it is 0. 100 Mbps
    // become 102400 kbps.
    parameter.bandWidth = (settings.customMbps ? *settings.customMbps : tables.bandwidthValue(settings.link, settings.bandwidth))
        * LinkRules::kKbpsPerMbps;
    parameter.streamCount = settings.streamCount;
    parameter.deviceType = static_cast<int>(settings.deviceType);
    parameter.videoStandard = settings.videoStandard;
    parameter.encodingType = settings.encoding;
    parameter.streamType = settings.streamType == 0 ? 0 : 1;
    return parameter;
}

EncodingProposal proposeEncoding(BitrateCalculator& calculator, ProposalSearch search, const CodeParameter& parameter)
{
    EncodingProposal proposal;
    // The encoding type is set on the calculator before both the search and the rate are asked
    // for.
    calculator.setEncodingType(parameter.encodingType);
    if (!(calculator.*search)(proposal.resolution, proposal.frameRate, parameter))
        return proposal;
    proposal.found = true;
    const double rate = calculator.bitrate(parameter.deviceType, proposal.resolution, proposal.frameRate.toDouble());
    // The cast drops the fraction: 2048.9 kbps shows as "2048".
    proposal.bitRate = QString::number(static_cast<qint64>(rate));
    return proposal;
}

EncodingProposals proposeEncodings(BitrateCalculator& calculator, const CodeParameter& parameter)
{
    return {proposeEncoding(calculator, &BitrateCalculator::resolutionPriority, parameter),
            proposeEncoding(calculator, &BitrateCalculator::frameRatePriority, parameter)};
}
