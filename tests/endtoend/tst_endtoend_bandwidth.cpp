/*
 * Checks the site totals, the device cards and the page switching of the real main window by
 * driving it through MainWindowUser and reading back what its widgets show. Each test builds its
 * own BandwidthCalculator, so no groups carry over from one test or data row to the next.
 * Bandwidth figures are held against ShippedData, which works them out from the staged files and
 * the rates shown in the editor, and against literals written in the data rows. The target path
 * has to be set before the first window is built, which initTestCase sees to.
 */
#include "EndToEndFixture.h"

#include "Pantile/core/TargetPath.h"
#include "ui/CapacityCalculation/CapacityCalculation.h"

#include <QTest>

// The bandwidth tab of the real main window, used as a planner uses it: device
// groups are entered, added, deleted and cleared, the video standard switched,
// and the site totals read on the summary page.
class TestEndToEndBandwidth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot ending in _data with its namesake by name and runs the test once per
    // row, so the two must be renamed together.
    void siteTotalsOfThreeGroups_data();
    void siteTotalsOfThreeGroups();
    void deletedNumberIsReused();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void sceneRatedGroup_data();
    void sceneRatedGroup();
    void videoStandardRerates_data();
    void videoStandardRerates();
    void placeholderFollowsTabs();
    void cardsFollowTheEditorsWidth();
};

namespace {
// Fills the struct by position, so the arguments must keep the order of its members. Channels and
// streams are both int: swapping them compiles and shows up only as wrong totals.
FixedRateGroup group(const QString& kind, const QString& resolution, const QString& frameRate, int channels,
                     int streams, const QString& typedRate = QString())
{
    return {kind, resolution, frameRate, channels, streams, typedRate};
}

// These are the texts looked up in the device type combo box, and the totals are split by
// comparing against them, so they must match the entries exactly.
const QString kIpc = QStringLiteral("IPC");
const QString kDvr = QStringLiteral("DVR");
} // namespace

