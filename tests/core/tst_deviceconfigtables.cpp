/*
 * Tests what DeviceConfigTables answers for a data folder whose CSV and XML files are written for
 * the occasion. A test function ending in _data lists rows of input and expected output, and its
 * partner fetches one row, writes the files through a DataFolder, builds the tables and compares
 * their answers. The tables are given no path, so the DataFolder is set up first and stays alive
 * until the queries are done. The bit-rate, frame-rate and connection tests fill the folder before
 * construction. Scene.csv is different: the last test rewrites and removes it under a live object
 * and expects the answers to follow.
 */
#include "TableFixtures.h"

#include "data/DeviceConfigTables.h"

#include <QtTest>

namespace {

// A bit-rate table of exactly the given size in bytes (at least 5).
QByteArray tableOfSize(int bytes)
{
    // The fixed parts take 5 bytes, four for "R,1," and one for the line end, and the filler makes
    // up the rest: 10 gives "R,1,xxxxx\n". Below 5 the filler is empty and the result stays at 5
    // bytes, longer than asked for.
    return "R,1," + QByteArray(bytes - 5, 'x') + "\n";
}

// Reduces a table to one column in row order, repeats included, so that it can be compared with a
// plain list of names.
QStringList resolutionsOf(const BitrateTable& table)
{
    QStringList names;
    for (const ResolutionBitrate& row : table)
        names.append(row.resolution);
    return names;
}

// Counterpart of resolutionsOf: index i in both lists comes from the same row, so comparing the
// two lists checks whole rows.
QVector<int> ratesOf(const BitrateTable& table)
{
    QVector<int> rates;
    for (const ResolutionBitrate& row : table)
        rates.append(row.bitRate);
    return rates;
}

// Two rows of one scene that differ in every other field, so a rate, resolution or picture in a
// result tells which row it came from. It is built during static initialisation, before main, so
// fixture::sceneCsv must not depend on globals of another source file that are themselves
// initialised at run time.
const QByteArray kOfficeRows = fixture::sceneCsv(
    "Office,H.264,1080P,2048,pics/office-a.png\n"
    "Office,H.265,720P,1024,pics/office-b.png\n");

} // namespace

// QtTest finds the tests through the private slots and runs them in the order declared here. A
// slot with the same name plus _data is called first to fill the table, then the test runs once
// per row, so the two names must agree exactly. No member holds state between tests.
class TestDeviceConfigTables : public QObject
{
    Q_OBJECT

private slots:
    void encodingOrder_data();
    void encodingOrder();
    void csvRows_data();
    void csvRows();
    void bitrateTable_data();
    void bitrateTable();
    void bitrateFor_data();
    void bitrateFor();
    void defaultRows_data();
    void defaultRows();
    void xmlLoadingOrder_data();
    void xmlLoadingOrder();
    void frameRateValue_data();
    void frameRateValue();
    void connectionTypes_data();
    void connectionTypes();
    void bandwidthValue_data();
    void bandwidthValue();
    void readSceneNames_data();
    void readSceneNames();
    void sceneResolutions_data();
    void sceneResolutions();
    void sceneEncodingTypes_data();
    void sceneEncodingTypes();
    void sceneBitrate_data();
    void sceneBitrate();
    void scenePicturePath_data();
    void scenePicturePath();
    // Has no _data partner, so it runs once.
    void sceneTableIsReadAtEachQuery();
};

// The rule under test: larger files come first, and files of equal size are ordered by name.
void TestDeviceConfigTables::encodingOrder_data()
{
    QTest::addColumn<QStringList>("entries");
    // Size in bytes of each entry; -1 makes the entry a folder.
    QTest::addColumn<QVector<int>>("sizes");
    QTest::addColumn<QStringList>("expected");

    // Both name order and writing order would put H.264 first; 3072 bytes against 2048 puts X
    // ahead.
    QTest::newRow("larger table first") << QStringList{"H.264.csv", "X.csv"} << QVector<int>{2048, 3072}
                                        << QStringList{"X", "H.264"};
    // c leads with 200 bytes; a and b tie at 100 and fall back to name order, although b is
    // written first.
    QTest::newRow("equal sizes by name") << QStringList{"b.csv", "a.csv", "c.csv"} << QVector<int>{100, 100, 200}
                                         << QStringList{"c", "a", "b"};
    // Cutting at the first dot would turn "Smart H.264.csv" into "Smart H". MJPEG has no extension
    // at all and still counts as a table.
    QTest::newRow("only the last extension is dropped")
        << QStringList{"Smart H.264.csv", "H.264+.csv", "MJPEG"} << QVector<int>{300, 200, 100}
        << QStringList{"Smart H.264", "H.264+", "MJPEG"};
    // The folder has a name like a table's, so a scan that went by name alone would list it.
    QTest::newRow("sub-folder is no table") << QStringList{"Sub.csv", "A.csv"} << QVector<int>{-1, 10}
                                            << QStringList{"A"};
    // With no entries the loop in the test writes nothing, so this test never creates IPCBitrate.
    QTest::newRow("no folder, no encodings") << QStringList{} << QVector<int>{} << QStringList{};
}

