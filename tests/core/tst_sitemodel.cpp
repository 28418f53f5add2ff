/*
 * Plays edits written as words on a site and compares what the site then reports. Each data row
 * holds the steps and the expected state; apply() turns a step into a call on SiteModel, group()
 * builds the item to add, and describe() writes the groups back as text that a row can spell out.
 * The remaining tests cover the bandwidth figure as shown, the signals of a standard switch, the
 * modified flag and the user's part of a group name. Tests that apply steps first write the rate
 * tables, on which a switch of video standard depends.
 */
#include "data/BitrateCalculator.h"
#include "data/SiteModel.h"

#include "TableFixtures.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A group of the given kind, counts and rate; "scene" as the frame rate makes
// it scene-rated.
StructDeviceItem group(const QString& kind, int channels, int streams, double rate, const QString& frameRate,
                       int number)
{
    StructDeviceItem item;
    // A kind that deviceKindFromWord() does not know becomes IPC instead of failing, so a
    // misspelled kind in a step shows up as a wrong IPC count.
    item.deviceType = deviceKindFromWord(kind).value_or(DeviceKind::Ipc);
    item.channelName = groupChannelName(QStringLiteral("Cam"), number);
    item.encodingType = QStringLiteral("H.264");
    item.channelCount = channels;
    item.streamCount = streams;
    item.resolution = QStringLiteral("1080P");
    item.bitRate = rate;
    item.channelGroupNumber = number;
    // The frame rate stays unset for a scene-rated group, which leaves nothing between the colons
    // of describe(): group 2 at 3328 kbps reads "2::3328".
    if (frameRate == QLatin1String("scene")) {
        item.rateMode = RateMode::Scene;
        item.scenceName = QStringLiteral("Office");
    } else
        item.frameRate = frameRate;
    return item;
}

// One step of an edit sequence, written as words:
//   add <kind> <channels> <streams> <rate> <frame rate or "scene">
//   delete <group number> | clear | pal | ntsc
void apply(SiteModel& site, BitrateCalculator& calculator, const QString& step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString& verb = words.at(0);
    if (verb == QLatin1String("add")) {
        // The number is asked for before the group is added, so a number freed by an earlier
        // delete goes to this group.
        site.addGroup(group(words.at(1), words.at(2).toInt(), words.at(3).toInt(), words.at(4).toDouble(),
                            words.at(5), site.nextGroupNumber()));
    } else if (verb == QLatin1String("delete")) {
        // A step names a group by its number, while the model removes by position: with groups 1
        // and 3 left, "delete 3" means position 1.
        site.removeGroupAt(site.indexOfGroup(words.at(1).toInt()));
    } else if (verb == QLatin1String("clear")) {
        site.clearGroups();
    } else if (verb == QLatin1String("pal")) {
        site.switchVideoStandard(PAL, calculator);
    } else if (verb == QLatin1String("ntsc")) {
        site.switchVideoStandard(NTSC, calculator);
    } else {
        // Ends the whole test program, so a mistyped step cannot pass as one that changed nothing.
        qFatal("unknown step %s", qPrintable(step));
    }
}

// "number:frame rate:rate" for every group, in card order.
QStringList describe(const SiteModel& site)
{
    QStringList groups;
    // A double is written with at most six significant digits here. 4751.36 just fits; an expected
    // text with more digits could not match.
    for (const StructDeviceItem& item : site.groups())
        groups.append(QStringLiteral("%1:%2:%3").arg(item.channelGroupNumber).arg(item.frameRate).arg(item.bitRate));
    return groups;
}

// IPC and DVR rate 1080P at 4096 kbps for 25 frames per second.
void writeTables(const DataFolder& folder)
{
    // Rates at other frame rates derive from the single entry of each table: an IPC at 30 frames
    // gets 4096 * 30 / 25 = 4915.2, while a DVR gets 4751.36, which is 1.16 times the entry and
    // not 1.2.
    fixture::writeXmlFiles(folder);
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "1080P,4096\n");
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), "1080P,4096\n");
}

} // namespace

class TestSiteModel : public QObject
{
    Q_OBJECT

private slots:
    void editSequences_data();
    void editSequences();
    void bandwidthFigure_data();
    void bandwidthFigure();
    void reratingReportsTheGroupsItChanged();
    void modifiedFollowsTheBaseline_data();
    void modifiedFollowsTheBaseline();
    void userNameOfAGroup_data();
    void userNameOfAGroup();
};

