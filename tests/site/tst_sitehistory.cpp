/*
 * Drives the undo history of a site through short sequences of worded steps and compares the
 * outcome with tables of expected text. A step is split into words; network and recording verbs go
 * straight to the history, while group edits go through the page's own handlers, so the page, the
 * session and the history are tested together. Afterwards small helpers turn the model and the
 * page's cards into string lists, which makes a failed comparison readable. The storage test at
 * the end leaves the page out and works on a bare model and history.
 */
#include "data/SiteModel.h"
#include "site/SiteHistory.h"
#include "ui/DeviceAddPage/DeviceAddPage.h"
#include "ui/DeviceItemWidget/DeviceItemWidget.h"

#include "Pantile/core/TargetPath.h"
#include "site/SiteSession.h"
#include "support/CamGroup.h"

#include <QLabel>
#include <QListWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

// The page's cards in list order, each as "channel name:bit-rate text".
QStringList cardsOf(const DeviceAddPage& page)
{
    auto* list = page.findChild<QListWidget*>(QStringLiteral("deviceListWidget"));
    QStringList cards;
    for (int row = 0; row < list->count(); ++row) {
        // A row without its widget still adds an entry, so the list keeps its length and the
        // comparison shows at which row the card is missing.
        auto* card = qobject_cast<DeviceItemWidget*>(list->itemWidget(list->item(row)));
        if (!card) {
            cards.append(QStringLiteral("no card"));
            continue;
        }
        cards.append(card->findChild<QLabel*>(QStringLiteral("m_labelChannelGroupName"))->text() + QLatin1Char(':')
                     + card->findChild<QLabel*>(QStringLiteral("m_labelDeviceBitRate"))->text());
    }
    return cards;
}

// "name:channels:rate" of every group of the model, in card order.
QStringList groupsOf(const SiteModel& site)
{
    QStringList groups;
    // The third field is the frame rate, or the scene name where the frame rate is empty:
    // "Cam(1):1:25:700" for a fixed rate, "Cam(1):1:Office:700" for a scene.
    for (const StructDeviceItem& item : site.groups())
        groups.append(QStringLiteral("%1:%2:%3:%4")
                          .arg(item.channelName)
                          .arg(item.channelCount)
                          .arg(item.frameRate.isEmpty() ? item.scenceName : item.frameRate)
                          .arg(item.bitRate));
    return groups;
}

// "name:switch:recorder" of every group, then the switches and recorders.
QStringList networkOf(const SiteModel& site)
{
    QStringList network;
    // A group without a switch or recorder leaves that field empty: "Cam(1):Gate:" sits on a
    // switch and has no recorder, "Cam(2)::" has neither.
    for (const StructDeviceItem& item : site.groups())
        network << item.channelName + ':' + item.placement.switchName + ':' + item.placement.recorderName;
    for (const NetworkSwitch& each : site.site().switches)
        network << QStringLiteral("switch ") + each.name;
    for (const Recorder& each : site.site().recorders)
        network << QStringLiteral("recorder ") + each.name;
    return network;
}

// "name:mode share streams days" of every group's recording, as the steps
// write it.
QStringList recordingOf(const SiteModel& site)
{
    QStringList recording;
    for (const StructDeviceItem& item : site.groups()) {
        const GroupRecording& each = item.recording;
        // A group without days of its own reads "site", the same word the record step takes, so
        // expected values and steps look alike.
        recording << QStringLiteral("%1:%2 %3 %4 %5")
                         .arg(item.channelName, recordingModeWord(each.mode))
                         .arg(each.eventSharePercent)
                         .arg(each.recordedStreams)
                         .arg(each.retentionDays ? QString::number(*each.retentionDays) : QStringLiteral("site"));
    }
    return recording;
}

// Turns group numbers, which stay with a group, into positions in the list, which shift when
// groups are deleted or split. With groups 1 and 3 left, "1,3" gives positions 0 and 1.
QVector<int> groupIndexes(const SiteModel& site, const QString& numbers)
{
    QVector<int> indexes;
    for (const QString& number : numbers.split(QLatin1Char(',')))
        indexes << site.indexOfGroup(number.toInt());
    return indexes;
}