// Qt Test calls this slot once, ahead of the test functions.
void TestEndToEndBandwidth::initTestCase()
{
    // The same directory that ShippedData::stagedFile reads from, so that the program and the
    // expected figures rest on the same tables.
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void TestEndToEndBandwidth::siteTotalsOfThreeGroups_data()
{
    // A vector can serve as a column because its element type is declared with Q_DECLARE_METATYPE
    // in the fixture.
    QTest::addColumn<QVector<FixedRateGroup>>("groups");
    QTest::addColumn<QStringList>("shownTotals");

    // 144 + 144 + 64 kbps (CIF at 1 fps: 416 x 10 / 25 x 0.9^9, cut to 64) = 352;
    // 352 / 0.7 = 502.9, rounded up to 503.
    QTest::newRow("small site in Kpbs")
        << QVector<FixedRateGroup>{group(kIpc, "QCIF(176x144)", "25", 1, 1), group(kDvr, "QCIF(176x144)", "25", 1, 1),
                                   group(kIpc, "CIF(352x288)", "1", 1, 1)}
        << QStringList{"3", "2", "1", "503.0", "Total Band Width(Kpbs)"};
    // 4096 x 4 + 2176 x 8 x 2 + 9216 (12MP at 15 fps) x 2 = 69632; / 0.7 = 99474.3,
    // up to 99475 kbps = 97.14 Mbps, shown rounded up to the tenth.
    QTest::newRow("mixed site in Mpbs")
        << QVector<FixedRateGroup>{group(kIpc, "1080P(1920x1080)", "25", 4, 1),
                                   group(kDvr, "720P(1280x720)", "25", 8, 2), group(kIpc, "12MP(4000x3000)", "15", 2, 1)}
        << QStringList{"14", "6", "8", "97.2", "Total Band Width(Mpbs)"};
    // 15360 x 512 x 2 + 11264 x 512 + 22528 (4K at 50 fps) x 256 = 27262976;
    // / 0.7 = 38947108.6, up to 38947109 kbps = 37.14 Gbps.
    QTest::newRow("large site in Gpbs")
        << QVector<FixedRateGroup>{group(kIpc, "12MP(4000x3000)", "25", 512, 2),
                                   group(kDvr, "4K(3840x2160)", "25", 512, 1), group(kIpc, "4K(3840x2160)", "50", 256, 1)}
        << QStringList{"1280", "768", "512", "37.2", "Total Band Width(Gpbs)"};
}

// Adds up what the editor showed for each group and compares the summary with that sum as well as
// with the literal totals of the row.
void TestEndToEndBandwidth::siteTotalsOfThreeGroups()
{
    QFETCH(QVector<FixedRateGroup>, groups);
    QFETCH(QStringList, shownTotals);

    BandwidthCalculator window;
    MainWindowUser user(window);
    double groupsKbps = 0.0;
    int channels = 0, ipc = 0, dvr = 0;
    for (const FixedRateGroup& entered : qAsConst(groups)) {
        // Filled from the rate on display just before the add button is clicked, hence in whole
        // kbps. In the small site the third group counts as 64; its uncut 64.47 would bring the
        // site to 504 instead of 503.
        double groupKbps = 0.0;
        QVERIFY(user.addFixedRateGroup(entered, &groupKbps));
        groupsKbps += groupKbps;
        // Channels are counted without their streams: the mixed site has 4 + 8 + 2 = 14, although
        // its DVR group carries two streams per channel.
        channels += entered.channels;
        (entered.kind == kDvr ? dvr : ipc) += entered.channels;
    }

    QCOMPARE(user.cards().size(), groups.size());
    // The sum comes from the editor's own rates, so this line proves the adding, the division by
    // 0.7 and the choice of unit, but not the rates themselves.
    QCOMPARE(user.totals(), MainWindowUser::expectedTotals(channels, ipc, dvr, ShippedData::siteBandwidth(groupsKbps)));
    // The literals also pin the rates: a wrong table rate would pass the comparison above and fail
    // here.
    QCOMPARE(user.totals(), shownTotals);
    // totals() leaves these captions out, so they are compared separately. value() gives an empty
    // string for a missing line, which fails the comparison instead of stopping the run.
    QCOMPARE(user.summary("channelLabel").value(1), QStringLiteral("Channel Counts"));
    QCOMPARE(user.summary("IPCLabel").value(1), QStringLiteral("IPC Counts"));
    QCOMPARE(user.summary("DVRLabel").value(1), QStringLiteral("DVR Counts"));
}

void TestEndToEndBandwidth::deletedNumberIsReused()
{
    BandwidthCalculator window;
    MainWindowUser user(window);
    // The groups get 1, 2 and 3 channels so that the channel total tells which one was deleted.
    for (int channels = 1; channels <= 3; ++channels)
        QVERIFY(user.addFixedRateGroup(group(kIpc, "1080P(1920x1080)", "25", channels, 1)));
    QCOMPARE(user.channelNames(), QStringList({"Channel Name(1)", "Channel Name(2)", "Channel Name(3)"}));

    // Positions count from zero, so this removes the second card with its 2 channels and leaves 1
    // + 3 = 4.
    user.deleteCard(1);
    QCOMPARE(user.channelNames(), QStringList({"Channel Name(1)", "Channel Name(3)"}));
    QCOMPARE(user.summary("channelLabel").value(0), QStringLiteral("4"));

    // The editor still holds the last entry, so a click is enough to add it again. With 1 and 3 in
    // use, the first click has to fill the gap with 2 and the second goes on to 4.
    user.click("m_btnAddDevice");
    user.click("m_btnAddDevice");
    // The names follow the order of the cards, not their numbers: a reused number still goes to
    // the end of the list.
    QCOMPARE(user.channelNames(),
             QStringList({"Channel Name(1)", "Channel Name(3)", "Channel Name(2)", "Channel Name(4)"}));
}

void TestEndToEndBandwidth::clearAsksFirst_data()
{
    QTest::addColumn<int>("groupCount");
    // Handed to QDialog::done(): 1 is QDialog::Accepted and 0 is QDialog::Rejected.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("cardsAfter");

    QTest::newRow("confirmed clear empties the list") << 3 << 1 << true << 0;
    QTest::newRow("declined clear keeps the list") << 3 << 0 << true << 3;
    // No dialog is expected here, so the answer in this row is never used.
    QTest::newRow("empty list asks nothing") << 0 << 1 << false << 0;
}

void TestEndToEndBandwidth::clearAsksFirst()
{
    QFETCH(int, groupCount);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(int, cardsAfter);

    BandwidthCalculator window;
    MainWindowUser user(window);
    for (int added = 0; added < groupCount; ++added)
        QVERIFY(user.addFixedRateGroup(group(kDvr, "1080P(1920x1080)", "25", 2, 1)));
    const QStringList totalsBefore = user.totals();

    {
        // Must be alive before the click, because the dialog runs its own event loop inside it and
        // the click returns only once the dialog is closed. The end of the block stops the polling
        // before the later steps.
        ModalWatch watch(window, answer);
        user.click("m_btnClear");
        // Checked first, since a failed comparison leaves the function and so keeps at(0) below
        // from reading an empty list.
        QCOMPARE(watch.seen().size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(watch.seen().at(0).title, QStringLiteral("Clear"));
            QCOMPARE(watch.seen().at(0).text, QStringLiteral("Clear all the channels?"));
            QVERIFY(watch.seen().at(0).windowCovered);
        }
    }
    // The cover was recorded while the dialog was open; by now it has to be gone, whatever the
    // answer was.
    QVERIFY(!window.isCovered());
    QCOMPARE(user.cards().size(), cardsAfter);
    // True for the declined row (3 and 3) and also for the empty one (0 and 0), so the steps after
    // this block run just for the confirmed clear.
    if (cardsAfter == groupCount) {
        QCOMPARE(user.totals(), totalsBefore);
        return;
    }

    // Zero kbps stays in the smallest unit, as siteBandwidth changes to Mbps only above 1024.
    QCOMPARE(user.totals(), QStringList({"0", "0", "0", "0.0", "Total Band Width(Kpbs)"}));
    QVERIFY(user.normalPageShown());
    user.click("m_btnAddDevice");
    // Numbering starts again at 1 once the list has been cleared.
    QCOMPARE(user.channelNames(), QStringList({"Channel Name(1)"}));
}

void TestEndToEndBandwidth::sceneRatedGroup_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("channels");
    // Kept as text, because it is compared with the edit's contents and built into the card's
    // label.
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("bandwidth");

    // 4864 x 2 / 0.7 = 13897.1 -> 13898 kbps = 13.57 Mbps.
    QTest::newRow("first scene as the editor offers it")
        << "Office" << "4MP(2560x1440)" << "H.264" << 2 << "4864" << "13.6";
    // 1408 x 3 / 0.7 = 6034.3 -> 6035 kbps = 5.89 Mbps.
    QTest::newRow("warehouse at 1080P in H.265") << "Warehouse" << "1080P(1920x1080)" << "H.265" << 3 << "1408" << "5.9";
    // 672 / 0.7 = 960 kbps.
    QTest::newRow("shop at 720P in Smart H.265") << "Shop" << "720P(1280x720)" << "Smart H.265" << 1 << "672" << "960.0";
}

