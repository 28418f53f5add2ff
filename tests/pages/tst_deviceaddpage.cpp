/*
 * Runs a device page through its slots and simulated clicks, then checks the signals it sends, the
 * cards left in its list and the height of their cells. A test gives a session to a new page and
 * adds groups from fixedRateGroup, whose arguments are kind, channels, streams, rate and, where
 * given, group number. PageReports records the signals; the helpers next to it read the result
 * from the list's own widgets. Qt Test runs a _data slot first, then its partner once for each
 * row, matching columns to QFETCH by name and type.
 */
#include "ui/DeviceAddPage/DeviceAddPage.h"

#include "PagesTestSupport.h"
#include "Pantile/core/TargetPath.h"
#include "site/SiteSession.h"
#include "ui/DeviceItemWidget/DeviceItemWidget.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

using PagesTestSupport::fixedRateGroup;

namespace {

// A group of one channel and one stream whose rate makes the site total,
// ceil(rate x 10 / 7), come out at exactly totalKbps.
StructDeviceItem groupGivingTotal(double totalKbps)
{
    // Taking off half a kbps keeps the total clear of a whole number, so ceil lands on the wanted
    // value despite floating-point error. For 1025 the rate is 1024.5 x 0.7 = 717.15, which turns
    // back into about 1024.5 and rounds up to 1025.
    return fixedRateGroup(QStringLiteral("IPC"), 1, 1, (totalKbps - 0.5) * 0.7);
}

// What the page reports, in the order it reports it. The page reports once more
// while it is destroyed, after this recorder is gone; the recorder's lifetime
// ends the connections.
class PageReports : public QObject
{
public:
    // Create it after the page, since the local declared last is destroyed first. Reports sent
    // before this point are not recorded, so its place in a test decides which events the test
    // sees.
    explicit PageReports(DeviceAddPage& page)
    {
        connect(&page, &DeviceAddPage::signalDeviceChanged, this,
                [this](const QString& channels, const QString& ipc, const QString& dvr, const QString& bandWidth,
                       const QString& unit) {
                    // The totals also join the shared event list, so a test can check their order
                    // against deletions.
                    m_lastTotals = QStringList{channels, ipc, dvr, bandWidth, unit};
                    m_events.append(QStringLiteral("totals ") + m_lastTotals.join(' '));
                });
        connect(&page, &DeviceAddPage::signalDeviceDelete, this,
                [this](int groupNumber) { m_events.append(QStringLiteral("delete %1").arg(groupNumber)); });
    }

    QStringList events() const { return m_events; }
    QStringList lastTotals() const { return m_lastTotals; }

private:
    QStringList m_events;
    // Stays empty until the first totals arrive, so indexing into it needs a report first.
    QStringList m_lastTotals;
};

// Keeps the row order of the list. The cast gives null for a row without a DeviceItemWidget, and
// callers use the pointers unchecked. The pointers are a snapshot: fetch them again once a card
// has been deleted.
QList<DeviceItemWidget*> cardsOf(const DeviceAddPage& page)
{
    auto* list = page.findChild<QListWidget*>("deviceListWidget");
    QList<DeviceItemWidget*> cards;
    for (int row = 0; row < list->count(); ++row)
        cards.append(qobject_cast<DeviceItemWidget*>(list->itemWidget(list->item(row))));
    return cards;
}

QList<int> groupNumbersOf(const DeviceAddPage& page)
{
    QList<int> numbers;
    for (const DeviceItemWidget* card : cardsOf(page))
        numbers.append(card->deviceItem().channelGroupNumber);
    return numbers;
}

// Reads the size hint of the list item, from which the list takes its row height, not the height
// of the card placed there.
QList<int> cellHeightsOf(const DeviceAddPage& page)
{
    auto* list = page.findChild<QListWidget*>("deviceListWidget");
    QList<int> heights;
    for (int row = 0; row < list->count(); ++row)
        heights.append(list->item(row)->sizeHint().height());
    return heights;
}

} // namespace

class TestDeviceAddPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportsSiteTotals_data();
    void reportsSiteTotals();
    void reportsDeletedGroups_data();
    void reportsDeletedGroups();
    void reratesOnStandardChange_data();
    void reratesOnStandardChange();
    void fastRepeatedDeleteRemovesOneGroup_data();
    void fastRepeatedDeleteRemovesOneGroup();
    void fitsCellsToWidth_data();
    void fitsCellsToWidth();
    void cellFitsTheCardRatherThanThePage();
};

void TestDeviceAddPage::initTestCase()
{
    // Comes before any test builds a page. The build has to define BWC_PAGES_DATA_DIR as a string
    // literal, as QStringLiteral takes nothing else.
    aptui::SetTargetPath(QStringLiteral(BWC_PAGES_DATA_DIR));
}

void TestDeviceAddPage::cleanupTestCase()
{
    aptui::SetTargetPath(QString());
}

// The totals are channels, IPC channels, DVR channels, bandwidth and unit. A total above 1024
// moves to the next unit by dividing by 1024, and tenths are rounded up: 4096 kbps gives 5852,
// then 5.715 and so "5.8". The unit spellings must match what the page sends letter for letter.
void TestDeviceAddPage::reportsSiteTotals_data()
{
    QTest::addColumn<QVector<StructDeviceItem>>("groups");
    QTest::addColumn<QStringList>("totals");

    QTest::newRow("empty list") << QVector<StructDeviceItem>{} << QStringList{"0", "0", "0", "0.0", "Kpbs"};
    QTest::newRow("one IPC stream of 4096 kbps rounds 57.15 tenths up to 5.8 Mpbs")
        << QVector<StructDeviceItem>{fixedRateGroup("IPC", 1, 1, 4096)} << QStringList{"1", "1", "0", "5.8", "Mpbs"};
    QTest::newRow("total of exactly 1024 kbps stays in Kpbs")
        << QVector<StructDeviceItem>{groupGivingTotal(1024)} << QStringList{"1", "1", "0", "1024.0", "Kpbs"};
    // One kbps past the limit: 1025 / 1024 = 1.00098, which rounds up to 1.1.
    QTest::newRow("total of 1025 kbps is 1.1 Mpbs")
        << QVector<StructDeviceItem>{groupGivingTotal(1025)} << QStringList{"1", "1", "0", "1.1", "Mpbs"};
    QTest::newRow("total of exactly 1048576 kbps stays in Mpbs")
        << QVector<StructDeviceItem>{groupGivingTotal(1048576)} << QStringList{"1", "1", "0", "1024.0", "Mpbs"};
    QTest::newRow("total of 1048577 kbps is 1.1 Gpbs")
        << QVector<StructDeviceItem>{groupGivingTotal(1048577)} << QStringList{"1", "1", "0", "1.1", "Gpbs"};
    // 999.9 x 1048576 is 1048471142.4, so this is the first whole total above it. Rounding its
    // tenths up would give 1000.0; the cap holds it at 999.9.
    QTest::newRow("total just above 999.9 Gpbs is capped")
        << QVector<StructDeviceItem>{groupGivingTotal(1048471143)} << QStringList{"1", "1", "0", "999.9", "Gpbs"};
    QTest::newRow("total far above 999.9 Gpbs is capped")
        << QVector<StructDeviceItem>{groupGivingTotal(5000.0 * 1024 * 1024)}
        << QStringList{"1", "1", "0", "999.9", "Gpbs"};
    // 2 x 3 x 512 = 3072 kbps makes a total of 4389, and 4389 / 1024 = 4.29 rounds up to 4.3.
    // Streams raise the bandwidth but not the channel count.
    QTest::newRow("streams and channels multiply the rate")
        << QVector<StructDeviceItem>{fixedRateGroup("IPC", 2, 3, 512)} << QStringList{"2", "2", "0", "4.3", "Mpbs"};
    QTest::newRow("channels are counted by kind")
        << QVector<StructDeviceItem>{fixedRateGroup("IPC", 4, 1, 100), fixedRateGroup("DVR", 8, 1, 100)}
        << QStringList{"12", "4", "8", "1.7", "Mpbs"};
}

