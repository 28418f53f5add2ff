/*
 * Checks the bitrate calculator against small tables that the tests write to a data folder. The
 * first tests pin down the rate for one resolution and frame rate and the product over channels
 * and streams. search then runs both searches on the same settings: one keeps to the earliest
 * table row and lowers the frame rate, the other keeps the frame rate and moves down the rows. The
 * expected proposals follow a limit of bandwidth / stream count x 0.7. Where tables are needed,
 * they are written before the calculator is created.
 */
#include "TableFixtures.h"

#include "data/BitrateCalculator.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestBitrateCalculator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and runs it once per row, so the two must
    // be renamed together.
    void bitrate_data();
    void bitrate();
    void encodingSelectsTable_data();
    void encodingSelectsTable();
    void deviceBandwidth_data();
    void deviceBandwidth();
    void search_data();
    void search();
    void searchLeavesCalculatorOnSettingsEncoding();
};

void TestBitrateCalculator::bitrate_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<double>("expected");

    // The table holds 4096 kbps for IPC and 1024 kbps for DVR.
    QTest::newRow("IPC at 25 fps") << 0 << 25.0 << 4096.0;
    // From 10 fps up, an IPC's rate is proportional to the frame rate, with 25 as the base: 4096 x
    // 30 / 25 is 4915.2, and 4096 x 10 / 25 is 1638.4.
    QTest::newRow("IPC at 30 fps") << 0 << 30.0 << 4915.2;
    QTest::newRow("IPC at 15 fps") << 0 << 15.0 << 2457.6;
    QTest::newRow("IPC at 10 fps") << 0 << 10.0 << 1638.4;
    // Below 10 fps the rate falls by a tenth per frame, starting from the value at 10: 1638.4 x
    // 0.9^5 is 967.458816.
    QTest::newRow("IPC at 5 fps") << 0 << 5.0 << 967.458816;
    QTest::newRow("IPC at 9.5 fps") << 0 << 9.5 << 1638.4 * std::pow(0.9, 0.5);
    QTest::newRow("IPC at 1 fps") << 0 << 1.0 << 634.7497291776;
    // Below 1 fps the rate stays at that of 1 fps, 1638.4 x 0.9^9, so even 0 fps doesn't give
    // zero.
    QTest::newRow("IPC at 0.5 fps") << 0 << 0.5 << 634.7497291776;
    QTest::newRow("IPC at 0 fps") << 0 << 0.0 << 634.7497291776;
    QTest::newRow("device type 7 is an IPC") << 7 << 15.0 << 2457.6;
    QTest::newRow("DVR at 25 fps") << 1 << 25.0 << 1024.0;
    // A DVR follows a straight line instead, table rate x (0.2 + 0.032 x fps): 1.16 x 1024 is
    // 1187.84 at 30 fps, 0.584 x 1024 is 598.016 at 12 fps, and 0.2 x 1024 remains at 0 fps.
    QTest::newRow("DVR at 30 fps") << 1 << 30.0 << 1187.84;
    QTest::newRow("DVR at 12 fps") << 1 << 12.0 << 598.016;
    QTest::newRow("DVR at 5 fps") << 1 << 5.0 << 368.64;
    QTest::newRow("DVR at 0 fps") << 1 << 0.0 << 204.8;
}

void TestBitrateCalculator::bitrate()
{
    QFETCH(int, deviceType);
    QFETCH(double, frameRate);
    QFETCH(double, expected);

    DataFolder folder;
    // The wanted row comes second, so taking the first row would show as 8192-based rates, and the
    // differing 1080P rates reveal a mix-up of the two device types.
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "4K,8192\n1080P(1920x1080),4096\n");
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), "4K,8192\n1080P(1920x1080),1024\n");

    BitrateCalculator calculator;
    const double actual = calculator.bitrate(deviceType, QStringLiteral("1080P(1920x1080)"), frameRate);
    // The products aren't exact in binary floating point, hence the tolerance; 17 digits make a
    // tiny difference visible in the message.
    QVERIFY2(qAbs(actual - expected) < 1e-9, qPrintable(QStringLiteral("%1 instead of %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void TestBitrateCalculator::encodingSelectsTable_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<double>("expected");

    // The empty text makes the test skip setEncodingType, so this row checks the calculator's
    // default.
    QTest::newRow("H.264 unless told otherwise") << "" << 0 << "1080P" << 4096.0;
    QTest::newRow("chosen encoding") << "H.265" << 0 << "1080P" << 2048.0;
    QTest::newRow("chosen encoding for a DVR") << "H.265" << 1 << "1080P" << 1024.0;
    // A missing table and a missing row both give a rate of 0.
    QTest::newRow("encoding without a table") << "MJPEG" << 0 << "1080P" << 0.0;
    QTest::newRow("resolution not in the table") << "H.264" << 0 << "4K" << 0.0;
    QTest::newRow("resolution not in the DVR table") << "H.264" << 1 << "4K" << 0.0;
}

void TestBitrateCalculator::encodingSelectsTable()
{
    QFETCH(QString, encoding);
    QFETCH(int, deviceType);
    QFETCH(QString, resolution);
    QFETCH(double, expected);

    DataFolder folder;
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "1080P,4096\n");
    folder.write(QStringLiteral("IPCBitrate/H.265.csv"), "1080P,2048\n");
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), "1080P,4096\n");
    folder.write(QStringLiteral("DVRBitrate/H.265.csv"), "1080P,1024\n");

    BitrateCalculator calculator;
    if (!encoding.isEmpty())
        calculator.setEncodingType(encoding);
    // At 25 fps the factor is 1 for both device types, so the result is the plain table rate.
    QCOMPARE(calculator.bitrate(deviceType, resolution, 25.0), expected);
}

