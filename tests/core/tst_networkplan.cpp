/*
 * Checks the network side of a site: the load and PoE power of its switches, the incoming rate and
 * storage of its recorders, and the planner that spreads groups over recorders or splits one group
 * in two. Small helpers build groups and recorders, a test puts them into a Site, and
 * networkFigures returns one entry per switch and recorder, in the order of the site. Rates are in
 * kbps within groups and figures but in Mbps on switches and recorders, and disks are in decimal
 * terabytes. The planner returns a changed site, whose figures are then checked with the same
 * function.
 */
#include "data/NetworkPlan.h"

#include <QtTest>

#include <cmath>

namespace {

// An IPC group of one stream. Without the last arguments it hangs on no switch and no recorder and
// has no PoE class, so it adds to none of their figures.
StructDeviceItem group(int number, int channels, double rate, const QString& switchName = QString(),
                       const QString& recorderName = QString(), std::optional<int> poeClass = std::nullopt)
{
    StructDeviceItem item;
    item.deviceType = DeviceKind::Ipc;
    item.channelGroupNumber = number;
    item.channelName = groupChannelName(QStringLiteral("Cam"), number);
    item.channelCount = channels;
    item.streamCount = 1;
    item.bitRate = rate;
    item.placement = {switchName, recorderName, poeClass};
    return item;
}

Recorder recorder(const QString& name, int incomingMbps, int bays, double diskTB, RaidLevel raid = RaidLevel::None)
{
    return {name, incomingMbps, bays, diskTB, raid};
}

// The recorder every placement below takes as its template: 100 Mbps in,
// four disks of 4 TB, 16 TB usable.
Recorder placementTemplate()
{
    return recorder(QString(), 100, 4, 4.0);
}

// Names in the order of the site, since the planner must add new recorders behind the existing
// ones.
QStringList recorderNamesOf(const Site& site)
{
    QStringList names;
    for (const Recorder& each : site.recorders)
        names << each.name;
    return names;
}

// One entry per group in the order of the site; an empty text marks a group that got no recorder.
QStringList placementsOf(const Site& site)
{
    QStringList names;
    for (const StructDeviceItem& each : site.groups)
        names << each.placement.recorderName;
    return names;
}

} // namespace

// Qt Test columns can hold these types only once they are declared as metatypes. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace and before the first
// use.
Q_DECLARE_METATYPE(RaidLevel)
Q_DECLARE_METATYPE(Recorder)
Q_DECLARE_METATYPE(LoadStatus)

class TestNetworkPlan : public QObject
{
    Q_OBJECT

private slots:
    void raidLevelsAndTheirBays_data();
    void raidLevelsAndTheirBays();
    void uplinkLoadAndStatus_data();
    void uplinkLoadAndStatus();
    void poeBudget_data();
    void poeBudget();
    void recorderIncomingAndDaysThatFit_data();
    void recorderIncomingAndDaysThatFit();
    void recorderOfGroupsRecordingTheirOwnWay_data();
    void recorderOfGroupsRecordingTheirOwnWay();
    void groupsFindTheirSwitchRegardlessOfCase();
    void placement_data();
    void placement();
    void placementNamesNewRecordersAfterTheSitesOwn();
    void splitKeepsTheSettingsAndAddsTheChannelsUp();
    void networkRates_data();
    void networkRates();
};

// Without RAID every disk counts, RAID 1 keeps one disk of two, RAID 5 gives up one disk, RAID 6
// two and RAID 10 half of them. For example, 8 bays in RAID 6 leave 6 x 4 = 24 TB. Where the bays
// do not suit the level, the last column is not compared.
void TestNetworkPlan::raidLevelsAndTheirBays_data()
{
    QTest::addColumn<RaidLevel>("raid");
    QTest::addColumn<int>("bays");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<double>("usableTB");

    // Disks of 4 TB.
    QTest::newRow("none, 4 bays") << RaidLevel::None << 4 << true << 16.0;
    QTest::newRow("none, 1 bay") << RaidLevel::None << 1 << true << 4.0;
    QTest::newRow("RAID 1, 2 bays") << RaidLevel::Raid1 << 2 << true << 4.0;
    QTest::newRow("RAID 1, 3 bays") << RaidLevel::Raid1 << 3 << false << 4.0;
    QTest::newRow("RAID 5, 3 bays") << RaidLevel::Raid5 << 3 << true << 8.0;
    QTest::newRow("RAID 5, 2 bays") << RaidLevel::Raid5 << 2 << false << 4.0;
    QTest::newRow("RAID 6, 4 bays") << RaidLevel::Raid6 << 4 << true << 8.0;
    QTest::newRow("RAID 6, 8 bays") << RaidLevel::Raid6 << 8 << true << 24.0;
    QTest::newRow("RAID 6, 3 bays") << RaidLevel::Raid6 << 3 << false << 4.0;
    QTest::newRow("RAID 10, 4 bays") << RaidLevel::Raid10 << 4 << true << 8.0;
    QTest::newRow("RAID 10, 16 bays") << RaidLevel::Raid10 << 16 << true << 32.0;
    QTest::newRow("RAID 10, 5 bays") << RaidLevel::Raid10 << 5 << false << 8.0;
    QTest::newRow("RAID 10, 2 bays") << RaidLevel::Raid10 << 2 << false << 4.0;
}

