/*
 * Runs DeviceConfigTables and BitrateCalculator over the staged data files and fails on figures
 * the searches or the editor could not work with. initTestCase sets the target path to the staging
 * folder before the first test; each test then builds its own tables, so that path is the only
 * state they share. Bitrate tables and start rows are checked for each encoding and device type,
 * frame rates for each video standard. The scene rows come from Scene.csv itself, so a line added
 * there is tested without a change here.
 */
#include "data/BitrateCalculator.h"
#include "data/DeviceConfigTables.h"

#include "Pantile/core/TargetPath.h"

#include <QtTest>

#include <QRegularExpression>

// The data files as the build stages them beside the program. Planners take
// these figures at their word, so every row is checked against the formats and
// against what the searches and the editor rely on.
class TestShippedData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots and skips them if it fails, so missing data
    // files give one clear failure rather than one per row.
    void initTestCase();
    void cleanupTestCase();
    void encodings();
    // Qt Test calls a slot ending in _data before its namesake, which then runs once for each row
    // added.
    void tables_data();
    void tables();
    void searchStartRows_data();
    void searchStartRows();
    void frameChoices_data();
    void frameChoices();
    void connectionTypes();
    void sceneRows_data();
    void sceneRows();
    void scenes();
};

namespace {

// The encodings the data must offer, no more and no fewer. The row-driven tests loop over this
// list, so a new encoding in the data has to be added here to have its tables checked.
const QStringList kEncodings{"H.264", "H.265", "Smart H.264", "H.264+", "Smart H.265"};
// First row of the sub-stream resolutions.
constexpr int kIpcSubStreamRow = 18;
// Both constants depend on the row order of the CSV tables: a main-stream row added or removed
// moves them, and the literal 18 and 6 in searchStartRows_data with them.
constexpr int kDvrSubStreamRow = 6;

// Matches a name without spaces followed by width and height in brackets, and captures the two
// numbers.
const QRegularExpression kResolutionName(QStringLiteral("^\\S+\\((\\d+)x(\\d+)\\)$"));

// Gives width times height, so "1080P(1920x1080)" yields 2073600. A name of another form yields
// -1, which fails the caller's check for more than 0 pixels.
qint64 pixelsOf(const QString& resolution)
{
    const QRegularExpressionMatch match = kResolutionName.match(resolution);
    return match.hasMatch() ? match.captured(1).toLongLong() * match.captured(2).toLongLong() : -1;
}

// Keeps the table's row order, so comparing two results checks the order of the resolutions as
// well as their names.
QStringList resolutionsOf(const BitrateTable& table)
{
    QStringList names;
    for (const ResolutionBitrate& row : table)
        names.append(row.resolution);
    return names;
}

QString stagedFile(const QString& name)
{
    // BWC_STAGE_DIR has to be a string literal set by the build, as it is joined to the slash at
    // compile time.
    return QStringLiteral(BWC_STAGE_DIR "/") + name;
}

} // namespace

void TestShippedData::initTestCase()
{
    QVERIFY2(QFile::exists(stagedFile(QStringLiteral("Scene.csv"))), "the data files are not staged");
    // Has to come before the first DeviceConfigTables is built, since the tests give the tables no
    // folder of their own.
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void TestShippedData::cleanupTestCase()
{
    aptui::SetTargetPath(QString());
}

// Both lists are sorted before they are compared, so the order in which the encodings are offered
// is free, but a missing, extra or misspelt one fails.
void TestShippedData::encodings()
{
    const DeviceConfigTables tables;
    QStringList offered = tables.encodingTypes();
    QCOMPARE(offered.size(), kEncodings.size());
    offered.sort();
    QStringList expected = kEncodings;
    expected.sort();
    QCOMPARE(offered, expected);
}

void TestShippedData::tables_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("deviceType");
    // A lower bound only: tables may grow, as long as the first sub-stream row stays where it is.
    QTest::addColumn<int>("minimumRows");
    QTest::addColumn<int>("subStreamRow");

    for (const QString& encoding : kEncodings) {
        // Device type 0 selects the IPC tables and 1 the DVR tables.
        QTest::addRow("IPC %s", qPrintable(encoding)) << encoding << 0 << 24 << kIpcSubStreamRow;
        QTest::addRow("DVR %s", qPrintable(encoding)) << encoding << 1 << 10 << kDvrSubStreamRow;
    }
}