void TestDeviceConfigTables::encodingOrder()
{
    // QFETCH looks the column up by this name and type, so both must match the addColumn call in
    // the _data function.
    QFETCH(QStringList, entries);
    QFETCH(QVector<int>, sizes);
    QFETCH(QStringList, expected);

    DataFolder folder;
    // Entries and sizes are parallel lists; a row with fewer sizes than entries would make
    // sizes.at(i) run out of range.
    for (int i = 0; i < entries.size(); ++i) {
        const QString name = QStringLiteral("IPCBitrate/") + entries.at(i);
        if (sizes.at(i) < 0)
            folder.makeFolder(name);
        else
            folder.write(name, tableOfSize(sizes.at(i)));
    }

    const DeviceConfigTables tables;
    QCOMPARE(tables.encodingTypes(), expected);
}

// A line becomes a row as soon as it has a second field. What that field holds decides the rate,
// not whether the row exists.
void TestDeviceConfigTables::csvRows_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("resolutions");
    QTest::addColumn<QVector<int>>("rates");

    QTest::newRow("further fields ignored") << QByteArray("1080P,4096,extra\n") << QStringList{"1080P"}
                                            << QVector<int>{4096};
    QTest::newRow("rate that is not a number reads 0") << QByteArray("1080P,abc\n") << QStringList{"1080P"}
                                                       << QVector<int>{0};
    // The field has to be an integer as a whole; it is neither rounded nor cut to 4096.
    QTest::newRow("fractional rate reads 0") << QByteArray("1080P,4096.5\n") << QStringList{"1080P"}
                                             << QVector<int>{0};
    // The comma alone is enough for a row, with an empty second field. Compare "notes" below,
    // which has no comma and is dropped.
    QTest::newRow("empty rate reads 0") << QByteArray("1080P,\n") << QStringList{"1080P"} << QVector<int>{0};
    // The spaces stay part of the name, and since bitrateFor compares whole names, such a row
    // would not be found under "720P".
    QTest::newRow("resolution is not trimmed") << QByteArray(" 720P ,2048\n") << QStringList{" 720P "}
                                               << QVector<int>{2048};
    // The last line has no line end and must still be read.
    QTest::newRow("file order, empty lines skipped") << QByteArray("4K,8192\n\n1080P,4096\n\n720P,2048")
                                                     << QStringList{"4K", "1080P", "720P"}
                                                     << QVector<int>{8192, 4096, 2048};
    // The rate is the last field on its line, so the carriage return stands right behind it and
    // must not spoil the number.
    QTest::newRow("Windows line ends") << QByteArray("4K,8192\r\n1080P,4096\r\n") << QStringList{"4K", "1080P"}
                                       << QVector<int>{8192, 4096};
    QTest::newRow("line without a rate is no row") << QByteArray("4K,8192\nnotes\n1080P,4096\n")
                                                   << QStringList{"4K", "1080P"} << QVector<int>{8192, 4096};
}

void TestDeviceConfigTables::csvRows()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, resolutions);
    QFETCH(QVector<int>, rates);

    DataFolder folder;
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), csv);

    const DeviceConfigTables tables;
    const BitrateTable table = tables.bitrateTable(QStringLiteral("H.264"), 0);
    // Names and rates are compared separately; a line wrongly kept or dropped shows up in both
    // lists.
    QCOMPARE(resolutionsOf(table), resolutions);
    QCOMPARE(ratesOf(table), rates);
}

// The resolution in each file names the folder and encoding it belongs to, so the result shows
// which file was read.
void TestDeviceConfigTables::bitrateTable_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QStringList>("resolutions");

    QTest::newRow("device type 0 is IPC") << "H.264" << 0 << QStringList{"ipc-264"};
    QTest::newRow("device type 1 is DVR") << "H.264" << 1 << QStringList{"dvr-264"};
    // H.265 exists for IPC, but the query must not fall back to that table when the DVR one is
    // missing.
    QTest::newRow("IPC-only encoding has no DVR table") << "H.265" << 1 << QStringList{};
    QTest::newRow("DVR-only encoding") << "MJPEG" << 1 << QStringList{"dvr-mjpeg"};
    // Device type 2 gives an empty table. The tableKind of bitrateFor is numbered differently:
    // there 1 is IPC, and 0 and 2 read the DVR table.
    QTest::newRow("other device type has no table") << "H.264" << 2 << QStringList{};
    QTest::newRow("encoding names are case-sensitive") << "h.264" << 0 << QStringList{};
}

