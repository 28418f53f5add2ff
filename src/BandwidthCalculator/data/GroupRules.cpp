/*
 * Checks a device group's values against the site's limits and words the first broken rule as a
 * translated sentence ending. The small predicates and the problem texts are separate functions,
 * so a caller can test and report a single value without building a whole group. An empty string
 * means that no rule is broken.
 */
#include "data/GroupRules.h"

#include "data/Rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace GroupRules {

namespace {
QString translated(const char* text)
{
    // The callers mark their literals with QT_TRANSLATE_NOOP under this same context; with a
    // different context the lookup would find no translation.
    return QCoreApplication::translate("GroupRules", text);
}
} // namespace

bool isCount(int count, int most)
{
    return count >= 1 && count <= most;
}

bool isRate(double kbps)
{
    // The finite test rejects NaN and infinity before the range is compared; both ends of the
    // range are allowed.
    return std::isfinite(kbps) && kbps >= 0.0 && kbps <= SiteLimits::kHighestRateKbps;
}

bool holdsControlCharacters(const QString& text)
{
    // Tab and line breaks count as control characters; a space (0x20) is the first character
    // allowed.
    return std::any_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() < 0x20; });
}

QString channelCountProblem()
{
    return translated(QT_TRANSLATE_NOOP("GroupRules", "the channel count must be a whole number from 1 to 512."));
}

QString streamCountProblem()
{
    return translated(QT_TRANSLATE_NOOP("GroupRules", "the stream count must be a whole number from 1 to 512."));
}

QString rateProblem()
{
    return translated(QT_TRANSLATE_NOOP("GroupRules", "the bit rate must be a number of kbps from 0 to 204800."));
}

QString numberProblem()
{
    return translated(QT_TRANSLATE_NOOP("GroupRules", "the number must be a whole number of 1 or more."));
}

QString problemOf(const StructDeviceItem& group, const QString& name)
{
    // The texts spell out their numbers, so a changed limit in SiteLimits needs its text and
    // translations changed too. An empty name passes.
    if (name.size() > SiteLimits::kLongestGroupName)
        return translated(QT_TRANSLATE_NOOP("GroupRules", "the name is longer than 20 characters."));
    if (holdsControlCharacters(name))
        return translated(QT_TRANSLATE_NOOP("GroupRules", "the name holds control characters."));
    if (group.channelGroupNumber < 1)
        return numberProblem();
    if (!isCount(group.channelCount, SiteLimits::kMostChannels))
        return channelCountProblem();
    if (!isCount(group.streamCount, SiteLimits::kMostStreams))
        return streamCountProblem();
    if (!isRate(group.bitRate))
        return rateProblem();
    for (const QString* text : {&group.resolution, &group.encodingType, &group.scenceName, &group.frameRate}) {
        if (text->size() > SiteLimits::kLongestGroupText)
            return translated(QT_TRANSLATE_NOOP(
                "GroupRules", "the resolution, frame rate, scene and encoding must be texts of at most 64 characters."));
    }
    // An empty scene is a fault only in scene mode; in other modes the text may stay empty.
    if (group.rateMode == RateMode::Scene && group.scenceName.isEmpty())
        return translated(QT_TRANSLATE_NOOP("GroupRules", "a scene-rated group must name its scene."));
    return QString();
}

} // namespace GroupRules