void TestNetworkPlan::raidLevelsAndTheirBays()
{
    QFETCH(RaidLevel, raid);
    QFETCH(int, bays);
    QFETCH(bool, allowed);
    QFETCH(double, usableTB);
    const Recorder nvr = recorder(QStringLiteral("NVR"), 256, bays, 4.0, raid);
    // raidFault returns an empty text when the level suits the number of bays.
    QCOMPARE(raidFault(nvr).isEmpty(), allowed);
    if (allowed)
        QCOMPARE(usableBytes(nvr), usableTB * 1e12);
}

// The load may reach 70 % of the uplink and still fit. Above that the switch is busy, up to and
// including 100 %, and only beyond 100 % is it over.
void TestNetworkPlan::uplinkLoadAndStatus_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<LoadStatus>("status");

    // A 100 Mbps uplink carries 100,000 kbps; groups of 1000 kbps a channel,
    // two streams each.
    QTest::newRow("35 channels: 70 %, fits") << 35 << LoadStatus::Fits;
    QTest::newRow("36 channels: 72 %, busy") << 36 << LoadStatus::Busy;
    QTest::newRow("50 channels: 100 %, busy") << 50 << LoadStatus::Busy;
    QTest::newRow("51 channels: 102 %, over") << 51 << LoadStatus::Over;
}

void TestNetworkPlan::uplinkLoadAndStatus()
{
    QFETCH(int, channels);
    QFETCH(LoadStatus, status);
    Site site;
    // Gate stands second, so the test also shows that the load lands on the named switch and not
    // on the first one.
    site.switches = {{QStringLiteral("Core"), 10000, 0}, {QStringLiteral("Gate"), 100, 0}};
    StructDeviceItem cameras = group(1, channels, 1000.0, QStringLiteral("Gate"));
    cameras.streamCount = 2;
    // The second group names no switch, so its 3000 kbps must appear on neither of them.
    site.groups = {cameras, group(2, 3, 1000.0)};

    const NetworkFigures figures = networkFigures(site);
    const SwitchFigures& gate = figures.switches.at(1);
    QCOMPARE(gate.loadKbps, channels * 2000.0);
    QCOMPARE(gate.capacityKbps, 100000.0);
    // The uplink that would carry the load at 70 %, rounded up to a whole kbps: 36 channels give
    // 72,000 x 10 / 7 = 102,857.1, so 102,858. Multiplying by 10 and dividing by 7 avoids the
    // factor 0.7, which a double cannot hold exactly, ahead of the rounding up.
    QCOMPARE(gate.requiredKbps, std::ceil(channels * 2000.0 * 10.0 / 7.0));
    QCOMPARE(gate.status, status);
    QCOMPARE(figures.switches.at(0).loadKbps, 0.0);
    // A busy switch is not counted, only one that is over.
    QCOMPARE(figures.overCount(), status == LoadStatus::Over ? 1 : 0);
}

void TestNetworkPlan::poeBudget_data()
{
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("poeClass");
    QTest::addColumn<double>("watts");
    QTest::addColumn<bool>("over");

    QTest::newRow("12 cameras of class 4 on 370 W") << 370 << 12 << 4 << 360.0 << false;
    QTest::newRow("13 cameras of class 4 on 370 W") << 370 << 13 << 4 << 390.0 << true;
    QTest::newRow("class 0 counts 15.4 W") << 370 << 10 << 0 << 154.0 << false;
    QTest::newRow("class 1 counts 4 W") << 10 << 3 << 1 << 12.0 << true;
    QTest::newRow("class 8 counts 90 W") << 1000 << 11 << 8 << 990.0 << false;
    // A budget of 0 means there is no limit to check: the 9000 W are still added up, but the
    // switch is not reported as over.
    QTest::newRow("no budget: not checked") << 0 << 100 << 8 << 9000.0 << false;
}

