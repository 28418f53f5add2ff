#include "data/SiteFile.h"
#include "support/SiteReading.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

StructDeviceItem fixedGroup(int number, const QString& name, const QString& kind, int channels, int streams,
                            double rate, const QString& frameRate = QStringLiteral("25"))
{
    StructDeviceItem item;
    item.deviceType = deviceKindFromWord(kind).value_or(DeviceKind::Ipc);
    item.channelName = groupChannelName(name, number);
    item.encodingType = QStringLiteral("H.264");
    item.channelCount = channels;
    item.streamCount = streams;
    item.resolution = QStringLiteral("1080P(1920x1080)");
    item.frameRate = frameRate;
    item.bitRate = rate;
    item.channelGroupNumber = number;
    return item;
}

StructDeviceItem sceneGroup(int number, const QString& name, const QString& scene, double rate)
{
    StructDeviceItem item = fixedGroup(number, name, QStringLiteral("IPC"), 5, 1, rate);
    item.frameRate.clear();
    item.rateMode = RateMode::Scene;
    item.scenceName = scene;
    item.encodingType = QStringLiteral("H.265");
    item.resolution = QStringLiteral("4MP(2560x1440)");
    return item;
}

EncodingSettings currentSettings()
{
    EncodingSettings settings;
    settings.link = QStringLiteral("Ethernet");
    settings.bandwidth = QStringLiteral("10 Mbps");
    settings.encoding = QStringLiteral("H.265");
    return settings;
}

// A valid file of one group with the given group object, for the group's refusals.
QByteArray fileWithGroup(const QByteArray& group)
{
    return R"x({"format": "kestrow-bandwidth-site", "version": 1, "videoStandard": "PAL", "groups": [)x" + group + "]}";
}

const QByteArray kGoodGroup = R"x({"number": 1, "name": "Gate", "deviceType": "IPC", "channels": 7, "streams": 2,
    "rateMode": "fixed", "resolution": "1080P(1920x1080)", "frameRate": "15", "encoding": "H.264", "bitrateKbps": 3993})x";

// A version 2 file: a switch "Gate" and a recorder "NVR" beside the group,
// and the network keys given, for the network's refusals.
QByteArray networkFile(const QByteArray& group, const QByteArray& switches = R"x([{"name": "Gate", "uplinkMbps": 1000}])x",
                       const QByteArray& recorders =
                           R"x([{"name": "NVR", "incomingMbps": 256, "bays": 4, "diskTB": 4, "raid": "raid5"}])x")
{
    return R"x({"format": "kestrow-bandwidth-site", "version": 2, "groups": [)x" + group + R"x(], "switches": )x" + switches
        + R"x(, "recorders": )x" + recorders + "}";
}

QByteArray withGroupKey(const QByteArray& key, const QByteArray& value)
{
    QByteArray group = kGoodGroup;
    const int start = group.indexOf("\"" + key + "\"");
    const int end = group.indexOf(',', start) >= 0 ? group.indexOf(',', start) : group.lastIndexOf('}');
    return group.replace(start, end - start, "\"" + key + "\": " + value);
}

} // namespace

Q_DECLARE_METATYPE(Site)

class TestSiteFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void versionFollowsTheNetwork_data();
    void versionFollowsTheNetwork();
    void groupsNameTheirNetworkRegardlessOfCase();
    void readsTheDocumentedExample();
    void examplesAreWrittenAsTheProgramWritesThem();
    void encodingSettingsAreChoices_data();
    void encodingSettingsAreChoices();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void refusesFilesItCannotRead();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void controlCharactersBecomeSpaces_data();
    void controlCharactersBecomeSpaces();
    void largestSiteOpensAgain();
};