// Rows go from the highest resolution down, main-stream resolutions first and
// sub-stream resolutions from a fixed row on; every encoding offers the
// resolutions of the "H.264" table, which is where the editor takes its list.
void TestShippedData::tables()
{
    QFETCH(QString, encoding);
    QFETCH(int, deviceType);
    QFETCH(int, minimumRows);
    QFETCH(int, subStreamRow);

    const DeviceConfigTables tables;
    const BitrateTable table = tables.bitrateTable(encoding, deviceType);
    QVERIFY2(table.size() >= minimumRows, qPrintable(QString::number(table.size())));
    // Row r therefore means the same resolution in each encoding's table, which lets one set of
    // start rows serve them all.
    QCOMPARE(resolutionsOf(table), resolutionsOf(tables.bitrateTable(QStringLiteral("H.264"), deviceType)));
    // removeDuplicates returns how many entries it dropped, so 0 means that each resolution name
    // occurs once.
    QCOMPARE(resolutionsOf(table).removeDuplicates(), 0);

    for (int r = 0; r < table.size(); ++r) {
        const ResolutionBitrate& row = table.at(r);
        QVERIFY2(pixelsOf(row.resolution) > 0, qPrintable(row.resolution));
        QVERIFY2(row.bitRate > 0, qPrintable(row.resolution));
        // The first row has nothing above it, and the first sub-stream row starts a new descending
        // run that may begin higher than the main-stream run ended.
        if (r == 0 || r == subStreamRow)
            continue;
        const ResolutionBitrate& above = table.at(r - 1);
        // Equal neighbours pass, since two resolutions can have the same pixel count or bitrate;
        // only a rise within a run fails.
        QVERIFY2(pixelsOf(row.resolution) <= pixelsOf(above.resolution), qPrintable(row.resolution));
        QVERIFY2(row.bitRate <= above.bitRate, qPrintable(row.resolution));
    }

    const BitrateTable h264 = tables.bitrateTable(QStringLiteral("H.264"), deviceType);
    const BitrateTable h265 = tables.bitrateTable(QStringLiteral("H.265"), deviceType);
    for (int r = 0; r < h264.size(); ++r) {
        // H.265 has to need about half the H.264 rate in each row: 1024 against 2048 gives 0.5 and
        // passes, 1300 gives about 0.63 and fails. The cast makes this a floating-point division.
        const double ratio = double(h265.at(r).bitRate) / h264.at(r).bitRate;
        QVERIFY2(ratio > 0.4 && ratio < 0.6, qPrintable(h264.at(r).resolution));
    }
}

void TestShippedData::searchStartRows_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("streamType");
    QTest::addColumn<int>("byResolutionRow");
    // The two searches can start at different rows: for an IPC sub stream the resolution search
    // begins at row 18, but the frame rate search already at row 8, among the main-stream rows.
    // For a DVR sub stream both begin at row 6.
    QTest::addColumn<int>("byFrameRateRow");

    for (const QString& encoding : kEncodings) {
        QTest::addRow("IPC main stream %s", qPrintable(encoding)) << encoding << 0 << 0 << 0 << 0;
        QTest::addRow("IPC sub stream %s", qPrintable(encoding)) << encoding << 0 << 1 << 18 << 8;
        QTest::addRow("DVR main stream %s", qPrintable(encoding)) << encoding << 1 << 0 << 0 << 0;
        QTest::addRow("DVR sub stream %s", qPrintable(encoding)) << encoding << 1 << 1 << 6 << 6;
    }
}

