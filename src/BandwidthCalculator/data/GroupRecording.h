#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// How a group's cameras are recorded: all day or only while events happen,
// how many of their streams, and for how long the recordings are kept.

enum class RecordingMode {
    Continuous,
    Events
};

// "continuous" or "events": the words files write, in every language.
QString recordingModeWord(RecordingMode mode);
std::optional<RecordingMode> recordingModeFromWord(const QString& word);

namespace RecordingRules {

constexpr int kLeastEventSharePercent = 1;
constexpr int kMostEventSharePercent = 100;
constexpr int kDefaultEventSharePercent = 20;
constexpr int kLeastRetentionDays = 1;
constexpr int kMostRetentionDays = 3650;

} // namespace RecordingRules

struct GroupRecording
{
    RecordingMode mode = RecordingMode::Continuous;
    // The share of the recording hours that holds events, in percent. It counts
    // only for event recording: continuous recordings that differ in it alone
    // are the same, and files keep it only for event recording.
    int eventSharePercent = RecordingRules::kDefaultEventSharePercent;
    // How many of each channel's streams are recorded, from 1 to the group's
    // streams.
    int recordedStreams = 1;
    // The group's own retention in days; none: the site's.
    std::optional<int> retentionDays;

    // Continuous, one stream, the site's retention: what every site recorded
    // before groups had settings of their own.
    bool isDefault() const;
    // The share of the recording hours that is stored: 1, or the event share.
    double storedShare() const;
    // The same for a group of that many streams: it records all of them at
    // most.
    GroupRecording forStreams(int streamCount) const;
};

bool operator==(const GroupRecording& left, const GroupRecording& right);
bool operator!=(const GroupRecording& left, const GroupRecording& right);

// The recording in words, translated in the context "GroupRecording".
class RecordingTexts
{
    Q_DECLARE_TR_FUNCTIONS(GroupRecording)

public:
    // What differs from the defaults, joined by " · " ("Events 20 % · 2
    // streams · 7 days"); empty for the defaults.
    static QString differences(const GroupRecording& recording);
    // The whole setting in words, for tool tips and reports ("Continuous, 1
    // recorded stream, kept for the site's retention").
    static QString description(const GroupRecording& recording);
    // "Continuous" or "On events 20 %".
    static QString modeText(const GroupRecording& recording);
    // What differs from the defaults, or "Continuous" for the defaults: where
    // a control or a table cell always shows something.
    static QString shortText(const GroupRecording& recording);
};