void TestNetworkPlan::poeBudget()
{
    QFETCH(int, budget);
    QFETCH(int, channels);
    QFETCH(int, poeClass);
    QFETCH(double, watts);
    QFETCH(bool, over);
    Site site;
    site.switches = {{QStringLiteral("Gate"), 1000, budget}};
    // Sixteen DVR channels of class 8 on the same switch. They would add 16 x 90 = 1440 W if they
    // counted, but the expected watts are those of the cameras alone.
    StructDeviceItem recorderChannels = group(2, 16, 1000.0, QStringLiteral("Gate"), QString(), 8);
    recorderChannels.deviceType = DeviceKind::Dvr;
    site.groups = {group(1, channels, 1000.0, QStringLiteral("Gate"), QString(), poeClass), recorderChannels};

    const NetworkFigures figures = networkFigures(site);
    // 15.4 W has no exact double, so the sum is compared with a small tolerance.
    QVERIFY(std::fabs(figures.switches.at(0).poeWatts - watts) < 1e-9);
    QCOMPARE(figures.switches.at(0).poeOver, over);
    // At most 116,000 kbps run over the 1000 Mbps uplink, so PoE is the only thing that can be
    // over here.
    QCOMPARE(figures.overCount(), over ? 1 : 0);
}

// The days are cut to a tenth, not rounded: 1000 GB / 10.8 GB is 92.59 and gives 92.5, so no more
// is promised than the disk holds. Storage is over when the retention asks for more than the disk
// has: 93 days need 1004.4 GB.
void TestNetworkPlan::recorderIncomingAndDaysThatFit_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("retentionDays");
    QTest::addColumn<double>("daysThatFit");
    QTest::addColumn<bool>("incomingOver");
    QTest::addColumn<bool>("storageOver");

    // One disk of 1 TB; 1000 kbps a channel record 10.8 GB a day.
    QTest::newRow("1 channel, 30 days: 92.5 days fit") << 1 << 30 << 92.5 << false << false;
    QTest::newRow("1 channel, 93 days: over") << 1 << 93 << 92.5 << false << true;
    QTest::newRow("4 channels, 30 days") << 4 << 30 << 23.1 << false << true;
    QTest::newRow("9 channels: 9000 kbps on an 8 Mbps recorder") << 9 << 1 << 10.2 << true << false;
}

void TestNetworkPlan::recorderIncomingAndDaysThatFit()
{
    QFETCH(int, channels);
    QFETCH(int, retentionDays);
    QFETCH(double, daysThatFit);
    QFETCH(bool, incomingOver);
    QFETCH(bool, storageOver);
    Site site;
    // Days to keep the recordings, then hours recorded per day.
    site.storage = {retentionDays, 24};
    site.recorders = {recorder(QStringLiteral("NVR"), 8, 1, 1.0), recorder(QStringLiteral("Spare"), 8, 1, 1.0)};
    StructDeviceItem twoStreams = group(1, channels, 1000.0, QString(), QStringLiteral("NVR"));
    // The group sends two streams but records one, so the recorder must count 1000 kbps a channel
    // and not 2000.
    twoStreams.streamCount = 2;
    site.groups = {twoStreams};

    const NetworkFigures figures = networkFigures(site);
    const RecorderFigures& nvr = figures.recorders.at(0);
    QCOMPARE(nvr.incomingKbps, channels * 1000.0);
    QCOMPARE(nvr.limitKbps, 8000.0);
    QCOMPARE(nvr.daysThatFit, daysThatFit);
    QCOMPARE(nvr.incomingOver, incomingOver);
    QCOMPARE(nvr.storageOver, storageOver);
    QCOMPARE(figures.overCount(), incomingOver || storageOver ? 1 : 0);
    // Nothing records on the spare, so its disk never fills and the days are infinite.
    QVERIFY(std::isinf(figures.recorders.at(1).daysThatFit));
}

