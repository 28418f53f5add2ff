/*
 * Drives the window with key presses sent to whichever widget has the focus, so moving the focus
 * correctly is part of what is tested. focusByTab() brings a test to its control and tabCycle()
 * records a full round of Tab stops. Each test starts with a new, active window, and the texts
 * come from the English translation installed once in initTestCase(). Popups need two treatments:
 * the site menu blocks the key press that opens it and is handled from a timer, while the export
 * popup can be read right after the key.
 */
#include "EndToEndFixture.h"

#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/FocusMark/FocusMark.h"
#include "ui/DeviceListWidget/DeviceListWidget.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {

// Runs the handler once a popup is open: a menu opened from a shortcut runs
// its own event loop until it closes.
void whenPopupOpens(std::function<void(QWidget*)> handler)
{
    // Polls every 10 ms. The timer has no parent and deletes itself once it has found a visible
    // popup, so callers keep nothing.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, handler] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup || !popup->isVisible())
            return;
        // Stopped before the handler runs: a handler that lets events through would otherwise be
        // called again by the next tick.
        timer->stop();
        // A plain delete would destroy the timer inside its own signal, together with the lambda
        // and the handler still to be called.
        timer->deleteLater();
        handler(popup);
    });
    timer->start();
}

QString nameOf(const QWidget* widget)
{
    // A null widget is given a name of its own, so a lost focus shows up in a failed comparison.
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

// The two rate modes are radio buttons: one Tab stop, which the desktop's
// rule puts on one of them, and the arrow keys between them.
QString stopOf(const QWidget* widget)
{
    const QString name = nameOf(widget);
    return name.startsWith(QLatin1String("m_radioButton")) ? QStringLiteral("rate mode") : name;
}

QStringList bandwidthTabStops()
{
    // The order counts, as the visited stops are compared one by one. The list holds for a window
    // with one group added: there is a step for m_btnUndo to take back, and nothing to redo.
    return {"m_lineEditChannelName", "channelCountsEdit", "m_comboBoxDeviceType", "streamCountsEdit",
            "rate mode", "m_comboBoxResolution", "m_comboxFrameRate", "m_comboxEncodingType",
            "m_lineEditScenceRecommandRate", "m_btnRecording", "m_btnAddDevice", "m_checkBoxSpread", "m_btnClear",
            "deviceListWidget", "retentionDaysEdit", "recordingHoursEdit", "m_btnSiteMenu", "m_btnUndo",
            "m_btnAbout", "m_btnMin", "m_btnMax", "m_btnClose", "bandwidthBtn", "encodingBtn", "networkPlanBtn", "btnExport",
            "PalNtscSwitch"};
}

} // namespace

// The main window driven from the keyboard alone: Tab reaches every control,
// the card list answers the arrow keys, Enter, F2 and Delete, buttons take
// Enter and Space, and the menus open from their keys. The same test runs on
// the offscreen platform and on an X display, whose key bindings differ.
class TestEndToEndKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsInTheChannelName();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void cardListFollowsTheKeys();
    void deleteKeyDeletesWithUndo();
    void buttonsTakeEnterAndSpace_data();
    void buttonsTakeEnterAndSpace();
    void siteMenuOpensFromItsKeys_data();
    void siteMenuOpensFromItsKeys();
    void exportMenuWorksFromTheKeyboard();
    void siteDetailsFromATextField();
    void focusFromTheKeyboardIsMarked();
    void arrowsChooseTheRateMode();
    void sceneListChoosesWithArrows();
    void newCardIsScrolledIntoView();

private:
    QWidget* focused() const { return QApplication::focusWidget(); }
    void addGroups(int count);
    void focusByTab(const QString& objectName);
    QStringList tabCycle(Qt::KeyboardModifiers modifiers);
    DeviceListWidget* cardList() const { return m_user->find<DeviceListWidget>(QStringLiteral("deviceListWidget")); }

    // installTranslator() does not take ownership, so the translator is a member and lasts as long
    // as the tests.
    QTranslator m_english;
    BandwidthCalculator* m_window = nullptr;
    MainWindowUser* m_user = nullptr;
};

