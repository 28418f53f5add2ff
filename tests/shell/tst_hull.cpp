/*
 * Drives the one shared hull object through its life within a single process: calls before
 * initialisation, the initialisation itself, the question on a small display, and event delivery
 * through notify. The slots run in the order of their declaration and build on each other: the
 * first needs a process without an application object, and later ones rely on the application,
 * configuration and language that initialize set up. The dialog is answered by a handler set
 * beforehand, because startApp blocks while it is open. The tool tip tests build a widget, send it
 * a help event by hand and read back what QToolTip holds.
 */
#include "Appearance.h"
#include "LanaguageManager.h"
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "ToolApplicationHull.h"
#include "support/ModalAnswer.h"
#include "support/ShownText.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTranslator>

#include <stdexcept>

namespace {
// QApplication keeps references to argc and argv, so both must outlive it. Locals of the slot that
// calls initialize would be gone by the next slot.
int g_argc = 1;
char g_programName[] = "tst_hull";
char* g_argv[] = {g_programName, nullptr};

// Installed as an event filter, it sees an event before the watched object does and notes its
// type. Returning false lets the event go on to the object, so recording does not change delivery.
class EventRecorder : public QObject
{
public:
    QList<QEvent::Type> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen.append(event->type());
        return false;
    }
};

class ThrowingObject : public QObject
{
protected:
    bool event(QEvent*) override { throw std::runtime_error("event handler failed"); }
};
} // namespace

// The shell before and after initialisation. Runs without a QApplication of its
// own: the hull creates the application object.
class TestHull : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay the first slot: once initialize has run, an application exists and the defaults
    // can no longer be observed.
    void callsBeforeInitializeGiveDefaults();
    void initializeCreatesTheApplication();
    void secondInitializeIsIgnored();
    void smallDisplayAsksBeforeStarting_data();
    void smallDisplayAsksBeforeStarting();
    void displayCheck_data();
    void displayCheck();
    void toolTipShowsTheReceiversText_data();
    void toolTipShowsTheReceiversText();
    void toolTipShowsPlainTextsAsWritten_data();
    void toolTipShowsPlainTextsAsWritten();
    void applicationFontChangeIsSwallowed();
    void exceptionFromAHandlerIsCaught();

private:
    apt::ToolApplicationHull* hull() { return apt::ToolApplicationHull::instance(); }

    // Lives as long as the test object, so setup.xml and the translation file stay in place for
    // all slots.
    QTemporaryDir m_programFolder;
};

void TestHull::callsBeforeInitializeGiveDefaults()
{
    QVERIFY(!QCoreApplication::instance());
    QCOMPARE(hull()->appName(), QString());
    QCOMPARE(hull()->configFileName(), QString());
    QCOMPARE(hull()->language(), apt::ToolApplicationHull::English);
    QCOMPARE(hull()->versionType(), 1);
    QVERIFY(!hull()->application());

    // A name set before initialisation is dropped, and startApp refuses without creating an
    // application on the way.
    hull()->setAppName(QStringLiteral("ignored"));
    QCOMPARE(hull()->appName(), QString());
    QVERIFY(!hull()->startApp());
    QVERIFY(!QCoreApplication::instance());
}

void TestHull::initializeCreatesTheApplication()
{
    QFile setup(m_programFolder.filePath(QStringLiteral("setup.xml")));
    QVERIFY(setup.open(QIODevice::WriteOnly));
    // Version type 3 differs from the 1 given before initialisation, so the comparison below shows
    // that this file was read.
    setup.write("<Setup><Translator><Value>0</Value></Translator><VersionType><Value>3</Value></VersionType></Setup>");
    setup.close();
    QVERIFY(QDir(m_programFolder.path()).mkdir(QStringLiteral("translations")));
    QVERIFY(QFile::copy(QStringLiteral(BWC_TEST_BINARY_DIR "/fixtures/hull/HullTest_en.qm"),
                        m_programFolder.filePath(QStringLiteral("translations/HullTest_en.qm"))));
    // initialize gets only a bare file name, so the folder has to be set before the call.
    aptui::SetTargetPath(m_programFolder.path());

    hull()->initialize(g_argc, g_argv, QStringLiteral("setup.xml"), QStringLiteral("Hull Test"));
    QVERIFY(hull()->application());
    QCOMPARE(QCoreApplication::instance(), hull()->application());
    QCOMPARE(hull()->configFileName(), QStringLiteral("setup.xml"));
    QCOMPARE(hull()->versionType(), 3);
    QCOMPARE(hull()->language(), apt::ToolApplicationHull::English);
    // The program's translation file is named after the key without its blank.
    const QTranslator* programFile = apt::LanaguageManager::instance()->translators().value(0);
    QVERIFY(programFile);
    QVERIFY2(programFile->filePath().endsWith(QLatin1String("/translations/HullTest_en.qm")),
             qPrintable(programFile->filePath()));

    hull()->setAppName(QStringLiteral("BandwidthCalculator"));
    QCOMPARE(hull()->appName(), QStringLiteral("BandwidthCalculator"));
}