// Goes from the scene choice through the editor's rate and the card's labels to the site totals,
// so a failure shows at which stage the rate went astray.
void TestEndToEndBandwidth::sceneRatedGroup()
{
    QFETCH(QString, scene);
    QFETCH(QString, resolution);
    QFETCH(QString, encoding);
    QFETCH(int, channels);
    QFETCH(QString, rate);
    QFETCH(QString, bandwidth);

    BandwidthCalculator window;
    MainWindowUser user(window);
    user.click("m_radioButtonVarRate");
    QCOMPARE(user.find("DeviceEditor")->width(), 390);
    QVERIFY(user.find("m_scenceSelector")->isVisible());
    // A scene rate depends on scene, encoding and resolution, not on a frame rate; the card's
    // empty frame rate is checked further down.
    QVERIFY(!user.find("m_comboxFrameRate")->isVisible());

    QVERIFY(user.clickScene(scene));
    QVERIFY(user.choose("m_comboBoxResolution", resolution));
    QVERIFY(user.choose("m_comboxEncodingType", encoding));
    // Read after all three choices are made, since together they select the row of Scene.csv. Note
    // that sceneRate takes the encoding before the resolution.
    QCOMPARE(user.editorRate(), ShippedData::sceneRate(scene, encoding, resolution));
    QCOMPARE(user.text("m_lineEditScenceRecommandRate"), rate);
    QVERIFY(user.setCount("channelCountsEdit", channels));
    user.click("m_btnAddDevice");

    QCOMPARE(user.cards().size(), 1);
    const DeviceItemWidget* card = user.cards().at(0);
    // The channels stand after the x: the Office row with 2 channels reads 1 x 2. The stream count
    // is left as the new window offers it.
    QCOMPARE(MainWindowUser::cardText(card, "streamCountsLabel"), QStringLiteral("Stream Counts : 1 x %1").arg(channels));
    QCOMPARE(MainWindowUser::cardText(card, "m_labelDeviceBitRate"), QStringLiteral("Variable Rate : %1 kbps").arg(rate));
    // On a scene-rated card this label carries the resolution; on a fixed-rate card the same label
    // carries the frame rate, as videoStandardRerates expects.
    QCOMPARE(MainWindowUser::cardText(card, "m_labelDeviceResolution"), QStringLiteral("Resolution : %1").arg(resolution));
    QCOMPARE(MainWindowUser::cardText(card, "m_labelEncodeType"), QStringLiteral("Encode Type : %1").arg(encoding));
    QCOMPARE(MainWindowUser::cardText(card, "m_labelScenceName"), QStringLiteral("Scene Type : %1").arg(scene));
    QCOMPARE(card->deviceItem().frameRate, QString());

    const SiteBandwidth expected = ShippedData::siteBandwidth(user.editorRate() * channels);
    // The device kind is never chosen here, and a new window is expected to count the group as
    // IPC.
    QCOMPARE(user.totals(), MainWindowUser::expectedTotals(channels, channels, 0, expected));
    QCOMPARE(user.totals().at(3), bandwidth);
}