void TestBitrateCalculator::deviceBandwidth_data()
{
    QTest::addColumn<double>("bitRate");
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<int>("streamCount");
    QTest::addColumn<double>("expected");

    QTest::newRow("channels times rate times streams") << 512.5 << 4 << 2 << 4100.0;
    QTest::newRow("default rate of a new item") << 0.0001 << 512 << 512 << 26.2144;
    QTest::newRow("no channels") << 4096.0 << 0 << 2 << 0.0;
}

void TestBitrateCalculator::deviceBandwidth()
{
    QFETCH(double, bitRate);
    QFETCH(int, channelCount);
    QFETCH(int, streamCount);
    QFETCH(double, expected);

    // The folder stays empty, as the product depends on no table.
    DataFolder folder;
    const BitrateCalculator calculator;
    QVERIFY(qAbs(calculator.deviceBandwidth(bitRate, channelCount, streamCount) - expected) < 1e-9);
}

namespace {

// The defaults describe an IPC main stream with PAL and H.264, so a test row names only what
// differs.
CodeParameter settings(double bandWidth, int streamCount, int deviceType = 0, int streamType = 0,
                       int videoStandard = PAL, const QString& encoding = QStringLiteral("H.264"))
{
    CodeParameter parameter;
    parameter.bandWidth = bandWidth;
    parameter.streamCount = streamCount;
    parameter.deviceType = deviceType;
    parameter.videoStandard = videoStandard;
    parameter.streamType = streamType;
    parameter.encodingType = encoding;
    return parameter;
}

// The rates fall from row to row, so the first row that fits is also the one with the highest
// rate.
const QByteArray kAbcTable = "A,8192\nB,4096\nC,2048\n";

} // namespace

void TestBitrateCalculator::search_data()
{
    QTest::addColumn<QByteArray>("ipcTable");
    QTest::addColumn<QByteArray>("dvrTable");
    QTest::addColumn<CodeParameter>("parameter");
    // "0" in both outputs means no proposal: the outputs keep what they held.
    QTest::addColumn<QString>("resolutionByResolution");
    QTest::addColumn<QString>("frameRateByResolution");
    QTest::addColumn<QString>("resolutionByFrameRate");
    QTest::addColumn<QString>("frameRateByFrameRate");

    // Frame choices: PAL 25, 15, 10 and NTSC 30, 15, 10.
    QTest::newRow("10 Mbps shared by 2 streams") << kAbcTable << QByteArray() << settings(10240, 2) << "A" << "10"
                                                 << "C" << "25";
    // The limit is 4096 x 0.7 = 2867.2. By resolution, A needs 3276.8 even at 10 fps, then B fits
    // at 15 fps with 2457.6. By frame rate, A and B are too large at 25 fps and C fits with 2048.
    QTest::newRow("4 Mbps for 1 stream") << kAbcTable << QByteArray() << settings(4096, 1) << "B" << "15" << "C"
                                         << "25";
    QTest::newRow("no streams") << kAbcTable << QByteArray() << settings(10240, 0) << "0" << "0" << "0" << "0";
    QTest::newRow("negative stream count") << kAbcTable << QByteArray() << settings(10240, -1) << "0" << "0" << "0"
                                           << "0";
    // The limit is 70 kbps, while the smallest need, C at 10 fps, is 819.2.
    QTest::newRow("nothing fits") << kAbcTable << QByteArray() << settings(100, 1) << "0" << "0" << "0" << "0";
    // 5120 x 0.7 is exactly 3584.
    QTest::newRow("exact fit counts") << QByteArray("A,3584\n") << QByteArray() << settings(10240, 2) << "A" << "25"
                                      << "A" << "25";
    // The limit is 3584. At 30 fps B needs 4915.2 and C 2457.6, so C is the first to fit; A still
    // fits only at 10 fps, with 3276.8.
    QTest::newRow("NTSC choices for standard 1")
        << kAbcTable << QByteArray() << settings(10240, 2, 0, 0, NTSC) << "A" << "10" << "C" << "30";
    // search() writes tables for H.264 only, so these settings find none.
    QTest::newRow("no table for the encoding")
        << kAbcTable << QByteArray() << settings(10240, 2, 0, 0, PAL, QStringLiteral("H.265")) << "0" << "0" << "0"
        << "0";
    // Rows 0 to 7 would fit; rows 8 and 9 are the only ones searched by frame rate.
    QTest::newRow("IPC sub stream in a ten-row table")
        << fixture::numberedRows({64, 64, 64, 64, 64, 64, 64, 64, 4096, 1024}) << QByteArray()
        << settings(2048, 1, 0, 1) << "0" << "0" << "R9" << "25";
    // The limit is 2048 x 0.7 = 1433.6. R18 needs 3000 at 25 fps, 1800 at 15 and 1200 at 10, so
    // only 10 fits. The search by frame rate starts at row 8 and takes R8 at once.
    QTest::newRow("IPC sub stream by resolution starts at row 18")
        << fixture::numberedRows({64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 3000, 1024})
        << QByteArray() << settings(2048, 1, 0, 1) << "R18" << "10" << "R8" << "25";
    QTest::newRow("DVR main stream starts at row 0")
        << QByteArray() << fixture::numberedRows({64, 64, 64, 64, 64, 64, 4096, 1024}) << settings(2048, 1, 1, 0)
        << "R0" << "25" << "R0" << "25";
    // With the same limit of 1433.6, R6 needs 2048 at 25 fps but 0.68 x 2048 = 1392.64 at 15. By
    // frame rate, R6 fails at 25 fps and R7 fits with 1024.
    QTest::newRow("DVR sub stream starts at row 6")
        << QByteArray() << fixture::numberedRows({64, 64, 64, 64, 64, 64, 2048, 1024}) << settings(2048, 1, 1, 1)
        << "R6" << "15" << "R7" << "25";
    // The six rows are numbered 0 to 5, so a search from row 6 has nothing to visit, although each
    // row would fit.
    QTest::newRow("DVR table too short for a sub stream")
        << QByteArray() << fixture::numberedRows({64, 64, 64, 64, 64, 64}) << settings(2048, 1, 1, 1) << "0" << "0"
        << "0" << "0";
    // Reading the IPC table by mistake would give B at 15 fps and C at 25 fps, so D proves the
    // choice of table.
    QTest::newRow("DVR settings search the DVR table")
        << kAbcTable << QByteArray("D,2048\n") << settings(4096, 1, 1, 0) << "D" << "25" << "D" << "25";
}