void TestHull::secondInitializeIsIgnored()
{
    // The same pointer and the old file name afterwards show that the second call neither replaced
    // the application nor took over its arguments.
    QApplication* application = hull()->application();
    hull()->initialize(g_argc, g_argv, QStringLiteral("other.xml"), QStringLiteral("Other"));
    QCOMPARE(hull()->application(), application);
    QCOMPARE(hull()->configFileName(), QStringLiteral("setup.xml"));
}

void TestHull::smallDisplayAsksBeforeStarting_data()
{
    // The result code handed to done: 1 is QDialog::Accepted, 0 is QDialog::Rejected.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("started");
    QTest::newRow("confirmed") << 1 << true;
    QTest::newRow("declined") << 0 << false;
}

void TestHull::smallDisplayAsksBeforeStarting()
{
    QFETCH(int, answer);
    QFETCH(bool, started);
    // The offscreen platform has one 800 x 600 screen.
    QString title, text, name;
    QSize size;
    // Set before startApp, which blocks until done closes the dialog. The lambda writes to locals
    // by reference, so it must run before this slot returns. If no dialog appears, the strings
    // stay empty and the comparisons below fail; a dialog of another class leaves title and text
    // empty instead of being read through a null pointer.
    answerNextModal([&](QDialog* dialog) {
        auto* frame = qobject_cast<aptui::BaseDialog*>(dialog);
        title = frame ? frame->title() : QString();
        text = frame ? frame->defaultText() : QString();
        name = dialog->objectName();
        size = dialog->size();
        dialog->done(answer);
    });
    QCOMPARE(hull()->startApp(), started);
    // Checked in both rows: the font is set even when the start is declined.
    QCOMPARE(QApplication::font().family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(QApplication::font().pointSize(), 9);
    QCOMPARE(title, QStringLiteral("Hint"));
    QCOMPARE(text, QStringLiteral("Display resolution less than 1024*768,are you sure to start the program?"));
    QCOMPARE(name, QStringLiteral("APP_WARNINGDLG"));
    QCOMPARE(size, QSize(400, 256));
}

void TestHull::displayCheck_data()
{
    // The expected results judge several screens by how far they reach together, position
    // included. With marks from different screens, the first gives a width of 1100; the second
    // starts at y 600 and is 300 high, so it reaches 900 and passes 768 although neither screen is
    // that high. Screens 800 and 200 wide side by side reach only 1000, short of 1024.
    QTest::addColumn<QVector<QRect>>("screens");
    QTest::addColumn<bool>("largeEnough");
    QTest::newRow("one screen of exactly 1024 x 768") << QVector<QRect>{QRect(0, 0, 1024, 768)} << true;
    QTest::newRow("one wide screen too low") << QVector<QRect>{QRect(0, 0, 1280, 720)} << false;
    QTest::newRow("one screen a pixel too narrow") << QVector<QRect>{QRect(0, 0, 1023, 900)} << false;
    QTest::newRow("second screen sets both marks")
        << QVector<QRect>{QRect(0, 0, 1024, 600), QRect(1024, 0, 800, 900)} << true;
    QTest::newRow("marks from different screens")
        << QVector<QRect>{QRect(0, 0, 1100, 600), QRect(0, 600, 800, 300)} << true;
    QTest::newRow("two small screens side by side")
        << QVector<QRect>{QRect(0, 0, 800, 600), QRect(800, 0, 200, 600)} << false;
    QTest::newRow("no screen") << QVector<QRect>{} << false;
}

void TestHull::displayCheck()
{
    QFETCH(QVector<QRect>, screens);
    QFETCH(bool, largeEnough);
    QCOMPARE(apt::displayIsLargeEnough(screens), largeEnough);
}

void TestHull::toolTipShowsTheReceiversText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shown");
    // "none" sets no tool tip at all.
    QTest::newRow("button with an empty tool tip shows its text") << "button" << "" << "OK";
    QTest::newRow("label with an empty tool tip shows its text") << "label" << "" << "Label text";
    QTest::newRow("button whose tool tip is its text shows it") << "button" << "OK" << "OK";
    QTest::newRow("button keeps a tool tip of its own") << "button" << "New, open and save sites"
                                                        << "New, open and save sites";
    QTest::newRow("label keeps a tool tip of its own") << "label" << "The site needs 1204.5 Gbps."
                                                       << "The site needs 1204.5 Gbps.";
    QTest::newRow("line edit keeps its own tool tip") << "lineedit" << "Own tip" << "Own tip";
    QTest::newRow("button without a tool tip shows none") << "button" << "none" << QString();
}

