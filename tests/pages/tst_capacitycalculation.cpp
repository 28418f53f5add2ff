/*
 * Drives the whole capacity page through its public calls, its signals and one real button click,
 * and reads the results back from child widgets found by object name. Device groups enter through
 * the device list and come out as totals in the summary, while link settings come out as two
 * proposals. Each test builds its own session and page; what they share is the target path, which
 * initTestCase points at the test data before the first page exists.
 */
#include "ui/CapacityCalculation/CapacityCalculation.h"

#include "PagesTestSupport.h"
#include "Pantile/core/TargetPath.h"
#include "site/SiteSession.h"
#include "ui/DeviceAddPage/DeviceAddPage.h"
#include "ui/EncodeingPage/EncodeingPage.h"
#include "ui/WidgetDeviceListBorder/WidgetDeviceListBorder.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using PagesTestSupport::fixedRateGroup;
using PagesTestSupport::ModalAnswer;
using PagesTestSupport::shownLines;

namespace {

// Lies outside the two answers used, 0 for declining and 1 for confirming.
constexpr int kNoDialog = -1;

CodeParameter linkOf(double mbps, int streamCount)
{
    CodeParameter parameter;
    // The bandwidth is stored in kbps with 1024 to the Mbps: 10 becomes 10240 and 0.5 becomes 512.
    parameter.bandWidth = mbps * 1024;
    parameter.streamCount = streamCount;
    return parameter;
}

// The page name has to be the object name of one of the two result pages, as the pointer found is
// used unchecked. The order is resolution, frame rate, bit rate.
QStringList proposalOf(const CapacityCalculation& page, const char* pageName)
{
    auto* resultPage = page.findChild<EncodeingPage*>(pageName);
    return {resultPage->resolution(), resultPage->frameRate(), resultPage->bitRate()};
}

} // namespace

class TestCapacityCalculation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placeholderStandsInForTheSections();
    void switchesSections_data();
    void switchesSections();
    void clearsAfterConfirmation_data();
    void clearsAfterConfirmation();
    void showsBothProposals_data();
    void showsBothProposals();
    void noteTellsWhenNoSettingFits_data();
    void noteTellsWhenNoSettingFits();
    void addedGroupReachesTheSummary();
};

void TestCapacityCalculation::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_PAGES_DATA_DIR));
}

void TestCapacityCalculation::cleanupTestCase()
{
    aptui::SetTargetPath(QString());
}

void TestCapacityCalculation::placeholderStandsInForTheSections()
{
    // Declared before the page, here and in the other tests, so that it is destroyed after it.
    SiteSession session(true);
    CapacityCalculation page;
    page.setSession(session);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* placeholder = page.findChild<WidgetDeviceListBorder*>();
    auto* sections = page.findChild<QStackedWidget*>("m_CapacityStackedWidget");
    auto* borderLayout = page.findChild<QLayout*>("m_borderLayout");

    QVERIFY(placeholder->isVisible());
    QVERIFY(!sections->isVisible());
    // Hiding the unused widget is not enough: the layout must hold exactly one, so the other has
    // to be taken out at each change.
    QCOMPARE(borderLayout->count(), 1);
    QCOMPARE(borderLayout->itemAt(0)->widget(), placeholder);

    page.showNormalPage();
    QVERIFY(!placeholder->isVisible());
    QVERIFY(sections->isVisible());
    QCOMPARE(borderLayout->count(), 1);
    QCOMPARE(borderLayout->itemAt(0)->widget(), sections);

    page.showNullPage();
    QVERIFY(placeholder->isVisible());
    QVERIFY(!sections->isVisible());
    QCOMPARE(borderLayout->itemAt(0)->widget(), placeholder);
}

void TestCapacityCalculation::switchesSections_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shownSection");
    QTest::addColumn<QString>("hiddenSection");

    QTest::newRow("bandwidth tab") << 0 << "m_Section1" << "m_Section2";
    QTest::newRow("encoding tab") << 1 << "m_Section2" << "m_Section1";
}

void TestCapacityCalculation::switchesSections()
{
    QFETCH(int, index);
    QFETCH(QString, shownSection);
    QFETCH(QString, hiddenSection);

    SiteSession session(true);
    CapacityCalculation page;
    page.setSession(session);
    page.showNormalPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Goes to the opposite section first, so that the switch under test is a real change whichever
    // section the page starts with.
    page.switchSection(index == 0 ? Section::Encoding : Section::Bandwidth);

    page.switchSection(index == 0 ? Section::Bandwidth : Section::Encoding);

    QCOMPARE(page.findChild<QStackedWidget*>("m_CapacityStackedWidget")->currentIndex(), index);
    QVERIFY(page.findChild<QWidget*>(shownSection)->isVisible());
    QVERIFY(!page.findChild<QWidget*>(hiddenSection)->isVisible());
}

