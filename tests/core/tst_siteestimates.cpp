/*
 * Checks the storage and encoding figures worked out for a site made of device groups. The storage
 * tests build groups with the small helpers below and compare the results with fixed texts or with
 * expectedBytes, a separate calculation of the same figure. The proposal test writes a small set
 * of tables to a folder, turns chosen settings into a code parameter and compares what both
 * searches propose. No state passes from one test to the next.
 */
#include "data/BitrateCalculator.h"
#include "data/DeviceConfigTables.h"
#include "data/SiteEstimates.h"

#include "TableFixtures.h"

#include <QtTest>

namespace {
// Leaves the recording settings at their defaults; recordedGroup sets them as well.
StructDeviceItem group(int channels, int streams, double rate)
{
    StructDeviceItem item;
    item.deviceType = DeviceKind::Ipc;
    item.channelCount = channels;
    item.streamCount = streams;
    item.bitRate = rate;
    return item;
}

// An empty days value means that the group has no retention of its own and takes the site's. The
// share counts only in the Events mode.
GroupRecording recording(RecordingMode mode, int sharePercent, int streams, std::optional<int> days)
{
    GroupRecording made;
    made.mode = mode;
    made.eventSharePercent = sharePercent;
    made.recordedStreams = streams;
    made.retentionDays = days;
    return made;
}

StructDeviceItem recordedGroup(int channels, int streams, double rate, const GroupRecording& recorded)
{
    StructDeviceItem item = group(channels, streams, rate);
    item.recording = recorded;
    return item;
}

// The storage of a group written out: channels x kbps x 1000 / 8 x 3600 x
// hours a day x days x recorded streams x the share of the time recorded.
double expectedBytes(int channels, double kbps, int hours, int days, int recordedStreams, double share)
{
    // The product starts with a double, so large sites cannot overflow an int. For 8 channels of
    // 2048 kbps, 24 hours, 30 days, one stream and the full time it gives 5,308,416,000,000 bytes.
    return channels * kbps * 1000.0 / 8.0 * 3600.0 * hours * days * recordedStreams * share;
}
} // namespace

class TestSiteEstimates : public QObject
{
    Q_OBJECT

private slots:
    void storage_data();
    void storage();
    void groupsRecordAsTheirSettingsSay_data();
    void groupsRecordAsTheirSettingsSay();
    void assignedRecordingKeepsToTheGroupsStreams();
    void proposalsForTheChosenSettings_data();
    void proposalsForTheChosenSettings();
};

void TestSiteEstimates::storage_data()
{
    QTest::addColumn<QVector<StructDeviceItem>>("groups");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");

    // 1000 kbps are 125,000 bytes a second, 10.8 GB a day.
    QTest::newRow("nothing recorded") << QVector<StructDeviceItem>{} << 30 << 24 << "0.00" << "GB";
    QTest::newRow("one channel of 1000 kbps for 30 days") << QVector<StructDeviceItem>{group(1, 1, 1000)} << 30 << 24
                                                          << "324.00" << "GB";
    // The group has three streams, but its default recording keeps one of them, so the figure
    // equals that of the row above.
    QTest::newRow("one recorded stream per channel, whatever the streams")
        << QVector<StructDeviceItem>{group(1, 3, 1000)} << 30 << 24 << "324.00" << "GB";
    // A third of the day gives a third of the 324 GB.
    QTest::newRow("8 hours a day") << QVector<StructDeviceItem>{group(1, 1, 1000)} << 30 << 8 << "108.00" << "GB";
    // 999.99 kbps over 92 days are 993.590064 GB, shown with two decimals. Units are decimal: 1 TB
    // is 1000 GB.
    QTest::newRow("just below 1 TB stays in GB") << QVector<StructDeviceItem>{group(1, 1, 999.99)} << 92 << 24 << "993.59"
                                                 << "GB";
    // 25 channels of 370.37... kbps make about 9259.26 kbps, which in 10 days fill 10^12 bytes.
    // This pins the switch of unit to the limit itself, not above it.
    QTest::newRow("exactly 1 TB") << QVector<StructDeviceItem>{group(25, 1, 370.37037037037037)} << 10 << 24 << "1.00"
                                  << "TB";
    // 16 x 4096 + 8 x 2048 = 81920 kbps; over 3650 days that is 3229.29 TB, so TB stays the unit
    // beyond 1000 as well.
    QTest::newRow("channels of several groups add up")
        << QVector<StructDeviceItem>{group(16, 1, 4096), group(8, 2, 2048)} << 3650 << 24 << "3229.29" << "TB";
}