void TestHull::toolTipShowsTheReceiversText()
{
    QFETCH(QString, kind);
    QFETCH(QString, toolTip);
    QFETCH(QString, shown);

    QScopedPointer<QWidget> widget;
    if (kind == QLatin1String("button"))
        widget.reset(new QPushButton(QStringLiteral("OK")));
    else if (kind == QLatin1String("label"))
        widget.reset(new QLabel(QStringLiteral("Label text")));
    else
        widget.reset(new QLineEdit(QStringLiteral("typed")));
    // Leaving the tool tip unset is not the same as setting an empty one: the button shows no tip
    // in the first case and its text in the second.
    if (toolTip != QLatin1String("none"))
        widget->setToolTip(toolTip);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.data()));

    QToolTip::hideText();
    // Sent straight to notify, so the test needs no mouse movement or hover delay. The event lives
    // on the stack, so notify must not keep or delete it.
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    hull()->notify(widget.data(), &event);
    // With no tip expected, the check only rules out the button's own text, because a tip hidden a
    // moment ago may still be reported. Otherwise the comparison is retried until the tip appears
    // or the time runs out.
    if (shown.isEmpty())
        QVERIFY(QToolTip::text() != QLatin1String("OK"));
    else
        QTRY_COMPARE(QToolTip::text(), shown);
}

void TestHull::toolTipShowsPlainTextsAsWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // In the first three rows the tags are part of what the user reads and must survive; only in
    // the last does the receiver render them, so "<b>54</b> fps" is read as "54 fps".
    QTest::newRow("plain-text label with a heading tag") << "plain label" << "<h1>Lobby(1)" << "<h1>Lobby(1)";
    QTest::newRow("button with a picture tag") << "button" << "<img src=\"/etc/hostname\">" << "<img src=\"/etc/hostname\">";
    QTest::newRow("combo box with a bold tag") << "combo box" << "<b>Fiber</b>" << "<b>Fiber</b>";
    QTest::newRow("rich-text label keeps its markup") << "rich label" << "<b>54</b> fps" << "54 fps";
}

// The tool tip shows the receiver's text the way the receiver itself shows it:
// only a label that shows rich text has it rendered.
void TestHull::toolTipShowsPlainTextsAsWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QScopedPointer<QWidget> widget;
    if (kind == QLatin1String("button")) {
        widget.reset(new QPushButton(text));
    } else if (kind == QLatin1String("combo box")) {
        auto* combo = new QComboBox;
        combo->addItem(text);
        widget.reset(combo);
    } else {
        auto* label = new QLabel(text);
        // With AutoText the label itself decides from the text whether it is rich, and the bold
        // tag makes it so. PlainText turns that guess off.
        label->setTextFormat(kind == QLatin1String("plain label") ? Qt::PlainText : Qt::AutoText);
        widget.reset(label);
    }
    widget->setToolTip(QString(""));
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.data()));

    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    hull()->notify(widget.data(), &event);
    // Compares what a reader sees, not the string QToolTip stores, which may hold markup of its
    // own.
    QCOMPARE(shownToolTip(QToolTip::text()), shown);
}

void TestHull::applicationFontChangeIsSwallowed()
{
    QWidget widget;
    EventRecorder recorder;
    widget.installEventFilter(&recorder);
    QEvent fontChange(QEvent::ApplicationFontChange);
    // The result true reports the event as handled, while the recorder shows that it never reached
    // the widget.
    QVERIFY(hull()->notify(&widget, &fontChange));
    QVERIFY(!recorder.seen.contains(QEvent::ApplicationFontChange));

    // The counter-check: an ordinary event does arrive, so the missing font change above is not
    // due to a recorder that sees nothing.
    QEvent other(QEvent::User);
    hull()->notify(&widget, &other);
    QVERIFY(recorder.seen.contains(QEvent::User));
}

void TestHull::exceptionFromAHandlerIsCaught()
{
    // This object throws on whatever event it receives. notify has to turn that into false; an
    // exception let through would leave this slot.
    ThrowingObject object;
    QEvent event(QEvent::User);
    QCOMPARE(hull()->notify(&object, &event), false);
}

// Written out because QTEST_MAIN would create an application object first, and the first slot's
// check that none exists would fail.
int main(int argc, char** argv)
{
    TestHull test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hull.moc"
