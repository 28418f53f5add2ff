/*
 * Plays a user who fills a site with three groups, reopens one of them and then updates, cancels,
 * deletes, undoes or switches the video standard. init() gives each test and data row a new
 * window, addThreeGroups() builds the site, openCard() loads a card, and cardDetail() and
 * cardMarked() read the result back. The checks compare the widgets with the site and the undo
 * stack behind the window. Card positions count from 0 and group numbers from 1, so position 1 is
 * Store(2). The two tests about names need no such site and work on the new window alone.
 */
#include "EndToEndFixture.h"

#include "Pantile/core/TargetPath.h"
#include "data/SiteModel.h"
#include "site/SiteHistory.h"
#include "site/SiteSession.h"
#include "ui/DeviceAddPage/DeviceAddPage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

// Changing a group in place from the real main window: a double-click or Enter
// on a card loads it into the editor, "Update" writes it back under the same
// number and place, Cancel and Esc leave it as it was.
class TestEndToEndEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsTheGroupIntoTheEditor_data();
    void loadsTheGroupIntoTheEditor();
    void updateWritesTheGroupInPlace();
    void leavingTheGroupAsItWas_data();
    void leavingTheGroupAsItWas();
    void deletingTheEditedGroupEndsTheEditing_data();
    void deletingTheEditedGroupEndsTheEditing();
    void standardSwitchShowsTheNewRate();
    void updateRefusesWhatAnAddRefuses();
    void updateIsOneStepToUndo();
    void undoWhileEditingShowsTheGroupAsItIs_data();
    void undoWhileEditingShowsTheGroupAsItIs();
    void updateThatChangesNothingIsNoStep();
    void historyNamesGroupsAsTyped();
    void sceneButtonsShowTheLoadedGroup();
    void namesRefuseControlCharacters();

private:
    void addThreeGroups();
    void openCard(int position, bool withKeyboard = false);
    QString cardDetail(int position, const char* labelName) const;
    bool cardMarked(int position) const;

    // Both are made in init() and deleted in cleanup(), so no group, number or undo step passes
    // from one data row to the next.
    BandwidthCalculator* m_window = nullptr;
    MainWindowUser* m_user = nullptr;
};

void TestEndToEndEditing::initTestCase()
{
    // This has to come before the first window is built, as the path is set once for the whole run
    // and not again in init().
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    // Deleting one card after another at once is no double-click here.
    QApplication::setDoubleClickInterval(0);
}

void TestEndToEndEditing::init()
{
    m_window = new BandwidthCalculator;
    m_user = new MainWindowUser(*m_window);
}

void TestEndToEndEditing::cleanup()
{
    // The user object was built on a reference to the window, so it goes first.
    delete m_user;
    delete m_window;
}

// Gate (4 x 1080P IPC at 25), Store (8 DVR channels, 2 streams), Yard (3 DVR
// channels, 2 streams, at a scene rate).
void TestEndToEndEditing::addThreeGroups()
{
    // The name is typed before each add because the editor keeps the last one: without it the
    // second group would be called Gate too.
    m_user->type(QStringLiteral("m_lineEditChannelName"), QStringLiteral("Gate"));
    QVERIFY(m_user->addFixedRateGroup({QStringLiteral("IPC"), QStringLiteral("1080P(1920x1080)"), QStringLiteral("25"), 4, 1, {}}));
    m_user->type(QStringLiteral("m_lineEditChannelName"), QStringLiteral("Store"));
    QVERIFY(m_user->addFixedRateGroup({QStringLiteral("DVR"), QStringLiteral("720P(1280x720)"), QStringLiteral("25"), 8, 2, {}}));
    m_user->type(QStringLiteral("m_lineEditChannelName"), QStringLiteral("Yard"));
    m_user->click(QStringLiteral("m_radioButtonVarRate"));
    QVERIFY(m_user->clickScene(QStringLiteral("Parking")));
    m_user->setCount(QStringLiteral("channelCountsEdit"), 3);
    m_user->click(QStringLiteral("m_btnAddDevice"));
    // Back to the fixed rate, so that opening Yard later has to switch the mode by itself. Left on
    // the scene rate, the check of the radio button would pass without any loading.
    m_user->click(QStringLiteral("m_radioButtonFixedRate"));
}