void TestSiteEstimates::storage()
{
    QFETCH(QVector<StructDeviceItem>, groups);
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(QString, value);
    QFETCH(QString, unit);

    // Days come first, then hours. Both are ints, so swapping them would still compile.
    const StorageFigure figure = storageFigure(groups, StorageSettings{days, hours});

    QCOMPARE(figure.value, value);
    QCOMPARE(figure.unit, unit);
}

void TestSiteEstimates::groupsRecordAsTheirSettingsSay_data()
{
    QTest::addColumn<QVector<StructDeviceItem>>("groups");
    QTest::addColumn<int>("siteDays");
    QTest::addColumn<int>("hours");
    QTest::addColumn<double>("bytes");
    // Whether at least one group is expected to differ from the default recording.
    QTest::addColumn<bool>("ownRecording");

    // A default-constructed recording is continuous, with one stream and the site's retention.
    const GroupRecording continuous;
    QTest::newRow("continuous, as every site recorded before")
        << QVector<StructDeviceItem>{recordedGroup(8, 2, 2048, continuous)} << 30 << 24
        << expectedBytes(8, 2048, 24, 30, 1, 1.0) << false;
    // The share scales the bytes: a fifth of the 5.308416 TB for continuous recording is 1.0616832
    // TB.
    QTest::newRow("on events 20 % of the time")
        << QVector<StructDeviceItem>{recordedGroup(8, 2, 2048, recording(RecordingMode::Events, 20, 1, {}))} << 30 << 24
        << expectedBytes(8, 2048, 24, 30, 1, 0.2) << true;
    // Twice the streams for half the hours gives the same bytes as the continuous row; the two
    // effects cancel out.
    QTest::newRow("two recorded streams")
        << QVector<StructDeviceItem>{recordedGroup(8, 2, 2048, recording(RecordingMode::Continuous, 20, 2, {}))} << 30 << 12
        << expectedBytes(8, 2048, 12, 30, 2, 1.0) << true;
    // The group's 90 days replace the site's 30, they are not added to them.
    QTest::newRow("its own retention, not the site's")
        << QVector<StructDeviceItem>{recordedGroup(4, 1, 1024, recording(RecordingMode::Continuous, 20, 1, 90))} << 30 << 24
        << expectedBytes(4, 1024, 24, 90, 1, 1.0) << true;
    // The 55 % must neither reduce the bytes nor make the group count as having its own recording.
    QTest::newRow("a continuous group keeps no event share")
        << QVector<StructDeviceItem>{recordedGroup(4, 1, 1024, recording(RecordingMode::Continuous, 55, 1, {}))} << 30 << 24
        << expectedBytes(4, 1024, 24, 30, 1, 1.0) << false;
    // Each group has its own streams, share and days, while the 10 hours a day apply to the whole
    // site. An event share of 100 % equals recording all the time, and one group with its own
    // settings is enough for true.
    QTest::newRow("a mixed site: each group as it records")
        << QVector<StructDeviceItem>{recordedGroup(16, 1, 4096, continuous),
                                     recordedGroup(2, 3, 6144.5, recording(RecordingMode::Events, 35, 3, 7)),
                                     recordedGroup(1, 2, 512, recording(RecordingMode::Events, 100, 2, 3650))}
        << 30 << 10
        << expectedBytes(16, 4096, 10, 30, 1, 1.0) + expectedBytes(2, 6144.5, 10, 7, 3, 0.35)
               + expectedBytes(1, 512, 10, 3650, 2, 1.0)
        << true;
}

void TestSiteEstimates::groupsRecordAsTheirSettingsSay()
{
    QFETCH(QVector<StructDeviceItem>, groups);
    QFETCH(int, siteDays);
    QFETCH(int, hours);
    QFETCH(double, bytes);
    QFETCH(bool, ownRecording);

    const StorageSettings storage {siteDays, hours};
    const StorageFigure figure = storageFigure(groups, storage);

    // QCOMPARE on doubles allows a tiny relative difference, which is needed because the two sides
    // may multiply in a different order.
    QCOMPARE(figure.bytes, bytes);
    double byGroup = 0.0;
    for (const StructDeviceItem& each : groups) {
        // Holds the three functions together: a group's total is its daily amount times the days
        // that apply to it, its own or the site's.
        QCOMPARE(groupStorageBytes(each, storage), groupDailyStorageBytes(each, storage) * groupRetentionDays(each, storage));
        byGroup += groupStorageBytes(each, storage);
    }
    // The site figure has to be the plain sum of its groups, so a change to one calculation must
    // be made in the other.
    QCOMPARE(byGroup, bytes);
    QCOMPARE(anyGroupHasOwnRecording(groups), ownRecording);
}

