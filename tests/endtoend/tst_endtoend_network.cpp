/*
 * Drives a real main window through its network section and checks what the user would see and
 * what the site model then holds. Each test gets a new window and a helper that finds and clicks
 * widgets by object name, then loads a site, mostly the shipped example with its three groups and
 * two switches. Actions go through buttons, menus and dialogs, and results are read back from
 * labels, tables and the session's site. Where an action opens a dialog, its answer is registered
 * beforehand, so the order of those two calls matters.
 */
#include "EndToEndFixture.h"

#include "Pantile/core/TargetPath.h"
#include "site/SiteDocument.h"
#include "site/SiteHistory.h"
#include "site/SiteSession.h"
#include "support/ModalAnswer.h"
#include "ui/DeviceEditor/DeviceEditor.h"
#include "ui/DeviceListWidget/DeviceListWidget.h"
#include "ui/NetworkPlanPage/NetworkPlanPage.h"

#include <QInputDialog>
#include <QMenu>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

// The network section in the real window: it takes the whole central area,
// the summary sends the user there when something is over a limit, and a
// switch's "Propose encoding" fills the encoding section.
class TestEndToEndNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void networkSectionTakesTheCentralArea();
    // Qt Test pairs this slot with the test of the same name without _data, and runs that test
    // once per row, with init() and cleanup() around each row.
    void summaryLeadsToWhatIsOver_data();
    void summaryLeadsToWhatIsOver();
    void switchProposesItsEncoding();
    void tabReachesTheSection();
    void cardNamesItsSwitchAndRecorder();
    void cardMenuSplitsTheGroup();
    void editorAddsAGroupRecordingItsOwnWay();
    void networkSectionSetsTheRecordingOfSeveralGroups();
    void fewerStreamsLeaveFewerToRecord();

private:
    void open(const QString& path);

    // Both pointers are created in init() and deleted in cleanup(), so no state in the window
    // carries over from one test to the next.
    BandwidthCalculator* m_window = nullptr;
    MainWindowUser* m_user = nullptr;
};

namespace {
// The macro has to expand to a string literal, because the compiler joins it with the path that
// follows. The tests rely on this file's content: its group order, names, channel counts and
// switches.
const QString kExample = QStringLiteral(BWC_SOURCE_DIR "/docs/examples/Harbour depot network.kbsite");
} // namespace

