#include "EndToEndFixture.h"

#include "Pantile/core/TargetPath.h"
#include "ui/EncodeingPage/EncodeingPage.h"

#include <QTest>

// The encoding tab of the real main window: the user describes a link and the
// streams sharing it, and both result pages propose resolution, frame rate and
// bit rate for it.
class TestEndToEndEncoding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultsExistAtStart();
    void proposalsFollowTheLink_data();
    void proposalsFollowTheLink();
};

namespace {
// The page writes the multiplication sign into the resolution it shows; the
// proposal itself is the table's name.
QStringList shownProposal(const EncodeingPage* page)
{
    return {QString(page->resolution()).replace(QStringLiteral("&times;"), QStringLiteral("x")), page->frameRate(),
            page->bitRate()};
}

QStringList proposal(const ShippedData::Proposal& proposal)
{
    return {proposal.resolution, proposal.frameRate, proposal.bitRate};
}
} // namespace

void TestEndToEndEncoding::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

// The start settings are Ethernet at 10 Mbps, PAL, H.264+ and one main stream:
// 10240 kbps x 0.7 = 7168 kbps for the stream. 12MP needs 9216 kbps at 25 fps and
// 9216 x 18 / 25 = 6635.5 at 18 fps; at 50 fps the first row that fits is 3MP
// (2048x1536) with 3328 x 2 = 6656.
void TestEndToEndEncoding::resultsExistAtStart()
{
    BandwidthCalculator window;
    MainWindowUser user(window);
    auto* resolutionPage = user.find<EncodeingPage>("resolutionPage");
    auto* frameRatePage = user.find<EncodeingPage>("frameRatePage");
    QCOMPARE(shownProposal(resolutionPage), QStringList({"12MP(4000x3000)", "18", "6635"}));
    QCOMPARE(shownProposal(frameRatePage), QStringList({"3MP(2048x1536)", "50", "6656"}));

    user.openEncodingTab();
    QVERIFY(resolutionPage->isVisible());
    QVERIFY(frameRatePage->isVisible());
    QCOMPARE(shownProposal(resolutionPage), QStringList({"12MP(4000x3000)", "18", "6635"}));
}

void TestEndToEndEncoding::proposalsFollowTheLink_data()
{
    QTest::addColumn<QString>("customMbps");
    QTest::addColumn<double>("linkMbps");
    QTest::addColumn<int>("streams");
    QTest::addColumn<bool>("subStream");
    QTest::addColumn<bool>("dvr");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("byResolution");
    QTest::addColumn<QStringList>("byFrameRate");

    QTest::newRow("start link, one main stream")
        << QString() << 10.0 << 1 << false << false << "PAL" << "H.264+" << QStringList{"12MP(4000x3000)", "18", "6635"}
        << QStringList{"3MP(2048x1536)", "50", "6656"};
    // 4096 x 0.7 = 2867.2 kbps. 12MP below 10 fps: 9216 x 10 / 25 x 0.9^(10 - f),
    // 2986 at 8 fps, 2418.6 at 6. At 50 fps the first row up to 1433.6 kbps is
    // 720P with 1344 (2688 at 50 fps).
    QTest::newRow("custom 4 Mbps for one main stream")
        << "4" << 4.0 << 1 << false << false << "PAL" << "H.264+" << QStringList{"12MP(4000x3000)", "6", "2418"}
        << QStringList{"720P(1280x720)", "50", "2688"};
    // 12800 / 3 x 0.7 = 2986.7 kbps, just above 12MP at 8 fps (2986.0).
    QTest::newRow("custom 12.5 Mbps shared by three main streams")
        << "12.5" << 12.5 << 3 << false << false << "PAL" << "H.264+" << QStringList{"12MP(4000x3000)", "8", "2985"}
        << QStringList{"720P(1280x720)", "50", "2688"};
    // 10240 / 4 x 0.7 = 1792 kbps. Sub streams start at D1 (704 kbps, 1408 at 50 fps)
    // for the resolution and at row 8 for the frame rate, where 960H (896) is the
    // first to fit at 50 fps.
    QTest::newRow("start link shared by four sub streams")
        << QString() << 10.0 << 4 << true << false << "PAL" << "H.264+" << QStringList{"D1(704x576)", "50", "1408"}
        << QStringList{"960H(960x576)", "50", "1792"};
    // 2048 / 2 x 0.7 = 716.8 kbps. DVR sub streams start at 960H (896 kbps at 25 fps):
    // 896 / 5 + 4 x 896 x 18 / 125 = 695.3 at 18 fps. At 50 fps a DVR stream needs
    // 1.8 times its table rate, so CIF (256) is the first row: 460.8.
    QTest::newRow("DVR sub streams on custom 2 Mbps")
        << "2" << 2.0 << 2 << true << true << "PAL" << "H.264+" << QStringList{"960H(960x576)", "18", "695"}
        << QStringList{"CIF(352x288)", "50", "460"};
    // NTSC offers 60 fps first: 2.4 x the table rate must stay within 7168 kbps,
    // which 1080P (2432, 5836.8 at 60 fps) is the first row to do.
    QTest::newRow("start link in NTSC")
        << QString() << 10.0 << 1 << false << false << "NTSC" << "H.264+" << QStringList{"12MP(4000x3000)", "18", "6635"}
        << QStringList{"1080P(1920x1080)", "60", "5836"};
    // H.265 12MP is 7680 kbps at 25 fps, 6144 at 20; at 50 fps 4MP(2688x1520)
    // with 3328 is the first row up to 3584.
    QTest::newRow("start link in H.265")
        << QString() << 10.0 << 1 << false << false << "PAL" << "H.265" << QStringList{"12MP(4000x3000)", "20", "6144"}
        << QStringList{"4MP(2688x1520)", "50", "6656"};
}

