#pragma once

#include <QString>
#include <QVector>

#include <optional>

// The site's network as it is built: access switches with their uplinks and
// PoE budgets, and recorders with their incoming-bandwidth limits and disks.
// Groups name the switch and the recorder they sit on.

enum class RaidLevel {
    None,
    Raid1,
    Raid5,
    Raid6,
    Raid10
};

// "none", "raid1", ...: the words files write, in every language.
QString raidWord(RaidLevel level);
std::optional<RaidLevel> raidFromWord(const QString& word);

struct NetworkSwitch
{
    QString name;
    // Decimal Mbps: an uplink of N Mbps carries N x 1000 kbps.
    int uplinkMbps = 1000;
    // 0: the PoE budget is not checked.
    int poeBudgetW = 0;
};

bool operator==(const NetworkSwitch& left, const NetworkSwitch& right);
bool operator!=(const NetworkSwitch& left, const NetworkSwitch& right);

struct Recorder
{
    QString name;
    // Decimal Mbps the recorder takes in.
    int incomingMbps = 256;
    int bays = 4;
    // Decimal TB of one disk, two decimals.
    double diskTB = 4.0;
    RaidLevel raid = RaidLevel::None;
};

bool operator==(const Recorder& left, const Recorder& right);
bool operator!=(const Recorder& left, const Recorder& right);

// Where a group sits in the network: empty names for none.
struct GroupPlacement
{
    QString switchName;
    QString recorderName;
    // The PoE class of each camera of an IPC group (0-8), at the switch port.
    std::optional<int> poeClass;

    bool isEmpty() const { return switchName.isEmpty() && recorderName.isEmpty() && !poeClass; }
};

bool operator==(const GroupPlacement& left, const GroupPlacement& right);
bool operator!=(const GroupPlacement& left, const GroupPlacement& right);

// The power a camera of the PoE class draws at the switch port, in W
// (802.3af classes 0-3, 802.3at class 4, 802.3bt classes 5-8); none for a
// class out of that range.
std::optional<double> poeClassWatts(int poeClass);
