/*
 * Runs the staged program's shell and checks what can be seen, reached and read in its main
 * window. main writes a setup file with the language, starts the shell and hands over to QTest,
 * which runs the slots in the order of their declaration. They share one window, created in
 * initTestCase, so tab, rate mode and size carry over from row to row unless a test sets them.
 * Helpers walk the accessibility tree for unnamed controls and gather texts for the spelling
 * check.
 */
#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"
#include "ui/NetworkSwitchDialog/NetworkSwitchDialog.h"
#include "ui/RecorderDialog/RecorderDialog.h"
#include "ui/SiteDetailsDialog/SiteDetailsDialog.h"
#include "ui/UpdateDialog/UpdateDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

// The staged program's window in the language that BWC_TEST_LANGUAGE names
// (0 English, 1 Chinese), with its skin and style sheets: what a planner
// needs to read stays inside the window at the start size and at the
// smallest one, in both rate modes, without scrolling sideways.
class TestWindowFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void summaryAndButtonsStayInside_data();
    void summaryAndButtonsStayInside();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void dialogsNameTheirControls_data();
    void dialogsNameTheirControls();
    void editorButtonsCanBeReached_data();
    void editorButtonsCanBeReached();
    void englishTextsAreSpelledRight();

private:
    QWidget* find(const char* name) const;
    void click(const char* name) const;

    // Owned by this class: created in initTestCase, deleted in cleanupTestCase.
    BandwidthCalculator* m_window = nullptr;
};

// Searches the window's children at any depth. A missing name aborts the whole run through qFatal,
// so callers use the result without a null check.
QWidget* TestWindowFits::find(const char* name) const
{
    QWidget* found = m_window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// The name must belong to a button, since the cast gives null for any other widget. Pending events
// are processed before returning, so the caller sees the window after the click has taken effect.
void TestWindowFits::click(const char* name) const
{
    QTest::mouseClick(qobject_cast<QAbstractButton*>(find(name)), Qt::LeftButton);
    QCoreApplication::processEvents();
}

void TestWindowFits::initTestCase()
{
    m_window = new BandwidthCalculator;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Adds a device group; editorButtonsCanBeReached later needs its card to double-click.
    click("m_btnAddDevice");
}

void TestWindowFits::cleanupTestCase()
{
    delete m_window;
}

void TestWindowFits::summaryAndButtonsStayInside_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("sceneRate");

    QTest::newRow("start size, fixed rate") << QSize(1200, 750) << false;
    QTest::newRow("start size, scene rate") << QSize(1200, 750) << true;
    QTest::newRow("smallest window, fixed rate") << QSize(1024, 720) << false;
    QTest::newRow("smallest window, scene rate") << QSize(1024, 720) << true;
}

void TestWindowFits::summaryAndButtonsStayInside()
{
    QFETCH(QSize, windowSize);
    QFETCH(bool, sceneRate);

    click(sceneRate ? "m_radioButtonVarRate" : "m_radioButtonFixedRate");
    m_window->resize(windowSize);
    // Layouts and scroll bars settle through posted events, so the event loop gets 50 ms before
    // anything is measured.
    QTest::qWait(50);

    // A window cannot be resized below its minimum, so contents that demand more than 1024 by 720
    // would show up here as a larger size.
    QCOMPARE(m_window->size(), windowSize);
    for (const QScrollArea* area : m_window->findChildren<QScrollArea*>()) {
        // Picks out the scroll area around the calculator page; others are not held to this rule.
        if (area->widget() && area->widget()->isAncestorOf(find("m_dataCalculatorPage")))
            QVERIFY(!area->horizontalScrollBar()->isVisible());
    }
    const QRect inside = m_window->rect();
    for (const char* name : {"channelLabel", "IPCLabel", "DVRLabel", "bandWidthLabel", "m_btnClear", "m_btnAddDevice"}) {
        const QWidget* widget = find(name);
        QVERIFY2(widget->isVisible(), name);
        // isVisible does not tell whether a widget lies within the window, so its rectangle is
        // mapped to window coordinates. In a window 1024 wide the last column is 1023: a label at
        // x 1000 may be 24 wide but not 25.
        const QRect shown(widget->mapTo(m_window, QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(shown), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                        .arg(QString::fromLatin1(name))
                                                        .arg(shown.x())
                                                        .arg(shown.y())
                                                        .arg(shown.width())
                                                        .arg(shown.height())));
    }
}