void TestSiteModel::editSequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("groups");
    // Channels, IPC channels and DVR channels, in the order editSequences() reads them from the
    // totals.
    QTest::addColumn<QList<int>>("counts");
    // The sum of channels * streams * rate over the groups, divided by 0.7 and rounded up to a
    // whole kbps.
    QTest::addColumn<double>("requiredKbps");
    QTest::addColumn<int>("nextNumber");

    QTest::newRow("new site") << QStringList{} << QStringList{} << QList<int>{0, 0, 0} << 0.0 << 1;
    QTest::newRow("one IPC stream of 4096 kbps needs ceil(4096 / 0.7)")
        << QStringList{"add IPC 1 1 4096 25"} << QStringList{"1:25:4096"} << QList<int>{1, 1, 0} << 5852.0 << 2;
    // 4 * 2 * 100 + 3 * 1 * 700 = 2900 kbps, and 2900 / 0.7 = 4142.9 goes up to 4143. Streams
    // raise the rate but not the channel count, which is 4 + 3 = 7.
    QTest::newRow("channels and streams multiply, kinds are counted apart")
        << QStringList{"add IPC 4 2 100 25", "add DVR 3 1 700 25"} << QStringList{"1:25:100", "2:25:700"}
        << QList<int>{7, 4, 3} << 4143.0 << 3;
    // The next number is the lowest free one. Counting the two groups left would give 3, which is
    // in use.
    QTest::newRow("a deleted number is taken again before a new one")
        << QStringList{"add IPC 1 1 700 25", "add IPC 1 1 700 25", "add IPC 1 1 700 25", "delete 2"}
        << QStringList{"1:25:700", "3:25:700"} << QList<int>{2, 2, 0} << 2000.0 << 2;
    // The list keeps the order of adding, so numbers need not rise along it and a position cannot
    // be worked out from a number.
    QTest::newRow("the reused number goes to the end of the list")
        << QStringList{"add IPC 1 1 700 25", "add IPC 1 1 700 25", "add IPC 1 1 700 25", "delete 2",
                       "add IPC 1 1 700 25", "add IPC 1 1 700 25"}
        << QStringList{"1:25:700", "3:25:700", "2:25:700", "4:25:700"} << QList<int>{4, 4, 0} << 4000.0 << 5;
    QTest::newRow("clear empties the site and numbers start at 1")
        << QStringList{"add IPC 1 1 700 25", "add DVR 1 1 700 25", "clear"} << QStringList{} << QList<int>{0, 0, 0}
        << 0.0 << 1;
    QTest::newRow("NTSC: a table rate at 25 follows the table to 30")
        << QStringList{"add IPC 1 1 4096 25", "ntsc"} << QStringList{"1:30:4915.2"} << QList<int>{1, 1, 0} << 7022.0
        << 2;
    // 3000 differs from the table's 4096 at 25 frames, which is what marks it as typed. Re-rated
    // like a table rate it would read 3600.
    QTest::newRow("NTSC: a typed rate keeps its rate and takes the new frame rate")
        << QStringList{"add IPC 1 1 3000 25", "ntsc"} << QStringList{"1:30:3000"} << QList<int>{1, 1, 0} << 4286.0
        << 2;
    QTest::newRow("NTSC and back to PAL returns to the table rate at 25")
        << QStringList{"add IPC 1 1 4096 25", "ntsc", "pal"} << QStringList{"1:25:4096"} << QList<int>{1, 1, 0}
        << 5852.0 << 2;
    QTest::newRow("NTSC: a DVR table rate at 25 follows the DVR formula to 30")
        << QStringList{"add DVR 1 1 4096 25", "ntsc"} << QStringList{"1:30:4751.36"} << QList<int>{1, 0, 1}
        << 6788.0 << 2;
    // 2457.6 is the table rate at 15 frames, so it is the frame rate and not a typed figure that
    // keeps the first group as it is. (2457.6 + 3328) / 0.7 = 8265.1 gives 8266.
    QTest::newRow("PAL: 15 frames and scene-rated groups stay as they are")
        << QStringList{"add IPC 1 1 2457.6 15", "add IPC 1 1 3328 scene", "pal"} << QStringList{"1:15:2457.6", "2::3328"}
        << QList<int>{2, 2, 0} << 8266.0 << 3;
}