void TestEndToEndBandwidth::videoStandardRerates_data()
{
    // Each click toggles between the standards, so an odd number ends at NTSC and an even one back
    // at PAL.
    QTest::addColumn<int>("switchClicks");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<QString>("tableRateText");
    QTest::addColumn<QString>("bandwidth");

    // 1080P H.264 is 4096 kbps at 25 fps and 4915.2 at 30. Sum at NTSC:
    // 4915.2 x 2 + 5000 + 1479 + 4864 = 21173.4 -> 30248 kbps = 29.54 Mbps.
    QTest::newRow("PAL to NTSC") << 1 << "30" << "4915.2" << "29.6";
    // Back at PAL: 8192 + 5000 + 1479 + 4864 = 19535 -> 27908 kbps = 27.25 Mbps.
    QTest::newRow("PAL to NTSC and back") << 2 << "25" << "4096" << "27.3";
}

// Cards at the table rate follow the table to the new frame rate; a typed rate,
// a frame rate without a counterpart and a scene-rated card stay as they are.
void TestEndToEndBandwidth::videoStandardRerates()
{
    QFETCH(int, switchClicks);
    QFETCH(QString, frameRate);
    QFETCH(QString, tableRateText);
    QFETCH(QString, bandwidth);

    BandwidthCalculator window;
    MainWindowUser user(window);
    QVERIFY(user.addFixedRateGroup(group(kIpc, "1080P(1920x1080)", "25", 2, 1)));
    QVERIFY(user.addFixedRateGroup(group(kIpc, "1080P(1920x1080)", "25", 1, 1, "5000")));
    // The DVR rate at 15 fps is 2176 / 5 + 4 x 2176 x 15 / 125 = 1479.68, which the editor shows
    // as 1479.
    QVERIFY(user.addFixedRateGroup(group(kDvr, "720P(1280x720)", "15", 1, 1)));
    // Has to be read before the switch to variable rate, because the same edit shows the scene's
    // rate afterwards.
    const QString dvrRate = user.text("m_lineEditScenceRecommandRate");
    user.click("m_radioButtonVarRate");
    const QString sceneRate = user.text("m_lineEditScenceRecommandRate");
    user.click("m_btnAddDevice");
    // Back to fixed rate, so that the editor's own frame rate and table rate can be checked after
    // the standard has changed.
    user.click("m_radioButtonFixedRate");

    for (int click = 0; click < switchClicks; ++click)
        user.click("PalNtscSwitch");

    // The last frame rate entered was 15, yet the editor is expected at the full rate of the
    // standard now in force.
    QCOMPARE(user.text("m_comboxFrameRate"), frameRate);
    // The editor rates its own entry for the new standard too: a DVR at the first
    // DVR resolution, the kind still chosen from the third group.
    const double editorTableRate = ShippedData::tableRate(true, "H.264", user.text("m_comboBoxResolution"));
    // The editor shows whole kbps, hence the truncation.
    QCOMPARE(user.editorRate(), std::trunc(ShippedData::streamRate(true, editorTableRate, frameRate.toDouble())));
    const QList<DeviceItemWidget*> cards = user.cards();
    QCOMPARE(cards.size(), 4);
    const double tableRate = ShippedData::streamRate(false, ShippedData::tableRate(false, "H.264", "1080P(1920x1080)"),
                                                     frameRate.toDouble());
    // Unlike the editor, a card at the table rate keeps the fraction: 4096 x 30 / 25 = 4915.2.
    // QCOMPARE allows for rounding errors when it compares doubles.
    QCOMPARE(cards.at(0)->deviceItem().bitRate, tableRate);
    QCOMPARE(MainWindowUser::cardText(cards.at(0), "m_labelDeviceBitRate"),
             QStringLiteral("Fixted Rate : %1 kbps").arg(tableRateText));
    QCOMPARE(MainWindowUser::cardText(cards.at(0), "m_labelDeviceResolution"), QStringLiteral("Frame Rate : %1").arg(frameRate));
    QCOMPARE(MainWindowUser::cardText(cards.at(1), "m_labelDeviceBitRate"), QStringLiteral("Fixted Rate : 5000 kbps"));
    // The typed 5000 stays, but the frame rate on its card still follows the standard.
    QCOMPARE(MainWindowUser::cardText(cards.at(1), "m_labelDeviceResolution"), QStringLiteral("Frame Rate : %1").arg(frameRate));
    QCOMPARE(MainWindowUser::cardText(cards.at(2), "m_labelDeviceBitRate"), QStringLiteral("Fixted Rate : 1479 kbps"));
    QCOMPARE(MainWindowUser::cardText(cards.at(2), "m_labelDeviceResolution"), QStringLiteral("Frame Rate : 15"));
    QCOMPARE(MainWindowUser::cardText(cards.at(3), "m_labelDeviceBitRate"),
             QStringLiteral("Variable Rate : %1 kbps").arg(sceneRate));

    // Only the first group has two channels; the other three count once, which makes 2 + 1 + 1 + 1
    // = 5 channels.
    const double groupsKbps = tableRate * 2 + 5000 + dvrRate.toDouble() + sceneRate.toDouble();
    // The scene-rated group was added with the DVR kind still chosen.
    QCOMPARE(user.totals(), MainWindowUser::expectedTotals(5, 3, 2, ShippedData::siteBandwidth(groupsKbps)));
    QCOMPARE(user.totals().at(3), bandwidth);
}

