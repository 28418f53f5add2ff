/*
 * Checks the calculator's two bandwidth searches against describedSearch(), a plain search that
 * asks for a rate at every pair it tries. Each data row writes its own frame and bitrate files and
 * picks device, stream and video standard. The test then raises the bandwidth step by step and
 * compares both searches with the plain one at each step. Tables with repeated resolutions and odd
 * frame values are included, as a lookup shared between pairs could go wrong there.
 */
#include "core/TableFixtures.h"

#include "data/BitrateCalculator.h"

#include <QtTest>

namespace {

struct Proposal
{
    // The defaults are the expected outcome when nothing fits: not found, and "0" for both texts.
    bool found = false;
    QString resolution = QStringLiteral("0");
    QString frameRate = QStringLiteral("0");
};

// Both searches as they are described: every pair tried in the priority's
// order, its rate asked of bitrate() for the pair's resolution and frame value.
// The calculator looks each rate up once per search instead; the proposals must
// not change.
Proposal describedSearch(bool byResolution, const CodeParameter& parameter, const DeviceConfigTables& tables)
{
    Proposal proposal;
    // Without a stream there is nothing to share the bandwidth among, and the division below needs
    // a count of at least 1.
    if (parameter.streamCount < 1)
        return proposal;
    // 70% of a stream's share may be used: 10000 kbps over one stream leaves 7000.
    const double usable = parameter.bandWidth / parameter.streamCount * 0.7;
    const QVector<ShowValueItem> choices = tables.frameRateItems(parameter.videoStandard == NTSC ? NTSC : PAL);
    const BitrateTable rows = tables.bitrateTable(parameter.encodingType, parameter.deviceType);
    int first = 0;
    // A sub stream skips the upper rows. Of the twenty rows used here, the start at 18 leaves only
    // CIF,96 and 4K,64; starts at 8 and 6 begin at 720P,4096 and 1080P,6144.
    if (parameter.streamType != 0)
        first = parameter.deviceType == 1 ? 6 : (byResolution ? 18 : 8);

    BitrateCalculator rates;
    rates.setEncodingType(parameter.encodingType);
    // Tests one pair and records it when it fits; a rate equal to the usable bandwidth still does.
    // The rate is asked by resolution name, not by row, so both D1 rows lead to the same question.
    // The value goes into the rate, while the proposal takes the choice's shown text.
    const auto fits = [&](int row, int choice) {
        // Written as the description puts it, so that a rate that is no number never fits.
        const double rate = rates.bitrate(parameter.deviceType, rows.at(row).resolution, choices.at(choice).value);
        if (!(usable - rate >= 0))
            return false;
        proposal = {true, rows.at(row).resolution, choices.at(choice).show};
        return true;
    };
    const int rowCount = rows.size();
    const int choiceCount = choices.size();
    // The outer loop runs over what has priority: by resolution, one row is tried with every frame
    // rate before the next row; by frame rate, one choice is tried with every row. The first fit
    // ends the search.
    for (int outer = 0; outer < (byResolution ? rowCount : choiceCount); ++outer) {
        for (int inner = 0; inner < (byResolution ? choiceCount : rowCount); ++inner) {
            const int row = byResolution ? outer : inner;
            const int choice = byResolution ? inner : outer;
            if (row >= first && fits(row, choice))
                return proposal;
        }
    }
    return proposal;
}

// Always a single stream, so the usable bandwidth is simply 0.7 x kbps.
CodeParameter link(double kbps, int deviceType, int streamType, int videoStandard)
{
    CodeParameter parameter;
    parameter.bandWidth = kbps;
    parameter.streamCount = 1;
    parameter.deviceType = deviceType;
    parameter.streamType = streamType;
    parameter.videoStandard = videoStandard;
    parameter.encodingType = QStringLiteral("H.264");
    return parameter;
}

// Twenty rows falling in rate, with resolutions that come back lower down
// at other rates, a rate that is no number and two rows of the same low rate.
const QByteArray kRowsWithRepeats =
    "4K,16384\n5MP,12288\n4K,1024\n4MP,10240\n3MP,8192\n5MP,64\n1080P,6144\n960P,5120\n720P,4096\nD1,abc\n"
    "960H,3072\nD1,2048\nVGA,1536\nCIF,1024\n1080P,512\nQVGA,512\nQCIF,256\n720P,128\nCIF,96\n4K,64\n";

} // namespace