void TestSiteModel::editSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, groups);
    QFETCH(QList<int>, counts);
    QFETCH(double, requiredKbps);
    QFETCH(int, nextNumber);

    DataFolder folder;
    // The tables are on disk before the calculator is made, so it does not matter when it reads
    // them.
    writeTables(folder);
    BitrateCalculator calculator;
    SiteModel site;
    for (const QString& step : qAsConst(steps))
        apply(site, calculator, step);

    QCOMPARE(describe(site), groups);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{site.totals().channels, site.totals().ipcChannels, site.totals().dvrChannels}), counts);
    QCOMPARE(site.totals().requiredKbps, requiredKbps);
    QCOMPARE(site.nextGroupNumber(), nextNumber);
}

void TestSiteModel::bandwidthFigure_data()
{
    QTest::addColumn<double>("requiredKbps");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("fullValue");

    // The unit changes strictly above 1024 of the smaller one, and the figure is rounded up to the
    // next tenth. 1048577 kbps is a hair over 10 tenths of a Gbps and so reads 1.1.
    QTest::newRow("nothing") << 0.0 << "0.0" << int(BandwidthUnit::Kbps) << "0.0";
    QTest::newRow("exactly 1024 kbps stays in kbps") << 1024.0 << "1024.0" << int(BandwidthUnit::Kbps) << "1024.0";
    QTest::newRow("1025 kbps rounds 10.0098 tenths up to 1.1 Mbps")
        << 1025.0 << "1.1" << int(BandwidthUnit::Mbps) << "1.1";
    QTest::newRow("5852 kbps rounds 57.15 tenths up to 5.8 Mbps") << 5852.0 << "5.8" << int(BandwidthUnit::Mbps) << "5.8";
    QTest::newRow("exactly 1048576 kbps stays in Mbps")
        << 1048576.0 << "1024.0" << int(BandwidthUnit::Mbps) << "1024.0";
    QTest::newRow("1048577 kbps is 1.1 Gbps") << 1048577.0 << "1.1" << int(BandwidthUnit::Gbps) << "1.1";
    QTest::newRow("999.9 Gbps is shown whole") << 999.9 * 1024 * 1024 << "999.9" << int(BandwidthUnit::Gbps)
                                               << "999.9";
    // 999.95 Gbps is 9999.5 tenths, rounded up to 10000. That passes the cap, so value stays at
    // 999.9 while fullValue says 1000.0.
    QTest::newRow("above 999.9 Gbps is capped, the whole figure kept")
        << 999.95 * 1024 * 1024 << "999.9" << int(BandwidthUnit::Gbps) << "1000.0";
    QTest::newRow("far above the cap") << 1204.5 * 1024 * 1024 << "999.9" << int(BandwidthUnit::Gbps) << "1204.5";
}

void TestSiteModel::bandwidthFigure()
{
    QFETCH(double, requiredKbps);
    QFETCH(QString, value);
    QFETCH(int, unit);
    QFETCH(QString, fullValue);

    // The leading :: reaches the free function; inside the class the bare name means this test
    // slot.
    const BandwidthFigure figure = ::bandwidthFigure(requiredKbps);

    QCOMPARE(figure.value, value);
    QCOMPARE(int(figure.unit), unit);
    QCOMPARE(figure.fullValue, fullValue);
}

void TestSiteModel::reratingReportsTheGroupsItChanged()
{
    DataFolder folder;
    writeTables(folder);
    BitrateCalculator calculator;
    SiteModel site;
    for (const QString& step : {"add IPC 1 1 4096 25", "add IPC 1 1 2457.6 15", "add DVR 1 1 500 50"})
        apply(site, calculator, step);
    QSignalSpy rerated(&site, &SiteModel::groupsRerated);
    QSignalSpy standard(&site, &SiteModel::videoStandardChanged);

    site.switchVideoStandard(NTSC, calculator);

    QCOMPARE(rerated.count(), 1);
    // The signal carries positions, not group numbers: 0 and 2 are groups 1 and 3. Group 3 is
    // reported although its rate of 500 is a typed one, and the group at 15 frames is left out.
    QCOMPARE(rerated.at(0).at(0).value<QVector<int>>(), (QVector<int>{0, 2}));
    QCOMPARE(standard.count(), 1);
    QCOMPARE(site.videoStandard(), NTSC);
}