void TestDeviceAddPage::reportsSiteTotals()
{
    QFETCH(QVector<StructDeviceItem>, groups);
    QFETCH(QStringList, totals);

    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    PageReports reports(page);

    // The recorder is already connected, so the empty row passes only if the page sends totals for
    // an empty list too.
    page.onSetDeviceTypeData(groups);

    QCOMPARE(reports.lastTotals(), totals);
    QCOMPARE(page.getDeviceGroupNumber(), groups.size());
}

// Group 0 selects clearing the whole list, and the page reports the same 0 for it. The order
// differs: a single delete reports its number before the totals, clearing sends the totals first.
// Two groups left make 2000 kbps, 1.95 rounded up to 2.0 Mpbs.
void TestDeviceAddPage::reportsDeletedGroups_data()
{
    QTest::addColumn<int>("deletedGroup");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<int>>("remainingGroups");

    // Three groups numbered 1, 3 and 5 of 700 kbps each: 1000 kbps of site total apiece.
    QTest::newRow("delete button of group 3 reports 3, then the totals")
        << 3 << QStringList{"delete 3", "totals 2 2 0 2.0 Mpbs"} << QList<int>{1, 5};
    QTest::newRow("delete button of the last group")
        << 5 << QStringList{"delete 5", "totals 2 2 0 2.0 Mpbs"} << QList<int>{1, 3};
    QTest::newRow("clearing reports the zero totals, then 0")
        << 0 << QStringList{"totals 0 0 0 0.0 Kpbs", "delete 0"} << QList<int>{};
}

void TestDeviceAddPage::reportsDeletedGroups()
{
    QFETCH(int, deletedGroup);
    QFETCH(QStringList, events);
    QFETCH(QList<int>, remainingGroups);

    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    page.resize(600, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (int groupNumber : {1, 3, 5})
        page.onAddDeviceTypeItem(fixedRateGroup("IPC", 1, 1, 700, groupNumber));
    // Lets the list lay out the new cards before one is clicked. The recorder follows the adding,
    // so its events hold only what the deletion causes.
    QCoreApplication::processEvents();
    PageReports reports(page);

    if (deletedGroup == 0) {
        page.clearDeviceItems();
    } else {
        // Walks the snapshot from cardsOf, so a row removed midway does not shift the loop.
        for (DeviceItemWidget* card : cardsOf(page)) {
            if (card->deviceItem().channelGroupNumber == deletedGroup)
                QTest::mouseClick(card->findChild<QToolButton*>("m_btnDelete"), Qt::LeftButton);
        }
    }
    // Carries out pending deleteLater calls now, because the test does not return to an event loop
    // before it reads the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(reports.events(), events);
    QCOMPARE(groupNumbersOf(page), remainingGroups);
    QCOMPARE(page.getDeviceGroupNumber(), remainingGroups.size());
}

// PAL turns 30 into 25 and 60 into 50, NTSC turns 25 into 30. The bit rate follows only if it was
// the table's rate for the old frame rate: 4915.2 is 4096 x 1.2, the table rate at 30, so it falls
// to 4096 at 25.
void TestDeviceAddPage::reratesOnStandardChange_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<StructDeviceItem>("item");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<double>("bitRate");
    QTest::addColumn<QString>("bitRateText");
    QTest::addColumn<QString>("siteBandWidth");

    // The test tables rate 1080P at 4096 kbps for 25 frames per second.
    StructDeviceItem ipcAt30 = fixedRateGroup("IPC", 1, 1, 4915.2);
    ipcAt30.frameRate = "30";
    QTest::newRow("PAL: table rate at 30 follows the table to 25")
        << int(PAL) << ipcAt30 << "25" << 4096.0 << "Fixted Rate : 4096 kbps" << "5.8";

    // 3000 is not the table's 4915.2, so only the frame rate changes. The site total is 4286 kbps,
    // shown as 4.2 Mpbs.
    StructDeviceItem typedAt30 = ipcAt30;
    typedAt30.bitRate = 3000;
    QTest::newRow("PAL: typed rate at 30 stays")
        << int(PAL) << typedAt30 << "25" << 3000.0 << "Fixted Rate : 3000 kbps" << "4.2";

    // 4915 lacks the 0.2 of the table rate and must still be recognised, so an exact comparison
    // with the table would fail here.
    StructDeviceItem wholeTableRateAt30 = ipcAt30;
    wholeTableRateAt30.bitRate = 4915;
    QTest::newRow("PAL: table rate cut to whole kbps still counts as the table rate")
        << int(PAL) << wholeTableRateAt30 << "25" << 4096.0 << "Fixted Rate : 4096 kbps" << "5.8";

    StructDeviceItem ipcAt60 = fixedRateGroup("IPC", 1, 1, 9830.4);
    ipcAt60.frameRate = "60";
    QTest::newRow("PAL: table rate at 60 follows the table to 50")
        << int(PAL) << ipcAt60 << "50" << 8192.0 << "Fixted Rate : 8192 kbps" << "11.5";

    StructDeviceItem ipcAt15 = fixedRateGroup("IPC", 1, 1, 2457.6);
    ipcAt15.frameRate = "15";
    QTest::newRow("PAL: 15 frames stay as they are")
        << int(PAL) << ipcAt15 << "15" << 2457.6 << "Fixted Rate : 2457.6 kbps" << "3.5";

    StructDeviceItem sceneRated = fixedRateGroup("IPC", 1, 1, 3328);
    sceneRated.rateMode = RateMode::Scene;
    sceneRated.scenceName = "Office";
    sceneRated.frameRate.clear();
    QTest::newRow("NTSC: scene-rated group stays as it is")
        << int(NTSC) << sceneRated << "" << 3328.0 << "Variable Rate : 3328 kbps" << "4.7";

    StructDeviceItem dvrAt25 = fixedRateGroup("DVR", 1, 1, 4096);
    QTest::newRow("NTSC: DVR table rate at 25 follows the table to 30")
        << int(NTSC) << dvrAt25 << "30" << 4751.36 << "Fixted Rate : 4751.36 kbps" << "6.7";

    // The frame rate still moves to 25, but without a table there is no rate to replace 4915.2
    // with.
    StructDeviceItem otherEncoding = ipcAt30;
    otherEncoding.encodingType = "H.265";
    QTest::newRow("PAL: an encoding without a table keeps its rate")
        << int(PAL) << otherEncoding << "25" << 4915.2 << "Fixted Rate : 4915.2 kbps" << "6.9";
}