void TestEndToEndEncoding::proposalsFollowTheLink()
{
    QFETCH(QString, customMbps);
    QFETCH(double, linkMbps);
    QFETCH(int, streams);
    QFETCH(bool, subStream);
    QFETCH(bool, dvr);
    QFETCH(QString, standard);
    QFETCH(QString, encoding);
    QFETCH(QStringList, byResolution);
    QFETCH(QStringList, byFrameRate);

    BandwidthCalculator window;
    MainWindowUser user(window);
    user.openEncodingTab();
    if (customMbps.isEmpty()) {
        QCOMPARE(user.text("netLinkCombox_2"), QStringLiteral("Ethernet"));
        QCOMPARE(user.text("selectBandCombox_2"), QStringLiteral("10 Mbps"));
    } else {
        QVERIFY(!user.find("customBandEdit")->isEnabled());
        user.click("customBandCheckbox_2");
        QVERIFY(user.find("customBandEdit")->isEnabled());
        QVERIFY(!user.find("netLinkCombox_2")->isEnabled());
        QVERIFY(user.type("customBandEdit", customMbps));
    }
    QVERIFY(user.setCount("streamCountSpinBox_2", streams));
    if (subStream)
        QVERIFY(user.choose("streamTypeCombox_2", "Sub stream"));
    if (dvr)
        QVERIFY(user.choose("deviceTypeCombox_2", "DVR"));
    QVERIFY(user.choose("sSystemCombox_2", standard));
    QVERIFY(user.choose("encodingTypeCombox_2", encoding));

    ShippedData::Link link;
    link.mbps = linkMbps;
    link.streams = streams;
    link.subStream = subStream;
    link.dvr = dvr;
    link.encoding = encoding;
    link.standard = standard;

    const QStringList shownByResolution = shownProposal(user.find<EncodeingPage>("resolutionPage"));
    const QStringList shownByFrameRate = shownProposal(user.find<EncodeingPage>("frameRatePage"));
    QCOMPARE(shownByResolution, proposal(ShippedData::propose(ShippedData::Priority::Resolution, link)));
    QCOMPARE(shownByFrameRate, proposal(ShippedData::propose(ShippedData::Priority::FrameRate, link)));
    QCOMPARE(shownByResolution, byResolution);
    QCOMPARE(shownByFrameRate, byFrameRate);
}

QTEST_MAIN(TestEndToEndEncoding)
#include "tst_endtoend_encoding.moc"
