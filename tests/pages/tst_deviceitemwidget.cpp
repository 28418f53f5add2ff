/*
 * Checks a group card on its own, without the page: its texts and tool tips, how its details move
 * between two rows as the width changes, what its delete button signals and how it takes a new
 * frame rate. A test makes a card from a group, shows or resizes it where that matters, and finds
 * its parts by object name, so a renamed part breaks a test at run time and not when compiling.
 * Expected texts, tool tips and widths are lists in the order of kDetailLabels, and a change to
 * that order must reach them all.
 */
#include "ui/DeviceItemWidget/DeviceItemWidget.h"

#include "PagesTestSupport.h"
#include "support/ShownText.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using PagesTestSupport::fixedRateGroup;

// Lets a Qt Test data column carry the type. It has to stand at global scope, ahead of the first
// addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(GroupRecording)

namespace {

// The detail labels in reading order of the one-row layout.
const QStringList kDetailLabels = {QStringLiteral("streamCountsLabel"), QStringLiteral("m_labelDeviceBitRate"),
                                   QStringLiteral("m_labelEncodeType"), QStringLiteral("m_labelDeviceResolution"),
                                   QStringLiteral("m_labelScenceName")};

// Names the widgets of a row layout from left to right, skipping items without a widget, such as
// spacers. Hidden widgets are included, because hiding one does not take it out of its layout; so
// a row can list line2 while line2 is also expected to be hidden.
QStringList widgetsInRow(const DeviceItemWidget& card, const QString& rowName)
{
    auto* row = card.findChild<QBoxLayout*>(rowName);
    QStringList names;
    for (int index = 0; index < row->count(); ++index) {
        if (QWidget* widget = row->itemAt(index)->widget())
            names.append(widget->objectName());
    }
    return names;
}

// Gives null if the card has no label of that name; callers use the result unchecked.
QLabel* label(const DeviceItemWidget& card, const QString& name)
{
    return card.findChild<QLabel*>(name);
}

} // namespace

class TestDeviceItemWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsTheGroup_data();
    void showsTheGroup();
    void laysOutDetailsByWidth_data();
    void laysOutDetailsByWidth();
    void narrowCardKeepsItsDetailsInside_data();
    void narrowCardKeepsItsDetailsInside();
    void deleteButtonReportsCardAndGroup();
    void newFrameRateShowsTheRateItHolds();
    void showsTextsAsTyped_data();
    void showsTextsAsTyped();
    void recordingOfItsOwnIsTold_data();
    void recordingOfItsOwnIsTold();
};

// The object names do not tell what a label shows. For a fixed-rate group m_labelEncodeType holds
// the resolution, m_labelDeviceResolution the frame rate and m_labelScenceName the encoding. For a
// scene-rated group the same three hold encoding, resolution and scene.
void TestDeviceItemWidget::showsTheGroup_data()
{
    QTest::addColumn<StructDeviceItem>("item");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("toolTips");
    QTest::addColumn<bool>("showsDvrIcon");

    // Four channels of two streams read "2 x 4" in the label, streams first, but only "2" in the
    // tool tip. The other details have the same text in both.
    StructDeviceItem fixedIpc = fixedRateGroup(QStringLiteral("IPC"), 4, 2, 4096);
    fixedIpc.resolution = QStringLiteral("R");
    QTest::newRow("fixed-rate IPC of 4 channels with 2 streams")
        << fixedIpc
        << QStringList{"Stream Counts : 2 x 4", "Fixted Rate : 4096 kbps", "Resolution : R", "Frame Rate : 25",
                       "Encode Type : H.264"}
        << QStringList{"Stream Counts : 2", "Fixted Rate : 4096 kbps", "Resolution : R", "Frame Rate : 25",
                       "Encode Type : H.264"}
        << false;

    // The scene mode changes the wording to "Variable Rate" as well, and no label shows a frame
    // rate.
    StructDeviceItem sceneDvr = fixedRateGroup(QStringLiteral("DVR"), 8, 1, 1664);
    sceneDvr.rateMode = RateMode::Scene;
    sceneDvr.scenceName = QStringLiteral("Office");
    sceneDvr.encodingType = QStringLiteral("H.265");
    sceneDvr.frameRate.clear();
    QTest::newRow("scene-rated DVR shows its resolution in its tool tip")
        << sceneDvr
        << QStringList{"Stream Counts : 1 x 8", "Variable Rate : 1664 kbps", "Encode Type : H.265",
                       "Resolution : 1080P(1920x1080)", "Scene Type : Office"}
        << QStringList{"Stream Counts : 1", "Variable Rate : 1664 kbps", "Encode Type : H.265",
                       "Resolution : 1080P(1920x1080)", "Scene Type : Office"}
        << true;

    QTest::newRow("fractional rate shows its fraction")
        << fixedRateGroup(QStringLiteral("IPC"), 1, 1, 1638.4)
        << QStringList{"Stream Counts : 1 x 1", "Fixted Rate : 1638.4 kbps", "Resolution : 1080P(1920x1080)",
                       "Frame Rate : 25", "Encode Type : H.264"}
        << QStringList{"Stream Counts : 1", "Fixted Rate : 1638.4 kbps", "Resolution : 1080P(1920x1080)",
                       "Frame Rate : 25", "Encode Type : H.264"}
        << false;

    QTest::newRow("a DVR group shows the DVR icon")
        << fixedRateGroup(QStringLiteral("DVR"), 3, 1, 512)
        << QStringList{"Stream Counts : 1 x 3", "Fixted Rate : 512 kbps", "Resolution : 1080P(1920x1080)",
                       "Frame Rate : 25", "Encode Type : H.264"}
        << QStringList{"Stream Counts : 1", "Fixted Rate : 512 kbps", "Resolution : 1080P(1920x1080)",
                       "Frame Rate : 25", "Encode Type : H.264"}
        << true;
}