void TestDeviceConfigTables::bitrateTable()
{
    QFETCH(QString, encoding);
    QFETCH(int, deviceType);
    QFETCH(QStringList, resolutions);

    DataFolder folder;
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "ipc-264,4096\n");
    folder.write(QStringLiteral("IPCBitrate/H.265.csv"), "ipc-265,2048\n");
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), "dvr-264,4096\n");
    folder.write(QStringLiteral("DVRBitrate/MJPEG.csv"), "dvr-mjpeg,20480\n");

    const DeviceConfigTables tables;
    QCOMPARE(resolutionsOf(tables.bitrateTable(encoding, deviceType)), resolutions);
    // The encodings offered are those of the IPC folder alone.
    QCOMPARE(tables.encodingTypes(), (QStringList{"H.264", "H.265"}));
}

// The lookup depends on state: setEncodingType chooses the encoding, and tableKind then picks the
// IPC or DVR table for it. A lookup that finds nothing gives 0, the same number that a row with an
// unreadable rate holds.
void TestDeviceConfigTables::bitrateFor_data()
{
    // An empty encoding leaves the tables on the one they start with.
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<int>("tableKind");
    QTest::addColumn<int>("expected");

    QTest::newRow("H.264 before any choice") << "" << "1080P" << 1 << 4096;
    // The IPC file lists 1080P twice, with 4096 and then 9999; the search stops at the first.
    QTest::newRow("first of two equal rows") << "H.264" << "1080P" << 1 << 4096;
    QTest::newRow("kind 2 reads the DVR table") << "H.264" << "1080P" << 2 << 3000;
    // Kind 0 means DVR here, whereas device type 0 of bitrateTable means IPC.
    QTest::newRow("kind 0 reads the DVR table") << "H.264" << "1080P" << 0 << 3000;
    QTest::newRow("current encoding selects the table") << "H.265" << "1080P" << 1 << 2048;
    // Neither the IPC table of H.265 (2048) nor the DVR table of H.264 (3000) steps in.
    QTest::newRow("encoding without a DVR table") << "H.265" << "1080P" << 2 << 0;
    QTest::newRow("resolution not in the table") << "H.264" << "4K" << 1 << 0;
    QTest::newRow("resolution compared case-sensitively") << "H.264" << "1080p" << 1 << 0;
    QTest::newRow("resolution compared as a whole") << "H.264" << "1080" << 1 << 0;
}

void TestDeviceConfigTables::bitrateFor()
{
    QFETCH(QString, encoding);
    QFETCH(QString, resolution);
    QFETCH(int, tableKind);
    QFETCH(int, expected);

    DataFolder folder;
    // The 1080P rates differ from file to file: 4096 for IPC H.264, 2048 for IPC H.265, 3000 for
    // DVR H.264. The number returned therefore identifies the table that was used.
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "720P,2048\n1080P,4096\n1080P,9999\n");
    folder.write(QStringLiteral("IPCBitrate/H.265.csv"), "1080P,2048\n");
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), "1080P,3000\n");

    // Not const, unlike the tables in the other tests, because setEncodingType changes the current
    // encoding.
    DeviceConfigTables tables;
    if (!encoding.isEmpty())
        tables.setEncodingType(encoding);
    QCOMPARE(tables.bitrateFor(resolution, tableKind), expected);
}

// Shows which rows resolutionNames lists before any encoding is chosen: those of the H.264 CSV
// files, with or without the XML files.
void TestDeviceConfigTables::defaultRows_data()
{
    // Empty content: no such file.
    QTest::addColumn<QByteArray>("ipcH264");
    QTest::addColumn<QByteArray>("dvrH264");
    QTest::addColumn<bool>("xmlFiles");
    QTest::addColumn<QStringList>("ipcNames");
    QTest::addColumn<QStringList>("dvrNames");

    QTest::newRow("H.264 tables replace the XML rows") << QByteArray("A,1\nB,2\n") << QByteArray("C,3\n") << true
                                                       << QStringList{"A", "B"} << QStringList{"C"};
    // The XML files are there and load, yet their rows must not survive as a fallback once the
    // H.264 tables turn out to be missing.
    QTest::newRow("without H.264 tables the XML rows are gone too")
        << QByteArray() << QByteArray() << true << QStringList{} << QStringList{};
    QTest::newRow("H.264 rows although the XML files are missing")
        << QByteArray("A,1\nB,2\n") << QByteArray("C,3\n") << false << QStringList{"A", "B"} << QStringList{"C"};
}

