/*
 * Works out how loaded each switch and recorder of a site is, and edits the site's network:
 * placing, assigning, renaming, removing and splitting. Groups refer to switches and recorders by
 * name, so the figures look each name up and add the group's load to the entry at the same index.
 * The planner starts from those figures to find the room left on each recorder. Because names are
 * the only link, each rename or removal has to update the groups before the switch or recorder
 * itself changes.
 */
#include "data/NetworkPlan.h"

#include "data/Rules.h"
#include "data/SiteEstimates.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

using StorageUnits::kBytesPerTerabyte;

// Returns the first item whose name matches regardless of case. An empty name means "not placed",
// so it returns -1 before the search and can't match an item.
template<typename Item>
int indexOfName(const QVector<Item>& items, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (int index = 0; index < items.size(); ++index) {
        if (items.at(index).name.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

// kbps of the streams a group sends over its switch's uplink.
double uplinkKbps(const StructDeviceItem& group)
{
    return groupBandwidth(group);
}

// A group without a known draw adds 0 W, so the switch's sum stays a plain number.
double poeWatts(const StructDeviceItem& group)
{
    return group.channelCount * cameraPoeWatts(group).value_or(0.0);
}

LoadStatus uplinkStatus(double loadKbps, double capacityKbps)
{
    if (loadKbps > capacityKbps)
        return LoadStatus::Over;
    // Multiplying the load by ten compares it with whole tenths and avoids a rounded fraction.
    // With 7 usable tenths and a capacity of 1,000,000 kbps, a load of 700,000 still fits, 700,001
    // is busy, and only more than 1,000,000 is over.
    if (loadKbps * 10.0 > capacityKbps * LinkRules::kUsableTenths)
        return LoadStatus::Busy;
    return LoadStatus::Fits;
}

double daysThatFit(double usable, double dailyBytes)
{
    // Nothing recorded means no division by zero and no limit on the days.
    if (dailyBytes <= 0.0)
        return std::numeric_limits<double>::infinity();
    // Rounding down never promises more time than the disks hold: 10 TB at 3 TB a day is 3.33 days
    // and gives 3.3.
    return std::floor(usable / dailyBytes * 10.0) / 10.0;
}

// Must run after all groups have been added, since it judges the sums. A load equal to its limit
// is not over.
void finishRecorder(RecorderFigures& figures)
{
    figures.incomingOver = figures.incomingKbps > figures.limitKbps;
    figures.storageOver = figures.storageBytes > figures.usableBytes;
    figures.daysThatFit = daysThatFit(figures.usableBytes, figures.dailyBytes);
}

// What is left of a recorder while groups are placed on it.
struct RecorderRoom
{
    int index = 0;
    double incomingKbps = 0.0;
    double limitKbps = 0.0;
    double storageBytes = 0.0;
    double usableBytes = 0.0;

    bool takes(double kbps, double bytes) const
    {
        // Uses the same inclusive limits as finishRecorder, so a group may fill a recorder
        // exactly. A recorder already over either limit takes no further group.
        return incomingKbps + kbps <= limitKbps && storageBytes + bytes <= usableBytes;
    }
    void take(double kbps, double bytes)
    {
        incomingKbps += kbps;
        storageBytes += bytes;
    }
};

} // namespace

int NetworkFigures::overCount() const
{
    const auto switchesOver = std::count_if(switches.cbegin(), switches.cend(), [](const SwitchFigures& figures) {
        return figures.isOver();
    });
    const auto recordersOver = std::count_if(recorders.cbegin(), recorders.cend(), [](const RecorderFigures& figures) {
        return figures.isOver();
    });
    return static_cast<int>(switchesOver + recordersOver);
}

int indexOfSwitch(const Site& site, const QString& name)
{
    return indexOfName(site.switches, name);
}

int indexOfRecorder(const Site& site, const QString& name)
{
    return indexOfName(site.recorders, name);
}

NetworkFigures networkFigures(const Site& site)
{
    NetworkFigures figures;
    // Every change of every site asks; most sites have no network.
    if (site.switches.isEmpty() && site.recorders.isEmpty())
        return figures;
    // The figures are kept parallel to the site's lists: the loops below use one index for both,
    // so the order must not change.
    figures.switches.resize(site.switches.size());
    figures.recorders.resize(site.recorders.size());
    for (int index = 0; index < site.switches.size(); ++index)
        figures.switches[index].capacityKbps = site.switches.at(index).uplinkMbps * NetworkRules::kKbpsPerMbps;
    for (int index = 0; index < site.recorders.size(); ++index) {
        figures.recorders[index].limitKbps = site.recorders.at(index).incomingMbps * NetworkRules::kKbpsPerMbps;
        figures.recorders[index].usableBytes = usableBytes(site.recorders.at(index));
    }
    for (const StructDeviceItem& group : site.groups) {
        // A group that names no switch, or one the site lacks, gets -1 and adds to no load; the
        // recorder lookup below works the same way.
        const int switchIndex = indexOfSwitch(site, group.placement.switchName);
        if (switchIndex >= 0) {
            figures.switches[switchIndex].loadKbps += uplinkKbps(group);
            figures.switches[switchIndex].poeWatts += poeWatts(group);
        }
        const int recorderIndex = indexOfRecorder(site, group.placement.recorderName);
        if (recorderIndex >= 0) {
            RecorderFigures& recorder = figures.recorders[recorderIndex];
            // The recorder takes in only the recorded streams, while the switch above carries the
            // load of groupBandwidth.
            recorder.incomingKbps += recordedKbps(group);
            recorder.dailyBytes += groupDailyStorageBytes(group, site.storage);
            recorder.storageBytes += groupStorageBytes(group, site.storage);
            recorder.groupsKeepOwnDays = recorder.groupsKeepOwnDays || group.recording.retentionDays.has_value();
        }
    }
    // Needs the finished sums, so it can't be merged into the loop over the groups.
    for (int index = 0; index < site.switches.size(); ++index) {
        SwitchFigures& uplink = figures.switches[index];
        // Turns the usable share around: 840,000 kbps at 7 tenths needs an uplink of 1,200,000
        // kbps. Fractions round up so the result is never too small.
        uplink.requiredKbps = std::ceil(uplink.loadKbps * 10.0 / LinkRules::kUsableTenths);
        uplink.status = uplinkStatus(uplink.loadKbps, uplink.capacityKbps);
        const int budget = site.switches.at(index).poeBudgetW;
        // A budget of 0 switches the check off, so such a switch is never reported as over its PoE
        // budget.
        uplink.poeOver = budget > 0 && uplink.poeWatts > budget;
    }
    for (RecorderFigures& recorder : figures.recorders)
        finishRecorder(recorder);
    return figures;
}

bool anyGroupHasSwitch(const QVector<StructDeviceItem>& groups)
{
    return std::any_of(groups.cbegin(), groups.cend(),
                       [](const StructDeviceItem& group) { return !group.placement.switchName.isEmpty(); });
}

bool anyGroupHasRecorder(const QVector<StructDeviceItem>& groups)
{
    return std::any_of(groups.cbegin(), groups.cend(),
                       [](const StructDeviceItem& group) { return !group.placement.recorderName.isEmpty(); });
}

std::optional<double> cameraPoeWatts(const StructDeviceItem& group)
{
    if (group.deviceType != DeviceKind::Ipc || !group.placement.poeClass)
        return std::nullopt;
    // A class outside the known table also gives no value, so callers must handle nullopt even for
    // an IPC group that has a class.
    return poeClassWatts(*group.placement.poeClass);
}

QString loadStatusWord(LoadStatus status)
{
    switch (status) {
    case LoadStatus::Fits:
        return NetworkPlanner::tr("fits");
    case LoadStatus::Busy:
        return NetworkPlanner::tr("busy");
    case LoadStatus::Over:
        return NetworkPlanner::tr("over");
    }
    return QString();
}

// Counts by the formula alone, without checking that the level can be built: RAID 6 with one bay
// gives -1, and RAID 10 with five bays gives 2. raidFault does that check.
int dataDisks(const Recorder& recorder)
{
    switch (recorder.raid) {
    case RaidLevel::None:
        return recorder.bays;
    case RaidLevel::Raid1:
        return 1;
    case RaidLevel::Raid5:
        return recorder.bays - 1;
    case RaidLevel::Raid6:
        return recorder.bays - 2;
    case RaidLevel::Raid10:
        return recorder.bays / 2;
    }
    return 0;
}

double usableBytes(const Recorder& recorder)
{
    // The clamp turns a negative disk count into no capacity, so a recorder with too few bays
    // holds nothing instead of a negative amount.
    return std::max(0, dataDisks(recorder)) * recorder.diskTB * kBytesPerTerabyte;
}

QString raidFault(const Recorder& recorder)
{
    switch (recorder.raid) {
    case RaidLevel::None:
        return QString();
    case RaidLevel::Raid1:
        return recorder.bays == 2 ? QString() : NetworkPlanner::tr("RAID 1 takes exactly 2 bays.");
    case RaidLevel::Raid5:
        return recorder.bays >= 3 ? QString() : NetworkPlanner::tr("RAID 5 takes at least 3 bays.");
    case RaidLevel::Raid6:
        return recorder.bays >= 4 ? QString() : NetworkPlanner::tr("RAID 6 takes at least 4 bays.");
    case RaidLevel::Raid10:
        return recorder.bays >= 4 && recorder.bays % 2 == 0
            ? QString()
            : NetworkPlanner::tr("RAID 10 takes an even number of at least 4 bays.");
    }
    return QString();
}

QString networkRateText(double kbps)
{
    const double perMbps = NetworkRules::kKbpsPerMbps;
    const double perGbps = perMbps * NetworkRules::kKbpsPerMbps;
    // Two decimals below 10 of a unit, so that a load just over a 1 Gbps
    // uplink reads 1.04 Gbps and not 1 Gbps; one decimal above.
    const auto text = [](double value, const char* unit) {
        const double scale = value < 10.0 ? 100.0 : 10.0;
        // The 'g' format with 15 digits drops trailing zeros: 960,000 kbps reads "960 Mbps" and
        // 122,880 kbps reads "122.9 Mbps".
        return QString::number(std::round(value * scale) / scale, 'g', 15) + QLatin1Char(' ') + QLatin1String(unit);
    };
    if (kbps >= perGbps)
        return text(kbps / perGbps, "Gbps");
    if (kbps >= perMbps)
        return text(kbps / perMbps, "Mbps");
    return text(kbps, "kbps");
}

QString shareText(double share)
{
    return QString::number(std::round(share * 100.0)) + QLatin1Char('%');
}

QString terabytesText(double bytes)
{
    return QString::number(bytes / kBytesPerTerabyte, 'f', 2) + QStringLiteral(" TB");
}

QString NetworkPlanner::newRecorderName(const QVector<Recorder>& recorders)
{
    // The loop needs no upper bound: a finite list can't hold every number. Names are compared
    // regardless of case and in the current language, and gaps left by removed recorders are
    // reused.
    for (int number = 1;; ++number) {
        const QString name = tr("Recorder %1").arg(number);
        if (indexOfName(recorders, name) < 0)
            return name;
    }
}

NetworkPlanner::Placement NetworkPlanner::placeGroups(const Site& site, const Recorder& recorderTemplate)
{
    // Works on a copy, so the caller's site stays unchanged; the original keeps serving for
    // lookups and sorting.
    Placement placement {site, 0, {}};
    Site& placed = placement.site;

    // Groups that already have a recorder are counted here first, so the new ones get only the
    // room that is left.
    const NetworkFigures figures = networkFigures(site);
    QVector<RecorderRoom> rooms;
    for (int index = 0; index < site.recorders.size(); ++index) {
        const RecorderFigures& recorder = figures.recorders.at(index);
        rooms.append({index, recorder.incomingKbps, recorder.limitKbps, recorder.storageBytes, recorder.usableBytes});
    }
    // The model for each new recorder; its index of -1 is replaced once a real recorder exists.
    const RecorderRoom empty {-1, 0.0, recorderTemplate.incomingMbps * NetworkRules::kKbpsPerMbps, 0.0,
                              usableBytes(recorderTemplate)};

    QVector<int> waiting;
    for (int index = 0; index < site.groups.size(); ++index) {
        // A group that names a recorder the site lacks counts as waiting too, and gets a real one
        // if it fits.
        if (indexOfRecorder(site, site.groups.at(index).placement.recorderName) < 0)
            waiting.append(index);
    }
    // Sorts indexes, not groups, so the groups keep their order in the site. The comparison must
    // stay strict: equal rates fall through to the group number instead of reporting "greater".
    std::stable_sort(waiting.begin(), waiting.end(), [&site](int left, int right) {
        const StructDeviceItem& a = site.groups.at(left);
        const StructDeviceItem& b = site.groups.at(right);
        if (recordedKbps(a) != recordedKbps(b))
            return recordedKbps(a) > recordedKbps(b);
        return a.channelGroupNumber < b.channelGroupNumber;
    });

    for (int index : waiting) {
        StructDeviceItem& group = placed.groups[index];
        const double kbps = recordedKbps(group);
        const double bytes = groupStorageBytes(group, site.storage);
        auto room = std::find_if(rooms.begin(), rooms.end(), [kbps, bytes](const RecorderRoom& candidate) {
            return candidate.takes(kbps, bytes);
        });
        if (room == rooms.end()) {
            // Tested before a recorder is created; otherwise a group too large for the template
            // would leave an empty recorder behind. Such a group is reported, and its placement
            // stays as it was.
            if (!empty.takes(kbps, bytes)) {
                placement.unplaced << tooLargeLine(group, kbps, bytes, recorderTemplate);
                continue;
            }
            Recorder recorder = recorderTemplate;
            // The name is checked against the growing list, so recorders added earlier in this run
            // are taken into account.
            recorder.name = newRecorderName(placed.recorders);
            placed.recorders.append(recorder);
            ++placement.newRecorders;
            RecorderRoom added = empty;
            added.index = placed.recorders.size() - 1;
            rooms.append(added);
            // Appending may move the vector's storage, and the old iterator was the end, so it has
            // to be fetched again before use.
            room = rooms.end() - 1;
        }
        // Books the group at once, so that the next one sees only what remains.
        room->take(kbps, bytes);
        group.placement.recorderName = placed.recorders.at(room->index).name;
    }
    return placement;
}

QString NetworkPlanner::tooLargeLine(const StructDeviceItem& group, double kbps, double bytes, const Recorder& recorder)
{
    const double limitKbps = recorder.incomingMbps * NetworkRules::kKbpsPerMbps;
    // Called only for a group that an empty recorder refuses, so if the bandwidth fits, the
    // storage must be what is too large. When both are too large, only the bandwidth is named.
    if (kbps > limitKbps) {
        // One arg call with all the values replaces the places in a single pass, so a "%2" within
        // a channel name stays as typed.
        return tr("%1 needs %2; a recorder takes %3")
            .arg(group.channelName, networkRateText(kbps), networkRateText(limitKbps));
    }
    return tr("%1 needs %2 TB for the retention; a recorder holds %3 TB")
        .arg(group.channelName, QString::number(bytes / kBytesPerTerabyte, 'f', 2),
             QString::number(usableBytes(recorder) / kBytesPerTerabyte, 'f', 2));
}

namespace {

using PlacementName = QString GroupPlacement::*;

// The member pointer selects the switch or the recorder name, so one loop serves both. An empty
// new name takes the groups off.
void renamePlacements(Site& site, PlacementName member, const QString& from, const QString& to)
{
    for (StructDeviceItem& group : site.groups) {
        QString& name = group.placement.*member;
        if (!name.isEmpty() && name.compare(from, Qt::CaseInsensitive) == 0)
            name = to;
    }
}

void assignPlacements(Site& site, PlacementName member, const QVector<int>& groupIndexes, const QString& name)
{
    // The indexes must be valid, and the name is stored without checking that it exists.
    for (int index : groupIndexes)
        site.groups[index].placement.*member = name;
}

} // namespace

namespace {

template<typename Item>
QString nameProblem(const QVector<Item>& items, const QString& name, int editedIndex)
{
    // Trimming only detects blank names; the length is measured with the outer spaces included.
    if (name.trimmed().isEmpty() || name.size() > NetworkRules::kLongestName)
        return NetworkPlanner::tr("A name has 1 to 40 characters.");
    const int same = indexOfName(items, name);
    // An item may keep its own name or change just its case, because the match is then the edited
    // item itself. A new item's -1 never equals a found index.
    if (same >= 0 && same != editedIndex)
        return NetworkPlanner::tr("The name %1 is taken.").arg(items.at(same).name);
    return QString();
}

} // namespace

QString NetworkPlanner::switchProblem(const Site& site, const NetworkSwitch& candidate, int editedIndex)
{
    return nameProblem(site.switches, candidate.name, editedIndex);
}

QString NetworkPlanner::recorderProblem(const Site& site, const Recorder& candidate, int editedIndex)
{
    const QString problem = nameProblem(site.recorders, candidate.name, editedIndex);
    return problem.isEmpty() ? raidFault(candidate) : problem;
}

void NetworkPlanner::assignPoeClass(Site& site, const QVector<int>& groupIndexes, std::optional<int> poeClass)
{
    for (int index : groupIndexes) {
        // Other kinds of group in the selection are skipped and keep the class they have.
        if (site.groups.at(index).deviceType == DeviceKind::Ipc)
            site.groups[index].placement.poeClass = poeClass;
    }
}

void NetworkPlanner::changeSwitch(Site& site, int index, const NetworkSwitch& changed)
{
    // The old name is read from the site, so the groups must be renamed before the entry is
    // overwritten; afterwards they could no longer be found.
    renamePlacements(site, &GroupPlacement::switchName, site.switches.at(index).name, changed.name);
    site.switches[index] = changed;
}

void NetworkPlanner::changeRecorder(Site& site, int index, const Recorder& changed)
{
    renamePlacements(site, &GroupPlacement::recorderName, site.recorders.at(index).name, changed.name);
    site.recorders[index] = changed;
}

void NetworkPlanner::removeSwitch(Site& site, int index)
{
    // The groups are released while the entry still holds its name. Removed first, the index would
    // point to the next switch or past the end.
    renamePlacements(site, &GroupPlacement::switchName, site.switches.at(index).name, QString());
    site.switches.remove(index);
}

void NetworkPlanner::removeRecorder(Site& site, int index)
{
    renamePlacements(site, &GroupPlacement::recorderName, site.recorders.at(index).name, QString());
    site.recorders.remove(index);
}

void NetworkPlanner::assignSwitch(Site& site, const QVector<int>& groupIndexes, const QString& name)
{
    assignPlacements(site, &GroupPlacement::switchName, groupIndexes, name);
}

void NetworkPlanner::assignRecorder(Site& site, const QVector<int>& groupIndexes, const QString& name)
{
    assignPlacements(site, &GroupPlacement::recorderName, groupIndexes, name);
}

Site NetworkPlanner::splitGroup(const Site& site, int index, int firstChannels)
{
    Site split = site;
    StructDeviceItem& original = split.groups[index];
    // Copied before the count is changed, and the remainder is taken before the original shrinks:
    // 10 channels with firstChannels 4 give 6 to the new group and leave 4.
    StructDeviceItem added = original;
    added.channelCount = original.channelCount - firstChannels;
    original.channelCount = firstChannels;
    QSet<int> used;
    // The numbers of all groups are collected, the split one's included, so the new group can't
    // receive a number in use.
    for (const StructDeviceItem& group : site.groups)
        used.insert(group.channelGroupNumber);
    added.channelGroupNumber = lowestFreeGroupNumber(used);
    added.channelName = groupChannelName(groupUserName(original), added.channelGroupNumber);
    // Inserting may move the vector's storage and leave the reference to the original dangling, so
    // it comes after the last use of that reference.
    split.groups.insert(index + 1, added);
    return split;
}