// Opens a card as a user would. The mouse path double-clicks it; the keyboard path selects it with
// one click and presses Enter.
void TestEndToEndEditing::openCard(int position, bool withKeyboard)
{
    DeviceItemWidget* card = m_user->cards().at(position);
    // Both clicks land on the middle of line5, away from the card's delete button. geometry()
    // counts from the parent of line5, so the point suits the card only while line5 lies directly
    // in it.
    const QPoint free = card->findChild<QWidget*>(QStringLiteral("line5"))->geometry().center();
    if (withKeyboard) {
        QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, free);
        // Enter goes to whatever widget the click has focused, not to the card, so this also
        // checks that a click puts the focus where Enter is understood.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        QTest::mouseDClick(card, Qt::LeftButton, Qt::NoModifier, free);
    }
    MainWindowUser::settle();
}

QString TestEndToEndEditing::cardDetail(int position, const char* labelName) const
{
    return MainWindowUser::cardText(m_user->cards().at(position), labelName);
}

// The mark is a dynamic property on the card. A card that never had it set gives an invalid value,
// which reads as false.
bool TestEndToEndEditing::cardMarked(int position) const
{
    return m_user->cards().at(position)->property("edited").toBool();
}

void TestEndToEndEditing::loadsTheGroupIntoTheEditor_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("withKeyboard");
    QTest::addColumn<QStringList>("editorTexts");
    QTest::addColumn<bool>("sceneRate");

    // Channel name, device type, resolution, encoding, channels, streams.
    QTest::newRow("double-click on a fixed-rate DVR group")
        << 1 << false << QStringList{"Store", "DVR", "720P(1280x720)", "H.264", "8", "2"} << false;
    QTest::newRow("Enter on a selected fixed-rate IPC group")
        << 0 << true << QStringList{"Gate", "IPC", "1080P(1920x1080)", "H.264", "4", "1"} << false;
    // The resolution text stays empty here because the test compares it with the table only for
    // fixed-rate rows. For a scene rate the stored group alone says what to expect.
    QTest::newRow("double-click on a scene-rated group") << 2 << false
                                                         << QStringList{"Yard", "DVR", "", "", "3", "2"} << true;
}

void TestEndToEndEditing::loadsTheGroupIntoTheEditor()
{
    QFETCH(int, position);
    QFETCH(bool, withKeyboard);
    QFETCH(QStringList, editorTexts);
    QFETCH(bool, sceneRate);

    addThreeGroups();
    // A copy taken before the card is opened, so the editor is measured against the group as it
    // was stored, even if loading were to change the site.
    const StructDeviceItem group = m_window->siteSession().site().group(position);
    openCard(position, withKeyboard);

    QCOMPARE(m_user->text(QStringLiteral("m_lineEditChannelName")), editorTexts.at(0));
    QCOMPARE(m_user->text(QStringLiteral("m_comboBoxDeviceType")), editorTexts.at(1));
    QCOMPARE(m_user->text(QStringLiteral("m_comboBoxResolution")), group.resolution);
    QCOMPARE(m_user->text(QStringLiteral("m_comboxEncodingType")), group.encodingType);
    QCOMPARE(QString::number(m_user->find<QSpinBox>(QStringLiteral("channelCountsEdit"))->value()), editorTexts.at(4));
    QCOMPARE(QString::number(m_user->find<QSpinBox>(QStringLiteral("streamCountsEdit"))->value()), editorTexts.at(5));
    // addThreeGroups() left the fixed rate chosen, so for Yard this shows that loading switched
    // the mode.
    QCOMPARE(m_user->find<QRadioButton>(QStringLiteral("m_radioButtonVarRate"))->isChecked(), sceneRate);
    if (!sceneRate) {
        QCOMPARE(m_user->text(QStringLiteral("m_comboBoxResolution")), editorTexts.at(2));
        QCOMPARE(m_user->text(QStringLiteral("m_comboxFrameRate")), group.frameRate);
    }
    // The rate must be the stored one. A rate worked out afresh from the other fields would pass
    // only if it came to the same number.
    QCOMPARE(m_user->editorRate(), group.bitRate);
    QCOMPARE(m_user->find<QPushButton>(QStringLiteral("m_btnAddDevice"))->text(), QStringLiteral("Update"));
    QVERIFY(m_user->find(QStringLiteral("m_btnCancelEdit"))->isVisible());
    // Looks at all three cards, so a mark left on a second card fails as well as a missing one.
    for (int card = 0; card < 3; ++card)
        QCOMPARE(cardMarked(card), card == position);
}