class TestNetSearchRates : public QObject
{
    Q_OBJECT

private slots:
    void proposalsAsDescribed_data();
    void proposalsAsDescribed();
};

void TestNetSearchRates::proposalsAsDescribed_data()
{
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("streamType");
    QTest::addColumn<int>("videoStandard");

    const QByteArray choices = fixture::numberChoices({30, 25, 20, 15, 12, 10, 8, 5, 3, 1});
    // The order falls and rises again, and "nan" comes first, so a search that trusted sorted or
    // numeric values would choose differently.
    const QByteArray oddChoices = fixture::choice("none", "nan") + fixture::choice("half", "0.5")
        + fixture::choice("fast", "60") + fixture::choice("9.5", "9.5");
    QTest::newRow("IPC main stream, PAL") << fixture::frameXml(choices, choices) << 0 << 0 << int(PAL);
    QTest::newRow("IPC sub stream, NTSC") << fixture::frameXml(choices, choices) << 0 << 1 << int(NTSC);
    QTest::newRow("DVR main stream") << fixture::frameXml(choices, choices) << 1 << 0 << int(PAL);
    QTest::newRow("DVR sub stream") << fixture::frameXml(choices, choices) << 1 << 1 << int(PAL);
    QTest::newRow("frame values that are no number or fractions") << fixture::frameXml(oddChoices, oddChoices) << 0 << 0 << int(PAL);
    // Tables are written for IPC and DVR only, so type 2 has no rows to try and the plain search
    // ends with its defaults.
    QTest::newRow("device type without a table") << fixture::frameXml(choices, choices) << 2 << 0 << int(PAL);
}

void TestNetSearchRates::proposalsAsDescribed()
{
    QFETCH(QByteArray, frames);
    QFETCH(int, deviceType);
    QFETCH(int, streamType);
    QFETCH(int, videoStandard);

    DataFolder folder;
    fixture::writeXmlFiles(folder);
    // The files are in place before the tables and the calculator are created, so neither can meet
    // other data.
    folder.write(QStringLiteral("Frame.xml"), frames);
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), kRowsWithRepeats);
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), kRowsWithRepeats);
    const DeviceConfigTables tables;
    // One calculator serves all steps, so a rate looked up for one search must not spoil a later
    // one.
    BitrateCalculator calculator;

    // 25 steps from 16 to about 30600 kbps: the usable part runs from 11.2, under the lowest entry
    // of 64, to about 21400, over the highest of 16384.
    for (double kbps = 16; kbps < 40000; kbps *= 1.37) {
        const CodeParameter parameter = link(kbps, deviceType, streamType, videoStandard);
        for (bool byResolution : {true, false}) {
            // Starts with "0" in both texts, so the comparison holds whether a search without a
            // result writes "0" or leaves them alone.
            Proposal found;
            found.found = byResolution ? calculator.resolutionPriority(found.resolution, found.frameRate, parameter)
                                       : calculator.frameRatePriority(found.resolution, found.frameRate, parameter);
            const Proposal expected = describedSearch(byResolution, parameter, tables);
            // Names the step in the failure message, as the data row alone does not tell the
            // bandwidth or the search.
            const QByteArray where = QByteArray::number(kbps) + (byResolution ? " kbps by resolution" : " kbps by frame rate");
            QVERIFY2(found.found == expected.found, where);
            QVERIFY2(found.resolution == expected.resolution, where + ": " + found.resolution.toUtf8() + " instead of " + expected.resolution.toUtf8());
            QVERIFY2(found.frameRate == expected.frameRate, where + ": " + found.frameRate.toUtf8());
        }
    }
}

// No widgets are involved, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestNetSearchRates)
#include "tst_netsearchrates.moc"