void TestDeviceConfigTables::defaultRows()
{
    QFETCH(QByteArray, ipcH264);
    QFETCH(QByteArray, dvrH264);
    QFETCH(bool, xmlFiles);
    QFETCH(QStringList, ipcNames);
    QFETCH(QStringList, dvrNames);

    DataFolder folder;
    if (xmlFiles)
        fixture::writeXmlFiles(folder);
    // Written in every case under a name of its own, so that taking the first encoding found
    // instead of H.264 would show up as "H265Only".
    folder.write(QStringLiteral("IPCBitrate/H.265.csv"), "H265Only,1\n");
    if (!ipcH264.isEmpty())
        folder.write(QStringLiteral("IPCBitrate/H.264.csv"), ipcH264);
    if (!dvrH264.isEmpty())
        folder.write(QStringLiteral("DVRBitrate/H.264.csv"), dvrH264);

    const DeviceConfigTables tables;
    // The entry already in the list must survive: resolutionNames appends and does not clear.
    QStringList names{QStringLiteral("kept")};
    tables.resolutionNames(names, 1);
    QCOMPARE(names, QStringList{"kept"} + ipcNames);

    // Needed because resolutionNames appends; otherwise the IPC names would still stand before the
    // DVR ones.
    names.clear();
    tables.resolutionNames(names, 2);
    QCOMPARE(names, dvrNames);

    names.clear();
    // 7 is neither of the usual kinds and is expected to give the DVR rows, just as 2 does.
    tables.resolutionNames(names, 7);
    QCOMPARE(names, dvrNames);
}

// The counts reveal the order of loading. Either bit-rate file failing leaves frame rates and
// connections empty, a failing frame file leaves the connections empty, and a failing connection
// file leaves the frame rates alone. So the bit-rate files come first, then Frame.xml, then
// NetworkConnection.xml, and the first failure ends the loading.
void TestDeviceConfigTables::xmlLoadingOrder_data()
{
    QTest::addColumn<QString>("file");
    // Replaces the file's content; empty removes the file.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("palChoices");
    QTest::addColumn<int>("ntscChoices");
    QTest::addColumn<int>("connectionTypes");

    QTest::newRow("all files load") << "" << QByteArray() << 3 << 3 << 1;
    QTest::newRow("IPC bit-rate file missing") << "IPCBitrateConfig.xml" << QByteArray() << 0 << 0 << 0;
    QTest::newRow("DVR bit-rate file missing") << "DVRBitrateConfig.xml" << QByteArray() << 0 << 0 << 0;
    // The tags are never closed; a file that cannot be parsed stops the loading just like a
    // missing one.
    QTest::newRow("DVR bit-rate file not well-formed")
        << "DVRBitrateConfig.xml" << QByteArray("<ConfigList><ConfigItem>") << 0 << 0 << 0;
    QTest::newRow("frame file missing") << "Frame.xml" << QByteArray() << 0 << 0 << 0;
    QTest::newRow("connection file missing") << "NetworkConnection.xml" << QByteArray() << 3 << 3 << 0;
    // A missing PAL section is no failure: PAL has 0 choices, NTSC has the two written here, and
    // the connection file after it is still read, giving 1.
    QTest::newRow("frame file without PAL still loads")
        << "Frame.xml" << QByteArray("<FrameRate><NTSC>" + fixture::numberChoices({30, 15}) + "</NTSC></FrameRate>")
        << 0 << 2 << 1;
}

void TestDeviceConfigTables::xmlLoadingOrder()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, palChoices);
    QFETCH(int, ntscChoices);
    QFETCH(int, connectionTypes);

    DataFolder folder;
    // The complete set is written first and one file is then removed or replaced, so a row differs
    // from the good case in that file alone.
    fixture::writeXmlFiles(folder);
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "1080P,4096\n");
    if (!file.isEmpty()) {
        // Empty content stands for removal, so this table cannot express a file that exists but is
        // empty. QVERIFY also catches a misspelt file name, for which there would be nothing to
        // remove.
        if (content.isEmpty())
            QVERIFY(QFile::remove(folder.path(file)));
        else
            folder.write(file, content);
    }

    const DeviceConfigTables tables;
    // Items and texts describe the same choices, so their counts must agree.
    QCOMPARE(tables.frameRateItems(PAL).size(), palChoices);
    QCOMPARE(tables.frameRateTexts(PAL).size(), palChoices);
    QCOMPARE(tables.frameRateItems(NTSC).size(), ntscChoices);
    QStringList types;
    tables.connectionTypes(types);
    QCOMPARE(types.size(), connectionTypes);
    // The folder scan runs whatever became of the XML files.
    QCOMPARE(tables.encodingTypes(), QStringList{"H.264"});
    QCOMPARE(tables.bitrateFor(QStringLiteral("1080P"), 1), 4096);
}

// The standard travels as an int and is cast back to VideoStandard in the test. A text that is not
// found and a value that is not a number both give 0.
void TestDeviceConfigTables::frameRateValue_data()
{
    QTest::addColumn<QString>("show");
    QTest::addColumn<int>("standard");
    QTest::addColumn<double>("expected");

    QTest::newRow("PAL choice") << "25" << int(PAL) << 25.0;
    QTest::newRow("first of two equal texts") << "15" << int(PAL) << 15.0;
    // The number comes from the stored value, 0.5; the text "1/2" serves as the key.
    QTest::newRow("fractional value") << "1/2" << int(PAL) << 0.5;
    QTest::newRow("NTSC choice") << "30" << int(NTSC) << 30.0;
    // The test writes 30 under NTSC and not under PAL, so finding it here would mean that the two
    // lists were mixed.
    QTest::newRow("text of the other standard") << "30" << int(PAL) << 0.0;
    QTest::newRow("text compared as a whole") << "2" << int(PAL) << 0.0;
    QTest::newRow("value that is not a number") << "max" << int(PAL) << 0.0;
}