void TestEndToEndNetwork::initTestCase()
{
    // Runs once, before the first init(), so the path is set before any window is constructed.
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void TestEndToEndNetwork::init()
{
    m_window = new BandwidthCalculator;
    m_user = new MainWindowUser(*m_window);
}

void TestEndToEndNetwork::cleanup()
{
    // The helper was built on the window, so it goes first.
    delete m_user;
    delete m_window;
}

// Loads a site through the window's own document, then lets the window settle so that the checks
// that follow see widgets already brought up to date.
void TestEndToEndNetwork::open(const QString& path)
{
    QString error;
    QVERIFY2(m_window->siteDocument()->read(path, error), qPrintable(error));
    MainWindowUser::settle();
}

void TestEndToEndNetwork::networkSectionTakesTheCentralArea()
{
    open(kExample);
    auto* editor = m_user->find<DeviceEditor>(QStringLiteral("DeviceEditor"));
    QVERIFY(editor->isVisible());
    // Made when it is first shown.
    QVERIFY(!m_window->findChild<NetworkPlanPage*>());

    m_user->click(QStringLiteral("networkPlanBtn"));
    auto* page = m_user->find<NetworkPlanPage>(QStringLiteral("networkPlanPage"));
    QVERIFY(!editor->isVisible());
    QVERIFY(page->isVisible());
    QCOMPARE(page->findChild<QTableWidget*>(QStringLiteral("switchTable"))->rowCount(), 2);

    // Going back hides the page but does not delete it: the same pointer is still used for the
    // check below.
    m_user->click(QStringLiteral("bandwidthBtn"));
    QVERIFY(editor->isVisible());
    QVERIFY(!page->isVisible());
}

void TestEndToEndNetwork::summaryLeadsToWhatIsOver_data()
{
    QTest::addColumn<QByteArray>("yardChannels");
    QTest::addColumn<bool>("over");
    QTest::newRow("nothing over: no line") << QByteArray("24") << false;
    // 240 cameras of class 3 exceed the gate switch's PoE budget, and the
    // recorder's disks.
    QTest::newRow("a switch and a recorder over") << QByteArray("240") << true;
}

void TestEndToEndNetwork::summaryLeadsToWhatIsOver()
{
    QFETCH(QByteArray, yardChannels);
    QFETCH(bool, over);
    // The example is changed as text in a temporary copy, so the shipped file stays as it is. The
    // replacement looks for the exact bytes \"channels\": 24, so the spacing and the count in the
    // example matter. With 24 the copy is identical to the example; with 240 the yard group grows
    // tenfold.
    QFile example(kExample);
    QVERIFY(example.open(QIODevice::ReadOnly));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.kbsite"));
    QFile site(path);
    QVERIFY(site.open(QIODevice::WriteOnly));
    site.write(example.readAll().replace("\"channels\": 24", "\"channels\": " + yardChannels));
    // Closing writes out what is still buffered; without it the window could read an incomplete
    // file.
    site.close();
    open(path);

    auto* line = m_user->find<QLabel>(QStringLiteral("networkOverLabel"));
    QCOMPARE(line->isVisible(), over);
    // With nothing over, the line is hidden and there is no link to follow, so the row ends here.
    if (!over)
        return;
    QCOMPARE(line->accessibleName(), QStringLiteral("2 link(s) or recorder(s) over their limit"));
    // Emitting the label's signal stands in for a click on the link, which would need the position
    // of the link inside the text.
    emit line->linkActivated(QStringLiteral("network"));
    MainWindowUser::settle();
    QVERIFY(m_user->find<NetworkPlanPage>(QStringLiteral("networkPlanPage"))->isVisible());
    QVERIFY(m_user->find<QAbstractButton>(QStringLiteral("networkPlanBtn"))->isChecked());
}

void TestEndToEndNetwork::switchProposesItsEncoding()
{
    open(kExample);
    m_user->click(QStringLiteral("networkPlanBtn"));
    auto* switches = m_user->find<QTableWidget>(QStringLiteral("switchTable"));
    // The proposal is asked for the selected switch, so the row is chosen before the button is
    // pressed.
    switches->selectRow(0);
    m_user->click(QStringLiteral("m_btnProposeEncoding"));

    QVERIFY(m_user->find<QAbstractButton>(QStringLiteral("encodingBtn"))->isChecked());
    QVERIFY(m_user->find<QCheckBox>(QStringLiteral("customBandCheckbox_2"))->isChecked());
    QCOMPARE(m_user->find<QLineEdit>(QStringLiteral("customBandEdit"))->text(), QStringLiteral("1000"));
    // Gate: 7 channels x 2 streams, Yard: 24 x 1.
    QCOMPARE(m_user->find<QSpinBox>(QStringLiteral("streamCountSpinBox_2"))->value(), 38);
    // The proposal also leaves the network section: the editor is back in the central area.
    QVERIFY(m_user->find<DeviceEditor>(QStringLiteral("DeviceEditor"))->isVisible());
}

// From the section's button round the window: the tables and every button
// that can act reach the keyboard, the groups before what is done with them.
void TestEndToEndNetwork::tabReachesTheSection()
{
    open(kExample);
    m_user->click(QStringLiteral("networkPlanBtn"));
    QWidget* start = m_user->find(QStringLiteral("networkPlanBtn"));
    start->setFocus(Qt::TabFocusReason);
    QStringList stops;
    // The focus starts on the button itself, so step 0 is let through; after that the round ends
    // when the focus is back on the button. The limit of 60 stops the loop if the focus never
    // returns there.
    for (int step = 0; step < 60 && (step == 0 || QApplication::focusWidget() != start); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    for (const char* name : {"m_btnAddSwitch", "switchTable", "m_btnAddRecorder", "m_btnPlaceGroups", "recorderTable",
                             "groupTable", "m_comboBoxAssignSwitch", "m_comboBoxAssignRecorder", "m_comboBoxPoeClass"})
        QVERIFY2(stops.contains(QLatin1String(name)), name);
    // indexOf gives -1 for a name that is not there, which would pass as \"earlier\". The loop
    // above has already made sure that both names are in the list.
    QVERIFY(stops.indexOf(QStringLiteral("groupTable")) < stops.indexOf(QStringLiteral("m_comboBoxAssignSwitch")));
    QVERIFY2(!stops.contains(QStringLiteral("m_lineEditChannelName")), qPrintable(stops.join(QLatin1Char(' '))));
}

void TestEndToEndNetwork::cardNamesItsSwitchAndRecorder()
{
    open(kExample);
    auto* list = m_user->find<DeviceListWidget>(QStringLiteral("deviceListWidget"));
    QWidget* card = list->cellAt(0);
    QVERIFY(card);
    QCOMPARE(card->findChild<QLabel*>(QStringLiteral("m_labelChannelGroupName"))->toolTip(),
             QStringLiteral("Gate(1)\nSwitch: Gate switch\nRecorder: NVR 1\n"
                            "Recording: Continuous, 1 recorded stream(s), kept for the site's retention"));
    // This group records in the plain way, so the card has no extra line for it; the tooltip still
    // tells it in full. A group with its own recording shows the label, as
    // editorAddsAGroupRecordingItsOwnWay() checks.
    QVERIFY(!card->findChild<QLabel*>(QStringLiteral("deviceCountLabel"))->isVisible());
}

// The card's menu, opened as the menu key opens it on the current card.
void TestEndToEndNetwork::cardMenuSplitsTheGroup()
{
    open(kExample);
    auto* list = m_user->find<DeviceListWidget>(QStringLiteral("deviceListWidget"));
    // Row 2 is the yard group with its 24 channels. It is made current first, because the menu key
    // acts on the current card and not on a mouse position.
    list->setCurrentRow(2);
    QStringList entries;
    // The timer ticks only while an event loop runs, and it is deleted right after the signal is
    // emitted. The menu must therefore open, be read and be answered before the emit returns.
    // Ticks that come before the popup is up do nothing.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, &entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll->stop();
        for (QAction* action : menu->actions())
            entries << action->text();
        // Registered before Return is pressed, since that key press triggers the entry that asks
        // for the number.
        answerNextModal([](QDialog* dialog) {
            qobject_cast<QInputDialog*>(dialog)->setIntValue(20);
            dialog->done(QDialog::Accepted);
        });
        // Index 1 is \"Split...\", which the comparison of the entries below confirms. A new entry
        // placed before it would send the key to another action.
        menu->setActiveAction(menu->actions().at(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll->start(10);
    emit list->customContextMenuRequested(QPoint(-1, -1));
    delete poll;

    QCOMPARE(entries, (QStringList{"Change...", "Split...", "Delete"}));
    const SiteModel& site = m_window->siteSession().site();
    // The 24 channels become 20 in the old group and 4 in a new one at the end, on the same switch
    // and recorder. The 4 in \"Yard(4)\" is the group's number, as the 1 in \"Gate(1)\" is, and
    // not its channel count, which happens to be 4 too.
    QCOMPARE(site.groupCount(), 4);
    QCOMPARE(site.group(2).channelCount, 20);
    QCOMPARE(site.group(3).channelCount, 4);
    QCOMPARE(site.group(3).channelName, QStringLiteral("Yard(4)"));
    QCOMPARE(site.group(3).placement, site.group(2).placement);
}

namespace {

// Sets the recording dialog as a user would and presses OK.
void answerRecording(int modeIndex, int eventShare, int retentionDays)
{
    // The values are captured by copy, because the answer runs later, when this function has
    // already returned and its parameters are gone. Mode index 1 yields RecordingMode::Events and
    // 0 continuous recording, as the tests below show.
    answerNextModal([=](QDialog* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("m_comboBoxRecordingMode"))->setCurrentIndex(modeIndex);
        dialog->findChild<QSpinBox*>(QStringLiteral("m_spinBoxEventShare"))->setValue(eventShare);
        dialog->findChild<QSpinBox*>(QStringLiteral("m_spinBoxRetention"))->setValue(retentionDays);
        dialog->done(QDialog::Accepted);
    });
}

// The label's text is read as HTML and reduced to plain text, so that a tag in the middle of a
// phrase can't make a search for that phrase fail.
QString storageNote(const MainWindowUser& user)
{
    QTextDocument shown;
    shown.setHtml(user.find<QLabel>(QStringLiteral("storageLabel"))->text());
    return shown.toPlainText();
}

} // namespace

// The editor's Recording button sets how the next group records; its card
// says so, and the storage note tells that groups record their own way until
// the add is undone.
void TestEndToEndNetwork::editorAddsAGroupRecordingItsOwnWay()
{
    open(kExample);
    QVERIFY2(storageNote(*m_user).contains(QStringLiteral("one recorded stream per channel")), qPrintable(storageNote(*m_user)));
    answerRecording(1, 30, 7);
    m_user->click(QStringLiteral("m_btnRecording"));
    QCOMPARE(m_user->find<QPushButton>(QStringLiteral("m_btnRecording"))->accessibleName(),
             QStringLiteral("Recording: Events 30 % \u00b7 7 day(s)"));
    m_user->click(QStringLiteral("m_btnAddDevice"));

    const SiteModel& site = m_window->siteSession().site();
    QCOMPARE(site.groupCount(), 4);
    // 30 and 7 are the share and the days put into the dialog; the 1 is the number of recorded
    // streams, which the dialog's answer left alone.
    QCOMPARE(site.group(3).recording, (GroupRecording {RecordingMode::Events, 30, 1, 7}));
    auto* list = m_user->find<DeviceListWidget>(QStringLiteral("deviceListWidget"));
    auto* label = list->cellAt(3)->findChild<QLabel*>(QStringLiteral("deviceCountLabel"));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Events 30 % \u00b7 7 day(s)"));
    QVERIFY2(storageNote(*m_user).contains(QStringLiteral("as each group records")), qPrintable(storageNote(*m_user)));

    m_window->siteSession().history().undoStack()->undo();
    MainWindowUser::settle();
    // site is a reference to the session's model, so it shows the state after the undo without
    // being fetched again.
    QCOMPARE(site.groupCount(), 3);
    QVERIFY2(storageNote(*m_user).contains(QStringLiteral("one recorded stream per channel")), qPrintable(storageNote(*m_user)));
}

// Chosen together in the group table, the groups take one recording in one
// step; the table and the cards show it.
void TestEndToEndNetwork::networkSectionSetsTheRecordingOfSeveralGroups()
{
    open(kExample);
    m_user->click(QStringLiteral("networkPlanBtn"));
    auto* table = m_user->find<QTableWidget>(QStringLiteral("groupTable"));
    // Select without Clear adds to the selection, so both rows stay chosen; selectRow() could drop
    // the first one. Row 1 is left out on purpose, to show below that it keeps its recording.
    table->selectionModel()->select(table->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    answerRecording(0, 20, 90);
    m_user->click(QStringLiteral("m_btnGroupRecording"));

    // The recording is taken to be the last column; the header check on the next line catches a
    // column added after it.
    const int recordingColumn = table->columnCount() - 1;
    QCOMPARE(table->horizontalHeaderItem(recordingColumn)->text(), QStringLiteral("Recording"));
    // Continuous recording with its own retention is shown by the days alone. The event share of
    // 20 set in the dialog does not appear, as the mode is not Events.
    QCOMPARE(table->item(0, recordingColumn)->text(), QStringLiteral("90 day(s)"));
    QCOMPARE(table->item(1, recordingColumn)->text(), QStringLiteral("Continuous"));
    QCOMPARE(table->item(2, recordingColumn)->text(), QStringLiteral("90 day(s)"));
    QCOMPARE(m_window->siteSession().history().undoStack()->undoText(), QStringLiteral("change the recording"));
    QVERIFY(m_window->siteSession().site().isModified());
}

// The editor's recording follows its stream count down: it never shows, nor
// adds, more recorded streams than the group sends.
void TestEndToEndNetwork::fewerStreamsLeaveFewerToRecord()
{
    open(kExample);
    // The stream count goes up first, because a spin box cuts a value down to its range: the 3
    // recorded streams set in the dialog need a group that sends 3.
    QVERIFY(m_user->setCount(QStringLiteral("streamCountsEdit"), 3));
    answerNextModal([](QDialog* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("m_spinBoxRecordedStreams"))->setValue(3);
        dialog->done(QDialog::Accepted);
    });
    m_user->click(QStringLiteral("m_btnRecording"));
    auto* button = m_user->find<QPushButton>(QStringLiteral("m_btnRecording"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Recording: 3 stream(s)"));

    // Going from 3 streams to 1 takes the recorded streams down to 1 as well, which is the plain
    // case, so the button reads \"Continuous\" again.
    QVERIFY(m_user->setCount(QStringLiteral("streamCountsEdit"), 1));
    QCOMPARE(button->accessibleName(), QStringLiteral("Recording: Continuous"));
    m_user->click(QStringLiteral("m_btnAddDevice"));
    QCOMPARE(m_window->siteSession().site().group(3).recording.recordedStreams, 1);
}

// Supplies main() with the application object and runs the slots. The .moc include has to follow,
// since the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestEndToEndNetwork)
#include "tst_endtoend_network.moc"