// One recording is assigned to groups with different stream counts. A group cannot record more
// streams than it has, so the count is cut to fit while the other settings are taken over.
void TestSiteEstimates::assignedRecordingKeepsToTheGroupsStreams()
{
    QVector<StructDeviceItem> groups {group(4, 3, 1024), group(4, 1, 1024), group(4, 2, 1024)};

    // The numbers are indexes into groups; the third group is left out to show that it stays
    // untouched.
    assignRecording(groups, {0, 1}, recording(RecordingMode::Events, 40, 3, 14));

    QCOMPARE(groups.at(0).recording, recording(RecordingMode::Events, 40, 3, 14));
    // Three streams were asked for, but this group has one.
    QCOMPARE(groups.at(1).recording.recordedStreams, 1);
    // The type is spelt out because QCOMPARE needs the same type on both sides.
    QCOMPARE(groups.at(1).recording.retentionDays, std::optional<int>(14));
    QVERIFY(groups.at(2).recording.isDefault());
}

void TestSiteEstimates::proposalsForTheChosenSettings_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("bandwidth");
    // A negative number stands for no custom bandwidth, as a table column cannot be left empty.
    QTest::addColumn<double>("customMbps");
    // Each list holds resolution, frame rate and bitrate in the order the texts lambda below
    // returns them.
    QTest::addColumn<QStringList>("resolutionPriority");
    QTest::addColumn<QStringList>("frameRatePriority");

    // Rows A 8192, B 4096, C 2048 kbps at 25 fps; PAL 25, 15, 10 fps; 2 streams.
    QTest::newRow("10 Mbps link of the tables") << "LAN" << "10 Mbps" << -1.0 << QStringList{"A", "10", "3276"}
                                                << QStringList{"C", "25", "2048"};
    // 70 % of 4096 kbps shared by 2 streams leaves about 1433 each. A and B need 3276 and 1638
    // even at 10 fps, and C needs 2048 at 25 fps but 1228 at 15, so both searches end at the same
    // setting.
    QTest::newRow("custom 4 Mbps") << "LAN" << "10 Mbps" << 4.0 << QStringList{"C", "15", "1228"}
                                   << QStringList{"C", "15", "1228"};
    // The network file written by the test has no such choice. The proposals then hold "0" texts,
    // not empty ones.
    QTest::newRow("a choice the tables do not know: no setting fits") << "LAN" << "1 Tbps" << -1.0
                                                                     << QStringList{"0", "0", "0"}
                                                                     << QStringList{"0", "0", "0"};
}

void TestSiteEstimates::proposalsForTheChosenSettings()
{
    QFETCH(QString, link);
    QFETCH(QString, bandwidth);
    QFETCH(double, customMbps);
    QFETCH(QStringList, resolutionPriority);
    QFETCH(QStringList, frameRatePriority);

    DataFolder folder;
    fixture::writeXmlFiles(folder);
    // The tables know one link with one bandwidth. The files are written before the tables are
    // built, so it does not matter when the tables read them.
    folder.write(QStringLiteral("NetworkConnection.xml"),
                 fixture::networkXml(fixture::connectionType("LAN", fixture::choice("10 Mbps", "10"))));
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "A,8192\nB,4096\nC,2048\n");
    const DeviceConfigTables tables;
    BitrateCalculator calculator;
    EncodingSettings settings;
    settings.link = link;
    settings.bandwidth = bandwidth;
    // Setting customMbps makes it win over the bandwidth chosen by name, as the 4 Mbps row shows;
    // it stays unset otherwise.
    if (customMbps >= 0)
        settings.customMbps = customMbps;
    settings.encoding = QStringLiteral("H.264");
    settings.streamCount = 2;

    // With 10 Mbps, each of the 2 streams may use about 3584 kbps. Resolution first keeps A and
    // drops to 10 fps, 8192 x 10 / 25 = 3276 with the fraction cut off. Frame rate first keeps 25
    // fps and passes over A and B to reach C at 2048.
    const EncodingProposals proposals = proposeEncodings(calculator, codeParameterFor(settings, tables));

    const auto texts = [](const EncodingProposal& proposal) {
        return QStringList{proposal.resolution, proposal.frameRate, proposal.bitRate};
    };
    QCOMPARE(texts(proposals.resolutionPriority), resolutionPriority);
    QCOMPARE(texts(proposals.frameRatePriority), frameRatePriority);
    // The "0" texts alone could be taken for a result, so found has to be false exactly when they
    // appear.
    QCOMPARE(proposals.resolutionPriority.found, resolutionPriority.constFirst() != QLatin1String("0"));
}

QTEST_GUILESS_MAIN(TestSiteEstimates)
#include "tst_siteestimates.moc"