// The network's steps: switch <name> | recorder <name> | rename switch <from> <to>
//   remove switch|recorder <name> | onswitch|onrecorder <name> <numbers,...>
//   place | split <number> <first channels>
//   record <numbers,...> continuous|events <event share> <streams> <days|site>
bool applyNetworkStep(SiteSession& session, const QStringList& words)
{
    SiteModel& site = session.site();
    SiteHistory& history = session.history();
    const QString& verb = words.at(0);
    if (verb == QLatin1String("switch")) {
        history.addSwitch({words.at(1), 100, 0});
    } else if (verb == QLatin1String("recorder")) {
        history.addRecorder({words.at(1), 100, 4, 4.0, RaidLevel::None});
    } else if (verb == QLatin1String("rename")) {
        // The switch is looked up by its old name and then changed as a whole, so it gets the new
        // name together with the same fixed values that the switch step uses.
        const int index = indexOfSwitch(site.site(), words.at(2));
        history.changeSwitch(index, {words.at(3), 100, 0});
    } else if (verb == QLatin1String("remove")) {
        if (words.at(1) == QLatin1String("switch"))
            history.removeSwitch(indexOfSwitch(site.site(), words.at(2)));
        else
            history.removeRecorder(indexOfRecorder(site.site(), words.at(2)));
    } else if (verb == QLatin1String("onswitch")) {
        history.assignSwitch(groupIndexes(site, words.at(2)), words.at(1));
    } else if (verb == QLatin1String("onrecorder")) {
        history.assignRecorder(groupIndexes(site, words.at(2)), words.at(1));
    } else if (verb == QLatin1String("place")) {
        // The recorder passed in is a pattern without a name; the recorders that get opened are
        // named "Recorder 1", "Recorder 2" and so on.
        history.placeGroups({QString(), 100, 4, 4.0, RaidLevel::None});
    } else if (verb == QLatin1String("record")) {
        GroupRecording recording;
        recording.mode = words.at(2) == QLatin1String("events") ? RecordingMode::Events : RecordingMode::Continuous;
        recording.eventSharePercent = words.at(3).toInt();
        recording.recordedStreams = words.at(4).toInt();
        // For "site" the days stay unset, which is different from any number: the group then has
        // no value of its own.
        if (words.at(5) != QLatin1String("site"))
            recording.retentionDays = words.at(5).toInt();
        history.assignRecording(groupIndexes(site, words.at(1)), recording);
    } else if (verb == QLatin1String("split")) {
        // The group is given by number and turned into a position; the second value is the count
        // of channels for the first part, so "split 1 5" cuts group 1 after five channels.
        history.splitGroup(site.indexOfGroup(words.at(1).toInt()), words.at(2).toInt());
    } else {
        return false;
    }
    return true;
}

// One step of a sequence, in words:
//   add <channels> <rate> | update <number> channels <n> | update <number> scene <name>
//   update <number> encoding <name> | delete <number> | clear | ntsc | undo | redo | saved
//   and the network's steps above.
void apply(DeviceAddPage& page, SiteSession& session, const QString& step)
{
    SiteModel& site = session.site();
    QUndoStack& stack = *session.history().undoStack();
    // Words are parted by single spaces, so names in a step can't contain one.
    const QStringList words = step.split(QLatin1Char(' '));
    const QString& verb = words.at(0);
    // The empty branch is intended: the network step has been carried out by the call in the
    // condition.
    if (applyNetworkStep(session, words)) {
    } else if (verb == QLatin1String("add")) {
        // The number comes from the model at this moment, so a step list doesn't state it: the
        // first add on a new site makes Cam(1).
        page.onAddDeviceTypeItem(camGroup(site.nextGroupNumber(), words.at(1).toInt(), words.at(2).toDouble()));
    } else if (verb == QLatin1String("update")) {
        // This is a copy of the group. It is changed here and handed back whole, so the fields
        // that a step doesn't name keep their values.
        StructDeviceItem item = site.group(site.indexOfGroup(words.at(1).toInt()));
        if (words.at(2) == QLatin1String("channels")) {
            item.channelCount = words.at(3).toInt();
        } else if (words.at(2) == QLatin1String("scene")) {
            item.rateMode = RateMode::Scene;
            item.scenceName = words.at(3);
            // The frame rate has to go when a scene is set, as groupsOf() shows the scene name
            // only for a group with an empty frame rate.
            item.frameRate.clear();
        } else {
            item.encodingType = words.at(3);
        }
        page.onUpdateDeviceItem(item);
    } else if (verb == QLatin1String("delete")) {
        // The group is named by its number, not by its position, and no card is passed along.
        page.onDeleteDeviceItem(nullptr, words.at(1).toInt());
    } else if (verb == QLatin1String("clear")) {
        page.clearDeviceItems();
    } else if (verb == QLatin1String("ntsc")) {
        page.onFrametareStandardChanged(NTSC);
    } else if (verb == QLatin1String("undo")) {
        stack.undo();
    } else if (verb == QLatin1String("redo")) {
        stack.redo();
    } else if (verb == QLatin1String("saved")) {
        site.markSaved();
    } else {
        // A misspelt step ends the whole program instead of being skipped, since a skipped step
        // could let a row pass without testing anything.
        qFatal("unknown step %s", qPrintable(step));
    }
    QCoreApplication::processEvents();
}

} // namespace

