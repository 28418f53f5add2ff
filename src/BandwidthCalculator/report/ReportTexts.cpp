/*
 * Holds the words and figures that the PDF report and the workbook show, so that one change
 * reaches both. The functions are static and keep no state: labels go through tr(), figures
 * through rateText() or a fixed English locale, and a few functions choose between texts by
 * looking at a group, the settings or the network's figures. Labels combine: a plain one such as
 * load() is handed to inKbps() or inTerabytes() to gain its unit. Some texts also end up inside
 * the workbook's formulas, sheet names and number formats, which limits what a translation may
 * hold.
 */
#include "report/ReportTexts.h"

#include "data/Rules.h"

#include <QLocale>

#include <cmath>

namespace {

// Figures read the same in both languages: thousands separated by commas.
QLocale figureLocale()
{
    // Fixed rather than the system's locale, so that 1234567 is written 1,234,567 on every
    // machine.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QString ReportTexts::reportTitle()
{
    return tr("Site bandwidth report");
}

QVector<GroupColumn> ReportTexts::groupColumns()
{
    QVector<GroupColumn> columns;
    // kGroupColumnCount stops after Bandwidth, so the loop gives the eleven columns from Number to
    // Bandwidth. Switch and Recorder are left to the caller, since they depend on the site.
    for (int column = 0; column < kGroupColumnCount; ++column)
        columns.append(static_cast<GroupColumn>(column));
    return columns;
}

QString ReportTexts::languageCode()
{
    // Each translation supplies its own code here. With no translator installed tr() gives back
    // the source text, "en". The second argument is a hint that tells this entry apart for
    // translators.
    return tr("en", "the code of the language of this translation");
}

QString ReportTexts::groupColumnHeading(GroupColumn column)
{
    // There is no default branch, so a compiler can warn when a new column has no heading.
    // Recorder leaves the switch and takes the return below it, which also gives every path a
    // value.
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
        return tr("Bandwidth (kbps)");
    case GroupColumn::Switch:
        return networkSwitch();
    case GroupColumn::Recorder:
        break;
    }
    return recorder();
}

bool ReportTexts::isNumberColumn(GroupColumn column)
{
    // A column added to GroupColumn counts as text until it is listed here. FrameRate is listed
    // although a group keeps its frame rate as text.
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

QString ReportTexts::switchOf(const Site& site, const StructDeviceItem& group)
{
    // The workbook compares these names with EXACT, so the spelling has to be that of the site's
    // own list. A name the list does not hold is shown as the group has it.
    const int index = indexOfSwitch(site, group.placement.switchName);
    return index < 0 ? group.placement.switchName : site.switches.at(index).name;
}

QString ReportTexts::recorderOf(const Site& site, const StructDeviceItem& group)
{
    // Same rule as switchOf(), looked up among the recorders.
    const int index = indexOfRecorder(site, group.placement.recorderName);
    return index < 0 ? group.placement.recorderName : site.recorders.at(index).name;
}

QString ReportTexts::rateMode(const StructDeviceItem& group)
{
    // Any mode other than Fixed shows the scene's name, even when that is empty.
    return group.rateMode == RateMode::Fixed ? tr("Fixed") : group.scenceName;
}

QString ReportTexts::bitRate(double kbps)
{
    return rateText(kbps);
}

QString ReportTexts::kbps(double kbps)
{
    // Differs from bitRate() only in the locale passed on, which brings the thousands separators.
    return rateText(kbps, figureLocale());
}

QString ReportTexts::count(qint64 value)
{
    return figureLocale().toString(value);
}

QString ReportTexts::dateTime(const QDateTime& date)
{
    // In this pattern MM is the month and mm the minutes, and HH counts the hours from 00 to 23.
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
    // The workbook also names its first sheet with this text and repeats it in formulas, so a
    // translation must keep to Excel's rules for sheet names: at most 31 characters, and no colon,
    // slash, backslash, question mark, asterisk or square bracket.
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
    // The 70 % and the 10 ÷ 7 are fixed words here, while the workbook's formula takes its divisor
    // from LinkRules::kUsableTenths. A change to that constant has to be carried into this text
    // and into statusExplanation().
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

QString ReportTexts::storageExplanation(bool ownRecording)
{
    // The flag has to agree with the formulas beside the text. By the second text, one channel at
    // 4096 kbps recorded 24 hours a day for 30 days takes 4096 × 1000 ÷ 8 × 3600 × 24 × 30 bytes,
    // about 1.33 TB.
    if (ownRecording) {
        return tr("Each group's storage: its channels' bit rates × recorded streams × 3600 seconds × hours a day "
                  "× the share of the time it records (the event share, or all of it) × its days of retention, "
                  "in decimal units (1 GB = 1,000,000,000 bytes, 1 TB = 1,000 GB).");
    }
    return tr("The estimate records one stream per channel at its group's bit rate: the channels' bit "
              "rates × 3600 seconds × hours a day × days of retention, in decimal units "
              "(1 GB = 1,000,000,000 bytes, 1 TB = 1,000 GB).");
}

QString ReportTexts::recording()
{
    return tr("Recording");
}

QString ReportTexts::recordedStreams()
{
    return tr("Recorded streams");
}

QString ReportTexts::storedShare()
{
    return tr("Share of the time recorded");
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
    // A custom bandwidth wins over the one picked from the list. The format 'g' drops trailing
    // zeros: 2.5 gives "2.5" and 100 gives "100".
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
    // Names of standards, so they do not pass through tr(). Whatever is not NTSC is given as PAL.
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
    // 0 is the main stream; every other number reads as a sub stream.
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

QString ReportTexts::network()
{
    // Also the name of a sheet in the workbook, with the same limits as siteName().
    return tr("Network");
}

QString ReportTexts::networkSwitch()
{
    return tr("Switch");
}

QString ReportTexts::recorder()
{
    return tr("Recorder");
}

QString ReportTexts::uplink()
{
    return tr("Uplink");
}

QString ReportTexts::load()
{
    return tr("Load");
}

QString ReportTexts::shareOfUplink()
{
    return tr("% of uplink");
}

QString ReportTexts::poe()
{
    return tr("PoE");
}

QString ReportTexts::poeBudget()
{
    return tr("PoE budget");
}

QString ReportTexts::cameraPoe()
{
    return tr("PoE per camera (W)");
}

QString ReportTexts::poeNotChecked()
{
    // The workbook puts this text into a number format as the display of a zero budget, after
    // taking out any double quotes.
    return tr("not checked");
}

QString ReportTexts::status()
{
    return tr("Status");
}

QString ReportTexts::incomingLimit()
{
    return tr("Incoming limit");
}

QString ReportTexts::incoming()
{
    return tr("Incoming");
}

QString ReportTexts::shareOfLimit()
{
    return tr("% of limit");
}

QString ReportTexts::usable()
{
    return tr("Usable");
}

QString ReportTexts::needed()
{
    return tr("Needed");
}

QString ReportTexts::daysThatFit()
{
    return tr("Days that fit");
}

QString ReportTexts::decimalLinks()
{
    return tr("Link speeds are decimal: 1 Mbps is 1000 kbps.");
}

QString ReportTexts::statusExplanation()
{
    return tr("A switch is busy when its load passes 70 % of its uplink. A switch or recorder is over when a "
              "load passes its limit, its PoE budget or its usable storage.");
}

QString ReportTexts::inMbps(const QString& label)
{
    // The whole pattern is translated, not just the unit, so a language may place or bracket the
    // unit in its own way. The three functions below work alike.
    return tr("%1 (Mbps)").arg(label);
}

QString ReportTexts::inKbps(const QString& label)
{
    return tr("%1 (kbps)").arg(label);
}

QString ReportTexts::inWatts(const QString& label)
{
    return tr("%1 (W)").arg(label);
}

QString ReportTexts::inTerabytes(const QString& label)
{
    return tr("%1 (TB)").arg(label);
}

QString ReportTexts::watts(double watts)
{
    return rateText(watts, figureLocale());
}

QString ReportTexts::percent(double share)
{
    // Halves round away from zero: 0.625 becomes 62.5 and then "63%". A share above 1 is not
    // capped, so 1.2 gives "120%".
    return QString::number(std::round(share * 100.0)) + QLatin1Char('%');
}

QString ReportTexts::terabytes(double bytes)
{
    return figureLocale().toString(bytes / StorageUnits::kBytesPerTerabyte, 'f', 2);
}

LoadStatus ReportTexts::switchStatus(const SwitchFigures& figures)
{
    // An overdrawn PoE budget outranks the uplink's own status; otherwise that status, busy
    // included, stands.
    return figures.poeOver ? LoadStatus::Over : figures.status;
}

LoadStatus ReportTexts::recorderStatus(const RecorderFigures& figures)
{
    // A recorder has no busy state: it is over or it fits.
    return figures.isOver() ? LoadStatus::Over : LoadStatus::Fits;
}