// The English program reads its texts from the English translation.
void TestEndToEndKeyboard::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    // Checked, because without the file the comparisons with English texts further down would fail
    // for a reason hard to see.
    QVERIFY(m_english.load(QStringLiteral("BandwidthCalculator_en.qm"), QStringLiteral(BWC_STAGE_DIR "/translations")));
    QCoreApplication::installTranslator(&m_english);
}

void TestEndToEndKeyboard::init()
{
    m_window = new BandwidthCalculator;
    m_user = new MainWindowUser(*m_window);
    m_window->activateWindow();
    // QApplication::focusWidget() is null until a window of the program is active, and the tests
    // send their keys to it.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestEndToEndKeyboard::cleanup()
{
    delete m_user;
    delete m_window;
}

void TestEndToEndKeyboard::addGroups(int count)
{
    for (int number = 1; number <= count; ++number) {
        // Group n gets n channels, so the channel total tells which groups are left: three groups
        // make 1 + 2 + 3 = 6.
        QVERIFY(m_user->type(QStringLiteral("m_lineEditChannelName"), QStringLiteral("Group %1").arg(number)));
        QVERIFY(m_user->addFixedRateGroup({QStringLiteral("IPC"), {}, {}, number, 1, {}}));
    }
}

// Tabs from the channel name until the focus reaches the control. The window
// is active again first, as the desktop makes it once a dialog has closed.
void TestEndToEndKeyboard::focusByTab(const QString& objectName)
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // The Tab reason makes this count as focus from the keyboard, which matters where the focus
    // mark is checked.
    m_user->find(QStringLiteral("m_lineEditChannelName"))->setFocus(Qt::TabFocusReason);
    // A full round has 27 stops, so 40 steps reach any control on it. The limit turns an
    // unreachable control into a failed comparison and not an endless loop.
    for (int step = 0; step < 40 && nameOf(focused()) != objectName; ++step)
        QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(nameOf(focused()), objectName);
}