void TestDeviceAddPage::reratesOnStandardChange()
{
    QFETCH(int, standard);
    QFETCH(StructDeviceItem, item);
    QFETCH(QString, frameRate);
    QFETCH(double, bitRate);
    QFETCH(QString, bitRateText);
    QFETCH(QString, siteBandWidth);

    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    PageReports reports(page);
    page.onAddDeviceTypeItem(item);

    page.onFrametareStandardChanged(static_cast<VideoStandard>(standard));

    const DeviceItemWidget* card = cardsOf(page).constFirst();
    QCOMPARE(card->deviceItem().frameRate, frameRate);
    // QCOMPARE allows doubles a small relative error, so a calculated 4751.36 need not match to
    // the last bit.
    QCOMPARE(card->deviceItem().bitRate, bitRate);
    QCOMPARE(card->findChild<QLabel*>("m_labelDeviceBitRate")->text(), bitRateText);
    QCOMPARE(reports.lastTotals().at(3), siteBandWidth);
}

// Once group 2 is gone, group 3 moves up under the same spot. Clicks within the double-click
// interval must leave it alone; with an interval of 0 the second click counts on its own and
// deletes it, leaving 1 and 4.
void TestDeviceAddPage::fastRepeatedDeleteRemovesOneGroup_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("doubleClickInterval");
    QTest::addColumn<QList<int>>("remainingGroups");

    // Four groups; the clicks all land where the delete button of group 2 was,
    // and the list settles between them as it does between a user's clicks.
    QTest::newRow("one click") << 1 << 400 << QList<int>{1, 3, 4};
    QTest::newRow("second click of a double-click") << 2 << 400 << QList<int>{1, 3, 4};
    QTest::newRow("three fast clicks") << 3 << 400 << QList<int>{1, 3, 4};
    QTest::newRow("clicks slower than a double-click delete each group in turn") << 2 << 0 << QList<int>{1, 4};
}

