/*
 * Brings camera schedules into the main window by paste and by drop, and checks the preview
 * dialog, the closing message and the site model. Each test starts from the example site with
 * three groups, loaded in init(). Answers to dialogs are registered before the action that opens
 * them, and nested where one dialog leads to another; they copy what the dialog showed into local
 * variables, which the test compares afterwards. The last test builds the preview dialog directly,
 * without going through the window.
 */
#include "EndToEndFixture.h"

#include "Pantile/core/TargetPath.h"
#include "site/SiteDocument.h"
#include "site/SiteHistory.h"
#include "site/SiteSession.h"
#include "support/ModalAnswer.h"
#include "ui/DeviceListWidget/DeviceListWidget.h"
#include "ui/GroupImportDialog/GroupImportDialog.h"

#include <QClipboard>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QUndoStack>
#include <QtTest>

// A camera schedule into the real window: pasted from a spreadsheet, dropped
// as a CSV file, previewed with its columns and rows, and added in one step.
class TestEndToEndSchedule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pastedRowsAreAddedInOneStep();
    void previewReadsAColumnAsTheUserSays();
    void droppedFileIsPreviewedAndCancelled_data();
    void droppedFileIsPreviewedAndCancelled();
    void clipboardWithoutGroupsSaysSo();
    void previewOfAFullSiteAddsNothing();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);

    BandwidthCalculator* m_window = nullptr;
    MainWindowUser* m_user = nullptr;
    // One folder for the whole run, removed together with the test object, so a written file is
    // still there when the window reads it.
    QTemporaryDir m_files;
};

