/*
 * Tests two widgets on their own, without a session or device list. One test passes totals to the
 * summary page and compares the lines its four labels show; the other shows the empty-list
 * placeholder and measures how picture and tip are placed.
 */
#include "ui/BandWidthPage/BandWidthPage.h"
#include "ui/WidgetDeviceListBorder/WidgetDeviceListBorder.h"

#include "PagesTestSupport.h"

#include <QLabel>
#include <QtTest>

using PagesTestSupport::shownLines;

class TestBandWidthPage : public QObject
{
    Q_OBJECT

private slots:
    void showsFiguresOverCaptions_data();
    void showsFiguresOverCaptions();
    void placeholderKeepsTipBesidePicture();
};

void TestBandWidthPage::showsFiguresOverCaptions_data()
{
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QStringList>("channelLines");
    QTest::addColumn<QStringList>("ipcLines");
    QTest::addColumn<QStringList>("dvrLines");
    QTest::addColumn<QStringList>("bandWidthLines");

    // An empty list of totals means that onSetAllCount is not called, so the row describes the
    // page as constructed.
    QTest::newRow("stand-in figures before the first totals")
        << QStringList{} << QStringList{"10", "Channel Counts"} << QStringList{"20", "IPC Counts"}
        << QStringList{"30", "DVR Counts"} << QStringList{"40", "----", "", "Total Band Width(MB)"};
    // The totals are in the order of the call: channels, IPC, DVR, bandwidth and unit.
    QTest::newRow("totals of a site of twelve channels")
        << QStringList{"12", "8", "4", "5.8", "Mpbs"} << QStringList{"12", "Channel Counts"}
        << QStringList{"8", "IPC Counts"} << QStringList{"4", "DVR Counts"}
        << QStringList{"5.8", "----", "", "Total Band Width(Mpbs)"};
    QTest::newRow("totals of an empty list")
        << QStringList{"0", "0", "0", "0.0", "Kpbs"} << QStringList{"0", "Channel Counts"}
        << QStringList{"0", "IPC Counts"} << QStringList{"0", "DVR Counts"}
        << QStringList{"0.0", "----", "", "Total Band Width(Kpbs)"};
    // Guards against filling the label text with chained arg() calls, where a "%1" or "%2" inside
    // one figure would be replaced by the next.
    QTest::newRow("a figure that looks like a placeholder is shown as it is")
        << QStringList{"%2", "0", "0", "%1", "Gpbs"} << QStringList{"%2", "Channel Counts"}
        << QStringList{"0", "IPC Counts"} << QStringList{"0", "DVR Counts"}
        << QStringList{"%1", "----", "", "Total Band Width(Gpbs)"};
}

void TestBandWidthPage::showsFiguresOverCaptions()
{
    QFETCH(QStringList, totals);
    QFETCH(QStringList, channelLines);
    QFETCH(QStringList, ipcLines);
    QFETCH(QStringList, dvrLines);
    QFETCH(QStringList, bandWidthLines);

    BandWidthPage page;
    if (!totals.isEmpty())
        page.onSetAllCount(totals.at(0), totals.at(1), totals.at(2), totals.at(3), totals.at(4));

    QCOMPARE(shownLines(page.findChild<QLabel*>("channelLabel")), channelLines);
    QCOMPARE(shownLines(page.findChild<QLabel*>("IPCLabel")), ipcLines);
    QCOMPARE(shownLines(page.findChild<QLabel*>("DVRLabel")), dvrLines);
    QCOMPARE(shownLines(page.findChild<QLabel*>("bandWidthLabel")), bandWidthLines);
}

void TestBandWidthPage::placeholderKeepsTipBesidePicture()
{
    WidgetDeviceListBorder placeholder;
    placeholder.show();
    // The geometry is read only after the window is exposed, when the layout has placed the
    // labels.
    QVERIFY(QTest::qWaitForWindowExposed(&placeholder));

    const QRect picture = placeholder.findChild<QLabel*>("m_labelNullPic")->geometry();
    const QLabel* tipLabel = placeholder.findChild<QLabel*>("m_labeNullTip");
    const QRect tip = tipLabel->geometry();

    QCOMPARE(picture.size(), QSize(90, 90));
    // One pixel is allowed because centres of even and odd heights round differently.
    QVERIFY(qAbs(tip.center().y() - picture.center().y()) <= 1);
    QVERIFY(tip.left() > picture.right());
    QVERIFY(tipLabel->sizeHint().height() < picture.height());
    const int leftGap = picture.left();
    // QRect::right() is the last column inside the rectangle, hence the - 1: in a width of 400, a
    // tip whose right() is 349 leaves 50 columns.
    const int rightGap = placeholder.width() - 1 - tip.right();
    QVERIFY2(qAbs(leftGap - rightGap) <= 1, qPrintable(QStringLiteral("gaps %1 and %2").arg(leftGap).arg(rightGap)));
    QCOMPARE(shownLines(tipLabel),
             QStringList{"NO DEVICE, Please Add Device!"});
}

QTEST_MAIN(TestBandWidthPage)
#include "tst_bandwidthpage.moc"
