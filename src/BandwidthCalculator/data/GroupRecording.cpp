#include "data/GroupRecording.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const char* const kContext = "GroupRecording";

QString translated(const char* text, int count = -1)
{
    return QCoreApplication::translate(kContext, text, nullptr, count);
}

} // namespace

QString recordingModeWord(RecordingMode mode)
{
    return mode == RecordingMode::Events ? QStringLiteral("events") : QStringLiteral("continuous");
}

std::optional<RecordingMode> recordingModeFromWord(const QString& word)
{
    if (word == QLatin1String("continuous"))
        return RecordingMode::Continuous;
    if (word == QLatin1String("events"))
        return RecordingMode::Events;
    return std::nullopt;
}

bool GroupRecording::isDefault() const
{
    return *this == GroupRecording();
}

double GroupRecording::storedShare() const
{
    return mode == RecordingMode::Events ? eventSharePercent / 100.0 : 1.0;
}

// The event share of continuous recording is kept for the next switch to
// events, but it does not change what is recorded.
bool operator==(const GroupRecording& left, const GroupRecording& right)
{
    const bool sameShare = left.mode == RecordingMode::Continuous || left.eventSharePercent == right.eventSharePercent;
    return left.mode == right.mode && sameShare && left.recordedStreams == right.recordedStreams
        && left.retentionDays == right.retentionDays;
}

bool operator!=(const GroupRecording& left, const GroupRecording& right)
{
    return !(left == right);
}

namespace RecordingTexts {

QString differences(const GroupRecording& recording)
{
    QStringList parts;
    if (recording.mode == RecordingMode::Events)
        parts << translated("Events %1 %").arg(recording.eventSharePercent);
    if (recording.recordedStreams != 1)
        parts << translated("%n stream(s)", recording.recordedStreams);
    if (recording.retentionDays)
        parts << translated("%n day(s)", *recording.retentionDays);
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString modeText(const GroupRecording& recording)
{
    if (recording.mode == RecordingMode::Events)
        return translated("On events %1 %").arg(recording.eventSharePercent);
    return translated("Continuous");
}

QString shortText(const GroupRecording& recording)
{
    const QString changed = differences(recording);
    return changed.isEmpty() ? modeText(recording) : changed;
}

QString description(const GroupRecording& recording)
{
    const QString streams = translated("%n recorded stream(s)", recording.recordedStreams);
    const QString retention = recording.retentionDays ? translated("kept %n day(s)", *recording.retentionDays)
                                                      : translated("kept for the site's retention");
    return translated("%1, %2, %3").arg(modeText(recording), streams, retention);
}

} // namespace RecordingTexts