// Lets the storage test carry lists of these values in its data table; Qt registers the list type
// once the element type is known.
Q_DECLARE_METATYPE(StorageSettings)

class TestSiteHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void editSequences_data();
    void editSequences();
    void stepsAreNamed_data();
    void stepsAreNamed();
    void networkSequences_data();
    void networkSequences();
    void recordingSequences_data();
    void recordingSequences();
    void storageStepsFollowTheValue_data();
    void storageStepsFollowTheValue();
};

void TestSiteHistory::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_PAGES_DATA_DIR));
    // Deletes follow each other at once here; none of them is a double-click.
    QApplication::setDoubleClickInterval(0);
}

void TestSiteHistory::cleanupTestCase()
{
    aptui::SetTargetPath(QString());
}

void TestSiteHistory::editSequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<double>("requiredKbps");
    QTest::addColumn<bool>("canRedo");
    QTest::addColumn<bool>("modified");

    const QStringList threeGroups{"add 1 700", "add 2 700", "add 3 700"};
    // Required rates in this table are the sum of channels times rate, divided by 0.7 and rounded
    // up. For these three groups that is (1 + 2 + 3) x 700 = 4200, and 4200 / 0.7 = 6000.
    const QStringList threeGroupsAsAdded{"Cam(1):1:25:700", "Cam(2):2:25:700", "Cam(3):3:25:700"};
    // With eight channels in the second group the sum is (1 + 8 + 3) x 700 = 8400, which needs
    // 12000.
    QTest::newRow("update the channel count in place")
        << threeGroups + QStringList{"update 2 channels 8"}
        << QStringList{"Cam(1):1:25:700", "Cam(2):8:25:700", "Cam(3):3:25:700"} << 12000.0 << false << true;
    QTest::newRow("update to a scene rate")
        << QStringList{"add 1 700", "update 1 scene Office"} << QStringList{"Cam(1):1:Office:700"} << 1000.0 << false
        << true;
    QTest::newRow("update then undo") << threeGroups + QStringList{"update 2 channels 8", "undo"} << threeGroupsAsAdded
                                      << 6000.0 << true << true;
    QTest::newRow("undo a delete: the group comes back with its number and place")
        << threeGroups + QStringList{"delete 2", "undo"} << threeGroupsAsAdded << 6000.0 << true << true;
    QTest::newRow("undo a clear brings every group back")
        << threeGroups + QStringList{"clear", "undo"} << threeGroupsAsAdded << 6000.0 << true << true;
    // Groups 1 and 3 remain with 4 x 700 = 2800, so 4000 is needed. The redo has used up the
    // undone step, so nothing is left to redo.
    QTest::newRow("redo after undo") << threeGroups + QStringList{"delete 2", "undo", "redo"}
                                     << QStringList{"Cam(1):1:25:700", "Cam(3):3:25:700"} << 4000.0 << false << true;
    // The last redo must do nothing: group 2 stays, where a redo still in place would have deleted
    // it again. The new encoding doesn't appear in the list of groups and leaves the rates alone.
    QTest::newRow("a new change after an undo drops the redo")
        << threeGroups + QStringList{"delete 2", "undo", "update 1 encoding H.265", "redo"}
        << QStringList{"Cam(1):1:25:700", "Cam(2):2:25:700", "Cam(3):3:25:700"} << 6000.0 << false << true;
    QTest::newRow("undo an add") << QStringList{"add 1 700", "add 2 700", "undo"} << QStringList{"Cam(1):1:25:700"}
                                 << 1000.0 << true << true;
    // 4096 / 0.7 = 5851.4, rounded up to 5852. Both the frame rate and the bit rate have to come
    // back.
    QTest::newRow("undo a standard switch restores frame rates and rates")
        << QStringList{"add 1 4096", "ntsc", "undo"} << QStringList{"Cam(1):1:25:4096"} << 5852.0 << true << true;
    // Going from 25 to 30 frames scales the rate: 4096 x 30 / 25 = 4915.2. Divided by 0.7 that is
    // 7021.7, rounded up to 7022.
    QTest::newRow("redo a standard switch") << QStringList{"add 1 4096", "ntsc", "undo", "redo"}
                                            << QStringList{"Cam(1):1:30:4915.2"} << 7022.0 << false << true;
    // The step can still be redone although the site counts as saved; the two flags are
    // independent.
    QTest::newRow("undo back to the saved site makes it saved")
        << QStringList{"add 1 700", "saved", "add 2 700", "undo"} << QStringList{"Cam(1):1:25:700"} << 1000.0 << true
        << false;
    // The site is empty again, yet it differs from the saved one with its single group, so it
    // counts as modified. In the next row nothing was saved, and the empty start is the unmodified
    // state.
    QTest::newRow("undo past the save makes it unsaved")
        << QStringList{"add 1 700", "saved", "undo"} << QStringList{} << 0.0 << true << true;
    QTest::newRow("undo everything of a new site") << QStringList{"add 1 700", "add 1 700", "undo", "undo"}
                                                   << QStringList{} << 0.0 << true << false;
}

