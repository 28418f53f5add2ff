#pragma once

#include "data/DeviceRecords.h"
#include "data/NetworkPlan.h"
#include "data/SiteModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The columns of a report's group table, in the order both reports show them:
// those every table has, then those of the site's network where it has one.
enum class GroupColumn {
    Number,
    Name,
    DeviceType,
    Channels,
    Streams,
    RateMode,
    Resolution,
    FrameRate,
    Encoding,
    BitRate,
    Bandwidth,
    Switch,
    Recorder
};
constexpr int kGroupColumnCount = static_cast<int>(GroupColumn::Bandwidth) + 1;

// The words and figures the PDF report and the workbook share, so that both
// read alike. Texts are translated in the context "SiteReport" by whichever
// translators are installed.
class ReportTexts
{
    Q_DECLARE_TR_FUNCTIONS(SiteReport)

public:
    static QString reportTitle();
    // "en", or the code of the language the texts are translated into.
    static QString languageCode();
    // The columns every group table has.
    static QVector<GroupColumn> groupColumns();
    static QString groupColumnHeading(GroupColumn column);
    static bool isNumberColumn(GroupColumn column);
    // The switch or recorder a group sits on as the site spells it; empty for none.
    static QString switchOf(const Site& site, const StructDeviceItem& group);
    static QString recorderOf(const Site& site, const StructDeviceItem& group);
    // "Fixed" for a rate from the bit-rate tables, else the scene's name.
    static QString rateMode(const StructDeviceItem& group);
    // The rate of one stream as its card shows it.
    static QString bitRate(double kbps);
    // A kbps figure with thousands separators and at most two decimals.
    static QString kbps(double kbps);
    // A count with thousands separators.
    static QString count(qint64 value);
    static QString dateTime(const QDateTime& date);
    static QString program(const QString& name, const QString& version);
    static QString otherGroups(int count);

    static QString siteName();
    static QString customer();
    static QString address();
    static QString planner();
    static QString notes();
    static QString date();
    static QString preparedWith();

    static QString channels();
    static QString ipcChannels();
    static QString dvrChannels();
    static QString groupsBandwidth();
    static QString requiredBandwidth();
    static QString loadExplanation();

    static QString retentionDays();
    static QString recordingHours();
    static QString storageNeeded();
    // ownRecording: some group records otherwise than one stream all day for
    // the site's retention.
    static QString storageExplanation(bool ownRecording);
    static QString recording();
    static QString recordedStreams();
    static QString storedShare();

    static QString deviceType();
    static QString link();
    static QString linkBandwidth();
    static QString linkBandwidthOf(const EncodingSettings& settings);
    static QString videoStandard();
    static QString videoStandardName(VideoStandard standard);
    static QString encoding();
    static QString streamType();
    static QString streamTypeName(int streamType);
    static QString streamCount();
    static QString proposal();
    static QString resolution();
    static QString frameRate();
    static QString bitRateKbps();
    static QString resolutionPriority();
    static QString frameRatePriority();
    static QString noSettingFits();

    static QString network();
    static QString networkSwitch();
    static QString recorder();
    static QString uplink();
    static QString load();
    static QString shareOfUplink();
    static QString poe();
    static QString poeBudget();
    static QString cameraPoe();
    static QString poeNotChecked();
    static QString status();
    static QString incomingLimit();
    static QString incoming();
    static QString shareOfLimit();
    static QString usable();
    static QString needed();
    static QString daysThatFit();
    static QString decimalLinks();
    static QString statusExplanation();
    static QString inMbps(const QString& label);
    static QString inKbps(const QString& label);
    static QString inWatts(const QString& label);
    static QString inTerabytes(const QString& label);
    // Watts with thousands separators and at most two decimals.
    static QString watts(double watts);
    // A share as a whole percentage: "78%".
    static QString percent(double share);
    // Decimal TB with two decimals.
    static QString terabytes(double bytes);
    // A switch is over when its uplink or its PoE budget is; a recorder when
    // its incoming bandwidth or its storage is.
    static LoadStatus switchStatus(const SwitchFigures& figures);
    static LoadStatus recorderStatus(const RecorderFigures& figures);
};