void TestSiteFile::roundTrip_data()
{
    QTest::addColumn<Site>("site");

    QTest::newRow("empty site") << Site();

    Site mixed;
    mixed.name = QStringLiteral("Harbour depot");
    mixed.groups = {fixedGroup(1, "Gate", "IPC", 7, 2, 3993), sceneGroup(2, "Lobby", "Corridor", 1856),
                    fixedGroup(3, "Yard", "DVR", 16, 1, 4751.36, "30")};
    QTest::newRow("fixed and scene groups, IPC and DVR") << mixed;

    Site ntsc = mixed;
    ntsc.videoStandard = NTSC;
    ntsc.encoding = currentSettings();
    ntsc.encoding.videoStandard = NTSC;
    ntsc.encoding.customMbps = 12.5;
    ntsc.encoding.streamType = 1;
    ntsc.encoding.streamCount = 4;
    QTest::newRow("NTSC with a custom link") << ntsc;

    Site freed;
    freed.groups = {fixedGroup(3, "A", "IPC", 1, 1, 700), fixedGroup(1, "B", "IPC", 1, 1, 0),
                    fixedGroup(7, "C", "DVR", 512, 512, 204800)};
    QTest::newRow("freed group numbers, limits of counts and rates") << freed;

    Site chinese;
    chinese.name = QStringLiteral("港口仓库");
    chinese.groups = {fixedGroup(1, QStringLiteral("大门摄像机"), "IPC", 2, 1, 2048), sceneGroup(2, "", "办公室", 512)};
    chinese.details = {QStringLiteral("客户"), QStringLiteral("上海市"), QStringLiteral("张工"), QStringLiteral("第一行\n第二行")};
    QTest::newRow("Chinese names and details") << chinese;

    Site notes;
    notes.details.notes = QStringLiteral("Cabinet A:\tcore switch\r\nCabinet B:\tspare\n\tindented");
    QTest::newRow("notes keep their tabs and line breaks") << notes;

    Site markup;
    markup.name = QStringLiteral("<b>\"Depot\" & 'Yard'</b>");
    markup.groups = {fixedGroup(1, QStringLiteral("<h1>Lobby&amp;\""), "IPC", 1, 1, 100),
                     fixedGroup(2, QStringLiteral("Gate(5)"), "IPC", 1, 1, 100)};
    markup.storage = {3650, 1};
    QTest::newRow("names with markup, quotes and brackets; storage limits") << markup;

    Site network = mixed;
    network.switches = {{QStringLiteral("Gate switch"), 1000, 370}, {QStringLiteral("核心"), 400000, 0}};
    network.recorders = {{QStringLiteral("NVR 1"), 256, 8, 12.5, RaidLevel::Raid6},
                         {QStringLiteral("NVR 2"), 100000, 2, 0.5, RaidLevel::Raid1},
                         {QStringLiteral("NVR 3"), 1, 128, 100, RaidLevel::Raid10}};
    network.groups[0].placement = {QStringLiteral("Gate switch"), QStringLiteral("NVR 2"), 4};
    network.groups[2].placement = {QStringLiteral("核心"), QString(), std::nullopt};
    QTest::newRow("switches, recorders and groups on them") << network;

    Site unused;
    unused.recorders = {{QStringLiteral("Spare"), 256, 4, 4.0, RaidLevel::None}};
    QTest::newRow("a recorder alone") << unused;

    Site recording = mixed;
    recording.groups[0].recording = {RecordingMode::Events, 35, 2, 7};
    recording.groups[1].recording.retentionDays = 3650;
    recording.groups[2].recording = {RecordingMode::Events, 100, 1, std::nullopt};
    QTest::newRow("groups recording their own way") << recording;
}

void TestSiteFile::roundTrip()
{
    QFETCH(Site, site);

    const QByteArray written = SiteFile::write(site);
    Site read;
    QString error;
    QVERIFY2(loaded(SiteFile::read(written, EncodingSettings()), read, error), qPrintable(error));

    QCOMPARE(read.groups.size(), site.groups.size());
    for (int index = 0; index < site.groups.size(); ++index)
        QVERIFY2(read.groups.at(index) == site.groups.at(index), qPrintable(site.groups.at(index).channelName));
    QVERIFY(read == site);
    QCOMPARE(siteTotals(read.groups).requiredKbps, siteTotals(site.groups).requiredKbps);
    QCOMPARE(SiteFile::write(read), written);
}