namespace {

// The settings of one row of the test below, kept apart from StructDeviceItem so that the expected
// figures can be worked out from plain numbers.
struct RecordedGroup
{
    int channels;
    double kbps;
    int recordedStreams;
    // Percent of the day recorded: 100 for continuous recording.
    int sharePercent;
    // 0: the site's.
    int ownDays;
};

StructDeviceItem recorded(int number, const RecordedGroup& setting)
{
    StructDeviceItem item = group(number, setting.channels, setting.kbps, QString(), QStringLiteral("NVR"));
    // Three streams are sent so that one to three can be recorded; the recorder's figures must
    // follow the recorded ones.
    item.streamCount = 3;
    item.recording.recordedStreams = setting.recordedStreams;
    // A share of 100 leaves the recording mode at its default, which the expected figures treat as
    // continuous.
    if (setting.sharePercent < 100) {
        item.recording.mode = RecordingMode::Events;
        item.recording.eventSharePercent = setting.sharePercent;
    }
    if (setting.ownDays > 0)
        item.recording.retentionDays = setting.ownDays;
    return item;
}

// A day of a group written out: channels x kbps x recorded streams x 1000 / 8
// x 3600 x 24 hours x the share of the day recorded.
double dailyBytes(const RecordedGroup& setting)
{
    // 4 channels of 2048 kbps with one stream recorded all day give 8192 x 10,800,000 bytes, about
    // 88.5 GB.
    return setting.channels * setting.kbps * setting.recordedStreams * 1000.0 / 8.0 * 3600.0 * 24 * setting.sharePercent / 100.0;
}

} // namespace

Q_DECLARE_METATYPE(QVector<RecordedGroup>)

void TestNetworkPlan::recorderOfGroupsRecordingTheirOwnWay_data()
{
    QTest::addColumn<QVector<RecordedGroup>>("groups");
    QTest::addColumn<bool>("storageOver");

    QTest::newRow("continuous, one stream, the site's 30 days") << QVector<RecordedGroup>{{4, 2048, 1, 100, 0}} << false;
    QTest::newRow("on events, two streams") << QVector<RecordedGroup>{{8, 4096, 2, 20, 0}} << false;
    // The till needs 88.5 GB x 90 days = 7.96 TB and the car park 106.2 GB x 7 days = 0.74 TB,
    // together 8.71 TB of the 10.
    QTest::newRow("a till kept 90 days beside a car park kept 7")
        << QVector<RecordedGroup>{{2, 4096, 1, 100, 90}, {16, 2048, 1, 30, 7}} << false;
    // The second group alone needs 33.2 GB x 3650 days, about 121 TB.
    QTest::newRow("one group kept for ten years fills the disk")
        << QVector<RecordedGroup>{{4, 2048, 1, 100, 0}, {2, 1024, 3, 50, 3650}} << true;
}

// One disk of 10 TB; the site keeps recordings 30 days, 24 hours a day.
void TestNetworkPlan::recorderOfGroupsRecordingTheirOwnWay()
{
    QFETCH(QVector<RecordedGroup>, groups);
    QFETCH(bool, storageOver);
    Site site;
    site.storage = {30, 24};
    site.recorders = {recorder(QStringLiteral("NVR"), 1000, 1, 10.0)};
    double incoming = 0.0;
    double daily = 0.0;
    double stored = 0.0;
    for (const RecordedGroup& setting : groups) {
        site.groups.append(recorded(site.groups.size() + 1, setting));
        // The incoming rate is not reduced by the share of the day: while an event is recorded,
        // the full rate arrives.
        incoming += setting.channels * setting.kbps * setting.recordedStreams;
        daily += dailyBytes(setting);
        // Each group is stored for its own days, or for the site's 30 if it has none.
        stored += dailyBytes(setting) * (setting.ownDays > 0 ? setting.ownDays : 30);
    }

    // Taken as a copy, because the figures are a temporary that is gone after this line and a
    // reference into them would dangle.
    const RecorderFigures nvr = networkFigures(site).recorders.at(0);

    QCOMPARE(nvr.incomingKbps, incoming);
    QCOMPARE(nvr.storageBytes, stored);
    QCOMPARE(nvr.storageOver, storageOver);
    // All groups share the disk at their joint daily amount, whatever their own days. The till and
    // the car park fill 10 TB in 51.3 days, yet storage is not over, since that is judged by the
    // stored bytes above.
    QCOMPARE(nvr.daysThatFit, std::floor(10e12 / daily * 10.0) / 10.0);
}

void TestNetworkPlan::groupsFindTheirSwitchRegardlessOfCase()
{
    Site site;
    site.switches = {{QStringLiteral("Gate"), 100, 0}};
    site.recorders = {recorder(QStringLiteral("NVR"), 100, 1, 1.0)};
    // The names differ from those of the switch and the recorder only in case and must still
    // match. The switch Other does not exist, so its group counts nowhere.
    site.groups = {group(1, 2, 1000.0, QStringLiteral("gATE"), QStringLiteral("nvr")), group(2, 2, 1000.0, QStringLiteral("Other"))};
    const NetworkFigures figures = networkFigures(site);
    QCOMPARE(figures.switches.at(0).loadKbps, 2000.0);
    QCOMPARE(figures.recorders.at(0).incomingKbps, 2000.0);
    QCOMPARE(indexOfSwitch(site, QStringLiteral("Other")), -1);
}