void TestCapacityCalculation::clearsAfterConfirmation_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("remainingGroups");

    // The order is part of the expectation: the cover goes away before the list is cleared, and a
    // second uncover follows the clearing.
    QTest::newRow("confirmed: cover, uncover, clear, uncover again")
        << 3 << 1
        << QStringList{"cover", "uncover", "totals 0 0 0 0.0 Kpbs", "delete 0", "uncover"} << 0;
    QTest::newRow("declined: cover and uncover, list untouched")
        << 3 << 0 << QStringList{"cover", "uncover"} << 3;
    QTest::newRow("empty list: nothing asked") << 0 << kNoDialog << QStringList{} << 0;
}

void TestCapacityCalculation::clearsAfterConfirmation()
{
    QFETCH(int, groups);
    QFETCH(int, answer);
    QFETCH(QStringList, events);
    QFETCH(int, remainingGroups);

    // Outlives the page, which reports its totals once more while it is destroyed.
    QStringList seen;
    SiteSession session(true);
    CapacityCalculation page;
    page.setSession(session);
    page.resize(880, 700);
    page.showNormalPage();
    page.switchSection(Section::Bandwidth);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    DeviceAddPage* devices = page.deviceAddPage();
    // The groups are added before the signals are connected, so their own totals do not get into
    // the record.
    for (int groupNumber = 1; groupNumber <= groups; ++groupNumber)
        devices->onAddDeviceTypeItem(fixedRateGroup("IPC", 2, 1, 1024, groupNumber));

    connect(&page, &CapacityCalculation::signalCover, [&seen] { seen.append("cover"); });
    connect(&page, &CapacityCalculation::signalDisvocer, [&seen] { seen.append("uncover"); });
    connect(devices, &DeviceAddPage::signalDeviceChanged,
            [&seen](const QString& channels, const QString& ipc, const QString& dvr, const QString& bandWidth,
                    const QString& unit) {
                seen.append(QStringList{"totals", channels, ipc, dvr, bandWidth, unit}.join(' '));
            });
    connect(devices, &DeviceAddPage::signalDeviceDelete,
            [&seen](int group) { seen.append(QStringLiteral("delete %1").arg(group)); });

    // Has to exist before the click, which returns only after the dialog has closed. With an empty
    // list none is created, since no dialog is expected.
    QScopedPointer<ModalAnswer> dialogAnswer(answer == kNoDialog ? nullptr : new ModalAnswer(answer));
    QTest::mouseClick(page.findChild<QPushButton*>("m_btnClear"), Qt::LeftButton);

    // The click has returned, so the dialog is closed and the record can be compared without
    // waiting.
    QCOMPARE(seen, events);
    QCOMPARE(devices->getDeviceGroupNumber(), remainingGroups);
    if (dialogAnswer) {
        // Fails if the list was cleared without asking.
        QVERIFY(dialogAnswer->answered());
        QCOMPARE(dialogAnswer->title(), QStringLiteral("Clear"));
        QCOMPARE(dialogAnswer->text(), QStringLiteral("Clear all the channels?"));
    }
    QVERIFY(page.findChild<QStackedWidget*>("m_CapacityStackedWidget")->isVisible());
}

void TestCapacityCalculation::showsBothProposals_data()
{
    QTest::addColumn<CodeParameter>("settings");
    QTest::addColumn<QStringList>("byResolution");
    QTest::addColumn<QStringList>("byFrameRate");

    // Test tables: IPC 4MP 8192, 1080P 4096, 720P 2048 kbps at 25 fps; PAL 25, 15, 10; NTSC 30, 15, 10.
    const QStringList none = {"0", "0", "0"};
    QTest::newRow("no streams") << linkOf(10, 0) << none << none;
    // The first proposal puts resolution first, the second frame rate. Two streams share 10240
    // kbps, 5120 each. 4MP at 15 fps comes to 8192 x 15 / 25 = 4915, yet 10 fps is expected, so a
    // proposal leaves room on the link. At 10 fps the rate is 3276.8, cut to 3276. At the full 25
    // fps, 1080P with 4096 does not fit either, which leaves 720P with 2048.
    QTest::newRow("10 Mbps for 2 streams")
        << linkOf(10, 2) << QStringList{"4MP(2560&times;1440)", "10", "3276"}
        << QStringList{"720P(1280&times;720)", "25", "2048"};
    // One stream has 4096 kbps. Even at 10 fps 4MP needs 3276, which is too much here, so 1080P at
    // 15 fps follows with 4096 x 15 / 25 = 2457.6, cut to 2457.
    QTest::newRow("4 Mbps for 1 stream")
        << linkOf(4, 1) << QStringList{"1080P(1920&times;1080)", "15", "2457"}
        << QStringList{"720P(1280&times;720)", "25", "2048"};

    CodeParameter ntsc = linkOf(10, 2);
    ntsc.videoStandard = NTSC;
    // The table rates hold for 25 fps, so 30 fps raises them: 2048 x 30 / 25 = 2457.6, cut to
    // 2457. The first proposal stays as under PAL, because 10 fps is a choice in both standards.
    QTest::newRow("NTSC frame choices, rate cut to whole kbps")
        << ntsc << QStringList{"4MP(2560&times;1440)", "10", "3276"}
        << QStringList{"720P(1280&times;720)", "30", "2457"};

    CodeParameter dvrSubStream = linkOf(10, 1);
    dvrSubStream.deviceType = 1;
    dvrSubStream.streamType = 1;
    QTest::newRow("DVR sub stream beyond a short table") << dvrSubStream << none << none;

    CodeParameter otherEncoding = linkOf(10, 1);
    otherEncoding.encodingType = "H.265";
    QTest::newRow("encoding without a table") << otherEncoding << none << none;
}