void TestSiteFile::versionFollowsTheNetwork_data()
{
    QTest::addColumn<Site>("site");
    QTest::addColumn<int>("version");

    Site plain;
    plain.groups = {fixedGroup(1, "Gate", "IPC", 7, 2, 3993)};
    QTest::newRow("no network: version 1, as earlier copies read it") << plain << 1;
    Site withSwitch;
    withSwitch.switches = {{QStringLiteral("Gate"), 1000, 0}};
    QTest::newRow("a switch") << withSwitch << 2;
    StructDeviceItem classed = fixedGroup(1, "Gate", "IPC", 7, 2, 3993);
    classed.placement.poeClass = 0;
    Site withClass;
    withClass.groups = {classed};
    QTest::newRow("a PoE class alone") << withClass << 2;
    StructDeviceItem kept = classed;
    kept.placement = GroupPlacement();
    kept.recording.retentionDays = 90;
    Site withRecording;
    withRecording.groups = {kept};
    QTest::newRow("a group's own retention alone") << withRecording << 2;
    StructDeviceItem continuous = kept;
    continuous.recording = GroupRecording();
    continuous.recording.eventSharePercent = 60;
    Site withDefaults;
    withDefaults.groups = {continuous};
    QTest::newRow("continuous recording keeps version 1") << withDefaults << 1;
}

void TestSiteFile::versionFollowsTheNetwork()
{
    QFETCH(Site, site);
    QFETCH(int, version);
    const QJsonObject root = QJsonDocument::fromJson(SiteFile::write(site)).object();
    QCOMPARE(root.value(QStringLiteral("version")).toInt(), version);
    QCOMPARE(root.contains(QStringLiteral("switches")), version == 2);
    const QJsonObject group = root.value(QStringLiteral("groups")).toArray().at(0).toObject();
    QCOMPARE(group.contains(QStringLiteral("switch")), false);
    QCOMPARE(group.contains(QStringLiteral("recording")),
             !site.groups.isEmpty() && site.groups.at(0).recording.retentionDays.has_value());
}

void TestSiteFile::groupsNameTheirNetworkRegardlessOfCase()
{
    Site site;
    QString error;
    const QByteArray group = withGroupKey("number", R"x(1, "switch": "gate", "recorder": "nvr", "poeClass": 3)x");
    QVERIFY2(loaded(SiteFile::read(networkFile(group), currentSettings()), site, error), qPrintable(error));
    QCOMPARE(site.groups.at(0).placement, (GroupPlacement {QStringLiteral("Gate"), QStringLiteral("NVR"), 3}));
    QCOMPARE(site.recorders.at(0).raid, RaidLevel::Raid5);
}