void TestDeviceItemWidget::showsTheGroup()
{
    QFETCH(StructDeviceItem, item);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, toolTips);
    QFETCH(bool, showsDvrIcon);

    DeviceItemWidget card(nullptr, item);

    for (int index = 0; index < kDetailLabels.size(); ++index) {
        QCOMPARE(label(card, kDetailLabels.at(index))->text(), texts.at(index));
        QCOMPARE(label(card, kDetailLabels.at(index))->toolTip(), toolTips.at(index));
    }
    QCOMPARE(label(card, "m_labelChannelGroupName")->text(), item.channelName);
    // This label tells of recording settings that differ from the default, and these groups have
    // none.
    QCOMPARE(label(card, "deviceCountLabel")->text(), QString());
    // The card is never shown, so isVisible would be false for both icons. isHidden reports the
    // state set on the icon itself.
    QCOMPARE(label(card, "m_labelDeviceTypeIconDVR")->isHidden(), !showsDvrIcon);
    QCOMPARE(label(card, "m_labelDeviceTypeIconIPC")->isHidden(), showsDvrIcon);
}

// The card has three layouts: up to 720 px the bit rate sits in the upper row, from 721 to 899 px
// it joins the lower row, and from 900 px the upper row is empty.
void TestDeviceItemWidget::laysOutDetailsByWidth_data()
{
    QTest::addColumn<int>("startWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("upperRow");
    QTest::addColumn<QStringList>("lowerRow");
    QTest::addColumn<QStringList>("hiddenLines");
    QTest::addColumn<QList<int>>("labelWidths");

    // A separator stays with the label before it. At the end of the upper row it has nothing to
    // separate and is hidden: line2 in the narrow layout, line1 in the middle one.
    const QStringList bitRateUp = {"streamCountsLabel", "line1", "m_labelDeviceBitRate", "line2"};
    const QStringList threeDown = {"m_labelEncodeType", "line3", "m_labelDeviceResolution", "line4",
                                   "m_labelScenceName"};
    const QStringList countsUp = {"streamCountsLabel", "line1"};
    const QStringList bitRateDown = QStringList{"m_labelDeviceBitRate", "line2"} + threeDown;
    const QStringList oneRow = countsUp + bitRateDown;

    QTest::newRow("700 px keeps the bit rate in the upper row")
        << 480 << 700 << bitRateUp << threeDown << QStringList{"line2"} << QList<int>{180, 180, 180, 120, 295};
    QTest::newRow("720 px is the widest narrow layout")
        << 480 << 720 << bitRateUp << threeDown << QStringList{"line2"} << QList<int>{180, 180, 180, 120, 315};
    // With two rows the last label takes all spare width. It drops from 315 to 121 here, as the
    // bit rate now needs 180 px and a separator beside it, and then grows pixel by pixel to 299 at
    // 899.
    QTest::newRow("721 px moves the bit rate down")
        << 700 << 721 << countsUp << bitRateDown << QStringList{"line1"} << QList<int>{180, 180, 180, 120, 121};
    QTest::newRow("widened from 700 to 800 px")
        << 700 << 800 << countsUp << bitRateDown << QStringList{"line1"} << QList<int>{180, 180, 180, 120, 200};
    QTest::newRow("899 px still has two rows")
        << 700 << 899 << countsUp << bitRateDown << QStringList{"line1"} << QList<int>{180, 180, 180, 120, 299};
    QTest::newRow("900 px puts all details in one row")
        << 800 << 900 << QStringList{} << oneRow << QStringList{} << QList<int>{180, 180, 180, 120, 120};
    // Each label is 19 px wider than at 900.
    QTest::newRow("1000 px shares the extra width")
        << 900 << 1000 << QStringList{} << oneRow << QStringList{} << QList<int>{199, 199, 199, 139, 139};
    // Growth has stopped at 40 px over the 900 px widths, or 70 px for the bit rate and the label
    // after it.
    QTest::newRow("1400 px caps the extra width")
        << 900 << 1400 << QStringList{} << oneRow << QStringList{} << QList<int>{220, 250, 250, 160, 160};
    // Goes from one row straight to the narrow layout, so two labels and their separators have to
    // return to the upper row in a single step.
    QTest::newRow("narrowed from 900 to 700 px")
        << 900 << 700 << bitRateUp << threeDown << QStringList{"line2"} << QList<int>{180, 180, 180, 120, 295};
}

void TestDeviceItemWidget::laysOutDetailsByWidth()
{
    QFETCH(int, startWidth);
    QFETCH(int, width);
    QFETCH(QStringList, upperRow);
    QFETCH(QStringList, lowerRow);
    QFETCH(QStringList, hiddenLines);
    QFETCH(QList<int>, labelWidths);

    DeviceItemWidget card(nullptr, fixedRateGroup(QStringLiteral("IPC"), 4, 2, 4096));
    // Showing the card at the start width gives it a layout to change from. Most rows then cross a
    // limit, which tests the moving of widgets and not just their first placement.
    card.resize(startWidth, 84);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    // No events are processed after this, so rows and label widths must be right by the time
    // resize returns.
    card.resize(width, 84);

    QCOMPARE(widgetsInRow(card, "m_hlayout2"), upperRow);
    QCOMPARE(widgetsInRow(card, "m_hlayout3"), lowerRow);
    for (const QString& line : {"line1", "line2", "line3", "line4"})
        QCOMPARE(card.findChild<QFrame*>(line)->isHidden(), hiddenLines.contains(line));
    QList<int> widths;
    for (const QString& name : kDetailLabels)
        widths.append(label(card, name)->width());
    QCOMPARE(widths, labelWidths);
}

void TestDeviceItemWidget::narrowCardKeepsItsDetailsInside_data()
{
    QTest::addColumn<int>("cardWidth");

    // The list gives way in a small window: its cards get narrower than the
    // widths that hold every detail in full.
    QTest::newRow("narrowest card") << 240;
    QTest::newRow("card beside the widest editor at the smallest window") << 280;
    QTest::newRow("just below the full width") << 479;
    QTest::newRow("full width") << 480;
}

void TestDeviceItemWidget::narrowCardKeepsItsDetailsInside()
{
    QFETCH(int, cardWidth);

    // Large counts, a six-digit rate and a name of wide letters give the labels long texts to fit
    // in.
    StructDeviceItem item = fixedRateGroup(QStringLiteral("IPC"), 512, 512, 204800);
    item.channelName = QStringLiteral("WWWWWWWWWWWWWWWWWWWW(12)");
    DeviceItemWidget card(nullptr, item);
    card.resize(cardWidth, 84);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QCoreApplication::processEvents();

    // A minimum width forced by the contents would keep the card wider than asked, and the checks
    // below would then measure the wrong card.
    QCOMPARE(card.width(), cardWidth);
    for (const QString& name : kDetailLabels + QStringList{"m_labelChannelGroupName", "m_btnDelete"}) {
        const QWidget* widget = card.findChild<QWidget*>(name);
        // Maps the last pixel column of the widget to card coordinates. A card of 240 has columns
        // 0 to 239, so a widget ending at 239 passes and one ending at 240 fails.
        QVERIFY2(widget->mapTo(&card, QPoint(widget->width() - 1, 0)).x() < cardWidth, qPrintable(name));
    }
    // However little of the rate the label has room for, its tool tip must give it in full.
    QCOMPARE(label(card, "m_labelDeviceBitRate")->toolTip(), QStringLiteral("Fixted Rate : 204800 kbps"));
}

void TestDeviceItemWidget::deleteButtonReportsCardAndGroup()
{
    // The QPointer turns null if the card is destroyed, which lets the test find out whether the
    // card survives its own delete button.
    QPointer<DeviceItemWidget> card =
        new DeviceItemWidget(nullptr, fixedRateGroup(QStringLiteral("IPC"), 1, 1, 512, 5));
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    QSignalSpy deleteClicked(card.data(), &DeviceItemWidget::signalDeleteClicked);

    QTest::mouseClick(card->findChild<QToolButton*>("m_btnDelete"), Qt::LeftButton);
    // Runs any deleteLater the click may have posted; without it a card about to delete itself
    // would still look alive below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(deleteClicked.count(), 1);
    QCOMPARE(deleteClicked.at(0).at(0).value<QWidget*>(), card.data());
    QCOMPARE(deleteClicked.at(0).at(1).toInt(), 5);
    // The card only reports the click, together with itself and its group number. Removing it is
    // left to the receiver, here the test, which owns the card because it has no parent.
    QVERIFY(card);
    delete card;
}

// A re-rated card reads as a card made anew from its group would.
void TestDeviceItemWidget::newFrameRateShowsTheRateItHolds()
{
    DeviceItemWidget card(nullptr, fixedRateGroup(QStringLiteral("IPC"), 1, 1, 1638.4));

    // 1966.08 is 1638.4 x 1.2, the step from 25 to 30 frames. The card takes both values as given.
    card.setFrameRateAndBitRate(QStringLiteral("30"), 1966.08);

    QCOMPARE(label(card, "m_labelDeviceBitRate")->text(), QStringLiteral("Fixted Rate : 1966.08 kbps"));
    QCOMPARE(label(card, "m_labelDeviceBitRate")->toolTip(), QStringLiteral("Fixted Rate : 1966.08 kbps"));
    // A new card made from the stored group must show the same rate, which fails if the label and
    // the group drift apart. The temporary card lives long enough for its text to be read.
    QCOMPARE(label(DeviceItemWidget(nullptr, card.deviceItem()), "m_labelDeviceBitRate")->text(),
             label(card, "m_labelDeviceBitRate")->text());
    QCOMPARE(label(card, "m_labelDeviceResolution")->text(), QStringLiteral("Frame Rate : 30"));
    QCOMPARE(label(card, "m_labelDeviceResolution")->toolTip(), QStringLiteral("Frame Rate : 30"));
    QCOMPARE(card.deviceItem().frameRate, QStringLiteral("30"));
    QCOMPARE(card.deviceItem().bitRate, 1966.08);
}

// An empty newFrameRate leaves the card as built. labelName is the label that really shows the
// text, so a resolution is looked up in m_labelEncodeType and a frame rate in
// m_labelDeviceResolution.
void TestDeviceItemWidget::showsTextsAsTyped_data()
{
    QTest::addColumn<StructDeviceItem>("item");
    QTest::addColumn<QString>("newFrameRate");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("expected");

    StructDeviceItem heading = fixedRateGroup(QStringLiteral("IPC"), 1, 1, 2048);
    heading.channelName = QStringLiteral("<h1>Lobby(1)");
    QTest::newRow("heading tag in the channel name")
        << heading << QString() << "m_labelChannelGroupName" << "<h1>Lobby(1)";

    StructDeviceItem picture = fixedRateGroup(QStringLiteral("IPC"), 1, 1, 2048);
    picture.channelName = QStringLiteral("<img src=\"/etc/hostname\">(2)");
    QTest::newRow("picture tag in the channel name")
        << picture << QString() << "m_labelChannelGroupName" << "<img src=\"/etc/hostname\">(2)";

    // The typed "&amp;" must stay five characters long; a label that read it as markup would show
    // a single "&".
    StructDeviceItem scene = fixedRateGroup(QStringLiteral("DVR"), 1, 1, 900);
    scene.frameRate.clear();
    scene.rateMode = RateMode::Scene;
    scene.scenceName = QStringLiteral("<b>Hall</b> &amp; <i>Yard</i>");
    QTest::newRow("markup in a scene name")
        << scene << QString() << "m_labelScenceName" << "Scene Type : <b>Hall</b> &amp; <i>Yard</i>";

    StructDeviceItem resolution = fixedRateGroup(QStringLiteral("IPC"), 1, 1, 2048);
    resolution.resolution = QStringLiteral("<font size=7>4K</font>");
    QTest::newRow("markup in a resolution")
        << resolution << QString() << "m_labelEncodeType" << "Resolution : <font size=7>4K</font>";

    // Takes the other way in: the text arrives through setFrameRateAndBitRate and not with the
    // group.
    QTest::newRow("markup in a frame rate of another video standard")
        << fixedRateGroup(QStringLiteral("IPC"), 1, 1, 2048) << "<u>30</u>" << "m_labelDeviceResolution"
        << "Frame Rate : <u>30</u>";
}

// Names and table texts are shown exactly as they were typed, in the labels and
// in their tool tips, however much they look like markup.
void TestDeviceItemWidget::showsTextsAsTyped()
{
    QFETCH(StructDeviceItem, item);
    QFETCH(QString, newFrameRate);
    QFETCH(QString, labelName);
    QFETCH(QString, expected);

    DeviceItemWidget card(nullptr, item);
    // Passes the 2048 kbps the group already has, so only the frame rate text changes.
    if (!newFrameRate.isEmpty())
        card.setFrameRateAndBitRate(newFrameRate, 2048);

    QCOMPARE(shownText(label(card, labelName)), expected);
    for (const QString& name : kDetailLabels + QStringList{"m_labelChannelGroupName"}) {
        const QLabel* shown = label(card, name);
        QCOMPARE(shownText(shown), shown->text());
        // The stream label is left out because its tool tip lacks the channel count its text has.
        // Only the first line is compared, as a tool tip may go on after it: the one on the group
        // name ends with the recording.
        if (!shown->toolTip().isEmpty() && name != QLatin1String("streamCountsLabel"))
            QCOMPARE(shownToolTip(shown->toolTip()).section(QLatin1Char('\n'), 0, 0), shown->text());
    }
}

// The recording holds a mode, an event share in percent, a number of streams and an optional
// number of days. The label names just what differs from continuous, one stream and no days of its
// own.
void TestDeviceItemWidget::recordingOfItsOwnIsTold_data()
{
    QTest::addColumn<GroupRecording>("recording");
    QTest::addColumn<QString>("told");

    QTest::newRow("continuous, one stream, the site's days: nothing") << GroupRecording() << QString();
    // The share of 45 has no effect while the mode is continuous, so the label stays empty.
    QTest::newRow("an event share kept for later is no recording of its own")
        << GroupRecording {RecordingMode::Continuous, 45, 1, std::nullopt} << QString();
    QTest::newRow("on events") << GroupRecording {RecordingMode::Events, 20, 1, std::nullopt} << "Events 20 %";
    // Here all three parts differ and are joined by middle dots; the row above drops its single
    // stream and unset days.
    QTest::newRow("all three") << GroupRecording {RecordingMode::Events, 5, 2, 7}
                               << "Events 5 % \u00b7 2 stream(s) \u00b7 7 day(s)";
}

void TestDeviceItemWidget::recordingOfItsOwnIsTold()
{
    QFETCH(GroupRecording, recording);
    QFETCH(QString, told);
    StructDeviceItem item = fixedRateGroup(QStringLiteral("IPC"), 4, 2, 2048);
    item.recording = recording;

    DeviceItemWidget card(nullptr, item);
    // Needed for the isVisible check, since a child of a card that is not shown is never visible.
    card.show();

    const QLabel* shown = label(card, QStringLiteral("deviceCountLabel"));
    QCOMPARE(shown->isVisible(), !told.isEmpty());
    QCOMPARE(shown->text(), told);
    const QString tip = shownToolTip(label(card, QStringLiteral("m_labelChannelGroupName"))->toolTip());
    // The tool tip of the group name describes the recording in every row, including those where
    // the label stays empty. Only its end is checked, so the lines before it are free to change.
    QVERIFY2(tip.endsWith(QStringLiteral("Recording: ") + RecordingTexts::description(recording)), qPrintable(tip));
}

QTEST_MAIN(TestDeviceItemWidget)
#include "tst_deviceitemwidget.moc"