void TestEndToEndEditing::updateWritesTheGroupInPlace()
{
    addThreeGroups();
    const QStringList totalsBefore = m_user->totals();
    openCard(1);
    QVERIFY(m_user->setCount(QStringLiteral("channelCountsEdit"), 2));
    QVERIFY(m_user->type(QStringLiteral("m_lineEditChannelName"), QStringLiteral("Store B")));
    m_user->click(QStringLiteral("m_btnAddDevice"));

    QCOMPARE(m_user->channelNames(), QStringList({"Gate(1)", "Store B(2)", "Yard(3)"}));
    // The label reads streams x channels: Store had 2 streams on 8 channels, "2 x 8", and now has
    // 2 on 2.
    QCOMPARE(cardDetail(1, "streamCountsLabel"), QStringLiteral("Stream Counts : 2 x 2"));
    // The first total counts channels: 4 + 8 + 3 = 15 before, 4 + 2 + 3 = 9 after, hence 6 less.
    QCOMPARE(m_user->totals().at(0), QString::number(totalsBefore.at(0).toInt() - 6));
    // 5 agrees with the stream counts 1 + 2 + 2, which the change of channels leaves alone.
    QCOMPARE(m_user->totals().at(2), QStringLiteral("5"));
    QCOMPARE(m_user->find<QPushButton>(QStringLiteral("m_btnAddDevice"))->text(), QStringLiteral("+ Add"));
    QVERIFY(!m_user->find(QStringLiteral("m_btnCancelEdit"))->isVisible());
    QVERIFY(!cardMarked(1));

    // The next add takes a new number again.
    m_user->click(QStringLiteral("m_btnAddDevice"));
    // The editor keeps its values after an update, so a plain click adds a second Store B. Numbers
    // 1 to 3 are taken, which makes it 4.
    QCOMPARE(m_user->channelNames().constLast(), QStringLiteral("Store B(4)"));
}

void TestEndToEndEditing::leavingTheGroupAsItWas_data()
{
    QTest::addColumn<bool>("withEscape");

    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
}

void TestEndToEndEditing::leavingTheGroupAsItWas()
{
    QFETCH(bool, withEscape);

    addThreeGroups();
    const QStringList totalsBefore = m_user->totals();
    openCard(0);
    // 9 channels are entered but never confirmed. Without this change, leaving would have nothing
    // to throw away and the test would prove little.
    QVERIFY(m_user->setCount(QStringLiteral("channelCountsEdit"), 9));
    // Esc is sent to the spin box just edited, so it has to end the editing from inside a field.
    if (withEscape)
        QTest::keyClick(m_user->find(QStringLiteral("channelCountsEdit")), Qt::Key_Escape);
    else
        m_user->click(QStringLiteral("m_btnCancelEdit"));
    MainWindowUser::settle();

    // Still 1 stream on Gate's 4 channels, and the totals below must match in every entry.
    QCOMPARE(cardDetail(0, "streamCountsLabel"), QStringLiteral("Stream Counts : 1 x 4"));
    QCOMPARE(m_user->totals(), totalsBefore);
    QCOMPARE(m_user->find<QPushButton>(QStringLiteral("m_btnAddDevice"))->text(), QStringLiteral("+ Add"));
    QVERIFY(!cardMarked(0));
}

void TestEndToEndEditing::deletingTheEditedGroupEndsTheEditing_data()
{
    QTest::addColumn<bool>("clearAll");

    QTest::newRow("its delete button") << false;
    QTest::newRow("Clear") << true;
}

void TestEndToEndEditing::deletingTheEditedGroupEndsTheEditing()
{
    QFETCH(bool, clearAll);

    addThreeGroups();
    openCard(1);
    if (clearAll) {
        // The watch must exist before the click: the question that Clear asks is modal, and the
        // click does not return until it is answered.
        ModalWatch watch(*m_window, 1);
        m_user->click(QStringLiteral("m_btnClear"));
    } else {
        m_user->deleteCard(1);
    }

    QCOMPARE(m_user->find<QPushButton>(QStringLiteral("m_btnAddDevice"))->text(), QStringLiteral("+ Add"));
    QVERIFY(!m_user->find(QStringLiteral("m_btnCancelEdit"))->isVisible());
    m_user->click(QStringLiteral("m_btnAddDevice"));
    // The editor still holds Store's values, so the click adds Store again. After Clear numbering
    // starts at 1. After the single delete, 1 and 3 are in use and the freed 2 is taken, though
    // the card goes to the end behind Yard(3).
    QCOMPARE(m_user->channelNames().constLast(), clearAll ? QStringLiteral("Store(1)") : QStringLiteral("Store(2)"));
}