void TestSiteFile::readsTheDocumentedExample()
{
    const QByteArray example = R"x({
      "format": "kestrow-bandwidth-site",
      "version": 1,
      "name": "Harbour depot",
      "videoStandard": "PAL",
      "groups": [
        { "number": 1, "name": "Gate", "deviceType": "IPC", "channels": 7, "streams": 2,
          "rateMode": "fixed", "resolution": "1080P(1920x1080)", "frameRate": "15",
          "encoding": "H.264", "bitrateKbps": 3993 },
        { "number": 2, "name": "Lobby", "deviceType": "IPC", "channels": 5, "streams": 1,
          "rateMode": "scene", "scene": "Corridor", "resolution": "4MP(2560x1440)",
          "encoding": "H.265", "bitrateKbps": 1856 }
      ],
      "encodingSettings": { "deviceType": "IPC", "link": "Ethernet", "bandwidth": "10 Mbps",
          "customMbps": null, "videoStandard": "PAL", "encoding": "H.264+",
          "streamType": "main", "streamCount": 1 },
      "comment": "unknown keys are ignored"
    })x";
    Site site;
    QString error;
    QVERIFY2(loaded(SiteFile::read(example, currentSettings()), site, error), qPrintable(error));

    QCOMPARE(site.name, QStringLiteral("Harbour depot"));
    QCOMPARE(site.groups.size(), 2);
    QCOMPARE(site.groups.at(0).channelName, QStringLiteral("Gate(1)"));
    QCOMPARE(site.groups.at(1).scenceName, QStringLiteral("Corridor"));
    QVERIFY(site.groups.at(1).frameRate.isEmpty());
    QCOMPARE(site.encoding.encoding, QStringLiteral("H.264+"));
    QCOMPARE(site.storage.retentionDays, 30);
    QCOMPARE(site.storage.recordingHoursPerDay, 24);
    // 3993 x 7 x 2 + 1856 x 5 = 65182 kbps; / 0.7 = 93117.1, up to 93118.
    QCOMPARE(siteTotals(site.groups).requiredKbps, 93118.0);
}

void TestSiteFile::examplesAreWrittenAsTheProgramWritesThem()
{
    const QFileInfoList examples =
        QDir(QStringLiteral(BWC_SOURCE_DIR "/docs/examples")).entryInfoList({QStringLiteral("*.kbsite")}, QDir::Files);
    QVERIFY(!examples.isEmpty());
    for (const QFileInfo& example : examples) {
        Site site;
        QString error;
        QVERIFY2(loaded(SiteFile::load(example.filePath(), EncodingSettings()), site, error), qPrintable(error));
        QFile file(example.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(SiteFile::write(site), file.readAll());
    }
}

void TestSiteFile::encodingSettingsAreChoices_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("expected");

    // deviceType, link, bandwidth, customMbps, videoStandard, encoding, streamType, streamCount
    const QStringList current{"IPC", "Ethernet", "10 Mbps", "none", "PAL", "H.265", "0", "1"};
    QTest::newRow("missing keeps the current ones") << QByteArray() << current;
    QTest::newRow("all given")
        << QByteArray(R"x(, "encodingSettings": {"deviceType": "DVR", "link": "Fibre", "bandwidth": "1 Gbps", "customMbps": 12.5,
            "videoStandard": "NTSC", "encoding": "H.264", "streamType": "sub", "streamCount": 8})x")
        << QStringList{"DVR", "Fibre", "1 Gbps", "12.5", "NTSC", "H.264", "1", "8"};
    QTest::newRow("values that are no choice keep the current ones")
        << QByteArray(R"x(, "encodingSettings": {"deviceType": "NVR", "link": 3, "customMbps": "x", "videoStandard": "SECAM",
            "streamType": "third", "streamCount": 0})x")
        << current;
    QTest::newRow("settings that are no object") << QByteArray(R"x(, "encodingSettings": [1, 2])x") << current;
}

void TestSiteFile::encodingSettingsAreChoices()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, expected);

    const QByteArray file = R"x({"format": "kestrow-bandwidth-site", "version": 1, "groups": [])x" + settings + "}";
    Site site;
    QString error;
    QVERIFY2(loaded(SiteFile::read(file, currentSettings()), site, error), qPrintable(error));

    const EncodingSettings& read = site.encoding;
    QCOMPARE((QStringList{deviceKindWord(read.deviceType), read.link, read.bandwidth,
                          read.customMbps ? QString::number(*read.customMbps) : QStringLiteral("none"),
                          read.videoStandard == PAL ? QStringLiteral("PAL") : QStringLiteral("NTSC"), read.encoding,
                          QString::number(read.streamType), QString::number(read.streamCount)}),
             expected);
}