void TestCapacityCalculation::showsBothProposals()
{
    QFETCH(CodeParameter, settings);
    QFETCH(QStringList, byResolution);
    QFETCH(QStringList, byFrameRate);

    SiteSession session(true);
    CapacityCalculation page;
    page.setSession(session);

    page.onCalculationCodeParameter(settings);

    QCOMPARE(proposalOf(page, "resolutionPage"), byResolution);
    QCOMPARE(proposalOf(page, "frameRatePage"), byFrameRate);
}

void TestCapacityCalculation::noteTellsWhenNoSettingFits_data()
{
    // One page receives the settings in turn, and the note is judged after the last of them.
    QTest::addColumn<QList<CodeParameter>>("settingsInTurn");
    QTest::addColumn<bool>("noteShown");

    CodeParameter dvrSubStream = linkOf(10, 1);
    dvrSubStream.deviceType = 1;
    dvrSubStream.streamType = 1;
    CodeParameter otherEncoding = linkOf(10, 1);
    otherEncoding.encodingType = "H.265";

    QTest::newRow("no streams") << QList<CodeParameter>{linkOf(10, 0)} << true;
    // 512 kbps over four streams leaves 128 each, while 720P at 10 fps needs 2048 x 10 / 25 = 819.
    QTest::newRow("link too small for the smallest setting") << QList<CodeParameter>{linkOf(0.5, 4)} << true;
    QTest::newRow("DVR sub stream beyond a short table") << QList<CodeParameter>{dvrSubStream} << true;
    QTest::newRow("encoding without a table") << QList<CodeParameter>{otherEncoding} << true;
    QTest::newRow("a proposal found") << QList<CodeParameter>{linkOf(10, 2)} << false;
    // The first link brings the note up; the second must hide it again.
    QTest::newRow("a proposal after a link that fitted nothing")
        << QList<CodeParameter>{linkOf(10, 0), linkOf(4, 1)} << false;
}

// The figures stay "0" when nothing fits; a note beside them says why.
void TestCapacityCalculation::noteTellsWhenNoSettingFits()
{
    QFETCH(QList<CodeParameter>, settingsInTurn);
    QFETCH(bool, noteShown);

    SiteSession session(true);
    CapacityCalculation page;
    page.setSession(session);
    for (const CodeParameter& settings : qAsConst(settingsInTurn))
        page.onCalculationCodeParameter(settings);

    for (const char* pageName : {"resolutionPage", "frameRatePage"}) {
        auto* note = page.findChild<EncodeingPage*>(pageName)->findChild<QLabel*>("noFitLabel");
        QVERIFY2(note, pageName);
        QCOMPARE(note->textFormat(), Qt::PlainText);
        QCOMPARE(note->text(), QStringLiteral("No setting fits this link."));
        // The page is never shown here, so isVisible() would be false in every case. isHidden()
        // tells whether the note itself was hidden.
        QCOMPARE(!note->isHidden(), noteShown);
    }
    if (noteShown) {
        QCOMPARE(proposalOf(page, "resolutionPage"), (QStringList{"0", "0", "0"}));
        QCOMPARE(proposalOf(page, "frameRatePage"), (QStringList{"0", "0", "0"}));
    }
}

void TestCapacityCalculation::addedGroupReachesTheSummary()
{
    SiteSession session(true);
    CapacityCalculation page;
    page.setSession(session);

    // Nothing else is called: the page itself has to pass the device list's new totals on to the
    // summary.
    page.deviceAddPage()->onAddDeviceTypeItem(fixedRateGroup("IPC", 1, 1, 4096));

    QCOMPARE(shownLines(page.findChild<QLabel*>("channelLabel")), (QStringList{"1", "Channel Counts"}));
    // The group's 4096 kbps are 4 Mbps, but 5.8 is expected, so the total includes an allowance on
    // top of the plain bit rate.
    QCOMPARE(shownLines(page.findChild<QLabel*>("bandWidthLabel")),
             (QStringList{"5.8", "----", "", "Total Band Width(Mpbs)"}));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestCapacityCalculation)
#include "tst_capacitycalculation.moc"
