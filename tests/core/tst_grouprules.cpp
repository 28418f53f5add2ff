/*
 * Checks GroupRules::problemOf, which takes a device group and its name and returns the sentence
 * for a broken rule, or an empty text for a good group. The rows start from one good group and
 * copy it, changing a single field or the name, so the expected sentence can have only one cause.
 * The sentences are compared word for word, so a change of wording has to be made here as well.
 */
#include "data/GroupRules.h"

#include <QtTest>

#include <limits>

namespace {

// The scene and the rate mode are left at their defaults. The default mode is Fixed, so this group
// needs no scene.
StructDeviceItem goodGroup()
{
    StructDeviceItem group;
    group.channelName = QStringLiteral("Gate(3)");
    group.channelGroupNumber = 3;
    group.channelCount = 7;
    group.streamCount = 2;
    group.bitRate = 3993;
    group.resolution = QStringLiteral("1080P(1920x1080)");
    group.encodingType = QStringLiteral("H.264");
    group.frameRate = QStringLiteral("15");
    return group;
}

} // namespace


// The one check of a group that the site files, the editor and imports share.
class TestGroupRules : public QObject
{
    Q_OBJECT

private slots:
    void firstBrokenRuleIsNamed_data();
    void firstBrokenRuleIsNamed();
};

void TestGroupRules::firstBrokenRuleIsNamed_data()
{
    QTest::addColumn<StructDeviceItem>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");

    const StructDeviceItem good = goodGroup();
    QTest::newRow("a good group") << good << "Gate" << "";
    // The limits belong to the allowed range: 512 channels, 512 streams, 204800 kbps, 64
    // characters of text and a name of 20 characters all pass together.
    QTest::newRow("the limits themselves") << [good] {
        StructDeviceItem group = good;
        group.channelCount = 512;
        group.streamCount = 512;
        group.bitRate = 204800;
        group.resolution = QString(64, QLatin1Char('R'));
        return group;
    }() << QString(20, QLatin1Char('n')) << "";
    QTest::newRow("a name of 21 characters") << good << QString(21, QLatin1Char('n'))
                                             << "the name is longer than 20 characters.";
    QTest::newRow("a tab in the name") << good << "Ga\tte" << "the name holds control characters.";
    // The lambda is called on the spot. It changes its own copy, so the good group stays intact
    // for the rows after it.
    QTest::newRow("number 0") << [good] {
        StructDeviceItem group = good;
        group.channelGroupNumber = 0;
        return group;
    }() << "Gate" << "the number must be a whole number of 1 or more.";
    QTest::newRow("513 channels") << [good] {
        StructDeviceItem group = good;
        group.channelCount = 513;
        return group;
    }() << "Gate" << "the channel count must be a whole number from 1 to 512.";
    QTest::newRow("no streams") << [good] {
        StructDeviceItem group = good;
        group.streamCount = 0;
        return group;
    }() << "Gate" << "the stream count must be a whole number from 1 to 512.";
    QTest::newRow("a rate just above the highest") << [good] {
        StructDeviceItem group = good;
        group.bitRate = 204800.01;
        return group;
    }() << "Gate" << "the bit rate must be a number of kbps from 0 to 204800.";
    // Comparisons with NaN are false, so a check that only asks for too low or too high would let
    // it pass.
    QTest::newRow("a rate that is no number") << [good] {
        StructDeviceItem group = good;
        group.bitRate = std::numeric_limits<double>::quiet_NaN();
        return group;
    }() << "Gate" << "the bit rate must be a number of kbps from 0 to 204800.";
    QTest::newRow("an encoding of 65 characters") << [good] {
        StructDeviceItem group = good;
        group.encodingType = QString(65, QLatin1Char('H'));
        return group;
    }() << "Gate" << "the resolution, frame rate, scene and encoding must be texts of at most 64 characters.";
    // The good group names no scene, so changing the mode alone is enough to break this rule.
    QTest::newRow("a scene-rated group without its scene") << [good] {
        StructDeviceItem group = good;
        group.rateMode = RateMode::Scene;
        return group;
    }() << "Gate" << "a scene-rated group must name its scene.";
}

void TestGroupRules::firstBrokenRuleIsNamed()
{
    QFETCH(StructDeviceItem, group);
    QFETCH(QString, name);
    QFETCH(QString, problem);

    // The name is passed on its own, without the number that channelName carries: Gate, not
    // Gate(3).
    QCOMPARE(GroupRules::problemOf(group, name), problem);
}

QTEST_GUILESS_MAIN(TestGroupRules)
#include "tst_grouprules.moc"