void TestSiteFile::refusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << QByteArray() << "The file is empty.";
    QTest::newRow("blank") << QByteArray(" \n\t ") << "The file is empty.";
    QTest::newRow("not JSON") << QByteArray("Scene,Encoding\nOffice,H.264") << "The file is not a site file:";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "The file is not a site file:";
    QTest::newRow("truncated") << fileWithGroup(kGoodGroup).left(90) << "The file is not a site file:";
    QTest::newRow("a JSON array") << QByteArray("[1, 2]") << "it holds no JSON object";
    QTest::newRow("another format") << QByteArray(R"x({"format": "other", "version": 1, "groups": []})x")
                                    << "its \"format\" is not";
    QTest::newRow("no version") << QByteArray(R"x({"format": "kestrow-bandwidth-site", "groups": []})x")
                                << "no valid site file version";
    QTest::newRow("a newer version names it")
        << QByteArray(R"x({"format": "kestrow-bandwidth-site", "version": 3, "groups": []})x") << "of version 3;";
    QTest::newRow("no groups") << QByteArray(R"x({"format": "kestrow-bandwidth-site", "version": 1})x")
                               << "no list of groups";
    QTest::newRow("another video standard")
        << QByteArray(R"x({"format": "kestrow-bandwidth-site", "version": 1, "videoStandard": "SECAM", "groups": []})x")
        << "The video standard must be PAL or NTSC.";
    QTest::newRow("channels 0") << fileWithGroup(withGroupKey("channels", "0"))
                                << "Group 1 (\"Gate\"): the channel count must be a whole number from 1 to 512.";
    QTest::newRow("channels 513") << fileWithGroup(withGroupKey("channels", "513")) << "the channel count";
    QTest::newRow("channels a fraction") << fileWithGroup(withGroupKey("channels", "2.5")) << "the channel count";
    QTest::newRow("channels a text") << fileWithGroup(withGroupKey("channels", "\"7\"")) << "the channel count";
    QTest::newRow("streams 0") << fileWithGroup(withGroupKey("streams", "0")) << "the stream count";
    QTest::newRow("a resolution of 65 characters")
        << fileWithGroup(withGroupKey("resolution", "\"" + QByteArray(65, 'P') + "\"")) << "at most 64 characters";
    QTest::newRow("an encoding of 65 characters")
        << fileWithGroup(withGroupKey("encoding", "\"" + QByteArray(65, 'H') + "\"")) << "at most 64 characters";
    QByteArray tooMany = R"x({"format": "kestrow-bandwidth-site", "version": 1, "groups": [{})x";
    for (int group = 1; group <= 100000; ++group)
        tooMany += ",{}";
    QTest::newRow("more groups than a site holds") << tooMany + "]}"
                                                  << "The file holds 100001 groups; a site holds at most 100000.";
    QTest::newRow("rate missing") << fileWithGroup(QByteArray(kGoodGroup).replace(", \"bitrateKbps\": 3993", ""))
                                  << "the bit rate must be a number of kbps from 0 to 204800.";
    QTest::newRow("rate negative") << fileWithGroup(withGroupKey("bitrateKbps", "-1")) << "the bit rate";
    QTest::newRow("rate above 204800") << fileWithGroup(withGroupKey("bitrateKbps", "204800.5")) << "the bit rate";
    QTest::newRow("rate a text") << fileWithGroup(withGroupKey("bitrateKbps", "\"3993\"")) << "the bit rate";
    QTest::newRow("rate far too large") << fileWithGroup(withGroupKey("bitrateKbps", "1e400")) << "";
    QTest::newRow("device type") << fileWithGroup(withGroupKey("deviceType", "\"ipc\"")) << "the device type";
    QTest::newRow("number 0") << fileWithGroup(withGroupKey("number", "0")) << "the number must be";
    QTest::newRow("number used twice") << fileWithGroup(kGoodGroup + ", " + kGoodGroup)
                                       << "Group 2 (\"Gate\"): the number 1 is used by an earlier group.";
    QTest::newRow("name of 21 characters")
        << fileWithGroup(withGroupKey("name", "\"ABCDEFGHIJKLMNOPQRSTU\"")) << "the name is longer than 20 characters";
    QTest::newRow("rate mode") << fileWithGroup(withGroupKey("rateMode", "\"variable\"")) << "the rate mode";
    QTest::newRow("a group that is no object") << fileWithGroup("7") << "Group 1 (\"\"): the group is not a JSON object.";
    QTest::newRow("a detail of 2001 characters")
        << QByteArray(R"x({"format": "kestrow-bandwidth-site", "version": 1, "groups": [], "details": {"notes": ")x"
                      + QByteArray(2001, 'n') + "\"}}")
        << "The site detail \"notes\"";
    QTest::newRow("retention 0 days")
        << QByteArray(R"x({"format": "kestrow-bandwidth-site", "version": 1, "groups": [], "retentionDays": 0})x")
        << "The retention must be";
    QTest::newRow("recording 25 hours")
        << QByteArray(R"x({"format": "kestrow-bandwidth-site", "version": 1, "groups": [], "recordingHoursPerDay": 25})x")
        << "The recording time must be";

    const QByteArray gate = R"x({"name": "Gate", "uplinkMbps": 1000})x";
    const QByteArray nvr = R"x({"name": "NVR", "incomingMbps": 256, "bays": 4, "diskTB": 4, "raid": "none"})x";
    const auto recorderWith = [&nvr](const QByteArray& key, const QByteArray& value) {
        QByteArray recorder = nvr;
        const int start = recorder.indexOf("\"" + key + "\"");
        const int end = recorder.indexOf(',', start) >= 0 ? recorder.indexOf(',', start) : recorder.lastIndexOf('}');
        return "[" + recorder.replace(start, end - start, "\"" + key + "\": " + value) + "]";
    };
    QTest::newRow("an unknown switch")
        << networkFile(withGroupKey("number", R"x(1, "switch": "Yard")x"))
        << "Group 1 (\"Gate\"): the switch \"Yard\" is not one of the site's switches.";
    QTest::newRow("an unknown recorder") << networkFile(withGroupKey("number", R"x(1, "recorder": 7)x"))
                                         << "is not one of the site's recorders.";
    QTest::newRow("a PoE class of 9") << networkFile(withGroupKey("number", R"x(1, "poeClass": 9)x"))
                                      << "the PoE class must be";
    QTest::newRow("a PoE class on DVR channels")
        << networkFile(withGroupKey("deviceType", R"x("DVR", "poeClass": 2)x")) << "only a group of IP cameras";
    QTest::newRow("a recording that is no object") << fileWithGroup(withGroupKey("number", R"x(1, "recording": "events")x"))
                                                   << "Group 1 (\"Gate\"): the recording is not a JSON object.";
    QTest::newRow("an unknown recording mode")
        << fileWithGroup(withGroupKey("number", R"x(1, "recording": {"mode": "motion"})x")) << "the recording mode must be";
    QTest::newRow("an event share of 0")
        << fileWithGroup(withGroupKey("number", R"x(1, "recording": {"mode": "events", "eventSharePercent": 0})x"))
        << "the event share must be a whole percent from 1 to 100.";
    QTest::newRow("three recorded streams of two")
        << fileWithGroup(withGroupKey("number", R"x(1, "recording": {"recordedStreams": 3})x"))
        << "the recorded streams must be a whole number from 1 to the group's 2 streams.";
    QTest::newRow("a retention of 3651 days")
        << fileWithGroup(withGroupKey("number", R"x(1, "recording": {"retentionDays": 3651})x"))
        << "the retention must be null or a whole number of days from 1 to 3650.";
    QTest::newRow("a retention in words")
        << fileWithGroup(withGroupKey("number", R"x(1, "recording": {"retentionDays": "site"})x"))
        << "the retention must be";
    QTest::newRow("a switch name used twice, in another case")
        << networkFile(kGoodGroup, "[" + gate + R"x(, {"name": "GATE", "uplinkMbps": 100}])x")
        << "Switch 2 (\"GATE\"): the name is used by an earlier one.";
    QTest::newRow("a switch without a name") << networkFile(kGoodGroup, R"x([{"uplinkMbps": 100}])x")
                                             << "Switch 1 (\"\"): the name must be";
    QTest::newRow("a name of 41 characters")
        << networkFile(kGoodGroup, "[{\"name\": \"" + QByteArray(41, 'x') + "\", \"uplinkMbps\": 100}]")
        << "the name must be a text of 1 to 40 characters.";
    QTest::newRow("an uplink of 0") << networkFile(kGoodGroup, R"x([{"name": "Gate", "uplinkMbps": 0}])x")
                                    << "the uplink must be";
    QTest::newRow("an uplink of 400001")
        << networkFile(kGoodGroup, R"x([{"name": "Gate", "uplinkMbps": 400001}])x") << "the uplink must be";
    QTest::newRow("a PoE budget of 10001")
        << networkFile(kGoodGroup, R"x([{"name": "Gate", "uplinkMbps": 100, "poeBudgetW": 10001}])x")
        << "the PoE budget must be";
    QTest::newRow("switches that are no list") << networkFile(kGoodGroup, "{}") << "The switches are not a list.";
    QTest::newRow("a recorder of 0 Mbps") << networkFile(kGoodGroup, "[]", recorderWith("incomingMbps", "0"))
                                          << "Recorder 1 (\"NVR\"): the incoming bandwidth must be";
    QTest::newRow("129 bays") << networkFile(kGoodGroup, "[]", recorderWith("bays", "129")) << "the disk bays must be";
    QTest::newRow("a disk of 0.4 TB") << networkFile(kGoodGroup, "[]", recorderWith("diskTB", "0.4"))
                                      << "the disk size must be";
    QTest::newRow("an unknown RAID level") << networkFile(kGoodGroup, "[]", recorderWith("raid", "\"raid0\""))
                                           << "the RAID level must be";
    QTest::newRow("RAID 10 on 5 bays")
        << networkFile(kGoodGroup, "[]", recorderWith("raid", R"x("raid10", "bays": 5)x").replace(R"x("bays": 4, )x", ""))
        << "RAID 10 takes an even number of at least 4 bays.";
}