void TestNetworkPlan::placement_data()
{
    QTest::addColumn<QVector<Recorder>>("recorders");
    QTest::addColumn<QVector<StructDeviceItem>>("groups");
    QTest::addColumn<int>("retentionDays");
    QTest::addColumn<QStringList>("recorderNames");
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QStringList>("unplaced");

    const QString one = QStringLiteral("Recorder 1");
    const QString two = QStringLiteral("Recorder 2");
    const QString three = QStringLiteral("Recorder 3");
    // 10 channels of 4096 kbps: 40,960 kbps, two to a 100 Mbps recorder.
    QTest::newRow("two small groups fit in one")
        << QVector<Recorder>() << QVector<StructDeviceItem> {group(1, 5, 4096.0), group(2, 5, 4096.0)} << 7
        << QStringList {one} << QStringList {one, one} << QStringList();
    // Two groups take 81,920 kbps and a third would make 122,880, so each recorder gets two and
    // the fifth group stands alone.
    QTest::newRow("five groups need three")
        << QVector<Recorder>()
        << QVector<StructDeviceItem> {group(1, 10, 4096.0), group(2, 10, 4096.0), group(3, 10, 4096.0),
                                      group(4, 10, 4096.0), group(5, 10, 4096.0)}
        << 7 << QStringList {one, two, three} << QStringList {one, one, two, two, three} << QStringList();
    // The 20 channels go first and take 81,920 kbps of Recorder 1. The 10 channels no longer fit
    // and open Recorder 2. The 2 channels then bring Recorder 1 to 90,112 kbps.
    QTest::newRow("the largest first: a small group fills the gap")
        << QVector<Recorder>()
        << QVector<StructDeviceItem> {group(1, 2, 4096.0), group(2, 20, 4096.0), group(3, 10, 4096.0)} << 7
        << QStringList {one, two} << QStringList {one, one, two} << QStringList();
    // The group that fits nowhere keeps an empty recorder name and is reported, while the other
    // one is still placed.
    QTest::newRow("one group too large for any recorder")
        << QVector<Recorder>() << QVector<StructDeviceItem> {group(1, 5, 4096.0), group(2, 30, 4096.0)} << 7
        << QStringList {one} << QStringList {one, QString()}
        << QStringList {QStringLiteral("Cam(2) needs 122.9 Mbps; a recorder takes 100 Mbps")};
    // Both groups together need only 81.92 Mbps, but each stores 13.27 TB in 30 days, so one
    // recorder of 16 TB cannot hold the two.
    QTest::newRow("storage at the retention binds before the incoming bandwidth")
        << QVector<Recorder>() << QVector<StructDeviceItem> {group(1, 10, 4096.0), group(2, 10, 4096.0)} << 30
        << QStringList {one, two} << QStringList {one, two} << QStringList();
    // No recorder is added for a group that would not fit even into an empty one.
    QTest::newRow("a group too large for the disks")
        << QVector<Recorder>() << QVector<StructDeviceItem> {group(1, 20, 4096.0)} << 30 << QStringList()
        << QStringList {QString()}
        << QStringList {QStringLiteral("Cam(1) needs 26.54 TB for the retention; a recorder holds 16.00 TB")};
    // Group 1 stays on NVR A with 60,000 kbps. Group 2 is too much for Full but brings NVR A to
    // 90,000. The 20,000 of group 3 fit neither, so a new recorder is added.
    QTest::newRow("the site's recorders first, in their order")
        << QVector<Recorder> {recorder(QStringLiteral("Full"), 10, 1, 1.0), recorder(QStringLiteral("NVR A"), 100, 4, 4.0)}
        << QVector<StructDeviceItem> {group(1, 15, 4000.0, QString(), QStringLiteral("NVR A")), group(2, 6, 5000.0),
                                      group(3, 4, 5000.0)}
        << 7 << QStringList {QStringLiteral("Full"), QStringLiteral("NVR A"), one}
        << QStringList {QStringLiteral("NVR A"), QStringLiteral("NVR A"), one} << QStringList();
}