namespace {

// What the preview shows when it opens, then OK or Cancel.
struct Preview
{
    QString summary;
    // Empty when the dialog hides its problem label, whatever text that label still holds.
    QString problem;
    bool okEnabled = false;
};

// Uses isVisibleTo() and not isVisible(), so it also works on a dialog that has not been shown:
// previewOfAFullSiteAddsNothing() passes one, and there isVisible() would be false for every
// label.
Preview readPreview(QDialog* dialog)
{
    Preview shown;
    shown.summary = dialog->findChild<QLabel*>(QStringLiteral("m_labelImportSummary"))->text();
    auto* problem = dialog->findChild<QLabel*>(QStringLiteral("m_labelImportProblem"));
    shown.problem = problem->isVisibleTo(dialog) ? problem->text() : QString();
    shown.okEnabled = dialog->findChild<QPushButton*>(QStringLiteral("m_btnOk"))->isEnabled();
    return shown;
}

// Joins the visible, non-empty labels of a message with line breaks, so a test can look for a
// phrase without knowing which label carries it.
QString messageText(QDialog* dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

// Rows as a spreadsheet puts them on the clipboard: tab-separated.
const QString kCopiedCells = QStringLiteral("Number\tName\tChannels\tBit rate (kbps)\tRecorder\n"
                                            "7\tDock\t4\t2048.5\tNVR 1\n"
                                            "8\tRoof\t0\t1024\t\n"
                                            "1\tMast\t2\t512\t\n");

} // namespace

void TestEndToEndSchedule::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void TestEndToEndSchedule::init()
{
    m_window = new BandwidthCalculator;
    m_user = new MainWindowUser(*m_window);
    QString error;
    // When this fails, Qt Test skips the test function, so no test runs on a site that was not
    // loaded.
    QVERIFY2(m_window->siteDocument()->read(QStringLiteral(BWC_SOURCE_DIR "/docs/examples/Harbour depot network.kbsite"), error),
             qPrintable(error));
    MainWindowUser::settle();
}

void TestEndToEndSchedule::cleanup()
{
    delete m_user;
    delete m_window;
}

QString TestEndToEndSchedule::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    // QVERIFY contains a plain return and can't be used in a function that returns a value, so a
    // failed or short write ends the program instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Ctrl+V on the device list: the good rows become groups after the site's
// three, each with its own number when it is free; one undo takes them all.
void TestEndToEndSchedule::pastedRowsAreAddedInOneStep()
{
    // Of the three rows, Dock and Mast can be added; Roof has 0 channels and is left out. That
    // gives the \"2 added, 1 left out\" expected in both the preview and the message.
    QGuiApplication::clipboard()->setText(kCopiedCells);
    auto* list = m_user->find<DeviceListWidget>(QStringLiteral("deviceListWidget"));
    list->setFocus();
    Preview preview;
    QString result;
    answerNextModal([&preview, &result](QDialog* dialog) {
        preview = readPreview(dialog);
        // The answer to the closing message is registered inside the first answer, before OK is
        // clicked, because that click leads to the message.
        answerNextModal([&result](QDialog* message) {
            result = messageText(message);
            message->done(QDialog::Accepted);
        });
        dialog->findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    });
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    // Runs the event loop until the message has been read. The result is filled last, so a text in
    // it means that the preview was read too.
    QTRY_VERIFY(!result.isEmpty());

    QCOMPARE(preview.summary, QStringLiteral("2 group(s) will be added; 1 row(s) left out."));
    QVERIFY(preview.okEnabled);
    QVERIFY2(result.endsWith(QStringLiteral("\n2 group(s) added, 1 row(s) left out.")), qPrintable(result));
    const SiteModel& site = m_window->siteSession().site();
    QCOMPARE(site.groupCount(), 5);
    QCOMPARE(site.group(3).channelName, QStringLiteral("Dock(7)"));
    QCOMPARE(site.group(3).bitRate, 2048.5);
    QCOMPARE(site.group(3).placement.recorderName, QStringLiteral("NVR 1"));
    // Number 1 is the Gate's: the Mast takes the lowest free number.
    QCOMPARE(site.group(4).channelName, QStringLiteral("Mast(4)"));
    // A single undo has to bring the site from five groups back to three, which shows that both
    // groups were added as one command.
    QUndoStack* history = m_window->siteSession().history().undoStack();
    QCOMPARE(history->undoText(), QStringLiteral("import groups"));
    history->undo();
    QCOMPARE(site.groupCount(), 3);
}

// A header the program does not know is read as the column the user picks.
void TestEndToEndSchedule::previewReadsAColumnAsTheUserSays()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Cameras\tName\n3\tQuay\n"));
    Preview before;
    Preview after;
    answerNextModal([&before, &after](QDialog* dialog) {
        before = readPreview(dialog);
        // This is the choice for the \"Cameras\" column: the 3 in that column ends up as the
        // channel count below. The preview is read again right after the change, so the dialog
        // must work out its summary and its OK button at once.
        auto* choice = dialog->findChild<QComboBox*>(QStringLiteral("columnChoice1"));
        choice->setCurrentIndex(choice->findText(QStringLiteral("Channels")));
        after = readPreview(dialog);
        answerNextModal([](QDialog* message) { message->done(QDialog::Accepted); });
        dialog->findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    });
    // Called directly, and the results are checked straight after it, so both dialogs have to be
    // answered before this call returns.
    m_window->pasteGroups();

    QVERIFY2(before.problem.contains(QStringLiteral("Channels")), qPrintable(before.problem));
    QVERIFY(!before.okEnabled);
    QCOMPARE(after.problem, QString());
    QVERIFY(after.okEnabled);
    const SiteModel& site = m_window->siteSession().site();
    QCOMPARE(site.groupCount(), 4);
    QCOMPARE(site.group(3).channelCount, 3);
    // The schedule has no number column, so the new group gets number 4, after the site's three.
    QCOMPARE(site.group(3).channelName, QStringLiteral("Quay(4)"));
}