void TestSiteHistory::editSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, groups);
    QFETCH(double, requiredKbps);
    QFETCH(bool, canRedo);
    QFETCH(bool, modified);

    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    page.resize(600, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The spy is attached after the session is set, so it records what the steps cause and not the
    // page's first totals.
    QSignalSpy totals(&page, &DeviceAddPage::signalDeviceChanged);
    for (const QString& step : qAsConst(steps))
        apply(page, session, step);

    // The model is checked first, then the cards and the last signal, so a failure tells whether
    // the model is wrong or just what the page shows of it.
    const SiteModel& site = session.site();
    QCOMPARE(groupsOf(site), groups);
    QCOMPARE(site.totals().requiredKbps, requiredKbps);
    QCOMPARE(session.history().undoStack()->canRedo(), canRedo);
    QCOMPARE(site.isModified(), modified);

    QStringList expectedCards;
    // The expected cards are built from the model, so this checks that page and model agree.
    // "Fixted" is the spelling the card shows. Six significant digits keep 4915.2 whole.
    for (const StructDeviceItem& item : site.groups())
        expectedCards.append(item.channelName + QLatin1Char(':') + (item.scenceName.isEmpty() ? "Fixted" : "Variable")
                             + QStringLiteral(" Rate : %1 kbps").arg(QString::number(item.bitRate, 'g', 6)));
    QCOMPARE(cardsOf(page), expectedCards);
    const BandwidthFigure figure = bandwidthFigure(requiredKbps);
    QVERIFY(!totals.isEmpty());
    // The fourth argument of the signal is the required rate as displayed text, so it is compared
    // with the formatted figure and not with the number.
    QCOMPARE(totals.constLast().at(3).toString(), figure.value);
}