void TestSiteFile::refusesBrokenFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    Site site;
    site.name = QStringLiteral("untouched");
    QString error;

    QVERIFY(!loaded(SiteFile::read(file, currentSettings()), site, error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(site.name, QStringLiteral("untouched"));
}

void TestSiteFile::refusesFilesItCannotRead()
{
    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("large.kbsite"));
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(SiteFile::kLargestFileBytes + 1));
    file.close();

    Site site;
    QString error;
    QVERIFY(!loaded(SiteFile::load(large, currentSettings()), site, error));
    QVERIFY2(error.contains(QStringLiteral("larger than")), qPrintable(error));
    QVERIFY(!loaded(SiteFile::load(folder.filePath(QStringLiteral("missing.kbsite")), currentSettings()), site, error));
    QVERIFY2(error.startsWith(QStringLiteral("The file cannot be read")), qPrintable(error));
    QVERIFY(!loaded(SiteFile::load(folder.path(), currentSettings()), site, error));
    QVERIFY2(error.contains(QStringLiteral("folder")), qPrintable(error));
}

void TestSiteFile::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target");

    QTest::newRow("below a regular file") << "plain.kbsite/site.kbsite";
    QTest::newRow("in a folder that vanished") << "gone/site.kbsite";
    QTest::newRow("over a folder") << "folder";
}