namespace {

// Lists the roles that a user operates. Others, such as labels and panes, fall to the default and
// may go without a name.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::Slider:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// Builds the failure text from the object name, or the class name when that is empty, and the role
// in hexadecimal: a nameless push button reads "QPushButton (role 2b)". A node without an object
// shows its role alone.
QString describe(QAccessibleInterface* node)
{
    QObject* object = node->object();
    QString name = object ? object->objectName() : QString();
    if (object && name.isEmpty())
        name = QString::fromLatin1(object->metaObject()->className());
    return QStringLiteral("%1 (role %2)").arg(name).arg(int(node->role()), 0, 16);
}

// The shown controls under the node that a screen reader could not name.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0)
{
    // A null child ends its branch, and the depth limit stops the recursion should the tree lead
    // back to itself. An invisible node is dropped with everything below it.
    if (!node || depth > 60 || node->state().invisible)
        return;
    // A combo box's closed list is hidden but not marked so.
    if (auto* widget = qobject_cast<QWidget*>(node->object()); widget && !widget->isVisible())
        return;
    // A name made of blanks counts as none. The walk still goes on below an unnamed control.
    if (isControl(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << describe(node);
    for (int index = 0; index < node->childCount(); ++index)
        collectUnnamed(node->child(index), unnamed, depth + 1);
}

} // namespace

void TestWindowFits::everyControlHasAName_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("sceneRate");
    QTest::newRow("bandwidth tab, fixed rate") << "bandwidthBtn" << false;
    QTest::newRow("bandwidth tab, scene rate") << "bandwidthBtn" << true;
    QTest::newRow("encoding tab") << "encodingBtn" << false;
    QTest::newRow("network tab") << "networkPlanBtn" << false;
}

void TestWindowFits::everyControlHasAName()
{
    QFETCH(QString, tab);
    QFETCH(bool, sceneRate);
    // Tab and rate mode are both set in each row, because the window keeps what the previous row
    // clicked.
    click(qPrintable(tab));
    click(sceneRate ? "m_radioButtonVarRate" : "m_radioButtonFixedRate");
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(m_window), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestWindowFits::dialogsNameTheirControls_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("site details") << "site details";
    QTest::newRow("scene update") << "scene update";
    QTest::newRow("question") << "question";
    QTest::newRow("about menu") << "about menu";
    QTest::newRow("switch") << "switch";
    QTest::newRow("recorder") << "recorder";
}

void TestWindowFits::dialogsNameTheirControls()
{
    QFETCH(QString, dialog);
    // Owns the dialogs made below and deletes them when the row ends. The about menu comes from
    // the window, so it is put into walked alone and not deleted here.
    QScopedPointer<QWidget> shown;
    QWidget* walked = nullptr;
    if (dialog == QLatin1String("site details")) {
        shown.reset(new SiteDetailsDialog(m_window));
    } else if (dialog == QLatin1String("scene update")) {
        shown.reset(new UpdateDialog(m_window));
    } else if (dialog == QLatin1String("switch")) {
        shown.reset(new NetworkSwitchDialog(Site(), -1, m_window));
    } else if (dialog == QLatin1String("recorder")) {
        shown.reset(new RecorderDialog(Site(), RecorderDialog::Purpose::Add, -1, m_window));
    } else if (dialog == QLatin1String("question")) {
        auto* question = new aptui::BaseDialog(true, true, true, false, true, true, true, m_window);
        question->setDefaultText(QStringLiteral("Exit?"));
        shown.reset(question);
    } else {
        m_window->aboutMenu()->popup(m_window->mapToGlobal(QPoint(100, 100)));
        walked = m_window->aboutMenu();
    }
    if (shown) {
        shown->show();
        walked = shown.data();
    }
    QVERIFY(QTest::qWaitForWindowExposed(walked));
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(walked), unnamed);
    // Closed before the check, because a failing QVERIFY2 returns at once and would leave the
    // popup open for the next row. In the dialog rows the menu is not open.
    m_window->aboutMenu()->close();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestWindowFits::editorButtonsCanBeReached_data()
{
    // Borrowing the other slot's table gives both tests the same four combinations of size and
    // rate mode.
    summaryAndButtonsStayInside_data();
}

// While a group is being changed its Update and Cancel are in view, or a
// scroll bar brings them there.
void TestWindowFits::editorButtonsCanBeReached()
{
    QFETCH(QSize, windowSize);
    QFETCH(bool, sceneRate);

    // The last row of everyControlHasAName leaves the network tab open, so the bandwidth tab is
    // chosen again.
    click("bandwidthBtn");
    click(sceneRate ? "m_radioButtonVarRate" : "m_radioButtonFixedRate");
    m_window->resize(windowSize);
    QWidget* card = find("deviceListWidget")->findChild<QWidget*>(QStringLiteral("DeviceItemWidget"));
    QVERIFY(card);
    // Double-clicking the card, 4 pixels below its top edge and halfway across, starts the change
    // that the checks below depend on.
    QTest::mouseDClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(card->width() / 2, 4));
    QTest::qWait(50);
    for (const char* name : {"m_btnAddDevice", "m_btnCancelEdit"}) {
        QWidget* button = find(name);
        QVERIFY2(button->isVisible(), name);
        // Scroll areas can be nested, so every one on the way up is asked to show the button; the
        // inner one alone could leave it outside the outer one.
        for (QWidget* parent = button->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(parent))
                area->ensureWidgetVisible(button, 0, 0);
        }
        QCoreApplication::processEvents();
        // visibleRegion leaves out what the ancestors clip, so the rectangles match when the whole
        // button is in view. A button 30 pixels high and cut in half would give 15.
        QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
    }
    // Sent so that the next row, on the same window, does not begin in the middle of a change.
    QTest::keyClick(find("m_btnCancelEdit"), Qt::Key_Escape);
}