// The placeholder stands in for the bandwidth tab while no group exists, but
// only from the moment the tab is shown: deleting the last group leaves the page.
void TestEndToEndBandwidth::placeholderFollowsTabs()
{
    BandwidthCalculator window;
    MainWindowUser user(window);
    // Found by its type, as no object name is given.
    auto* central = namedChild<CapacityCalculation>(&window, QString());
    QVERIFY(user.placeholderShown());
    QVERIFY(!user.normalPageShown());
    QCOMPARE(central->minimumWidth(), 480);

    user.openEncodingTab();
    QVERIFY(!user.placeholderShown());
    // Both tabs live in this stacked widget, so it is visible on the encoding tab even without a
    // group; the section checked next tells which page is in front.
    QVERIFY(user.normalPageShown());
    QVERIFY(user.find("m_Section2")->isVisible());
    QVERIFY(user.find("streamCountSpinBox_2")->isVisible());
    QCOMPARE(central->minimumWidth(), 400);

    user.openBandwidthTab();
    QVERIFY(user.placeholderShown());
    QVERIFY(!user.normalPageShown());

    // The editor stays usable beside the placeholder, and its preset entry is enough to add a
    // group.
    user.click("m_btnAddDevice");
    QVERIFY(!user.placeholderShown());
    QVERIFY(user.find("m_Section1")->isVisible());

    user.deleteCard(0);
    QVERIFY(user.normalPageShown());
    QVERIFY(!user.placeholderShown());
    QCOMPARE(user.totals(), QStringList({"0", "0", "0", "0.0", "Total Band Width(Kpbs)"}));

    // Leaving the tab and returning is what brings the placeholder back for the now empty list.
    user.openEncodingTab();
    user.openBandwidthTab();
    QVERIFY(user.placeholderShown());
    QVERIFY(!user.normalPageShown());

    user.click("m_btnAddDevice");
    QVERIFY(user.normalPageShown());
    QVERIFY(!user.placeholderShown());
}