void TestSiteFile::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, target);

    QTemporaryDir folder;
    const QByteArray old = "old content\n";
    for (const QString& name : {QStringLiteral("plain.kbsite")}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("gone")));
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("folder")));
    QVERIFY(QDir(folder.filePath(QStringLiteral("gone"))).removeRecursively());

    Site site;
    site.groups = {fixedGroup(1, "Gate", "IPC", 1, 1, 100)};
    QString error;
    QVERIFY(!SiteFile::save(folder.filePath(target), site, error));
    QVERIFY2(error.startsWith(QStringLiteral("The site could not be saved")), qPrintable(error));

    QFile plain(folder.filePath(QStringLiteral("plain.kbsite")));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), old);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder"))).isDir());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"folder", "plain.kbsite"}));
}

void TestSiteFile::controlCharactersBecomeSpaces_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<bool>("told");

    QTest::newRow("none") << kGoodGroup << "Gate" << "1080P(1920x1080)" << false;
    QTest::newRow("NUL and a tab in the name")
        << withGroupKey("name", R"x("Ga\u0000te\tB")x") << "Ga te B" << "1080P(1920x1080)" << true;
    QTest::newRow("a line break in the resolution")
        << withGroupKey("resolution", R"x("1080P\n(1920x1080)")x") << "Gate" << "1080P (1920x1080)" << true;
}