// The controls Tab (or Shift+Tab) visits, from the channel name round to it.
QStringList TestEndToEndKeyboard::tabCycle(Qt::KeyboardModifiers modifiers)
{
    QWidget* start = m_user->find(QStringLiteral("m_lineEditChannelName"));
    start->setFocus(Qt::TabFocusReason);
    QStringList stops{stopOf(start)};
    for (int step = 0; step < 60; ++step) {
        // Shift+Tab reaches a widget as Key_Backtab with Shift held, not as Key_Tab, so key and
        // modifier change together.
        QTest::keyClick(focused(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        // If the focus never comes back, the loop ends with 61 entries, which cannot match the
        // expected list.
        if (focused() == start)
            break;
        stops << stopOf(focused());
    }
    return stops;
}

void TestEndToEndKeyboard::startsInTheChannelName()
{
    QCOMPARE(nameOf(focused()), QStringLiteral("m_lineEditChannelName"));
}

void TestEndToEndKeyboard::tabReachesEveryControl_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

void TestEndToEndKeyboard::tabReachesEveryControl()
{
    QFETCH(bool, backwards);
    addGroups(1);

    QStringList expected = bandwidthTabStops();
    // The round starts at the channel name in both directions, so the first entry stays and only
    // the rest is turned: backwards, PalNtscSwitch comes second.
    if (backwards)
        std::reverse(expected.begin() + 1, expected.end());
    const QStringList cycle = tabCycle(backwards ? Qt::ShiftModifier : Qt::NoModifier);
    // Prints the stops visited, as a bare true or false would not show where the order breaks.
    QVERIFY2(cycle == expected, qPrintable(cycle.join(QLatin1Char(' '))));
}

void TestEndToEndKeyboard::cardListFollowsTheKeys()
{
    addGroups(3);
    focusByTab(QStringLiteral("deviceListWidget"));
    DeviceListWidget* list = cardList();
    // Reaching the list by Tab is enough to make the first card current, with no arrow key
    // pressed.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->cellAt(0)->property("current").toBool());
    QVERIFY(list->cellAt(0)->property("listFocused").toBool());

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(!list->cellAt(0)->property("current").toBool());
    // Enter opens the current card, not the first one: Group 2 with number 2 lies in row 1.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(m_user->text(QStringLiteral("m_lineEditChannelName")), QStringLiteral("Group 2"));
    QCOMPARE(m_user->text(QStringLiteral("m_label_AddDevice")), QStringLiteral("Change Group 2(2)"));
    QVERIFY(list->cellAt(1)->property("edited").toBool());
    // The text a screen reader gets, from the model. It has "2 channels" but "1 stream", and the
    // same 15360 kbps as Group 1 with its one channel, so the rate is not multiplied by the
    // channels.
    QCOMPARE(list->model()->index(1, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Group 2, group 2, 2 channels, 1 stream, 15360 kbps, being edited"));

    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!list->cellAt(1)->property("edited").toBool());
    QCOMPARE(m_user->text(QStringLiteral("m_label_AddDevice")), QStringLiteral("Add device"));

    // Esc ended the editing but left row 1 current, so one Down leads to row 2, Group 3. F2 then
    // loads it just as Enter does.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_F2);
    QCOMPARE(m_user->text(QStringLiteral("m_lineEditChannelName")), QStringLiteral("Group 3"));
    QCOMPARE(list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Group 1, group 1, 1 channel, 1 stream, 15360 kbps"));
}

void TestEndToEndKeyboard::deleteKeyDeletesWithUndo()
{
    addGroups(3);
    focusByTab(QStringLiteral("deviceListWidget"));
    DeviceListWidget* list = cardList();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Delete);
    // Objects given to deleteLater() normally wait for the event loop. This destroys them now, so
    // no removed card is left to be read below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_user->channelNames(), (QStringList{"Group 1(1)", "Group 3(3)"}));
    // Group 2 took its 2 channels with it: 1 + 3 = 4.
    QCOMPARE(m_user->totals().value(0), QStringLiteral("4"));
    // Row 1 stays current and now holds Group 3, so a second Delete carries on with the next card
    // without an arrow key.
    QCOMPARE(list->currentRow(), 1);

    QTest::keyClick(list, Qt::Key_Delete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_user->channelNames(), (QStringList{"Group 1(1)"}));

    // Each delete is a step of its own. The first undo brings back Group 3 and the second Group 2,
    // which must return to its place between the others.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    MainWindowUser::settle();
    QCOMPARE(m_user->channelNames(), (QStringList{"Group 1(1)", "Group 2(2)", "Group 3(3)"}));
    QCOMPARE(m_user->totals().value(0), QStringLiteral("6"));
}

void TestEndToEndKeyboard::buttonsTakeEnterAndSpace_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestEndToEndKeyboard::buttonsTakeEnterAndSpace()
{
    QFETCH(int, key);
    // The keypad's Enter arrives as Key_Enter with the keypad modifier. Code that tests for no
    // modifiers at all would miss it, hence a row for it.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;

    focusByTab(QStringLiteral("m_btnAddDevice"));
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
    MainWindowUser::settle();
    // The editor's starting values are enough for an add, so nothing is typed first.
    QCOMPARE(m_user->cards().size(), 1);

    focusByTab(QStringLiteral("m_btnClear"));
    {
        // Clear asks before it deletes. The watch answers the question, and the single entry shows
        // that one key press asked once.
        ModalWatch watch(*m_window, 1);
        QTest::keyClick(focused(), Qt::Key(key), modifiers);
        QCOMPARE(watch.seen().size(), 1);
    }
    MainWindowUser::settle();
    QVERIFY(m_user->cards().isEmpty());

    focusByTab(QStringLiteral("btnExport"));
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
    // Read straight after the key, as this popup does not hold up the key press. The focus must
    // already be on its first entry for the arrow keys to work.
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QCOMPARE(nameOf(popup->focusWidget()), QStringLiteral("btnExportScreentShot"));
    popup->close();
}

void TestEndToEndKeyboard::siteMenuOpensFromItsKeys_data()
{
    QTest::addColumn<QString>("focusedControl");
    QTest::addColumn<int>("key");
    QTest::newRow("F10 in a text field") << "m_lineEditChannelName" << int(Qt::Key_F10);
    QTest::newRow("F10 on a button") << "m_btnAddDevice" << int(Qt::Key_F10);
    QTest::newRow("Enter on the site button") << "m_btnSiteMenu" << int(Qt::Key_Return);
    QTest::newRow("Space on the site button") << "m_btnSiteMenu" << int(Qt::Key_Space);
}

void TestEndToEndKeyboard::siteMenuOpensFromItsKeys()
{
    QFETCH(QString, focusedControl);
    QFETCH(int, key);
    focusByTab(focusedControl);

    QString opened;
    QStringList entries;
    // Set up before the key is pressed: the menu's own event loop keeps keyClick() from returning
    // until the menu closes, so only the timer can act on it. The locals captured by reference
    // stay alive because the test waits for the handler below.
    whenPopupOpens([&](QWidget* popup) {
        opened = popup->objectName();
        for (QAction* action : static_cast<QMenu*>(popup)->actions()) {
            // Separators are left out. An entry without a shortcut still gets its tab, so it ends
            // in a bare "\t" in the expected list.
            if (!action->isSeparator())
                entries << action->text() + QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
        }
        // Closes the menu, which lets the key press that opened it return.
        QTest::keyClick(popup, Qt::Key_Escape);
    });
    QTest::keyClick(focused(), Qt::Key(key));
    QTRY_COMPARE(opened, QStringLiteral("SiteMenu"));
    QCOMPARE(entries, (QStringList{"New\tCtrl+N", "Open...\tCtrl+O", "Open Recent\t", "Save\tCtrl+S",
                                   "Save As...\tCtrl+Shift+S", "Import groups...\t", "Paste groups\t",
                                   "Site details...\tCtrl+D"}));
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestEndToEndKeyboard::exportMenuWorksFromTheKeyboard()
{
    focusByTab(QStringLiteral("m_lineEditChannelName"));
    QTest::keyClick(focused(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QCOMPARE(nameOf(popup->focusWidget()), QStringLiteral("btnExportScreentShot"));
    QTest::keyClick(popup->focusWidget(), Qt::Key_Down);
    QCOMPARE(nameOf(popup->focusWidget()), QStringLiteral("btnExportPdf"));
    // From the second entry, the first Up goes back to the top and the next wraps round to the
    // last, btnSiteDetails.
    QTest::keyClick(popup->focusWidget(), Qt::Key_Up);
    QTest::keyClick(popup->focusWidget(), Qt::Key_Up);
    QCOMPARE(nameOf(popup->focusWidget()), QStringLiteral("btnSiteDetails"));
    QTest::keyClick(popup->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());

    QTest::keyClick(focused(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    // The reopened popup starts at its first entry again, so one Up wraps to the last.
    QTest::keyClick(popup->focusWidget(), Qt::Key_Up);
    // Must stand before Enter, which opens a modal dialog and returns only when that has closed.
    ModalWatch watch(*m_window, 0);
    QTest::keyClick(popup->focusWidget(), Qt::Key_Return);
    QCOMPARE(watch.seen().size(), 1);
    QCOMPARE(watch.seen().at(0).className, QStringLiteral("SiteDetailsDialog"));
}

void TestEndToEndKeyboard::siteDetailsFromATextField()
{
    // A text field is the hard case: under X11 key bindings Qt's line edit knows Ctrl+D as delete,
    // and the window's shortcut has to win over it.
    focusByTab(QStringLiteral("m_lineEditScenceRecommandRate"));
    ModalWatch watch(*m_window, 0);
    QTest::keyClick(focused(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(watch.seen().size(), 1);
    QCOMPARE(watch.seen().at(0).className, QStringLiteral("SiteDetailsDialog"));
}

void TestEndToEndKeyboard::focusFromTheKeyboardIsMarked()
{
    addGroups(1);
    aptui::FocusMark* mark = m_window->focusMark();
    focusByTab(QStringLiteral("btnExport"));
    QCOMPARE(mark->markedWidget(), focused());
    // Checks the place as well as the widget: the middle of the control, in window coordinates,
    // must lie inside the mark.
    QVERIFY(mark->geometry().contains(focused()->mapTo(m_window, focused()->rect().center())));

    focusByTab(QStringLiteral("deviceListWidget"));
    // The focus came by Tab here too, so the missing mark is due to the list and not to the way it
    // was reached.
    QVERIFY2(!mark->markedWidget(), "the card list marks its current card itself");

    focusByTab(QStringLiteral("m_btnSiteMenu"));
    QCOMPARE(mark->markedWidget(), focused());
    // The mark is showing on the site button before the click, so the click has to take it away
    // and not merely avoid setting one.
    QTest::mouseClick(m_user->find(QStringLiteral("m_lineEditChannelName")), Qt::LeftButton);
    QCOMPARE(nameOf(focused()), QStringLiteral("m_lineEditChannelName"));
    QVERIFY2(!mark->markedWidget(), "a click leaves no keyboard mark");
}

void TestEndToEndKeyboard::arrowsChooseTheRateMode()
{
    auto* fixed = m_user->find<QAbstractButton>(QStringLiteral("m_radioButtonFixedRate"));
    auto* scene = m_user->find<QAbstractButton>(QStringLiteral("m_radioButtonVarRate"));
    // Uses the button's own name, not the shared "rate mode", so it also requires Tab to stop on
    // the fixed rate in a new window.
    focusByTab(QStringLiteral("m_radioButtonFixedRate"));
    QTest::keyClick(fixed, Qt::Key_Right);
    QVERIFY(scene->isChecked());
    // The scene list shows only in the scene mode, so its visibility proves that the arrow changed
    // the mode and not just the focus.
    QVERIFY(m_user->find(QStringLiteral("m_listWidgetScences"))->isVisible());
    QTest::keyClick(scene, Qt::Key_Left);
    QVERIFY(fixed->isChecked());
    QVERIFY(!m_user->find(QStringLiteral("m_listWidgetScences"))->isVisible());
}

void TestEndToEndKeyboard::sceneListChoosesWithArrows()
{
    m_user->click(QStringLiteral("m_radioButtonVarRate"));
    auto* scenes = m_user->find<QListWidget>(QStringLiteral("m_listWidgetScences"));
    QVERIFY(scenes->count() > 2);
    focusByTab(QStringLiteral("m_listWidgetScences"));
    // The rate of the first scene, read before moving, so that going Down and Up again can be
    // shown to restore it.
    const QString firstRate = m_user->text(QStringLiteral("m_lineEditScenceRecommandRate"));
    QTest::keyClick(scenes, Qt::Key_Down);
    QCOMPARE(scenes->currentRow(), 1);
    // The rows hold push buttons as item widgets. The arrow key moves the list's current row, and
    // the button there has to become checked along with it.
    auto* second = qobject_cast<QPushButton*>(scenes->itemWidget(scenes->item(1)));
    QVERIFY(second->isChecked());
    // The row's button is a widget laid over the item, so the model has to give the scene's name
    // to a screen reader itself.
    QCOMPARE(scenes->model()->index(1, 0).data(Qt::AccessibleTextRole).toString(), second->text());
    QTest::keyClick(scenes, Qt::Key_Up);
    QVERIFY(!second->isChecked());
    QCOMPARE(m_user->text(QStringLiteral("m_lineEditScenceRecommandRate")), firstRate);
}

void TestEndToEndKeyboard::newCardIsScrolledIntoView()
{
    // A small window with twelve cards, meant to give the list more than it can show at once.
    m_window->resize(1024, 720);
    MainWindowUser::settle();
    addGroups(12);
    DeviceListWidget* list = cardList();
    // visualItemRect() counts from the viewport, so a card below the visible part has a y beyond
    // the viewport's height. contains() asks for the whole card, not just its top edge.
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    QVERIFY2(list->viewport()->rect().contains(last), qPrintable(QStringLiteral("%1,%2 %3x%4 in a %5 high list")
                                                                      .arg(last.x())
                                                                      .arg(last.y())
                                                                      .arg(last.width())
                                                                      .arg(last.height())
                                                                      .arg(list->viewport()->height())));
}

QTEST_MAIN(TestEndToEndKeyboard)
#include "tst_endtoend_keyboard.moc"