// A link wide enough for anything gets the start row at the first frame choice
// in both searches; the narrowest link that still fits the table's last row at
// 1 fps gets that row.
void TestShippedData::searchStartRows()
{
    QFETCH(QString, encoding);
    QFETCH(int, deviceType);
    QFETCH(int, streamType);
    QFETCH(int, byResolutionRow);
    QFETCH(int, byFrameRateRow);

    const DeviceConfigTables tables;
    const BitrateTable table = tables.bitrateTable(encoding, deviceType);
    // Guards the at() calls below, which need both start rows to exist.
    QVERIFY(table.size() > qMax(byResolutionRow, byFrameRateRow));
    for (int standard : {int(PAL), int(NTSC)}) {
        // value(0) gives an empty text if there are no choices, so the comparisons below fail
        // instead of reading past the end of the list.
        const QString fastest = tables.frameRateTexts(VideoStandard(standard)).value(0);

        CodeParameter parameter;
        // So wide that the first row tried at the fastest rate fits, which makes the result show
        // where each search starts.
        parameter.bandWidth = 10000 * 1024.0;
        parameter.deviceType = deviceType;
        parameter.streamType = streamType;
        parameter.videoStandard = standard;
        parameter.encodingType = encoding;

        BitrateCalculator calculator;
        QString resolution;
        QString frameRate;
        QVERIFY(calculator.resolutionPriority(resolution, frameRate, parameter));
        QCOMPARE(resolution, table.at(byResolutionRow).resolution);
        QCOMPARE(frameRate, fastest);
        QVERIFY(calculator.frameRatePriority(resolution, frameRate, parameter));
        QCOMPARE(resolution, table.at(byFrameRateRow).resolution);
        QCOMPARE(frameRate, fastest);

        // bitrate() takes no encoding argument, so the calculator has to be told which table to
        // use before the call.
        calculator.setEncodingType(encoding);
        const QString lastRow = table.last().resolution;
        // A search may fill 70 % of the link. A last row needing 70 kbps at 1 fps gets a link of
        // 101 kbps, of which 70.7 are usable; the added 1 keeps rounding from pushing the row out.
        // A row tried earlier that fitted this link too would be found first and fail the test.
        parameter.bandWidth = calculator.bitrate(deviceType, lastRow, 1) / 0.7 + 1;
        QVERIFY(calculator.resolutionPriority(resolution, frameRate, parameter));
        QCOMPARE(resolution, lastRow);
        QCOMPARE(frameRate, QStringLiteral("1"));
    }
}

void TestShippedData::frameChoices_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("PAL") << int(PAL) << "50" << "25";
    QTest::newRow("NTSC") << int(NTSC) << "60" << "30";
}

// Both searches take the first choice that fits, so the choices must fall; the
// editor selects the second choice, and the PAL/NTSC switch maps the plain
// texts "25" and "30" onto each other.
void TestShippedData::frameChoices()
{
    QFETCH(int, standard);
    QFETCH(QString, first);
    QFETCH(QString, second);

    const DeviceConfigTables tables;
    const QVector<ShowValueItem> choices = tables.frameRateItems(VideoStandard(standard));
    // Has to come before at(1), as the check leaves the function when it fails.
    QVERIFY(choices.size() >= 2);
    QCOMPARE(choices.at(0).show, first);
    QCOMPARE(choices.at(1).show, second);
    // searchStartRows relies on this slowest choice when it expects the last row at 1 fps.
    QCOMPARE(choices.last().value, 1.0);
    for (int i = 0; i < choices.size(); ++i) {
        // The text has to be the bare number, "25" and not "25 fps" or "25.0".
        QCOMPARE(choices.at(i).show, QString::number(choices.at(i).value));
        if (i > 0)
            QVERIFY2(choices.at(i).value < choices.at(i - 1).value, qPrintable(choices.at(i).show));
    }
}