void TestDeviceAddPage::fastRepeatedDeleteRemovesOneGroup()
{
    QFETCH(int, clicks);
    QFETCH(int, doubleClickInterval);
    QFETCH(QList<int>, remainingGroups);

    // The interval belongs to the whole application, so the old value is kept to be put back.
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(doubleClickInterval);
    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    page.resize(600, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (int groupNumber : {1, 2, 3, 4})
        page.onAddDeviceTypeItem(fixedRateGroup("IPC", 1, 1, 700, groupNumber));
    QCoreApplication::processEvents();
    const QToolButton* button = cardsOf(page).at(1)->findChild<QToolButton*>("m_btnDelete");
    // Only this point is used from here on, as the button may be gone after the first click. The
    // page is a top-level window, so its coordinates are also those of the window.
    const QPoint where = button->mapTo(&page, button->rect().center());

    for (int click = 0; click < clicks; ++click) {
        // Sent to the window and not to a button, so that it reaches whatever card lies under the
        // point by now.
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Comes before the comparison, because a failing QCOMPARE returns from the function at once.
    QApplication::setDoubleClickInterval(interval);

    QCOMPARE(groupNumbersOf(page), remainingGroups);
}

// A card 900 pixels wide gets a flat cell of 60, one of 899 a tall cell of 84. Two rows cross that
// limit, one in each direction; the third changes width below it.
void TestDeviceAddPage::fitsCellsToWidth_data()
{
    QTest::addColumn<int>("cardWidth");
    QTest::addColumn<int>("addedCellHeight");
    QTest::addColumn<int>("newCardWidth");
    QTest::addColumn<int>("resizedCellHeight");

    QTest::newRow("narrow list adds tall cells, widening to 900 flattens them") << 899 << 84 << 900 << 60;
    QTest::newRow("wide list adds flat cells, narrowing below 900 heightens them") << 900 << 60 << 899 << 84;
    QTest::newRow("narrow list stays narrow") << 600 << 84 << 800 << 84;
}

void TestDeviceAddPage::fitsCellsToWidth()
{
    QFETCH(int, cardWidth);
    QFETCH(int, addedCellHeight);
    QFETCH(int, newCardWidth);
    QFETCH(int, resizedCellHeight);

    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* list = page.findChild<QListWidget*>("deviceListWidget");
    // The width the list keeps from its viewport, and so from its cards. Adding it to the page
    // width gives the cards the exact width of the row, which a limit between 899 and 900 needs.
    const int frame = list->width() - list->viewport()->width();
    page.resize(cardWidth + frame, 400);

    page.onAddDeviceTypeItem(fixedRateGroup("IPC", 1, 1, 512, 1));
    page.onAddDeviceTypeItem(fixedRateGroup("DVR", 1, 1, 512, 2));
    QCOMPARE(cellHeightsOf(page), (QList<int>{addedCellHeight, addedCellHeight}));

    page.resize(newCardWidth + frame, 400);
    QCOMPARE(cellHeightsOf(page), (QList<int>{resizedCellHeight, resizedCellHeight}));
}

// The list's frame makes its cards narrower than the page: on a page 900 pixels
// wide they still lay out in two rows and need the tall cell.
void TestDeviceAddPage::cellFitsTheCardRatherThanThePage()
{
    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    page.resize(900, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* list = page.findChild<QListWidget*>("deviceListWidget");
    // Without a frame the card would be 900 wide too, and the test would show nothing.
    QVERIFY(list->viewport()->width() < 900);

    page.onAddDeviceTypeItem(fixedRateGroup("IPC", 1, 1, 512, 1));
    QCoreApplication::processEvents();

    QCOMPARE(cellHeightsOf(page), QList<int>{84});
    // m_hlayout2 is the upper detail row, empty when all details share one row.
    QVERIFY(!cardsOf(page).constFirst()->findChild<QLayout*>("m_hlayout2")->isEmpty());
}

// Supplies a main with the QApplication that widgets need. The moc include has to follow because a
// class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestDeviceAddPage)
#include "tst_deviceaddpage.moc"
