#include "data/SiteEstimates.h"

#include "data/BitrateCalculator.h"
#include "data/DeviceConfigTables.h"
#include "data/Rules.h"

namespace {
constexpr double kBitsPerByte = 8.0;
constexpr double kBitsPerKilobit = 1000.0;
constexpr double kSecondsPerHour = 3600.0;
using StorageUnits::kBytesPerGigabyte;
using StorageUnits::kBytesPerTerabyte;

double bytesPerSecond(const StructDeviceItem& group)
{
    return group.channelCount * group.bitRate * kBitsPerKilobit / kBitsPerByte;
}

double recordedBytes(double perSecond, const StorageSettings& storage)
{
    return perSecond * kSecondsPerHour * storage.recordingHoursPerDay * storage.retentionDays;
}
} // namespace

double groupStorageBytes(const StructDeviceItem& group, const StorageSettings& storage)
{
    return recordedBytes(bytesPerSecond(group), storage);
}

StorageFigure storageFigure(const QVector<StructDeviceItem>& groups, const StorageSettings& storage)
{
    double perSecond = 0.0;
    for (const StructDeviceItem& group : groups)
        perSecond += bytesPerSecond(group);
    StorageFigure figure;
    figure.bytes = recordedBytes(perSecond, storage);
    const bool terabytes = figure.bytes >= kBytesPerTerabyte;
    figure.value = QString::number(figure.bytes / (terabytes ? kBytesPerTerabyte : kBytesPerGigabyte), 'f', 2);
    figure.unit = terabytes ? QStringLiteral("TB") : QStringLiteral("GB");
    return figure;
}

CodeParameter codeParameterFor(const EncodingSettings& settings, const DeviceConfigTables& tables)
{
    CodeParameter parameter;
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
    calculator.setEncodingType(parameter.encodingType);
    if (!(calculator.*search)(proposal.resolution, proposal.frameRate, parameter))
        return proposal;
    proposal.found = true;
    const double rate = calculator.bitrate(parameter.deviceType, proposal.resolution, proposal.frameRate.toDouble());
    proposal.bitRate = QString::number(static_cast<qint64>(rate));
    return proposal;
}

EncodingProposals proposeEncodings(BitrateCalculator& calculator, const CodeParameter& parameter)
{
    return {proposeEncoding(calculator, &BitrateCalculator::resolutionPriority, parameter),
            proposeEncoding(calculator, &BitrateCalculator::frameRatePriority, parameter)};
}