void TestSiteHistory::stepsAreNamed_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("add") << QStringList{"add 1 700"} << "add Cam(1)";
    QTest::newRow("update") << QStringList{"add 1 700", "update 1 channels 2"} << "update Cam(1)";
    // Three groups are added first, so that number 3 exists and the name in the text can't be
    // taken from the first group.
    QTest::newRow("delete") << QStringList{"add 1 700", "add 1 700", "add 1 700", "delete 3"} << "delete Cam(3)";
    QTest::newRow("clear") << QStringList{"add 1 700", "clear"} << "clear";
    // Switching the standard is a step of its own even on a site without groups.
    QTest::newRow("standard switch") << QStringList{"ntsc"} << "switch to NTSC";
    QTest::newRow("add a switch") << QStringList{"switch Gate"} << "add switch Gate";
    // The text carries the new name, not the one the switch had before the step.
    QTest::newRow("change a switch") << QStringList{"switch Gate", "rename switch Gate Yard"} << "change switch Yard";
    QTest::newRow("remove a recorder") << QStringList{"recorder NVR", "remove recorder NVR"} << "remove recorder NVR";
    QTest::newRow("put groups on a switch") << QStringList{"add 1 700", "switch Gate", "onswitch Gate 1"}
                                            << "put groups on a switch";
    QTest::newRow("place") << QStringList{"add 1 700", "place"} << "place groups on recorders";
    // The text names the group that was split, not the new one that came out of it.
    QTest::newRow("split") << QStringList{"add 4 700", "split 1 2"} << "split Cam(1)";
    QTest::newRow("recording") << QStringList{"add 4 700", "record 1 events 20 1 site"} << "change the recording";
}

void TestSiteHistory::networkSequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("network");

    // The edited group comes back from the page as a whole item, so its place on the switch could
    // get lost on the way; it must survive the update.
    QTest::newRow("the editor changes a group and keeps where it sits")
        << QStringList{"add 1 700", "switch Gate", "onswitch Gate 1", "update 1 channels 8"}
        << QStringList{"Cam(1):Gate:", "switch Gate"};
    // Groups refer to their switch by name, so a rename has to reach the groups as well. Group 2
    // was not put on the switch and stays without one.
    QTest::newRow("several groups at once, then a new name they follow")
        << QStringList{"add 1 700", "add 1 700", "add 1 700", "switch Gate", "onswitch Gate 1,3", "rename switch Gate Yard"}
        << QStringList{"Cam(1):Yard:", "Cam(2)::", "Cam(3):Yard:", "switch Yard"};
    QTest::newRow("a removed recorder leaves its groups without one")
        << QStringList{"add 1 700", "recorder NVR", "onrecorder NVR 1", "remove recorder NVR"} << QStringList{"Cam(1)::"};
    QTest::newRow("undo a removal brings the recorder and its groups back")
        << QStringList{"add 1 700", "recorder NVR", "onrecorder NVR 1", "remove recorder NVR", "undo"}
        << QStringList{"Cam(1)::NVR", "recorder NVR"};
    // The groups are placed in list order: the first two share a recorder and the third, which
    // doesn't join them, opens the second one.
    QTest::newRow("placement opens recorders in one step")
        << QStringList{"add 10 2048", "add 10 2048", "add 10 2048", "place"}
        << QStringList{"Cam(1)::Recorder 1", "Cam(2)::Recorder 1", "Cam(3)::Recorder 2", "recorder Recorder 1",
                       "recorder Recorder 2"};
    // Assigning three groups and adding two recorders is a single step, so one undo removes the
    // recorders and empties the fields of the groups.
    QTest::newRow("one undo takes the whole placement back")
        << QStringList{"add 10 2048", "add 10 2048", "add 10 2048", "place", "undo"}
        << QStringList{"Cam(1)::", "Cam(2)::", "Cam(3)::"};
    // The new part gets number 3, as 2 is taken, but it stands directly behind the group it came
    // from. It inherits the switch; group 2 had none and gets none.
    QTest::newRow("a split group keeps its switch")
        << QStringList{"add 8 700", "add 1 700", "switch Gate", "onswitch Gate 1", "split 1 5"}
        << QStringList{"Cam(1):Gate:", "Cam(3):Gate:", "Cam(2)::", "switch Gate"};
    QTest::newRow("undo a split") << QStringList{"add 8 700", "split 1 5", "undo"} << QStringList{"Cam(1)::"};
}

void TestSiteHistory::networkSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, network);

    // The page is needed because the group steps run through its handlers. It is not shown, since
    // just the model is compared.
    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    for (const QString& step : qAsConst(steps))
        apply(page, session, step);
    QCOMPARE(networkOf(session.site()), network);
}