void TestSiteModel::modifiedFollowsTheBaseline_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("modified");

    // Besides the edit steps: "saved" makes the site as it is the baseline,
    // "rename <name>", "settings <encoding>" and "reset" (a site of one group
    // opened) change what a save would write.
    QTest::newRow("a new site") << QStringList{} << false;
    QTest::newRow("an added group") << QStringList{"add IPC 1 1 700 25"} << true;
    QTest::newRow("added and deleted again") << QStringList{"add IPC 1 1 700 25", "delete 1"} << false;
    QTest::newRow("saved") << QStringList{"add IPC 1 1 700 25", "saved"} << false;
    QTest::newRow("changed after the save") << QStringList{"add IPC 1 1 700 25", "saved", "ntsc"} << true;
    // The flag follows a comparison with the baseline, not the mere fact of an edit: adding group
    // 2 and deleting it leaves what was saved.
    QTest::newRow("changed back to what was saved")
        << QStringList{"add IPC 1 1 700 25", "saved", "add IPC 1 1 700 25", "delete 2"} << false;
    QTest::newRow("cleared after the save") << QStringList{"add IPC 1 1 700 25", "saved", "clear"} << true;
    QTest::newRow("a standard switch with nothing to re-rate still changes the site") << QStringList{"ntsc"} << true;
    QTest::newRow("a new name") << QStringList{"rename Depot"} << true;
    QTest::newRow("other encoding settings") << QStringList{"settings H.265"} << true;
    // Opening a site replaces the baseline along with the groups, so the group added before it
    // does not count as a change.
    QTest::newRow("an opened site") << QStringList{"add IPC 1 1 700 25", "reset"} << false;
    QTest::newRow("an opened site changed") << QStringList{"reset", "clear"} << true;
}

void TestSiteModel::modifiedFollowsTheBaseline()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, modified);

    DataFolder folder;
    writeTables(folder);
    BitrateCalculator calculator;
    SiteModel site;
    QSignalSpy changes(&site, &SiteModel::modifiedChanged);
    for (const QString& step : qAsConst(steps)) {
        if (step == QLatin1String("saved")) {
            site.markSaved();
        } else if (step.startsWith(QLatin1String("rename "))) {
            // 7 is the length of "rename " and 9, below, that of "settings ". Taking the rest of
            // the step lets a name hold spaces, which apply() would split.
            site.setName(step.mid(7));
        } else if (step.startsWith(QLatin1String("settings "))) {
            EncodingSettings settings = site.encodingSettings();
            settings.encoding = step.mid(9);
            site.setEncodingSettings(settings);
        } else if (step == QLatin1String("reset")) {
            Site opened;
            opened.groups = {group("IPC", 1, 1, 700, "25", 1)};
            site.resetSite(opened);
        } else {
            apply(site, calculator, step);
        }
    }

    QCOMPARE(site.isModified(), modified);
    // Steps that leave the flag alone may send no signal; if one was sent, the last must agree
    // with isModified().
    if (!changes.isEmpty())
        QCOMPARE(changes.constLast().at(0).toBool(), modified);
}

void TestSiteModel::userNameOfAGroup_data()
{
    QTest::addColumn<QString>("channelName");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("userName");

    QTest::newRow("plain") << "Cam(12)" << 12 << "Cam";
    QTest::newRow("empty name") << "(3)" << 3 << "";
    // Just the final "(5)", the group's number, is taken off; the "(2)" before it belongs to the
    // name.
    QTest::newRow("brackets of the user's own stay") << "Gate(2)(5)" << 5 << "Gate(2)";
    QTest::newRow("a name without its number stays whole") << "Gate" << 4 << "Gate";
}

void TestSiteModel::userNameOfAGroup()
{
    QFETCH(QString, channelName);
    QFETCH(int, number);
    QFETCH(QString, userName);

    StructDeviceItem item;
    item.channelName = channelName;
    item.channelGroupNumber = number;

    QCOMPARE(groupUserName(item), userName);
}

QTEST_GUILESS_MAIN(TestSiteModel)
#include "tst_sitemodel.moc"