void TestEndToEndEditing::standardSwitchShowsTheNewRate()
{
    addThreeGroups();
    openCard(0);
    // Read before the switch, to show below that the rate on screen has really moved and does not
    // just equal a stored rate that stayed the same.
    const double tableRateAt25 = m_user->editorRate();
    m_user->click(QStringLiteral("PalNtscSwitch"));

    // Fetched after the switch: the stored Gate has gone from 25 to 30 frames, and the open editor
    // has to follow it without ending the editing.
    const StructDeviceItem gate = m_window->siteSession().site().group(0);
    QCOMPARE(gate.frameRate, QStringLiteral("30"));
    QCOMPARE(m_user->text(QStringLiteral("m_comboxFrameRate")), QStringLiteral("30"));
    QCOMPARE(m_user->editorRate(), gate.bitRate);
    QVERIFY(m_user->editorRate() > tableRateAt25);
    QCOMPARE(m_user->find<QPushButton>(QStringLiteral("m_btnAddDevice"))->text(), QStringLiteral("Update"));
}

void TestEndToEndEditing::updateRefusesWhatAnAddRefuses()
{
    addThreeGroups();
    openCard(0);
    auto* rate = m_user->find<QLineEdit>(QStringLiteral("m_lineEditScenceRecommandRate"));
    // The field is emptied with keys because QLineEdit reports textEdited() for a user's input but
    // not for setText() or clear(). Code that listens to that signal would miss a direct change.
    QTest::keyClick(rate, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(rate, Qt::Key_Backspace);
    QVERIFY(rate->text().isEmpty());
    m_user->click(QStringLiteral("m_btnAddDevice"));

    // The hint speaks of what was pressed: an update.
    const auto* hint = m_user->find<QLabel>(QStringLiteral("m_labelRateHint"));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("The rate field is empty. Enter a rate in kbps before updating."));
    // The card keeps its 4096 kbps and the button still says Update, so a refused update neither
    // writes nor ends the editing. The label's spelling is matched letter by letter.
    QCOMPARE(cardDetail(0, "m_labelDeviceBitRate"), QStringLiteral("Fixted Rate : 4096 kbps"));
    QCOMPARE(m_user->find<QPushButton>(QStringLiteral("m_btnAddDevice"))->text(), QStringLiteral("Update"));
}

void TestEndToEndEditing::updateIsOneStepToUndo()
{
    addThreeGroups();
    openCard(1);
    QVERIFY(m_user->setCount(QStringLiteral("channelCountsEdit"), 2));
    m_user->click(QStringLiteral("m_btnAddDevice"));
    QCOMPARE(cardDetail(1, "streamCountsLabel"), QStringLiteral("Stream Counts : 2 x 2"));

    // A single Ctrl+Z must bring back all of the update, here 8 channels. An update stored as a
    // delete and an add would need two.
    QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
    MainWindowUser::settle();
    QCOMPARE(cardDetail(1, "streamCountsLabel"), QStringLiteral("Stream Counts : 2 x 8"));

    // Redo is pressed as Ctrl+Y here, while historyNamesGroupsAsTyped() expects the tooltip to
    // offer Ctrl+Shift+Z.
    QTest::keyClick(m_window, Qt::Key_Y, Qt::ControlModifier);
    MainWindowUser::settle();
    QCOMPARE(cardDetail(1, "streamCountsLabel"), QStringLiteral("Stream Counts : 2 x 2"));
}

void TestEndToEndEditing::undoWhileEditingShowsTheGroupAsItIs_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<int>("channelsShown");

    // Store (8 channels) was updated to 5 and is open in the editor again.
    QTest::newRow("undo of its update: the editor shows 8 channels") << "undo" << "Update" << 8;
    // The 8 comes from the first undo, which refreshed the open editor. When the group then
    // disappears, the editor keeps these values and goes back to adding.
    QTest::newRow("undo back to before its add: the editing ends") << "undo twice" << "+ Add" << 8;
}