void TestDeviceConfigTables::frameRateValue()
{
    QFETCH(QString, show);
    QFETCH(int, standard);
    QFETCH(double, expected);

    DataFolder folder;
    fixture::writeXmlFiles(folder);
    const QByteArray pal = fixture::choice("25", "25") + fixture::choice("15", "15") + fixture::choice("15", "16")
        + fixture::choice("1/2", "0.5") + fixture::choice("max", "fast");
    // The NTSC choices are the first argument and the PAL choices the second.
    folder.write(QStringLiteral("Frame.xml"), fixture::frameXml(fixture::numberChoices({30}), pal));

    const DeviceConfigTables tables;
    // QCOMPARE compares doubles approximately, but an expected 0.0 is matched by nothing except
    // zero.
    QCOMPARE(tables.frameRateValue(show, VideoStandard(standard)), expected);
    // The list keeps the repeated "15" and the "max" whose value is unreadable, in file order; the
    // lookup skips or drops nothing from it.
    QCOMPARE(tables.frameRateTexts(PAL), (QStringList{"25", "15", "15", "1/2", "max"}));
}

void TestDeviceConfigTables::connectionTypes_data()
{
    QTest::addColumn<QByteArray>("types");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("shows");
    QTest::addColumn<QVector<double>>("values");

    using namespace fixture;
    // The file has Wi-Fi, ADSL, Ethernet and the names come back sorted. The choices inside a type
    // keep their file order.
    QTest::newRow("names ascending, not in file order")
        << (connectionType("Wi-Fi", choice("54 Mbps", "54")) + connectionType("ADSL", choice("1 Mbps", "1") + choice("2 Mbps", "2"))
               + connectionType("Ethernet", choice("100 Mbps", "100")))
        << QStringList{"ADSL", "Ethernet", "Wi-Fi"} << "ADSL" << QStringList{"1 Mbps", "2 Mbps"}
        << QVector<double>{1, 2};
    // The first child is skipped whatever its tag, so "lost" disappears. The ConnectionType
    // element in second place still supplies the name "Odd", but is also read as a choice, and
    // having no text or value it yields "" and 0 ahead of "5 Mbps".
    QTest::newRow("first child passed over by position")
        << QByteArray("<Connection><Item><Show>lost</Show><Value>9</Value></Item><ConnectionType>Odd</ConnectionType>"
                      + choice("5 Mbps", "5") + "</Connection>")
        << QStringList{"Odd"} << "Odd" << QStringList{"", "5 Mbps"} << QVector<double>{0, 5};
    // The second LAN replaces the first as a whole: the choices are not merged, and "10 Mbps" is
    // gone. This is the reverse of the lookups by text, where the first match wins.
    QTest::newRow("later type of the same name replaces the earlier")
        << (connectionType("LAN", choice("10 Mbps", "10")) + connectionType("LAN", choice("1 Gbps", "1000")))
        << QStringList{"LAN"} << "LAN" << QStringList{"1 Gbps"} << QVector<double>{1000};
    QTest::newRow("unknown type has no choices") << connectionType("LAN", choice("10 Mbps", "10"))
                                                 << QStringList{"LAN"} << "WAN" << QStringList{} << QVector<double>{};
}

void TestDeviceConfigTables::connectionTypes()
{
    QFETCH(QByteArray, types);
    QFETCH(QStringList, names);
    QFETCH(QString, type);
    QFETCH(QStringList, shows);
    QFETCH(QVector<double>, values);

    DataFolder folder;
    fixture::writeXmlFiles(folder);
    folder.write(QStringLiteral("NetworkConnection.xml"), fixture::networkXml(types));

    const DeviceConfigTables tables;
    QStringList listed{QStringLiteral("kept")};
    tables.connectionTypes(listed);
    QCOMPARE(listed, QStringList{"kept"} + names);

    QStringList choiceShows;
    QVector<double> choiceValues;
    const QVector<ShowValueItem> choices = tables.bandwidthChoices(type);
    // Split into two parallel lists in the order returned, so that texts and values are compared
    // position by position.
    for (const ShowValueItem& choice : choices) {
        choiceShows.append(choice.show);
        choiceValues.append(choice.value);
    }
    QCOMPARE(choiceShows, shows);
    QCOMPARE(choiceValues, values);
}