// The editor collapsed and brought back: the cards take the narrower width
// again, every detail inside its card.
void TestEndToEndBandwidth::cardsFollowTheEditorsWidth()
{
    BandwidthCalculator window;
    MainWindowUser user(window);
    // A set size keeps the widths comparable, and settle() lets the resize reach the widgets
    // before the first card is added.
    window.resize(1200, 750);
    MainWindowUser::settle();
    QVERIFY(user.addFixedRateGroup(group(kIpc, "1080P(1920x1080)", "25", 4, 1)));
    // Measures the card's width and the scene label's rectangle in the card's own coordinates,
    // looking the card up anew on each call.
    const auto cardAndDetails = [&user] {
        DeviceItemWidget* card = user.cards().constFirst();
        const QWidget* last = card->findChild<QWidget*>(QStringLiteral("m_labelScenceName"));
        return QPair<int, QRect>(card->width(), QRect(last->mapTo(card, QPoint(0, 0)), last->size()));
    };
    const auto before = cardAndDetails();
    // QRect::right() is left + width - 1, so the label ends inside the card when this is below the
    // card's width: at most 299 for a card of 300.
    QVERIFY(before.second.right() < before.first);

    user.click("m_checkBoxSpread");
    // One round of the event loop follows a click; the extra 50 ms lets later layout events arrive
    // before the card is measured.
    QTest::qWait(50);
    QVERIFY(cardAndDetails().first > before.first);
    // The second click on the same check box brings the editor back.
    user.click("m_checkBoxSpread");
    QTest::qWait(50);

    const auto after = cardAndDetails();
    QCOMPARE(after.first, before.first);
    QCOMPARE(after.second, before.second);
}

// Supplies main() with the application object the widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestEndToEndBandwidth)
#include "tst_endtoend_bandwidth.moc"