void TestBitrateCalculator::search()
{
    QFETCH(QByteArray, ipcTable);
    QFETCH(QByteArray, dvrTable);
    QFETCH(CodeParameter, parameter);
    QFETCH(QString, resolutionByResolution);
    QFETCH(QString, frameRateByResolution);
    QFETCH(QString, resolutionByFrameRate);
    QFETCH(QString, frameRateByFrameRate);

    DataFolder folder;
    fixture::writeXmlFiles(folder);
    // An empty table writes no file, so such a row tests a missing table, not an empty one.
    if (!ipcTable.isEmpty())
        folder.write(QStringLiteral("IPCBitrate/H.264.csv"), ipcTable);
    if (!dvrTable.isEmpty())
        folder.write(QStringLiteral("DVRBitrate/H.264.csv"), dvrTable);

    BitrateCalculator calculator;
    QString resolution = QStringLiteral("0");
    QString frameRate = QStringLiteral("0");
    // The return value must agree with the outputs: true exactly when the row expects a proposal.
    QCOMPARE(calculator.resolutionPriority(resolution, frameRate, parameter), resolutionByResolution != "0");
    QCOMPARE(resolution, resolutionByResolution);
    QCOMPARE(frameRate, frameRateByResolution);

    // Without this reset, values left by the first search could pass for results of the second.
    resolution = frameRate = QStringLiteral("0");
    QCOMPARE(calculator.frameRatePriority(resolution, frameRate, parameter), resolutionByFrameRate != "0");
    QCOMPARE(resolution, resolutionByFrameRate);
    QCOMPARE(frameRate, frameRateByFrameRate);
}

// The result pages show the rate of each proposal, taken from the same
// calculator right after the search.
void TestBitrateCalculator::searchLeavesCalculatorOnSettingsEncoding()
{
    DataFolder folder;
    fixture::writeXmlFiles(folder);
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), kAbcTable);
    // Each rate is half of its H.264 counterpart, so the results show which table was read.
    folder.write(QStringLiteral("IPCBitrate/H.265.csv"), "A,4096\nB,2048\nC,1024\n");

    BitrateCalculator calculator;
    QString resolution;
    QString frameRate;
    // The limit is 2867.2: A needs 4096 at 25 fps and 2457.6 at 15, so it fits at 15.
    QVERIFY(calculator.resolutionPriority(resolution, frameRate, settings(4096, 1, 0, 0, PAL, QStringLiteral("H.265"))));
    QCOMPARE(resolution, QStringLiteral("A"));
    QCOMPARE(frameRate, QStringLiteral("15"));
    // No encoding is set here, so the search must have left H.265 selected: 4096 x 0.6 is 2457.6,
    // while the H.264 table would give 4915.2.
    QCOMPARE(calculator.bitrate(0, resolution, 15), 2457.6);
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestBitrateCalculator)
#include "tst_bitratecalculator.moc"
