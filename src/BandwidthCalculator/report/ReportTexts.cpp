#include "report/ReportTexts.h"

#include <QLocale>

#include <cmath>

namespace {

// Figures read the same in both languages: thousands separated by commas.
QLocale figureLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QString ReportTexts::reportTitle()
{
    return tr("Site bandwidth report");
}

QString ReportTexts::groupColumnHeading(GroupColumn column)
{
    switch (column) {
    case GroupColumn::Number:
        return tr("No.");
    case GroupColumn::Name:
        return tr("Name");
    case GroupColumn::DeviceType:
        return tr("Device type");
    case GroupColumn::Channels:
        return tr("Channels");
    case GroupColumn::Streams:
        return tr("Streams");
    case GroupColumn::RateMode:
        return tr("Rate mode");
    case GroupColumn::Resolution:
        return tr("Resolution");
    case GroupColumn::FrameRate:
        return tr("Frame rate");
    case GroupColumn::Encoding:
        return tr("Encoding");
    case GroupColumn::BitRate:
        return tr("Bit rate (kbps)");
    case GroupColumn::Bandwidth:
        break;
    }
    return tr("Bandwidth (kbps)");
}

bool ReportTexts::isNumberColumn(GroupColumn column)
{
    switch (column) {
    case GroupColumn::Number:
    case GroupColumn::Channels:
    case GroupColumn::Streams:
    case GroupColumn::FrameRate:
    case GroupColumn::BitRate:
    case GroupColumn::Bandwidth:
        return true;
    default:
        return false;
    }
}

QString ReportTexts::rateMode(const StructDeviceItem& group)
{
    return group.rateMode == RateMode::Fixed ? tr("Fixed") : group.scenceName;
}

QString ReportTexts::bitRate(double kbps)
{
    return rateText(kbps);
}

QString ReportTexts::kbps(double kbps)
{
    return rateText(kbps, figureLocale());
}

QString ReportTexts::count(qint64 value)
{
    return figureLocale().toString(value);
}

QString ReportTexts::dateTime(const QDateTime& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString ReportTexts::program(const QString& name, const QString& version)
{
    return name + QLatin1Char(' ') + version;
}

QString ReportTexts::otherGroups(int count)
{
    return tr("Other groups (%1)").arg(count);
}

QString ReportTexts::siteName()
{
    return tr("Site");
}

QString ReportTexts::customer()
{
    return tr("Customer");
}

QString ReportTexts::address()
{
    return tr("Address");
}

QString ReportTexts::planner()
{
    return tr("Planner");
}

QString ReportTexts::notes()
{
    return tr("Notes");
}

QString ReportTexts::date()
{
    return tr("Date");
}

QString ReportTexts::preparedWith()
{
    return tr("Prepared with");
}

QString ReportTexts::channels()
{
    return tr("Channels");
}

QString ReportTexts::ipcChannels()
{
    return tr("IPC channels");
}

QString ReportTexts::dvrChannels()
{
    return tr("DVR channels");
}

QString ReportTexts::groupsBandwidth()
{
    return tr("Bandwidth of the groups");
}

QString ReportTexts::requiredBandwidth()
{
    return tr("Required link bandwidth");
}

QString ReportTexts::loadExplanation()
{
    return tr("The link is planned for 70 % load: the required bandwidth is the groups' bandwidth "
              "× 10 ÷ 7, rounded up. As in the calculator's window, 1 Mbps counts 1024 kbps and "
              "1 Gbps counts 1024 Mbps.");
}

QString ReportTexts::retentionDays()
{
    return tr("Retention (days)");
}

QString ReportTexts::recordingHours()
{
    return tr("Recording (hours a day)");
}

QString ReportTexts::storageNeeded()
{
    return tr("Storage needed");
}

QString ReportTexts::storageExplanation()
{
    return tr("The estimate records one stream per channel at its group's bit rate: the channels' bit "
              "rates × 3600 seconds × hours a day × days of retention, in decimal units "
              "(1 GB = 1,000,000,000 bytes, 1 TB = 1,000 GB).");
}

QString ReportTexts::deviceType()
{
    return tr("Device type");
}

QString ReportTexts::link()
{
    return tr("Network link");
}

QString ReportTexts::linkBandwidth()
{
    return tr("Link bandwidth");
}

QString ReportTexts::linkBandwidthOf(const EncodingSettings& settings)
{
    if (settings.customMbps)
        return tr("%1 Mbps (custom)").arg(QString::number(*settings.customMbps, 'g', 6));
    return settings.bandwidth;
}

QString ReportTexts::videoStandard()
{
    return tr("Video standard");
}

QString ReportTexts::videoStandardName(VideoStandard standard)
{
    return standard == NTSC ? QStringLiteral("NTSC") : QStringLiteral("PAL");
}

QString ReportTexts::encoding()
{
    return tr("Encoding");
}

QString ReportTexts::streamType()
{
    return tr("Stream type");
}

QString ReportTexts::streamTypeName(int streamType)
{
    return streamType == 0 ? tr("Main stream") : tr("Sub stream");
}

QString ReportTexts::streamCount()
{
    return tr("Stream count");
}

QString ReportTexts::proposal()
{
    return tr("Proposal");
}

QString ReportTexts::resolution()
{
    return tr("Resolution");
}

QString ReportTexts::frameRate()
{
    return tr("Frame rate");
}

QString ReportTexts::bitRateKbps()
{
    return tr("Bit rate (kbps)");
}

QString ReportTexts::resolutionPriority()
{
    return tr("Resolution priority");
}

QString ReportTexts::frameRatePriority()
{
    return tr("Frame-rate priority");
}

QString ReportTexts::noSettingFits()
{
    return tr("No setting fits the link.");
}
