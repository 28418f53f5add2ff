#pragma once

#include "data/NetworkRecords.h"
#include "data/SiteModel.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <limits>
#include <optional>

// The figures of the site's network, worked out from the site after every
// change: the load on each switch's uplink and PoE budget, and the incoming
// bandwidth and storage of each recorder.

enum class LoadStatus {
    Fits,
    // Above the share of a link that streams may fill (7 tenths).
    Busy,
    Over
};

struct SwitchFigures
{
    // Channels x streams x kbps of the switch's groups.
    double loadKbps = 0.0;
    double capacityKbps = 0.0;
    // The uplink the load needs: load x 10 / 7, as for the site.
    double requiredKbps = 0.0;
    LoadStatus status = LoadStatus::Fits;
    // Channels x the class's watts of the switch's IPC groups.
    double poeWatts = 0.0;
    bool poeOver = false;

    double loadShare() const { return capacityKbps > 0.0 ? loadKbps / capacityKbps : 0.0; }
    bool isOver() const { return status == LoadStatus::Over || poeOver; }
};

struct RecorderFigures
{
    // Channels x kbps x recorded streams of the recorder's groups.
    double incomingKbps = 0.0;
    double limitKbps = 0.0;
    bool incomingOver = false;
    // Each group's storage at its retention and the site's hours a day,
    // decimal bytes, and the storage of one day of all of them.
    double storageBytes = 0.0;
    double dailyBytes = 0.0;
    double usableBytes = 0.0;
    // Some group on it keeps its recordings for days of its own.
    bool groupsKeepOwnDays = false;
    // Usable capacity over the storage of one day, rounded down to a tenth;
    // infinite while the recorder records nothing.
    double daysThatFit = std::numeric_limits<double>::infinity();
    bool storageOver = false;

    double loadShare() const { return limitKbps > 0.0 ? incomingKbps / limitKbps : 0.0; }
    bool isOver() const { return incomingOver || storageOver; }
};

struct NetworkFigures
{
    // In the order of the site's switches and recorders.
    QVector<SwitchFigures> switches;
    QVector<RecorderFigures> recorders;

    // The switches and recorders over a limit, PoE budgets included.
    int overCount() const;
};

NetworkFigures networkFigures(const Site& site);

// Whether some group names a switch, or a recorder.
bool anyGroupHasSwitch(const QVector<StructDeviceItem>& groups);
bool anyGroupHasRecorder(const QVector<StructDeviceItem>& groups);

// The watts a camera of the group draws at its switch port: none for a DVR
// group or a group without a PoE class.
std::optional<double> cameraPoeWatts(const StructDeviceItem& group);

// "fits", "busy" or "over", translated: the word every check and report gives.
QString loadStatusWord(LoadStatus status);

// The disks whose space holds recordings: all bays, one for RAID 1, half the
// bays for RAID 10, all but one for RAID 5 and all but two for RAID 6.
int dataDisks(const Recorder& recorder);
double usableBytes(const Recorder& recorder);
// Why the RAID level cannot be built from the recorder's bays; empty when it can.
QString raidFault(const Recorder& recorder);

// A bandwidth of the network as the page shows it: decimal steps (1000 kbps a
// Mbps), in the largest unit it reaches, with two decimals at most below 10
// and one above, no trailing zeros ("1.04 Gbps", "122.9 Mbps", "960 Mbps").
QString networkRateText(double kbps);
// A share of a capacity in whole percent ("104%"), and decimal storage ("12.50 TB").
QString shareText(double share);
QString terabytesText(double bytes);

// Finds a switch or recorder by its name, which is unique regardless of case;
// -1 for none.
int indexOfSwitch(const Site& site, const QString& name);
int indexOfRecorder(const Site& site, const QString& name);

class NetworkPlanner
{
    Q_DECLARE_TR_FUNCTIONS(NetworkPlanner)

public:
    struct Placement
    {
        Site site;
        int newRecorders = 0;
        // One line for each group too large for an empty recorder of the template.
        QStringList unplaced;
    };

    // Puts every group without a recorder onto a recorder with room for its
    // incoming bandwidth and its storage at its retention: the site's
    // recorders first, in their order, then new recorders of the template
    // ("Recorder 1", ...). First fit, the largest incoming bandwidth first
    // (ties by group number): a quick plan that usually needs few recorders;
    // it does not promise the fewest.
    static Placement placeGroups(const Site& site, const Recorder& recorderTemplate);

    // The group becomes two with the same settings: it keeps its number, its
    // place and firstChannels; the new one, right after it, has the rest of
    // the channels and the lowest free number. firstChannels is from 1 to one
    // less than the group's channels.
    static Site splitGroup(const Site& site, int index, int firstChannels);

    // "Recorder 1", "Recorder 2", ...: the first such name no recorder has.
    static QString newRecorderName(const QVector<Recorder>& recorders);

    // Why the switch or recorder cannot be added to the site, or be written in
    // place of the one at editedIndex (-1: a new one); empty when it can.
    static QString switchProblem(const Site& site, const NetworkSwitch& candidate, int editedIndex);
    static QString recorderProblem(const Site& site, const Recorder& candidate, int editedIndex);
    // Gives the IPC groups among them the PoE class (none: no PoE).
    static void assignPoeClass(Site& site, const QVector<int>& groupIndexes, std::optional<int> poeClass);

    // A switch or recorder written anew in place: the groups on it follow a
    // new name.
    static void changeSwitch(Site& site, int index, const NetworkSwitch& changed);
    static void changeRecorder(Site& site, int index, const Recorder& changed);
    // Removes a switch or recorder; its groups are left without one.
    static void removeSwitch(Site& site, int index);
    static void removeRecorder(Site& site, int index);
    // Puts the groups on the switch or recorder of that name (empty: none).
    static void assignSwitch(Site& site, const QVector<int>& groupIndexes, const QString& name);
    static void assignRecorder(Site& site, const QVector<int>& groupIndexes, const QString& name);

private:
    static QString tooLargeLine(const StructDeviceItem& group, double kbps, double bytes, const Recorder& recorder);
};