// Pressing Update afterwards never writes values the user did not see.
void TestEndToEndEditing::undoWhileEditingShowsTheGroupAsItIs()
{
    QFETCH(QString, step);
    QFETCH(QString, buttonText);
    QFETCH(int, channelsShown);

    addThreeGroups();
    QUndoStack* history = m_window->siteSession().history().undoStack();
    openCard(1);
    QVERIFY(m_user->setCount(QStringLiteral("channelCountsEdit"), 5));
    m_user->click(QStringLiteral("m_btnAddDevice"));
    openCard(1);
    // Makes sure that the editor starts from the updated 5, so that the 8 seen later can only come
    // from the undo.
    QCOMPARE(m_user->find<QSpinBox>(QStringLiteral("channelCountsEdit"))->value(), 5);

    history->undo();
    // The stack holds the adds of Gate, Store and Yard, then the update. The undo above took back
    // the update, and these two take back Yard and Store, so the group in the editor no longer
    // exists.
    if (step == QLatin1String("undo twice")) {
        history->undo();
        history->undo();
    }
    MainWindowUser::settle();

    QCOMPARE(m_user->find<QPushButton>(QStringLiteral("m_btnAddDevice"))->text(), buttonText);
    QCOMPARE(m_user->find<QSpinBox>(QStringLiteral("channelCountsEdit"))->value(), channelsShown);
    if (buttonText == QLatin1String("Update")) {
        m_user->click(QStringLiteral("m_btnAddDevice"));
        QCOMPARE(cardDetail(1, "streamCountsLabel"), QStringLiteral("Stream Counts : 2 x 8"));
        // Pushing a command on a QUndoStack drops all that could be redone. If redo is still
        // possible, this Update wrote nothing, as its values equalled the stored 8 channels.
        QVERIFY(history->canRedo());
    }
}

void TestEndToEndEditing::updateThatChangesNothingIsNoStep()
{
    addThreeGroups();
    QUndoStack* history = m_window->siteSession().history().undoStack();
    const int steps = history->count();
    // Yard is the scene-rated group and the editor stands on the fixed rate, so its values pass
    // through a switch of mode and must still come back unchanged.
    openCard(2);
    m_user->click(QStringLiteral("m_btnAddDevice"));

    QCOMPARE(history->count(), steps);
    // Though no step is recorded, Update still ends the editing.
    QCOMPARE(m_user->find<QPushButton>(QStringLiteral("m_btnAddDevice"))->text(), QStringLiteral("+ Add"));
}

// An "&" in a name is no mnemonic: the undo button says the name as it was typed.
void TestEndToEndEditing::historyNamesGroupsAsTyped()
{
    m_user->type(QStringLiteral("m_lineEditChannelName"), QStringLiteral("Gate A&B"));
    m_user->click(QStringLiteral("m_btnAddDevice"));

    QAction* undo = m_user->find<QToolButton>(QStringLiteral("m_btnUndo"))->defaultAction();
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo add Gate A&B(1) (Ctrl+Z)"));
    // Left unset, QAction takes the icon text from the action's text and strips the mnemonic sign,
    // which would turn "Gate A&B" into "Gate AB".
    QCOMPARE(undo->iconText(), QStringLiteral("Undo add Gate A&B(1)"));
    undo->trigger();
    QAction* redo = m_user->find<QToolButton>(QStringLiteral("m_btnRedo"))->defaultAction();
    QCOMPARE(redo->toolTip(), QStringLiteral("Redo add Gate A&B(1) (Ctrl+Shift+Z)"));
}

// The scene marked is the scene of the group in the editor, not the one
// clicked last.
void TestEndToEndEditing::sceneButtonsShowTheLoadedGroup()
{
    addThreeGroups();
    m_user->click(QStringLiteral("m_radioButtonVarRate"));
    // Corridor becomes the last scene clicked, while Yard was added with Parking. Without this
    // click both would be the same and the test could not tell them apart.
    QVERIFY(m_user->clickScene(QStringLiteral("Corridor")));
    openCard(2);

    // All checked buttons are gathered, not just the first, so Corridor staying checked beside
    // Parking fails too.
    QStringList marked;
    for (QPushButton* button : m_user->find<QWidget>(QStringLiteral("m_scenceSelector"))->findChildren<QPushButton*>()) {
        if (button->isChecked())
            marked.append(button->text());
    }
    QCOMPARE(marked, QStringList{"Parking"});
}

void TestEndToEndEditing::namesRefuseControlCharacters()
{
    auto* name = m_user->find<QLineEdit>(QStringLiteral("m_lineEditChannelName"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Gate"));
    // Built by hand to carry the character U+0001 as its text with no modifier held, as a plain
    // key press would not. sendEvent() takes no ownership, so the event may live on the stack.
    QKeyEvent control(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(1)));
    QApplication::sendEvent(name, &control);
    // One tab is enough to refuse the whole paste: neither the space nor the letters around it may
    // reach the field.
    QApplication::clipboard()->setText(QStringLiteral(" A\tB"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(name->text(), QStringLiteral("Gate"));
}

QTEST_MAIN(TestEndToEndEditing)
#include "tst_endtoend_editing.moc"