void TestDeviceConfigTables::bandwidthValue_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("show");
    QTest::addColumn<double>("expected");

    QTest::newRow("choice of the type") << "Leased Line" << "E1 2.048 Mbps" << 2.048;
    // T1 is listed with 1.544 and again with 9 after E1; the search stops at the first.
    QTest::newRow("first of two equal texts") << "Leased Line" << "T1" << 1.544;
    // The text exists, but under Leased Line; the search stays within the type asked for.
    QTest::newRow("choice of another type") << "Ethernet" << "E1 2.048 Mbps" << 0.0;
    QTest::newRow("unknown type") << "Satellite" << "T1" << 0.0;
    QTest::newRow("text compared exactly") << "Leased Line" << "t1" << 0.0;
}

void TestDeviceConfigTables::bandwidthValue()
{
    QFETCH(QString, type);
    QFETCH(QString, show);
    QFETCH(double, expected);

    using namespace fixture;
    DataFolder folder;
    // The other XML files are needed too, because the connection file is not reached unless the
    // bit-rate and frame files load first. The next call then overwrites the connection file.
    fixture::writeXmlFiles(folder);
    folder.write(QStringLiteral("NetworkConnection.xml"),
                 networkXml(connectionType("Leased Line", choice("T1", "1.544") + choice("E1 2.048 Mbps", "2.048") + choice("T1", "9"))
                            + connectionType("Ethernet", choice("100 Mbps", "100"))));

    const DeviceConfigTables tables;
    QCOMPARE(tables.bandwidthValue(type, show), expected);
}

// Naming scenes needs just the first field of a line, so this query is more lenient than the other
// scene queries, which stop at a line with fewer than five fields.
void TestDeviceConfigTables::readSceneNames_data()
{
    // A null content means there is no scene table.
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("each scene once, in order of first appearance")
        << fixture::sceneCsv("Office,H.264,1080P,2048,a.png\nStreet,H.264,1080P,4096,b.png\nOffice,H.265,720P,1024,a.png\n")
        << true << QStringList{"Office", "Street"};
    QTest::newRow("short lines still name their scene")
        << fixture::sceneCsv("Shop\nOffice,H.264,1080P,2048,a.png\nLobby,H.264\n") << true
        << QStringList{"Shop", "Office", "Lobby"};
    // Built without sceneCsv, so the Office row stands where the header belongs and is passed
    // over, although it looks like data.
    QTest::newRow("header line is never a scene") << QByteArray("Office,H.264,1080P,2048,a.png\nStreet,H.264,1080P,1,b.png\n")
                                                  << true << QStringList{"Street"};
    QTest::newRow("no scene table") << QByteArray() << false << QStringList{};
}

void TestDeviceConfigTables::readSceneNames()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, result);
    QFETCH(QStringList, names);

    DataFolder folder;
    // isNull rather than isEmpty: a default QByteArray means that no file is written, while a
    // non-null empty one would still write an empty file.
    if (!csv.isNull())
        folder.write(QStringLiteral("Scene.csv"), csv);

    const DeviceConfigTables tables;
    QStringList listed{QStringLiteral("kept")};
    // The query must run before the list is compared. Without a scene table it returns false and
    // leaves "kept" as the sole entry.
    QCOMPARE(tables.readSceneNames(listed), result);
    QCOMPARE(listed, QStringList{"kept"} + names);
}

// The result tells whether the table was read to its end, not whether something matched. A line
// with fewer than five fields stops the query with false, and what was found before it stays in
// the list.
void TestDeviceConfigTables::sceneResolutions_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("resolutions");

    QTest::newRow("two rows of one scene in file order") << kOfficeRows << "Office" << true
                                                         << QStringList{"1080P", "720P"};
    QTest::newRow("repeated resolution listed once")
        << fixture::sceneCsv("Office,H.264,1080P,2048,a.png\nOffice,H.265,1080P,1024,a.png\n") << "Office" << true
        << QStringList{"1080P"};
    QTest::newRow("rows of other scenes ignored")
        << fixture::sceneCsv("Street,H.264,4K,8192,s.png\nOffice,H.264,1080P,2048,a.png\n") << "Office" << true
        << QStringList{"1080P"};
    // No row matches, but the whole table was readable, so the result is true with nothing added.
    QTest::newRow("scene names compared exactly") << kOfficeRows << "office" << true << QStringList{};
    QTest::newRow("further fields allowed")
        << fixture::sceneCsv("Office,H.264,1080P,2048,a.png,note\n") << "Office" << true << QStringList{"1080P"};
    // The empty resolution still counts towards the five fields, so the line is complete, and the
    // empty text is listed as a resolution.
    QTest::newRow("empty fields count")
        << fixture::sceneCsv("Office,H.264,,2048,a.png\n") << "Office" << true << QStringList{""};
    QTest::newRow("empty lines skipped")
        << fixture::sceneCsv("\nOffice,H.264,1080P,2048,a.png\n\n\nOffice,H.264,720P,1024,a.png\n\n") << "Office"
        << true << QStringList{"1080P", "720P"};
    // The second line has three fields. 1080P from the line before is kept; 4K after it is never
    // reached.
    QTest::newRow("short line ends the query")
        << fixture::sceneCsv("Office,H.264,1080P,2048,a.png\nOffice,H.265,720P\nOffice,H.264,4K,8192,a.png\n")
        << "Office" << false << QStringList{"1080P"};
    // The length is checked before the scene name, so a broken Street line hides the good Office
    // line behind it.
    QTest::newRow("short line of another scene ends it too")
        << fixture::sceneCsv("Street,H.264\nOffice,H.264,1080P,2048,a.png\n") << "Office" << false << QStringList{};
    QTest::newRow("no scene table") << QByteArray() << "Office" << false << QStringList{};
}