void TestSiteHistory::recordingSequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("recording");

    // Group 2 is left out of the step and shows the values a new group starts with: continuous,
    // 20, one stream, days of the site.
    QTest::newRow("several groups at once")
        << QStringList{"add 1 700", "add 1 700", "add 1 700", "record 1,3 events 20 1 7"}
        << QStringList{"Cam(1):events 20 1 7", "Cam(2):continuous 20 1 site", "Cam(3):events 20 1 7"};
    QTest::newRow("one undo takes it back from every group")
        << QStringList{"add 1 700", "add 1 700", "record 1,2 continuous 20 1 90", "undo"}
        << QStringList{"Cam(1):continuous 20 1 site", "Cam(2):continuous 20 1 site"};
    QTest::newRow("redo gives it again") << QStringList{"add 1 700", "record 1 events 5 1 site", "undo", "redo"}
                                         << QStringList{"Cam(1):events 5 1 site"};
    // Three streams are asked for, but the group sends one, so one is what gets stored.
    QTest::newRow("a group records no more streams than it sends")
        << QStringList{"add 1 700", "record 1 continuous 20 3 site"} << QStringList{"Cam(1):continuous 20 1 site"};
    // As with the switch, an edit of the channels must not reset the recording, including days
    // that the group has of its own.
    QTest::newRow("the editor changes a group and keeps its recording")
        << QStringList{"add 1 700", "record 1 continuous 20 1 30", "update 1 channels 8"}
        << QStringList{"Cam(1):continuous 20 1 30"};
    // Both parts carry the recording of the group they came from. With number 2 free, the new part
    // becomes Cam(2).
    QTest::newRow("a split group records as it did")
        << QStringList{"add 8 700", "record 1 events 50 1 site", "split 1 5"}
        << QStringList{"Cam(1):events 50 1 site", "Cam(2):events 50 1 site"};
}

void TestSiteHistory::recordingSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, recording);

    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    for (const QString& step : qAsConst(steps))
        apply(page, session, step);
    QCOMPARE(recordingOf(session.site()), recording);
}

void TestSiteHistory::stepsAreNamed()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, undoText);

    SiteSession session(true);
    DeviceAddPage page;
    page.setSession(session);
    for (const QString& step : qAsConst(steps))
        apply(page, session, step);

    // The undo text belongs to the last step on the stack, so earlier steps in a row merely
    // prepare it.
    QCOMPARE(session.history().undoStack()->undoText(), undoText);
}

// Each entry sets the days or the hours, as the spin boxes do key by key.
void TestSiteHistory::storageStepsFollowTheValue_data()
{
    QTest::addColumn<QVector<StorageSettings>>("values");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("daysAfterOneUndo");
    QTest::addColumn<int>("hoursAfterOneUndo");

    // Changes of the same value in a row merge into one step, so the undo skips 36 and 3 and
    // returns to the starting 30 days.
    QTest::newRow("days typed key by key: one step") << QVector<StorageSettings>{{3, 24}, {36, 24}, {365, 24}} << 1
                                                     << 30 << 24;
    // The change from days to hours begins a new step. Undoing it leaves the 36 days and brings
    // back 24 hours.
    QTest::newRow("days, then hours: two steps") << QVector<StorageSettings>{{3, 24}, {36, 24}, {36, 8}} << 2 << 36
                                                 << 24;
    // Hours 1 and 12 merge, the 90 days are the second step and hours 6 the third. The last one
    // doesn't merge with the first, because the days lie between them.
    QTest::newRow("hours, days, hours: three steps")
        << QVector<StorageSettings>{{30, 1}, {30, 12}, {90, 12}, {90, 6}} << 3 << 90 << 12;
}

void TestSiteHistory::storageStepsFollowTheValue()
{
    QFETCH(QVector<StorageSettings>, values);
    QFETCH(int, steps);
    QFETCH(int, daysAfterOneUndo);
    QFETCH(int, hoursAfterOneUndo);

    SiteModel site;
    SiteHistory history(&site);
    // The settings are set whole, days and hours together; which of the two changed has to be
    // found by comparing them with the values before.
    for (const StorageSettings& storage : qAsConst(values))
        history.setStorage(storage);

    QCOMPARE(history.undoStack()->count(), steps);
    history.undoStack()->undo();
    QCOMPARE(site.storage().retentionDays, daysAfterOneUndo);
    QCOMPARE(site.storage().recordingHoursPerDay, hoursAfterOneUndo);
}

QTEST_MAIN(TestSiteHistory)
#include "tst_sitehistory.moc"