void TestShippedData::connectionTypes()
{
    const DeviceConfigTables tables;
    QStringList types;
    tables.connectionTypes(types);
    // Also guards the access to the third type below.
    QVERIFY(types.size() >= 5);
    // The settings page starts on the third type.
    QCOMPARE(types.at(2), QStringLiteral("Ethernet"));
    for (const QString& type : qAsConst(types)) {
        const QVector<ShowValueItem> choices = tables.bandwidthChoices(type);
        QVERIFY2(!choices.isEmpty(), qPrintable(type));
        for (int i = 0; i < choices.size(); ++i) {
            QVERIFY2(!choices.at(i).show.isEmpty(), qPrintable(type));
            QVERIFY2(choices.at(i).value > 0, qPrintable(type + ' ' + choices.at(i).show));
            // Bandwidths have to rise strictly, the reverse of the frame rates, so a repeated
            // value fails too.
            if (i > 0)
                QVERIFY2(choices.at(i).value > choices.at(i - 1).value, qPrintable(type + ' ' + choices.at(i).show));
        }
    }
}

// Makes one test row per line of the staged file. If the file cannot be opened or its header
// differs, the function returns before adding any.
void TestShippedData::sceneRows_data()
{
    QTest::addColumn<QString>("line");

    QFile file(stagedFile(QStringLiteral("Scene.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream stream(&file);
    QCOMPARE(stream.readLine(), QStringLiteral("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path"));
    for (int number = 2; !stream.atEnd(); ++number)
        QTest::addRow("line %d", number) << stream.readLine();
}

void TestShippedData::sceneRows()
{
    QFETCH(QString, line);

    const QStringList fields = line.split(QLatin1Char(','));
    // Fields are split at each comma, quoted or not, so a comma inside a name fails here, as does
    // a blank line with its single field.
    QCOMPARE(fields.size(), 5);
    const QString& scene = fields.at(0);
    const QString& encoding = fields.at(1);
    const QString& resolution = fields.at(2);

    const DeviceConfigTables tables;
    QVERIFY2(tables.encodingTypes().contains(encoding), qPrintable(encoding));
    QVERIFY2(resolutionsOf(tables.bitrateTable(encoding, 0)).contains(resolution), qPrintable(resolution));
    bool isNumber = false;
    const int rate = fields.at(3).toInt(&isNumber, 10);
    QVERIFY(isNumber && rate > 0);
    // The lookup goes by scene, encoding and resolution. If two lines share all three but differ
    // in rate, at least one of them fails.
    QCOMPARE(tables.sceneBitrate(scene, encoding, resolution), rate);
    const QString picture = tables.scenePicturePath(scene, encoding, resolution);
    QFile pictureFile(picture);
    QVERIFY2(pictureFile.open(QIODevice::ReadOnly), qPrintable(picture));
    // Compares the eight-byte PNG signature, so a picture of another format fails even if its name
    // ends in .png.
    QCOMPARE(pictureFile.read(8), QByteArray("\x89PNG\r\n\x1a\n"));
}

void TestShippedData::scenes()
{
    const DeviceConfigTables tables;
    QStringList names;
    QVERIFY(tables.readSceneNames(names));
    QVERIFY(names.size() >= 6);
    // Follows the path of a selection: scene, then its resolutions, then the encodings for the
    // first of them. Each step has to leave at least two choices.
    for (const QString& scene : qAsConst(names)) {
        QStringList resolutions;
        QVERIFY(tables.sceneResolutions(scene, resolutions));
        QVERIFY2(resolutions.size() >= 2, qPrintable(scene));
        QStringList encodings;
        QVERIFY(tables.sceneEncodingTypes(scene, resolutions.first(), encodings));
        QVERIFY2(encodings.size() >= 2, qPrintable(scene));
    }
}

QTEST_GUILESS_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