void TestDeviceConfigTables::sceneResolutions()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, scene);
    QFETCH(bool, result);
    QFETCH(QStringList, resolutions);

    DataFolder folder;
    if (!csv.isNull())
        folder.write(QStringLiteral("Scene.csv"), csv);

    const DeviceConfigTables tables;
    QStringList listed{QStringLiteral("kept")};
    QCOMPARE(tables.sceneResolutions(scene, listed), result);
    QCOMPARE(listed, QStringList{"kept"} + resolutions);
}

void TestDeviceConfigTables::sceneEncodingTypes_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("encodings");

    // For Office at 1080P the first row gives H.264, the second has another resolution, the third
    // another scene, the fourth gives H.265, and the fifth repeats H.264 and is not listed again.
    const QByteArray rows = fixture::sceneCsv("Office,H.264,1080P,2048,a.png\n"
                                              "Office,H.265,720P,1024,a.png\n"
                                              "Street,Smart H.265,1080P,900,s.png\n"
                                              "Office,H.265,1080P,1024,a.png\n"
                                              "Office,H.264,1080P,2000,a.png\n");
    QTest::newRow("encodings of the scene and resolution in file order") << rows << "1080P" << true
                                                                         << QStringList{"H.264", "H.265"};
    QTest::newRow("resolution compared exactly") << rows << "1080p" << true << QStringList{};
    // The third data line, after a harmless empty one, has scene, encoding and resolution but no
    // picture. Four fields are too few, so its H.265 is not taken and the result is false.
    QTest::newRow("short line ends the query")
        << fixture::sceneCsv("Office,H.264,1080P,2048,a.png\n\nOffice,H.265,1080P,1024\nOffice,MJPEG,1080P,1,a.png\n")
        << "1080P" << false << QStringList{"H.264"};
    QTest::newRow("no scene table") << QByteArray() << "1080P" << false << QStringList{};
}

void TestDeviceConfigTables::sceneEncodingTypes()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, resolution);
    QFETCH(bool, result);
    QFETCH(QStringList, encodings);

    DataFolder folder;
    if (!csv.isNull())
        folder.write(QStringLiteral("Scene.csv"), csv);

    const DeviceConfigTables tables;
    QStringList listed{QStringLiteral("kept")};
    QCOMPARE(tables.sceneEncodingTypes(QStringLiteral("Office"), resolution, listed), result);
    QCOMPARE(listed, QStringList{"kept"} + encodings);
}

// -1 means that no row was found and 0 that the row was found but its rate is not a number, so
// callers can tell the two apart.
void TestDeviceConfigTables::sceneBitrate_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<int>("expected");

    QTest::newRow("matching row") << kOfficeRows << "H.265" << "720P" << 1024;
    QTest::newRow("first matching row wins")
        << fixture::sceneCsv("Office,H.264,1080P,2048,a.png\nOffice,H.264,1080P,3000,a.png\n") << "H.264" << "1080P"
        << 2048;
    // H.264 is in the first row and 720P in the second, but no single row has both.
    QTest::newRow("all three fields must match") << kOfficeRows << "H.264" << "720P" << -1;
    QTest::newRow("rate that is not a number reads 0")
        << fixture::sceneCsv("Office,H.264,1080P,high,a.png\n") << "H.264" << "1080P" << 0;
    // The first line lacks its picture and ends the search before the matching row is reached.
    QTest::newRow("short line before the row")
        << fixture::sceneCsv("Office,H.264,1080P,2048\nOffice,H.265,720P,1024,b.png\n") << "H.265" << "720P" << -1;
    // The match is returned at once, so the short line behind it is never looked at.
    QTest::newRow("short line after the row")
        << fixture::sceneCsv("Office,H.265,720P,1024,b.png\nOffice\n") << "H.265" << "720P" << 1024;
    QTest::newRow("no scene table") << QByteArray() << "H.264" << "1080P" << -1;
}

void TestDeviceConfigTables::sceneBitrate()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, encoding);
    QFETCH(QString, resolution);
    QFETCH(int, expected);

    DataFolder folder;
    if (!csv.isNull())
        folder.write(QStringLiteral("Scene.csv"), csv);

    const DeviceConfigTables tables;
    QCOMPARE(tables.sceneBitrate(QStringLiteral("Office"), encoding, resolution), expected);
}