// Earlier versions wrote such names; they open, mended and said so once.
void TestSiteFile::controlCharactersBecomeSpaces()
{
    QFETCH(QByteArray, group);
    QFETCH(QString, name);
    QFETCH(QString, resolution);
    QFETCH(bool, told);

    const SiteFile::Reading reading =
        SiteFile::read(fileWithGroup(group + "," + withGroupKey("number", "2")), currentSettings());
    QVERIFY2(reading.isRead(), qPrintable(reading.error));

    const Site& site = *reading.site;
    QCOMPARE(groupUserName(site.groups.at(0)), name);
    QCOMPARE(site.groups.at(0).resolution, resolution);
    QCOMPARE(reading.notice.isEmpty(), !told);
    QCOMPARE(reading.notice.count(QStringLiteral("replaced")), told ? 1 : 0);
}

// The largest site within the limits, every text as long as it may be in the
// characters that take the most bytes: written as the program writes it, it
// stays below the size the reader takes, and reads back the same.
void TestSiteFile::largestSiteOpensAgain()
{
    const QString longest64(SiteLimits::kLongestGroupText, QChar(0x6E2F));
    StructDeviceItem worst = fixedGroup(999999999, QString(SiteLimits::kLongestGroupName, QChar(0x6E2F)), "DVR",
                                        SiteLimits::kMostChannels, SiteLimits::kMostStreams, 204799.99999999997, longest64);
    worst.resolution = longest64;
    worst.encodingType = longest64;
    Site site;
    const QString control(SiteLimits::kLongestDetail, QChar(1));
    site.name = control;
    site.details = {control, control, control, control};
    site.encoding.link = site.encoding.bandwidth = site.encoding.encoding = QString(SiteLimits::kLongestGroupText, QChar(1));
    const qint64 rest = SiteFile::write(site).size();
    site.groups = {worst};
    QVERIFY(rest <= SiteFile::kLargestRestBytes);
    QVERIFY2(SiteFile::write(site).size() - rest <= SiteFile::kLargestGroupBytes,
             qPrintable(QString::number(SiteFile::write(site).size() - rest)));

    site.groups.clear();
    const QString name = groupUserName(worst);
    for (int number = 1; number <= SiteLimits::kMostGroups; ++number) {
        worst.channelGroupNumber = 999999999 - number;
        worst.channelName = groupChannelName(name, worst.channelGroupNumber);
        site.groups.append(worst);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("largest.kbsite"));
    QString error;
    QVERIFY2(SiteFile::save(path, site, error), qPrintable(error));
    QVERIFY(QFileInfo(path).size() <= SiteFile::kLargestFileBytes);
    Site read;
    QVERIFY2(loaded(SiteFile::load(path, EncodingSettings()), read, error), qPrintable(error));
    QCOMPARE(read.groups.size(), SiteLimits::kMostGroups);
    QVERIFY(read == site);
}

QTEST_GUILESS_MAIN(TestSiteFile)
#include "tst_sitefile.moc"