namespace {

// Removes tags so that a phrase divided by markup is still found: a bold "Band" followed by a
// plain " Width" reads "Band Width". Plain text is returned untouched, since setHtml would fold
// its spaces and line breaks.
QString plain(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// What a user reads in and around the widget: its texts, tool tips, the
// names a screen reader gives, a combo box's choices.
QStringList shownTexts(const QWidget* root)
{
    // findChildren leaves out the root itself, so it is put in first. Visibility is not tested:
    // texts of hidden children are gathered as well.
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets << child;
    QStringList texts;
    for (const QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (widget->isWindow())
            texts << widget->windowTitle();
        if (auto* label = qobject_cast<const QLabel*>(widget))
            texts << plain(label->text());
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int index = 0; index < combo->count(); ++index)
                texts << combo->itemText(index);
        }
        // A menu's entries are actions and not labels or buttons, so this loop is what reads a
        // QMenu.
        for (const QAction* action : widget->actions())
            texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

// Spellings and units the English window once showed.
void TestWindowFits::englishTextsAreSpelledRight()
{
    // An unset variable gives an empty value, which skips the test too.
    if (qgetenv("BWC_TEST_LANGUAGE") != "0")
        QSKIP("English only");
    // Matched as case-sensitive parts of a text: "Kbps" is reported and "kbps" is not. The entry
    // with a space before the colon catches "Rate : 5" but not "Rate: 5".
    const QStringList wrong = {"Encoidng", "Fixted", "Band Width", "BandWidth", "Mpbs", "Kpbs", "Gpbs", "Kbps",
                               "Scence", "Templete", "Recommend Rate", "NO DEVICE", "VarRate", "Counts",
                               "Priority Calculate", "EXCEL", "Get Picture Failure", " fail.", "Success,", " :",
                               "Software"};
    QStringList texts;
    for (const char* tab : {"bandwidthBtn", "encodingBtn"}) {
        click(tab);
        for (const char* mode : {"m_radioButtonFixedRate", "m_radioButtonVarRate"}) {
            click(mode);
            texts << shownTexts(m_window);
        }
    }
    click("bandwidthBtn");
    SiteDetailsDialog details(m_window);
    UpdateDialog update(m_window);
    texts << shownTexts(&details) << shownTexts(&update) << shownTexts(m_window->aboutMenu());
    for (QMenu* menu : m_window->findChildren<QMenu*>())
        texts << shownTexts(menu);

    QStringList found;
    for (const QString& text : qAsConst(texts)) {
        for (const QString& spelling : wrong) {
            if (text.contains(spelling))
                found << QStringLiteral("\"%1\" in \"%2\"").arg(spelling, text);
        }
    }
    // One widget's text can be gathered four times, from two tabs in two modes, so repeats are
    // dropped before the report.
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

// Takes the place of QTEST_MAIN, because the shell has to be running before QTest starts.
// Environment, setup file and target path are prepared before initialize is called.
int main(int argc, char** argv)
{
    // A lock folder of its own: the single-instance check must not meet
    // another test's copy of the program.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // runtime deletes its folder, this file included, when main returns, so both last through the
    // tests.
    const QString setup = runtime.filePath(QStringLiteral("setup.xml"));
    QFile file(setup);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(setup));
    file.write("<Setup><Translator><Value>" + qgetenv("BWC_TEST_LANGUAGE") + "</Value></Translator></Setup>");
    // Flushes the buffered text to disk before the shell is given the file.
    file.close();

    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initialize(argc, argv, QDir(QStringLiteral(BWC_STAGE_DIR)).relativeFilePath(setup),
                     QStringLiteral("BandwidthCalculator"));
    QCoreApplication::addLibraryPath(QStringLiteral(BWC_STAGE_DIR "/plugins"));
    // The offscreen screen is smaller than the shell likes; it asks first.
    QTimer::singleShot(0, [] {
        // The zero timer fires at the first turn of an event loop. When startApp opens the
        // question, that is the question's own loop, so it is accepted from inside; with no modal
        // dialog open the cast gives null and nothing happens.
        if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            question->accept();
    });
    if (!hull->startApp())
        qFatal("the shell refused to start");
    TestWindowFits test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfits.moc"