// An exact match gives its own picture. Otherwise the last picture seen for the scene is used,
// provided that the table was read through without meeting a short line.
void TestDeviceConfigTables::scenePicturePath_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("resolution");
    // File name in the picture folder; empty for no picture at all.
    QTest::addColumn<QString>("picture");

    QTest::newRow("picture of the matching row") << kOfficeRows << "H.264" << "1080P" << "office-a.png";
    // No row has 4K, so both Office rows are passed and the later one, office-b.png, remains.
    QTest::newRow("no matching row gives the scene's last picture") << kOfficeRows << "H.264" << "4K"
                                                                    << "office-b.png";
    // The Street row matches encoding and resolution, but belongs to another scene; a.png from the
    // Office row is returned instead.
    QTest::newRow("rows of other scenes are not remembered")
        << fixture::sceneCsv("Office,H.264,1080P,2048,a.png\nStreet,H.264,4K,8192,s.png\n") << "H.264" << "4K"
        << "a.png";
    QTest::newRow("scene without rows") << fixture::sceneCsv("Street,H.264,4K,8192,s.png\n") << "H.264" << "4K"
                                        << "";
    // a.png was remembered from the first row, but the short line discards it, so the path is
    // empty.
    QTest::newRow("short line forgets the remembered picture")
        << fixture::sceneCsv("Office,H.264,1080P,2048,a.png\nOffice,H.265\n") << "H.264" << "4K" << "";
    // The doubled backslashes are C++ escapes for single ones. The folder part is dropped and
    // office.png is looked for in the picture folder.
    QTest::newRow("Windows path") << fixture::sceneCsv("Office,H.264,1080P,2048,C:\\pics\\office.png\n") << "H.264"
                                  << "1080P" << "office.png";
    // The name starts after the last separator of either kind; splitting at slashes alone would
    // leave "office\day.png".
    QTest::newRow("mixed separators")
        << fixture::sceneCsv("Office,H.264,1080P,2048,D:\\scenes/office\\day.png\n") << "H.264" << "1080P"
        << "day.png";
    QTest::newRow("bare file name") << fixture::sceneCsv("Office,H.264,1080P,2048,office.png\n") << "H.264"
                                    << "1080P" << "office.png";
    // The picture is the last field, so a carriage return left on the line would become part of
    // the file name. The header is spelled out here so that it has the same line end.
    QTest::newRow("Windows line ends")
        << QByteArray("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\r\n"
                      "Office,H.264,1080P,2048,a.png\r\nOffice,H.265,720P,1024,b.png\r\n")
        << "H.264" << "1080P" << "a.png";
    QTest::newRow("no scene table") << QByteArray() << "H.264" << "1080P" << "";
}

void TestDeviceConfigTables::scenePicturePath()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, encoding);
    QFETCH(QString, resolution);
    QFETCH(QString, picture);

    DataFolder folder;
    if (!csv.isNull())
        folder.write(QStringLiteral("Scene.csv"), csv);

    const DeviceConfigTables tables;
    // The test writes no picture file, so the path is expected whether or not the image exists.
    const QString expected = picture.isEmpty() ? QString() : folder.path(QStringLiteral("ScenePicture")) + '/' + picture;
    QCOMPARE(tables.scenePicturePath(QStringLiteral("Office"), encoding, resolution), expected);
}

// The scene import replaces the table while tables built earlier live on; their
// queries must see the new rows.
void TestDeviceConfigTables::sceneTableIsReadAtEachQuery()
{
    DataFolder folder;
    folder.write(QStringLiteral("Scene.csv"), kOfficeRows);
    const DeviceConfigTables tables;
    QCOMPARE(tables.sceneBitrate(QStringLiteral("Office"), QStringLiteral("H.264"), QStringLiteral("1080P")), 2048);

    // The new table changes the rate from 2048 to 3072 and drops the 720P row, so rows kept in
    // memory would show in both checks that follow.
    folder.write(QStringLiteral("Scene.csv"), fixture::sceneCsv("Office,H.264,1080P,3072,new.png\n"));
    QCOMPARE(tables.sceneBitrate(QStringLiteral("Office"), QStringLiteral("H.264"), QStringLiteral("1080P")), 3072);
    QStringList resolutions;
    QVERIFY(tables.sceneResolutions(QStringLiteral("Office"), resolutions));
    QCOMPARE(resolutions, QStringList{"1080P"});

    // With the file gone, the same object must report failure and -1 instead of the last rows it
    // read.
    QVERIFY(QFile::remove(folder.path(QStringLiteral("Scene.csv"))));
    QStringList names;
    QVERIFY(!tables.readSceneNames(names));
    QCOMPARE(tables.sceneBitrate(QStringLiteral("Office"), QStringLiteral("H.264"), QStringLiteral("1080P")), -1);
}

// Generates a main with a QCoreApplication, so no display is needed. The class is defined in a
// source file, so the moc output for Q_OBJECT has to be included below it.
QTEST_GUILESS_MAIN(TestDeviceConfigTables)
#include "tst_deviceconfigtables.moc"
