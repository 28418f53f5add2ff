/*
 * Holds the lookups and comparisons behind the network records: RAID levels to and from their
 * words, PoE classes to watts, and field-by-field equality. One table serves both RAID directions,
 * so a word that is written can also be read back.
 */
#include "data/NetworkRecords.h"

#include <array>

namespace {

struct RaidName
{
    RaidLevel level;
    const char* word;
};

// A new RAID level needs a row here and a larger array size; without it, raidWord returns an empty
// string.
constexpr std::array<RaidName, 5> kRaidWords {{{RaidLevel::None, "none"},
                                               {RaidLevel::Raid1, "raid1"},
                                               {RaidLevel::Raid5, "raid5"},
                                               {RaidLevel::Raid6, "raid6"},
                                               {RaidLevel::Raid10, "raid10"}}};

// The position is the PoE class: class 4 gives 30.0 W, and classes 0 and 3 both give 15.4 W.
constexpr std::array<double, 9> kPoeClassWatts {15.4, 4.0, 7.0, 15.4, 30.0, 45.0, 60.0, 75.0, 90.0};

} // namespace

QString raidWord(RaidLevel level)
{
    for (const RaidName& name : kRaidWords) {
        if (name.level == level)
            return QLatin1String(name.word);
    }
    return QString();
}

std::optional<RaidLevel> raidFromWord(const QString& word)
{
    for (const RaidName& name : kRaidWords) {
        if (word == QLatin1String(name.word))
            return name.level;
    }
    return std::nullopt;
}

bool operator==(const NetworkSwitch& left, const NetworkSwitch& right)
{
    // Names compare with case here, unlike the lookup by name, so a change of case alone counts as
    // a change.
    return left.name == right.name && left.uplinkMbps == right.uplinkMbps && left.poeBudgetW == right.poeBudgetW;
}

bool operator!=(const NetworkSwitch& left, const NetworkSwitch& right)
{
    return !(left == right);
}

bool operator==(const Recorder& left, const Recorder& right)
{
    return left.name == right.name && left.incomingMbps == right.incomingMbps && left.bays == right.bays
        && left.diskTB == right.diskTB && left.raid == right.raid;
}

bool operator!=(const Recorder& left, const Recorder& right)
{
    return !(left == right);
}

bool operator==(const GroupPlacement& left, const GroupPlacement& right)
{
    // No PoE class and class 0 are different values.
    return left.switchName == right.switchName && left.recorderName == right.recorderName
        && left.poeClass == right.poeClass;
}

bool operator!=(const GroupPlacement& left, const GroupPlacement& right)
{
    return !(left == right);
}

std::optional<double> poeClassWatts(int poeClass)
{
    // Checked before the cast, because a negative class would become a huge index.
    if (poeClass < 0 || poeClass >= static_cast<int>(kPoeClassWatts.size()))
        return std::nullopt;
    return kPoeClassWatts.at(static_cast<std::size_t>(poeClass));
}