void TestEndToEndSchedule::droppedFileIsPreviewedAndCancelled_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("source");

    // The byte order mark must not become part of the first header name, and with semicolons as
    // separators the comma in 2048,5 is a decimal sign. A hex escape takes in all hex digits that
    // follow it: \\xbf ends here because N is none, but a first header such as \"Channels\" would
    // lose its C to the escape.
    QTest::newRow("UTF-8 with a byte order mark, separated by semicolons")
        << QByteArray("\xef\xbb\xbfName;Channels;Bit rate (kbps)\r\nGate;4;2048,5\r\n") << "schedule.csv: 1 row(s) after the header.";
    // The text is encoded at run time, so this source file can stay UTF-8 while the test writes
    // GB18030 bytes.
    QTextCodec* chinese = QTextCodec::codecForName("GB18030");
    QTest::newRow("GB18030, as a Chinese spreadsheet writes it")
        << chinese->fromUnicode(QStringLiteral("名称,通道数\r\n大门,4\r\n"))
        << "schedule.csv: 1 row(s) after the header. The file is not UTF-8; it was read as GB18030, as Chinese "
           "spreadsheets write it.";
}

// A dropped schedule is previewed; Cancel adds nothing.
void TestEndToEndSchedule::droppedFileIsPreviewedAndCancelled()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, source);
    // The name appears in the expected source text of both rows. The second row writes over the
    // file of the first, as opening it for writing empties it.
    const QString path = writeFile(QStringLiteral("schedule.csv"), bytes);
    QString shownSource;
    Preview preview;
    answerNextModal([&shownSource, &preview](QDialog* dialog) {
        shownSource = dialog->findChild<QLabel*>(QStringLiteral("m_labelImportSource"))->text();
        preview = readPreview(dialog);
        dialog->reject();
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // A window gets a drop only after it has accepted the drag, so the enter event is sent and
    // checked first. sendEvent() does not take ownership, so the events and the data can live on
    // the stack.
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &drop);
    // Waits for the preview, which need not be open yet when the drop handler returns.
    QTRY_VERIFY(!shownSource.isEmpty());

    QCOMPARE(shownSource, source);
    QCOMPARE(preview.summary, QStringLiteral("1 group(s) will be added."));
    QCOMPARE(m_window->siteSession().site().groupCount(), 3);
    // A cancelled import must not mark the site as changed either, or the user could be asked to
    // save nothing.
    QVERIFY(!m_window->siteSession().site().isModified());
}

void TestEndToEndSchedule::clipboardWithoutGroupsSaysSo()
{
    QGuiApplication::clipboard()->clear();
    QString message;
    // Reads the message before closing it; the answer has to be in place before pasteGroups()
    // brings the message up.
    answerNextModal([&message](QDialog* dialog) {
        message = messageText(dialog);
        dialog->done(QDialog::Accepted);
    });
    m_window->pasteGroups();
    QVERIFY2(message.contains(QStringLiteral("The clipboard holds no groups")), qPrintable(message));
    QCOMPARE(m_window->siteSession().site().groupCount(), 3);
}

// A site with room for one more group: a schedule of two lists none as
// added, and OK stays grey.
void TestEndToEndSchedule::previewOfAFullSiteAddsNothing()
{
    const CsvTable table = CsvText::readText(QStringLiteral("Channels\tBit rate\n4\t1024\n5\t1024\n"));
    // One entry below the limit: with the 100000 named in the message, 99999 groups exist and one
    // place is left for two rows.
    const QVector<StructDeviceItem> site(SiteLimits::kMostGroups - 1);
    ScheduleTarget target;
    target.defaults.streamCount = 1;
    GroupImportDialog preview(table, QStringLiteral("schedule.csv"), target, site);

    // The dialog is never shown or run; it works out its state while it is being constructed, so
    // it can be read at once.
    const Preview shown = readPreview(&preview);
    QVERIFY2(shown.problem.contains(QStringLiteral("at most 100000 groups")), qPrintable(shown.problem + shown.summary));
    QVERIFY(!shown.okEnabled);
    // It is all or nothing: the first row would still fit, yet neither the table nor groups()
    // offers it.
    QCOMPARE(preview.findChild<QTableView*>(QStringLiteral("importRowsView"))->model()->rowCount(), 0);
    QVERIFY(preview.groups().isEmpty());
}

QTEST_MAIN(TestEndToEndSchedule)
#include "tst_endtoend_schedule.moc"
