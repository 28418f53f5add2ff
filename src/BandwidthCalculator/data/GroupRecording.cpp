/*
 * Compares a group's recording settings, converts the mode to and from its stored word, and builds
 * their display texts. The comparison is the base: the default check relies on it, and the list of
 * differences is empty for exactly the settings it calls default, so the short text then falls
 * back to the mode. The stored words stay untranslated, whereas the texts go through tr.
 */
#include "data/GroupRecording.h"

#include <QStringList>

QString recordingModeWord(RecordingMode mode)
{
    return mode == RecordingMode::Events ? QStringLiteral("events") : QStringLiteral("continuous");
}

std::optional<RecordingMode> recordingModeFromWord(const QString& word)
{
    // The match is exact and case-sensitive, so "Events" or an empty word gives nullopt and the
    // caller must decide what then applies.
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

GroupRecording GroupRecording::forStreams(int streamCount) const
{
    GroupRecording fitted = *this;
    // Five recorded streams in a group of three become three; a value below 1 is raised to 1.
    fitted.recordedStreams = qBound(1, recordedStreams, streamCount);
    return fitted;
}

bool operator==(const GroupRecording& left, const GroupRecording& right)
{
    // Two continuous recordings with shares of 20 and 50 are equal, while two event recordings
    // with those shares are not.
    const bool sameShare = left.mode == RecordingMode::Continuous || left.eventSharePercent == right.eventSharePercent;
    return left.mode == right.mode && sameShare && left.recordedStreams == right.recordedStreams
        && left.retentionDays == right.retentionDays;
}

bool operator!=(const GroupRecording& left, const GroupRecording& right)
{
    return !(left == right);
}

QString RecordingTexts::differences(const GroupRecording& recording)
{
    QStringList parts;
    if (recording.mode == RecordingMode::Events)
        parts << tr("Events %1 %").arg(recording.eventSharePercent);
    if (recording.recordedStreams != 1)
        parts << tr("%n stream(s)", nullptr, recording.recordedStreams);
    // This tests whether a value is present, not its size: own days that equal the site's are
    // still listed.
    if (recording.retentionDays)
        parts << tr("%n day(s)", nullptr, *recording.retentionDays);
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString RecordingTexts::modeText(const GroupRecording& recording)
{
    if (recording.mode == RecordingMode::Events)
        return tr("On events %1 %").arg(recording.eventSharePercent);
    return tr("Continuous");
}

QString RecordingTexts::shortText(const GroupRecording& recording)
{
    const QString changed = differences(recording);
    return changed.isEmpty() ? modeText(recording) : changed;
}

QString RecordingTexts::description(const GroupRecording& recording)
{
    const QString streams = tr("%n recorded stream(s)", nullptr, recording.recordedStreams);
    const QString retention = recording.retentionDays ? tr("kept %n day(s)", nullptr, *recording.retentionDays)
                                                      : tr("kept for the site's retention");
    return tr("%1, %2, %3").arg(modeText(recording), streams, retention);
}