void TestNetworkPlan::placement()
{
    QFETCH(QVector<Recorder>, recorders);
    QFETCH(QVector<StructDeviceItem>, groups);
    QFETCH(int, retentionDays);
    QFETCH(QStringList, recorderNames);
    QFETCH(QStringList, placed);
    QFETCH(QStringList, unplaced);
    Site site;
    site.storage = {retentionDays, 24};
    site.recorders = recorders;
    site.groups = groups;

    const NetworkPlanner::Placement placement = NetworkPlanner::placeGroups(site, placementTemplate());
    QCOMPARE(recorderNamesOf(placement.site), recorderNames);
    QCOMPARE(placementsOf(placement.site), placed);
    QCOMPARE(placement.unplaced, unplaced);
    QCOMPARE(placement.newRecorders, recorderNames.size() - recorders.size());
    // This holds for rows with unplaced groups too: a group is left out rather than put on a
    // recorder it would overload.
    QCOMPARE(networkFigures(placement.site).overCount(), 0);
}

void TestNetworkPlan::placementNamesNewRecordersAfterTheSitesOwn()
{
    Site site;
    site.storage = {7, 24};
    // Both recorders take only 1 Mbps, so no group fits and two new ones are needed. Their names
    // skip 1 and 3, which are taken; the lower case of the first shows that case does not matter.
    site.recorders = {recorder(QStringLiteral("recorder 1"), 1, 1, 1.0), recorder(QStringLiteral("Recorder 3"), 1, 1, 1.0)};
    site.groups = {group(1, 10, 4096.0), group(2, 10, 4096.0), group(3, 10, 4096.0)};
    const NetworkPlanner::Placement placement = NetworkPlanner::placeGroups(site, placementTemplate());
    QCOMPARE(recorderNamesOf(placement.site),
             (QStringList {"recorder 1", "Recorder 3", "Recorder 2", "Recorder 4"}));
}

void TestNetworkPlan::splitKeepsTheSettingsAndAddsTheChannelsUp()
{
    Site site;
    // Numbers 1, 3 and 4 are in use, so the new half has to take the gap at 2.
    site.groups = {group(1, 10, 4096.0, QStringLiteral("Gate"), QStringLiteral("NVR"), 3), group(3, 4, 1000.0),
                   group(4, 2, 1000.0)};
    site.groups[0].channelName = groupChannelName(QStringLiteral("Car park"), 1);

    // The first 6 channels stay in the group and the other 4 move to a new one right behind it.
    // The result is a new site, so the totals can be compared with the old one at the end.
    const Site split = NetworkPlanner::splitGroup(site, 0, 6);
    QCOMPARE(split.groups.size(), 4);
    const StructDeviceItem& first = split.groups.at(0);
    const StructDeviceItem& second = split.groups.at(1);
    QCOMPARE(first.channelCount, 6);
    QCOMPARE(first.channelGroupNumber, 1);
    QCOMPARE(second.channelCount, 4);
    QCOMPARE(second.channelGroupNumber, 2);
    // The name keeps its text and gets the new number in the brackets.
    QCOMPARE(second.channelName, QStringLiteral("Car park(2)"));
    QCOMPARE(second.bitRate, first.bitRate);
    QCOMPARE(second.placement, first.placement);
    QCOMPARE(split.groups.at(2).channelGroupNumber, 3);
    QCOMPARE(siteTotals(split.groups).groupsKbps, siteTotals(site.groups).groupsKbps);
}

// Units change in steps of 1000, not 1024. Values below ten show up to two decimals and larger
// ones up to one, without trailing zeros: 4.5 and not 4.50.
void TestNetworkPlan::networkRates_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<QString>("text");
    QTest::newRow("kbps") << 512.0 << "512 kbps";
    QTest::newRow("whole Mbps") << 960000.0 << "960 Mbps";
    QTest::newRow("a tenth of a Mbps") << 122880.0 << "122.9 Mbps";
    QTest::newRow("Gbps, decimal") << 4500000.0 << "4.5 Gbps";
    // With one decimal this would read 1 Gbps and hide that the load is above the uplink.
    QTest::newRow("just over a 1 Gbps uplink") << 1038942.0 << "1.04 Gbps";
    QTest::newRow("two decimals below ten") << 9280.0 << "9.28 Mbps";
}

void TestNetworkPlan::networkRates()
{
    QFETCH(double, kbps);
    QFETCH(QString, text);
    QCOMPARE(networkRateText(kbps), text);
}

QTEST_GUILESS_MAIN(TestNetworkPlan)
#include "tst_networkplan.moc"
