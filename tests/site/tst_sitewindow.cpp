/*
 * Runs the real main window through opening, saving, exporting and closing, and checks the title,
 * the files on disk and the questions asked. Dialogs block the code that opens them, so a test
 * arranges the answers beforehand: a watch object answers questions and collects their texts while
 * it is in scope, and other helpers fill in the next file dialog or modal dialog. The tests share
 * one temporary folder for their files and one set of user folders, which the main function points
 * to a temporary place before the application starts.
 */
#include "SiteWindowFixture.h"

#include "Pantile/core/TargetPath.h"
#include "data/SiteEstimates.h"
#include "report/ReportTexts.h"
#include "site/SiteHistory.h"
#include "support/FullDisk.h"
#include "support/ModalAnswer.h"
#include "support/SiteReading.h"
#include "ui/DeviceItemWidget/DeviceItemWidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

// Needed to carry whole sites in the data table of openRebuildsTheSite().
Q_DECLARE_METATYPE(Site)

namespace {

Site depot()
{
    Site site;
    site.name = QStringLiteral("Harbour depot");
    // Number 2 is left free between the two groups, so tests can see that the next new group fills
    // the gap. This group has a scene rate and the other a fixed one, which covers both kinds in
    // one site.
    StructDeviceItem lobby = siteGroup(3, QStringLiteral("Lobby"), QStringLiteral("IPC"), 5, 1856);
    lobby.frameRate.clear();
    lobby.rateMode = RateMode::Scene;
    lobby.scenceName = QStringLiteral("Corridor");
    site.groups = {siteGroup(1, QStringLiteral("Gate"), QStringLiteral("IPC"), 7, 3993, QStringLiteral("15")), lobby};
    return site;
}

} // namespace

// The site as a document of the real main window: its title, opening and
// saving, the questions before unsaved work goes, files handed over from
// outside and the copy of unsaved work that survives a crash.
class TestSiteWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titleFollowsTheSite();
    void openRebuildsTheSite_data();
    void openRebuildsTheSite();
    void openShowsTheEncodingSettings_data();
    void openShowsTheEncodingSettings();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void closingWithoutChangesKeepsTheExitQuestion();
    void newSiteStartsAnEmptyHistory();
    void droppedSiteFileIsOpened();
    void handedOverFileWaitsForAnOpenDialog();
    void unsavedWorkSurvivesACrash_data();
    void unsavedWorkSurvivesACrash();
    void storageFollowsTheSite();
    void siteDetailsAreOneStep();
    void exportsFromTheMenu_data();
    void exportsFromTheMenu();
    void replacingAFileIsAskedFirst_data();
    void replacingAFileIsAskedFirst();
    void savingOrClosingRemovesTheCopy_data();
    void savingOrClosingRemovesTheCopy();
    void recentSitesOpenAndForgetTheMissing();
    void failedSaveSaysWhyAndKeepsTheWork_data();
    void failedSaveSaysWhyAndKeepsTheWork();
    void fileChangedElsewhereIsAskedAbout_data();
    void fileChangedElsewhereIsAskedAbout();
    void specialFileIsRefusedAndTheWindowStaysUsable();
    void refusedFileAsksNothingFirst();
    void filesQueuedBehindAnotherAreConfirmed_data();
    void filesQueuedBehindAnotherAreConfirmed();
    void mendedFileIsSaidOnce();
    void rateReadsTheSameEverywhere();
    void newSiteKeepsTheStorageValuesUndoLeft();

private:
    // One folder serves the whole run, so files of earlier tests and rows are still there. Tests
    // that depend on a file being absent remove it first or use a name of their own.
    QTemporaryDir m_files;
};

void TestSiteWindow::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void TestSiteWindow::init()
{
    // Removed before a test as well as after it: a copy left behind would be taken for unsaved
    // work of the window under test.
    QFile::remove(recoveryCopy());
}

void TestSiteWindow::cleanup()
{
    QFile::remove(recoveryCopy());
}

void TestSiteWindow::titleFollowsTheSite()
{
    SiteWindow shown;
    QCOMPARE(shown.title(), QStringLiteral("Untitled - Bandwidth Calculator"));
    shown.addGroup();
    QCOMPARE(shown.title(), QStringLiteral("Untitled* - Bandwidth Calculator"));

    // The name is given without its ending; the saved file must have it, while the title shows the
    // name without it.
    const QString path = m_files.filePath(QStringLiteral("north yard"));
    answerNextFileDialog(path);
    QVERIFY(shown.window().saveSiteAs());
    QCOMPARE(shown.title(), QStringLiteral("north yard - Bandwidth Calculator"));
    QVERIFY(QFile::exists(path + QStringLiteral(".kbsite")));

    // The name of the site takes the place of the file name in the title. Markup characters must
    // appear as typed, neither escaped nor interpreted.
    shown.site().setName(QStringLiteral("Depot <North> & \"Yard\""));
    QCOMPARE(shown.title(), QStringLiteral("Depot <North> & \"Yard\"* - Bandwidth Calculator"));
    // Clearing the name returns to what was saved, so the star goes too: the mark follows the
    // content, not the fact that something was set.
    shown.site().setName(QString());
    QCOMPARE(shown.title(), QStringLiteral("north yard - Bandwidth Calculator"));

    shown.addGroup();
    QCOMPARE(shown.title(), QStringLiteral("north yard* - Bandwidth Calculator"));
    // The file dialog took the focus; the shortcut works in the active window.
    shown.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown.window()));
    QTest::keyClick(&shown.window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.title(), QStringLiteral("north yard - Bandwidth Calculator"));
}

void TestSiteWindow::openRebuildsTheSite_data()
{
    QTest::addColumn<Site>("site");
    QTest::addColumn<QStringList>("bandWidthLines");
    QTest::addColumn<QString>("nextName");

    // 3993 x 7 + 1856 x 5 = 37231 kbps; / 0.7 = 53187.1, up to 53188 = 51.94 Mbps.
    QTest::newRow("fixed and scene groups with a freed number")
        << depot() << QStringList{"52.0", "----", "Total Band Width(Mpbs)"} << "Channel Name(2)";
    // 4751.36 x 16 = 76021.76 kbps; / 0.7 = 108602.5, up to 108603 = 106.06 Mbps. The label shows
    // one decimal, rounded up, hence 106.1 here and 52.0 for 51.94 above.
    Site ntsc;
    ntsc.videoStandard = NTSC;
    ntsc.groups = {siteGroup(1, QStringLiteral("大门"), QStringLiteral("DVR"), 16, 4751.36, QStringLiteral("30"))};
    QTest::newRow("NTSC site of a DVR group with a Chinese name")
        << ntsc << QStringList{"106.1", "----", "Total Band Width(Mpbs)"} << "Channel Name(2)";
}

void TestSiteWindow::openRebuildsTheSite()
{
    QFETCH(Site, site);
    QFETCH(QStringList, bandWidthLines);
    QFETCH(QString, nextName);

    const QString path = m_files.filePath(QStringLiteral("open.kbsite"));
    writeSiteFile(path, site);
    SiteWindow shown;
    // With no dialog open the file is read before this call returns, so the checks can follow at
    // once.
    shown.window().openSiteFileLater(path);

    QCOMPARE(shown.site().groups().size(), site.groups.size());
    for (int index = 0; index < site.groups.size(); ++index)
        QVERIFY(shown.site().groups().at(index) == site.groups.at(index));
    QCOMPARE(shown.site().videoStandard(), site.videoStandard);
    QVERIFY(!shown.document().isModified());
    // Opening a site must also bring up the page with the results, not just fill the model.
    QVERIFY(shown.window().findChild<QWidget*>(QStringLiteral("m_CapacityStackedWidget"))->isVisible());
    // The label holds rich text. A text document turns it into plain lines, and collapsing the
    // spaces and dropping blank lines leaves the words to compare.
    QTextDocument shownTotal;
    shownTotal.setHtml(shown.window().findChild<QLabel*>(QStringLiteral("bandWidthLabel"))->text());
    QStringList lines = shownTotal.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.simplified();
    lines.removeAll(QString());
    QCOMPARE(lines, bandWidthLines);

    // Comes last because it modifies the site. In both rows 2 is the lowest free number: the depot
    // uses 1 and 3, the other site uses 1.
    shown.addGroup();
    QCOMPARE(shown.channelNames().constLast(), nextName);
}

void TestSiteWindow::openShowsTheEncodingSettings_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("bandwidth");
    QTest::addColumn<QStringList>("shown");

    // Encoding, link, bandwidth, then the custom check box.
    QTest::newRow("the other language's name of the same table")
        << "Smart H.264" << "Ethernet" << "100 Mbps" << QStringList{"H.264+", "Ethernet", "100 Mbps", "false"};
    // An empty string stands for the text that the list showed before the file was opened.
    QTest::newRow("choices the lists do not hold stay as they are")
        << "H.266" << "Carrier pigeon" << "1 bird" << QStringList{"", "", "", "false"};
}

void TestSiteWindow::openShowsTheEncodingSettings()
{
    QFETCH(QString, encoding);
    QFETCH(QString, link);
    QFETCH(QString, bandwidth);
    QFETCH(QStringList, shown);

    SiteWindow window;
    const auto text = [&window](const char* name) {
        return window.window().findChild<QComboBox*>(QString::fromLatin1(name))->currentText();
    };
    // Has to be read before the file is opened, as this is what the empty entries of the table are
    // replaced with.
    const QStringList before{text("encodingTypeCombox_2"), text("netLinkCombox_2"), text("selectBandCombox_2"), "false"};
    Site site;
    site.encoding.encoding = encoding;
    site.encoding.link = link;
    site.encoding.bandwidth = bandwidth;
    const QString path = m_files.filePath(QStringLiteral("settings.kbsite"));
    writeSiteFile(path, site);
    window.window().openSiteFileLater(path);

    QStringList expected = shown;
    for (int index = 0; index < expected.size(); ++index) {
        if (expected.at(index).isEmpty())
            expected[index] = before.at(index);
    }
    QCOMPARE((QStringList{text("encodingTypeCombox_2"), text("netLinkCombox_2"), text("selectBandCombox_2"),
                          window.window().findChild<QAbstractButton*>(QStringLiteral("customBandCheckbox_2"))->isChecked()
                              ? "true"
                              : "false"}),
             expected);
    // Even when the lists can't show a value from the file, opening it must not count as a change,
    // or the user would be asked to save a site nobody touched.
    QVERIFY(!window.document().isModified());
}

void TestSiteWindow::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << QByteArray() << "The file is empty.";
    // The row looks for a part of the message, which is enough to tell that the version was the
    // reason.
    QTest::newRow("a newer version")
        << QByteArray(R"x({"format": "kestrow-bandwidth-site", "version": 7, "groups": []})x") << "version 7";
    // The group's name contains markup, which the message has to repeat as it stands in the file.
    QTest::newRow("a group of no channels")
        << QByteArray(R"x({"format": "kestrow-bandwidth-site", "version": 1, "groups": [{"number": 1, "name": "<b>X</b>",
            "deviceType": "IPC", "channels": 0, "streams": 1, "rateMode": "fixed", "bitrateKbps": 1}]})x")
        << "Group 1 (\"<b>X</b>\"): the channel count";
}

void TestSiteWindow::refusedFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    const QString path = m_files.filePath(QStringLiteral("broken.kbsite"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    SiteWindow shown;
    shown.addGroup();
    // Marking the site as saved rules out the question about unsaved changes, so the single text
    // collected below is the refusal itself.
    shown.site().markSaved();
    const Site before = shown.site().site();
    const QString title = shown.title();

    QStringList texts;
    {
        // The watch has to exist before the file is opened, because the message blocks the call
        // until it is answered. Its texts are copied out before the scope ends.
        QuestionWatch watch(1);
        shown.window().openSiteFileLater(path);
        texts = watch.texts();
    }

    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.constFirst().contains(message), qPrintable(texts.constFirst()));
    // The whole site is compared, not just its groups, so a file that was partly taken over before
    // being refused would show.
    QVERIFY(shown.site().site() == before);
    QCOMPARE(shown.title(), title);
}

void TestSiteWindow::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("groupsShown");
    QTest::addColumn<int>("groupsSaved");
    QTest::addColumn<QString>("question");

    // The open site was saved with 2 groups and got a third one since; the
    // other file holds the depot's 2 groups. Answers: 1 Save, 2 Don't Save,
    // 3 Cancel, 0 the dialog closed. An open names the file it would open.
    const QString asked = QStringLiteral("The site \"own\" has unsaved changes. Do you want to save them?");
    const QString askedBeforeOpening =
        QStringLiteral("The site \"own\" has unsaved changes. Do you want to save them before other.kbsite opens?");
    // Saving first writes the third group, so the file ends with 3 while the window shows the
    // depot's 2.
    QTest::newRow("open, save first") << "open" << 1 << 2 << 3 << askedBeforeOpening;
    QTest::newRow("open, don't save") << "open" << 2 << 2 << 2 << askedBeforeOpening;
    QTest::newRow("open, cancel") << "open" << 3 << 3 << 2 << askedBeforeOpening;
    // Closing the question counts as Cancel: the window keeps its 3 groups and the file its 2.
    QTest::newRow("open, question closed") << "open" << 0 << 3 << 2 << askedBeforeOpening;
    QTest::newRow("new, save first") << "new" << 1 << 0 << 3 << asked;
    QTest::newRow("new, don't save") << "new" << 2 << 0 << 2 << asked;
    QTest::newRow("new, cancel") << "new" << 3 << 3 << 2 << asked;
    // -1 means that the window is gone: the groups are not counted and the window must be
    // invisible. After Cancel it is still there with its 3 groups.
    QTest::newRow("exit, save first") << "exit" << 1 << -1 << 3 << asked;
    QTest::newRow("exit, don't save") << "exit" << 2 << -1 << 2 << asked;
    QTest::newRow("exit, cancel") << "exit" << 3 << 3 << 2 << asked;
}

void TestSiteWindow::unsavedChangesAreAskedAbout()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    QFETCH(int, groupsShown);
    QFETCH(int, groupsSaved);
    QFETCH(QString, question);

    const QString own = m_files.filePath(QStringLiteral("own.kbsite"));
    const QString other = m_files.filePath(QStringLiteral("other.kbsite"));
    writeSiteFile(other, depot());
    SiteWindow shown;
    shown.addGroup();
    shown.addGroup();
    QString error;
    // Saved through the document, so no file dialog is involved. The group added after this is the
    // unsaved change.
    QVERIFY(shown.document().saveAs(own, error));
    shown.addGroup();

    QStringList texts;
    {
        QuestionWatch watch(answer);
        if (action == QLatin1String("open"))
            shown.window().openSiteFileLater(other);
        else if (action == QLatin1String("new"))
            shown.window().newSite();
        else
            shown.window().close();
        texts = watch.texts();
    }

    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.constFirst(), question);
    if (groupsShown >= 0)
        QCOMPARE(shown.site().groupCount(), groupsShown);
    QCOMPARE(shown.window().isVisible(), groupsShown >= 0);
    // Read back from disk and not from the window, since the question is whether the answer
    // reached the file.
    Site saved;
    QVERIFY(loaded(SiteFile::load(own, EncodingSettings()), saved, error));
    QCOMPARE(saved.groups.size(), groupsSaved);
}

void TestSiteWindow::closingWithoutChangesKeepsTheExitQuestion()
{
    SiteWindow shown;
    QStringList texts;
    {
        QuestionWatch watch(0);
        shown.window().close();
        texts = watch.texts();
    }
    // This question differs from the one about unsaved changes. Closing it without an answer keeps
    // the window open.
    QCOMPARE(texts, QStringList{"Exit the Bandwidth Calculator software?"});
    QVERIFY(shown.window().isVisible());
}

void TestSiteWindow::newSiteStartsAnEmptyHistory()
{
    SiteWindow shown;
    shown.addGroup();
    {
        // Answer 2 is Don't Save, so the added group is given up.
        QuestionWatch watch(2);
        shown.window().newSite();
    }
    QCOMPARE(shown.site().groupCount(), 0);
    QVERIFY(!shown.document().isModified());
    QCOMPARE(shown.title(), QStringLiteral("Untitled - Bandwidth Calculator"));
    // Undo must not reach back into the site that was left, so the history has to be empty and not
    // merely at its saved state.
    QVERIFY(!shown.window().siteSession().history().undoStack()->canUndo());
    QVERIFY(shown.window().findChild<QWidget*>(QStringLiteral("WidgetDeviceListBorder"))->isVisible());
}

void TestSiteWindow::droppedSiteFileIsOpened()
{
    // The ending is in capitals on purpose: it has to be recognised whatever its case.
    const QString path = m_files.filePath(QStringLiteral("dropped.KBSITE"));
    writeSiteFile(path, depot());
    SiteWindow shown;
    QMimeData data;
    // The first file dropped is no site file. It must be passed over and not make the window
    // refuse the whole drop.
    data.setUrls({QUrl::fromLocalFile(m_files.filePath(QStringLiteral("notes.txt"))), QUrl::fromLocalFile(path)});
    // A drag has to be accepted on entering before a drop can follow, so both events are sent,
    // with the same data.
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&shown.window(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&shown.window(), &drop);

    // Opening may come after the drop event has been handled, so the result is waited for.
    QTRY_COMPARE(shown.site().groupCount(), 2);
    QCOMPARE(shown.title(), QStringLiteral("Harbour depot - Bandwidth Calculator"));
}

void TestSiteWindow::handedOverFileWaitsForAnOpenDialog()
{
    const QString path = m_files.filePath(QStringLiteral("handed.kbsite"));
    writeSiteFile(path, depot());
    SiteWindow shown;
    // Starts at -1 so that the comparison with 0 also fails when the dialog does not come up and
    // the function below is not run.
    int groupsWhileTheDialogWasOpen = -1;
    answerNextModal([&](QDialog* dialog) {
        shown.window().openSiteFileLater(path);
        // The wait runs the event loop inside the open dialog, which gives the file every chance
        // to open too early. The count is taken before the dialog closes.
        QTest::qWait(300);
        groupsWhileTheDialogWasOpen = shown.site().groupCount();
        dialog->done(0);
    });
    // Serves just as a way to get a modal dialog. The call returns after the function above has
    // closed it.
    shown.window().onMenuUpdateClicked();

    QCOMPARE(groupsWhileTheDialogWasOpen, 0);
    QTRY_COMPARE(shown.site().groupCount(), 2);
}

void TestSiteWindow::unsavedWorkSurvivesACrash_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("copyKept");

    // Restored work is still unsaved, so the copy stays until it is saved or given up. Discarding
    // it leaves an empty site and no copy.
    QTest::newRow("restore") << 1 << 3 << true;
    QTest::newRow("discard") << 2 << 0 << false;
    QTest::newRow("question closed: restored, as a change would overwrite the copy") << 0 << 3 << true;
}

void TestSiteWindow::unsavedWorkSurvivesACrash()
{
    QFETCH(int, answer);
    QFETCH(int, groups);
    QFETCH(bool, copyKept);

    {
        // The window goes without being closed, as in a crash.
        SiteWindow crashed;
        for (int group = 0; group < 3; ++group)
            crashed.addGroup();
        // The copy is not written with the change itself but some time later, so right after the
        // last group there is none yet.
        QVERIFY(!QFile::exists(recoveryCopy()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryCopy()), 5000);
    }

    SiteWindow restarted;
    QStringList texts;
    {
        QuestionWatch watch(answer);
        restarted.window().offerRecovery();
        texts = watch.texts();
    }
    QCOMPARE(texts.size(), 1);
    // The question states how many groups the copy holds, which the user needs to choose between
    // restoring and discarding.
    QVERIFY2(texts.constFirst().contains(QStringLiteral("(groups: 3)")), qPrintable(texts.constFirst()));
    QCOMPARE(restarted.site().groupCount(), groups);
    QCOMPARE(restarted.document().isModified(), groups > 0);
    QCOMPARE(QFile::exists(recoveryCopy()), copyKept);
}

void TestSiteWindow::storageFollowsTheSite()
{
    SiteWindow shown;
    auto* days = shown.window().findChild<QSpinBox*>(QStringLiteral("retentionDaysEdit"));
    auto* hours = shown.window().findChild<QSpinBox*>(QStringLiteral("recordingHoursEdit"));
    auto* figure = shown.window().findChild<QLabel*>(QStringLiteral("storageLabel"));
    // Takes the first line of the label's rich text, which holds the figure and its unit, and
    // leaves out what follows.
    const auto shownFigure = [figure] {
        QTextDocument text;
        text.setHtml(figure->text());
        return text.toPlainText().split(QLatin1Char('\n')).value(0).simplified();
    };
    // Counted before the first group is added, as the last undo below has to get back to this
    // number.
    const int groupsBefore = shown.site().groupCount();
    shown.addGroup();
    const StorageFigure expected = storageFigure(shown.site().groups(), shown.site().storage());
    QCOMPARE(shownFigure(), expected.value + QLatin1Char(' ') + expected.unit);
    QCOMPARE(groupsBefore, 0);

    // Typed key by key, 365 days are one step of the history; the hours another.
    days->selectAll();
    // The keys are sent one by one, so the box passes through 3 and 36 on its way to 365. These
    // values in between must not become steps of their own.
    QTest::keyClicks(days, QStringLiteral("365"));
    hours->setValue(8);
    QCOMPARE(shown.site().storage().retentionDays, 365);
    QCOMPARE(shown.site().storage().recordingHoursPerDay, 8);
    const StorageFigure longer = storageFigure(shown.site().groups(), shown.site().storage());
    QCOMPARE(shownFigure(), longer.value + QLatin1Char(' ') + longer.unit);
    QUndoStack& history = *shown.window().siteSession().history().undoStack();
    QCOMPARE(history.undoText(), QStringLiteral("change the storage values"));
    // The steps come back in reverse order: the hours first, with the days still at 365, then the
    // days, then the group. The boxes have to follow the model each time.
    history.undo();
    QCOMPARE(shown.site().storage().recordingHoursPerDay, 24);
    QCOMPARE(hours->value(), 24);
    QCOMPARE(days->value(), 365);
    history.undo();
    QCOMPARE(shown.site().storage().retentionDays, 30);
    QCOMPARE(days->value(), 30);
    history.undo();
    QCOMPARE(shown.site().groupCount(), 0);

    // The values chosen last are those of the next new site.
    history.redo();
    history.redo();
    history.redo();
    {
        QuestionWatch watch(2);
        shown.window().newSite();
    }
    QCOMPARE(shown.site().storage().retentionDays, 365);
    QCOMPARE(shown.site().storage().recordingHoursPerDay, 8);
    QCOMPARE(days->value(), 365);
    // The last values are kept for later new sites, and other tests in this run count on 30 days
    // and 24 hours. Setting the boxes puts those back.
    days->setValue(30);
    hours->setValue(24);
}

void TestSiteWindow::siteDetailsAreOneStep()
{
    SiteWindow shown;
    answerNextModal([](QDialog* dialog) {
        // The spaces around the name have to be trimmed, as the title below shows.
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditSiteName"))->setText(QStringLiteral(" North yard "));
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditCustomer"))->setText(QStringLiteral("Harbour Logistics"));
        // Longer than a detail may be; the dialog cuts it to the limit instead of refusing it.
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("m_textEditNotes"))->setPlainText(QString(2100, QLatin1Char('n')));
        dialog->accept();
    });
    shown.window().editSiteDetails();

    QCOMPARE(shown.site().name(), QStringLiteral("North yard"));
    QCOMPARE(shown.site().details().customer, QStringLiteral("Harbour Logistics"));
    QCOMPARE(shown.site().details().notes.size(), SiteLimits::kLongestDetail);
    QCOMPARE(shown.title(), QStringLiteral("North yard* - Bandwidth Calculator"));
    QUndoStack& history = *shown.window().siteSession().history().undoStack();
    QCOMPARE(history.undoText(), QStringLiteral("change the site details"));
    // A single undo must clear the name and the customer together, since one accepted dialog makes
    // one step.
    history.undo();
    QCOMPARE(shown.site().name(), QString());
    QCOMPARE(shown.site().details().customer, QString());
    QCOMPARE(shown.title(), QStringLiteral("Untitled - Bandwidth Calculator"));
}

void TestSiteWindow::exportsFromTheMenu_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QString>("message");

    QTest::newRow("PDF") << "btnExportPdf" << "site.pdf" << QByteArray("%PDF") << "Saved to ";
    QTest::newRow("workbook") << "btnExportExcel" << "site.xlsx" << QByteArray("PK") << "Saved to ";
    // The hex escapes here and in the next row end where they should, because neither P nor N is a
    // hex digit.
    QTest::newRow("screenshot") << "btnExportScreentShot" << "site.png" << QByteArray("\x89PNG") << "Saved to ";
    // The schedule starts with the UTF-8 byte order mark, followed directly by its first column
    // heading.
    QTest::newRow("camera schedule") << "btnExportCsv" << "site.csv" << QByteArray("\xef\xbb\xbfNumber,") << "Saved to ";
    // A regular file stands where a folder would be needed, so nothing can be created below it. An
    // empty signature tells the test to expect no file.
    QTest::newRow("PDF below a regular file") << "btnExportPdf" << "plain.kbsite/site.pdf" << QByteArray()
                                              << "be written";
    QTest::newRow("workbook below a regular file")
        << "btnExportExcel" << "plain.kbsite/site.xlsx" << QByteArray() << "be written";
}

void TestSiteWindow::exportsFromTheMenu()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QByteArray, signature);
    QFETCH(QString, message);

    QFile plain(m_files.filePath(QStringLiteral("plain.kbsite")));
    QVERIFY(plain.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plain.close();
    const QString path = m_files.filePath(file);
    // Clears the way for this row, so that a file found afterwards was written by it.
    QFile::remove(path);
    SiteWindow shown;
    shown.addGroup();
    shown.addGroup();

    QStringList texts;
    {
        QuestionWatch watch(1);
        // The file dialog is opened by the click further down, and that click doesn't return while
        // the dialog is open. So the answer has to be arranged before.
        answerNextFileDialog(path);
        QTest::mouseClick(shown.window().findChild<QAbstractButton*>(QStringLiteral("btnExport")), Qt::LeftButton);
        auto* choice = shown.window().findChild<QPushButton*>(button);
        // The button exists in the window from the start, but it can't be clicked before the
        // export menu shows it.
        QTRY_VERIFY(choice->isVisible());
        QTest::mouseClick(choice, Qt::LeftButton);
        QTRY_COMPARE(watch.texts().size(), 1);
        texts = watch.texts();
    }

    QVERIFY2(texts.constFirst().contains(message), qPrintable(texts.constFirst()));
    QFile written(path);
    // Opening succeeds exactly where a signature is given, so the same line checks both the
    // written and the refused exports.
    QCOMPARE(written.open(QIODevice::ReadOnly), !signature.isEmpty());
    if (!signature.isEmpty())
        QVERIFY(written.read(signature.size()) == signature);
    // The trailing star in the patterns also finds files that carry something after the ending,
    // such as an unfinished temporary file. A failed export must leave nothing at all.
    QCOMPARE(QDir(m_files.path()).entryList({QStringLiteral("*.pdf*"), QStringLiteral("*.xlsx*"), QStringLiteral("*.png*"), QStringLiteral("*.csv*")},
                                            QDir::Files),
             signature.isEmpty() ? QStringList() : QStringList{file});
    // The next row lists the same folder and expects to find just its own file.
    QFile::remove(path);
}

// The name is typed into the file dialog as it is, and every question before a
// file is replaced is answered no: Qt's own in the file dialog, or the window's
// when the ending is added after the dialog has closed.
void TestSiteWindow::replacingAFileIsAskedFirst_data()
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");

    QTest::newRow("site file, typed without its ending") << "site" << "yard" << "yard.kbsite";
    QTest::newRow("site file, typed with another ending") << "site" << "yard.v2" << "yard.v2.kbsite";
    QTest::newRow("PDF report, typed without its ending") << "btnExportPdf" << "yard" << "yard.pdf";
    QTest::newRow("workbook, typed with another ending") << "btnExportExcel" << "yard.v2" << "yard.v2.xlsx";
}

void TestSiteWindow::replacingAFileIsAskedFirst()
{
    QFETCH(QString, save);
    QFETCH(QString, typed);
    QFETCH(QString, existing);

    // A folder of its own for each row, because the final check lists everything in it.
    QTemporaryDir folder;
    const QString existingPath = folder.filePath(existing);
    QFile kept(existingPath);
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    SiteWindow shown;
    shown.addGroup();

    QStringList questions;
    bool typedIn = false;
    QTimer answer;
    // Dialogs run event loops of their own, in which this timer keeps firing. Each time it looks
    // at the modal widget in front and handles it by its type: a message box, the file dialog or
    // the window's own question.
    connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions.append(box->text());
            box->done(QMessageBox::No);
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            // The file dialog is still open after its own question was answered with No. It is
            // rejected now; typing the name again would go round in circles.
            if (typedIn) {
                files->reject();
                return;
            }
            typedIn = true;
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder.filePath(typed));
            // Accepting may open a question that blocks. Queued, it starts after this function has
            // returned, so the timer is free to answer that question.
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        } else if (auto* question = qobject_cast<aptui::BaseDialog*>(modal)) {
            // A question not on screen is left alone, so its text isn't collected before it is
            // shown or once more after it has been answered.
            if (question->isVisible()) {
                questions.append(question->defaultText());
                question->done(0);
            }
        }
    });
    answer.start(20);
    if (save == QLatin1String("site")) {
        // The save reports failure, as the user chose not to replace the file.
        QVERIFY(!shown.window().saveSiteAs());
    } else {
        QTest::mouseClick(shown.window().findChild<QAbstractButton*>(QStringLiteral("btnExport")), Qt::LeftButton);
        auto* choice = shown.window().findChild<QPushButton*>(save);
        QTRY_VERIFY(choice->isVisible());
        QTest::mouseClick(choice, Qt::LeftButton);
    }
    // Exactly one question may come, whether from the file dialog or from the window, and no
    // dialog may be left open. Only then is the timer stopped.
    QTRY_VERIFY(questions.size() == 1 && !QApplication::activeModalWidget());
    answer.stop();

    QVERIFY2(questions.constFirst().contains(existing), qPrintable(questions.constFirst()));
    // Hidden files are listed too, so a temporary file left next to the existing one would fail
    // the test.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{existing});
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
    // The declined save must not have given the site a file or cleared its unsaved mark.
    QCOMPARE(shown.title(), QStringLiteral("Untitled* - Bandwidth Calculator"));
}

void TestSiteWindow::savingOrClosingRemovesTheCopy_data()
{
    QTest::addColumn<QString>("ending");

    QTest::newRow("saved") << "save";
    // Undoing the single change brings back the site as it began, so there is no unsaved work left
    // to keep a copy of.
    QTest::newRow("undone back to the new site") << "undo";
    QTest::newRow("closed without saving") << "close";
}

void TestSiteWindow::savingOrClosingRemovesTheCopy()
{
    QFETCH(QString, ending);

    SiteWindow shown;
    shown.addGroup();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryCopy()), 5000);
    if (ending == QLatin1String("save")) {
        QString error;
        // Saved through the document, without the window's dialogs: removing the copy is up to the
        // document.
        QVERIFY(shown.document().saveAs(m_files.filePath(QStringLiteral("kept.kbsite")), error));
    } else if (ending == QLatin1String("undo")) {
        shown.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window()));
        QTest::keyClick(&shown.window(), Qt::Key_Z, Qt::ControlModifier);
    } else {
        QuestionWatch watch(2);
        shown.window().close();
    }
    // Checked without waiting: the copy has to be gone as soon as the work is saved, undone or
    // given up.
    QVERIFY(!QFile::exists(recoveryCopy()));
}

void TestSiteWindow::recentSitesOpenAndForgetTheMissing()
{
    SiteWindow shown;
    QMenu* recent = nullptr;
    // The menu has no name to search for, so it is found by its title among the window's menus.
    const QList<QMenu*> menus = shown.window().findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        if (menu->title() == QLatin1String("Open Recent"))
            recent = menu;
    }
    QVERIFY(recent);
    const auto entries = [recent] {
        QStringList names;
        for (const QAction* action : recent->actions())
            names.append(action->text());
        // Just the two newest entries are compared. More may follow, as sites used by earlier
        // tests can be in the list.
        return names.mid(0, 2);
    };
    const auto entry = [recent](const QString& name) -> QAction* {
        for (QAction* action : recent->actions()) {
            if (action->text() == name)
                return action;
        }
        // Null tells that the entry is not in the menu, which the end of the test waits for.
        return nullptr;
    };
    const QString first = m_files.filePath(QStringLiteral("recent first.kbsite"));
    const QString second = m_files.filePath(QStringLiteral("recent second.kbsite"));
    QString error;
    shown.addGroup();
    QVERIFY(shown.document().saveAs(first, error));
    shown.addGroup();
    QVERIFY(shown.document().saveAs(second, error));
    // The menu may be updated after the save has returned, so the order is waited for.
    QTRY_COMPARE(entries(), (QStringList{"recent second.kbsite", "recent first.kbsite"}));

    // The first file was saved with one group before the second was added, so the count below
    // shows which file was opened. Opening it moves its entry to the top.
    entry(QStringLiteral("recent first.kbsite"))->trigger();
    QCOMPARE(shown.document().filePath(), first);
    QCOMPARE(shown.site().groupCount(), 1);
    QTRY_COMPARE(entries(), (QStringList{"recent first.kbsite", "recent second.kbsite"}));

    // A file that is gone is refused with its message and leaves the list.
    QVERIFY(QFile::remove(second));
    QStringList messages;
    {
        QuestionWatch watch(1);
        entry(QStringLiteral("recent second.kbsite"))->trigger();
        messages = watch.texts();
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.constFirst().contains(QStringLiteral("could not be opened")), qPrintable(messages.constFirst()));
    QCOMPARE(shown.document().filePath(), first);
    // The entry is removed some time after the message is answered, so its absence is polled for.
    // The site that was open stays open.
    QTRY_VERIFY(!entry(QStringLiteral("recent second.kbsite")));
    QCOMPARE(entries().value(0), QStringLiteral("recent first.kbsite"));
}

void TestSiteWindow::failedSaveSaysWhyAndKeepsTheWork_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("onAFullDisk");

    QTest::newRow("Save As into a full disk") << "save as" << true;
    QTest::newRow("Save over a file on a full disk") << "save" << true;
    // This path gives two messages: first the question whether to save, which is answered with
    // Save, then the reason why that failed.
    QTest::newRow("Save from the exit question on a full disk") << "exit" << true;
    QTest::newRow("Save past a file size limit") << "save" << false;
}

// The old file stays byte for byte (a new one is not made at all), the site
// stays unsaved, the message gives
// the system's reason, and the window does not close on a failed save.
void TestSiteWindow::failedSaveSaysWhyAndKeepsTheWork()
{
    QFETCH(QString, how);
    QFETCH(bool, onAFullDisk);

    FullDisk disk;
    // Just the rows that need a full disk are skipped without the right to mount one; the size
    // limit row runs anyway.
    if (onAFullDisk && !disk.isMounted())
        QSKIP("no right to mount a small file system here");
    const QString path = onAFullDisk ? disk.filePath(QStringLiteral("depot.kbsite"))
                                     : m_files.filePath(QStringLiteral("limited.kbsite"));
    // The old file is written and read before the disk is filled, so its content can be compared
    // byte for byte at the end.
    writeSiteFile(path, depot());
    const QByteArray old = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    SiteWindow shown;
    if (how != QLatin1String("save as"))
        shown.window().openSiteFileLater(path);
    // Forty more groups make the new content clearly larger than the old, so it can't fit within
    // the 100 bytes that the size limit allows on top.
    for (int group = 0; group < 40; ++group)
        shown.addGroup();
    if (onAFullDisk)
        disk.fill();

    QStringList texts;
    {
        // Held by a pointer because just one row needs it. The limit ends with this scope, before
        // the file is read again below.
        std::unique_ptr<FileSizeLimit> limit;
        if (!onAFullDisk)
            limit = std::make_unique<FileSizeLimit>(old.size() + 100);
        QuestionWatch watch(1);
        if (how == QLatin1String("save as")) {
            // A new name on the full disk: the save fails while making the file, and no file of
            // that name may remain.
            answerNextFileDialog(disk.filePath(QStringLiteral("new.kbsite")));
            QVERIFY(!shown.window().saveSiteAs());
        } else if (how == QLatin1String("save")) {
            QVERIFY(!shown.window().saveSite());
        } else {
            shown.window().close();
        }
        texts = watch.texts();
    }

    // These are the system's own texts for a full disk and for a file beyond the size limit.
    const QString reason = onAFullDisk ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
    // The last text is the one to look at, as the exit row collects the question about saving
    // before it.
    QVERIFY2(!texts.isEmpty() && texts.constLast().contains(reason), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(shown.document().isModified());
    QVERIFY(shown.title().contains(QLatin1Char('*')));
    QVERIFY(shown.window().isVisible());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QVERIFY(!QFileInfo::exists(disk.filePath(QStringLiteral("new.kbsite"))));
}

void TestSiteWindow::fileChangedElsewhereIsAskedAbout_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("groupsInTheFile");
    QTest::addColumn<bool>("savedAs");

    // The file was opened with the depot's 2 groups, changed elsewhere to 1,
    // and the open site has 3.
    QTest::newRow("Replace") << 1 << 3 << false;
    // The changed file keeps its one group, and the site goes to the other path. As it is saved
    // there, it counts as unmodified.
    QTest::newRow("Save As...") << 2 << 1 << true;
    QTest::newRow("Cancel") << 3 << 1 << false;
}

void TestSiteWindow::fileChangedElsewhereIsAskedAbout()
{
    QFETCH(int, answer);
    QFETCH(int, groupsInTheFile);
    QFETCH(bool, savedAs);

    const QString path = m_files.filePath(QStringLiteral("shared.kbsite"));
    const QString other = m_files.filePath(QStringLiteral("shared copy.kbsite"));
    // The rows share the folder, and a copy left by another row would make this one look as if it
    // had saved.
    QFile::remove(other);
    writeSiteFile(path, depot());
    SiteWindow shown;
    shown.window().openSiteFileLater(path);
    shown.addGroup();
    // One group less makes the file differ in size as well, so the change shows even if both
    // writes get the same file time.
    Site changed = depot();
    changed.groups.removeLast();
    writeSiteFile(path, changed);

    QStringList texts;
    {
        QuestionWatch watch(answer);
        if (savedAs)
            answerNextFileDialog(other);
        shown.window().saveSite();
        texts = watch.texts();
    }

    // The first text is the question under test; what may follow it is not checked.
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.constFirst(), QStringLiteral("%1 was changed by another program since it was opened.").arg(path));
    Site inTheFile;
    QString error;
    QVERIFY(loaded(SiteFile::load(path, EncodingSettings()), inTheFile, error));
    QCOMPARE(inTheFile.groups.size(), groupsInTheFile);
    QCOMPARE(QFile::exists(other), savedAs);
    // Only Cancel leaves the work unsaved. Both other answers write it somewhere.
    QCOMPARE(shown.document().isModified(), answer == 3);
}

// A named pipe given as a site file is refused at once, without waiting for a
// writer that never comes; the window goes on working.
void TestSiteWindow::specialFileIsRefusedAndTheWindowStaysUsable()
{
    const QString fifo = m_files.filePath(QStringLiteral("pipe.kbsite"));
    // Making a pipe fails if the path is already there, so an existing one is used again.
    if (!QFileInfo::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    SiteWindow shown;
    QStringList texts;
    {
        QuestionWatch watch(1);
        // Opening a pipe for reading normally blocks until something opens it for writing. If the
        // kind of file were not checked first, this call would hang and the test with it.
        shown.window().openSiteFileLater(fifo);
        texts = watch.texts();
    }

    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.constFirst().contains(QStringLiteral("it is a named pipe (FIFO), not a file")),
             qPrintable(texts.constFirst()));
    shown.addGroup();
    QCOMPARE(shown.site().groupCount(), 1);
}

// The file is read first: a file that will be refused costs no question
// about the unsaved work it would replace.
void TestSiteWindow::refusedFileAsksNothingFirst()
{
    const QString broken = m_files.filePath(QStringLiteral("empty.kbsite"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    SiteWindow shown;
    shown.addGroup();

    QStringList texts;
    {
        // Answer 2 would be Don't Save if the question about unsaved work came up. The count of
        // texts below proves that it did not.
        QuestionWatch watch(2);
        shown.window().openSiteFileLater(broken);
        texts = watch.texts();
    }

    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.constFirst().contains(QStringLiteral("The file is empty.")), qPrintable(texts.constFirst()));
    // The group added before is still there as unsaved work.
    QVERIFY(shown.document().isModified());
}

void TestSiteWindow::filesQueuedBehindAnotherAreConfirmed_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("open");

    QTest::newRow("Open") << 1 << "second.kbsite";
    QTest::newRow("Skip") << 2 << "first.kbsite";
}

// Two files handed over while a dialog is open: the first opens, the second
// asks before it replaces the first, even though the first is unchanged.
void TestSiteWindow::filesQueuedBehindAnotherAreConfirmed()
{
    QFETCH(int, answer);
    QFETCH(QString, open);

    const QString first = m_files.filePath(QStringLiteral("first.kbsite"));
    const QString second = m_files.filePath(QStringLiteral("second.kbsite"));
    writeSiteFile(first, depot());
    // An empty site is enough for the second file, as the test tells the two apart by file name.
    writeSiteFile(second, Site());
    SiteWindow shown;
    // Both files arrive while the dialog is open, so both have to wait, and they are taken up in
    // this order once it has closed.
    answerNextModal([&](QDialog* dialog) {
        shown.window().openSiteFileLater(first);
        shown.window().openSiteFileLater(second);
        dialog->done(0);
    });
    shown.window().onMenuUpdateClicked();
    QStringList texts;
    {
        QuestionWatch watch(answer);
        // The waiting files are taken up by the event loop, which runs in this check until the
        // question has appeared and been answered.
        QTRY_VERIFY(!watch.texts().isEmpty());
        texts = watch.texts();
    }

    // The question names the new file but the open site by its own name, which the first file gave
    // it.
    QCOMPARE(texts, QStringList{"Open second.kbsite? The site \"Harbour depot\" will be closed."});
    QCOMPARE(QFileInfo(shown.document().filePath()).fileName(), open);
}

void TestSiteWindow::mendedFileIsSaidOnce()
{
    const QString path = m_files.filePath(QStringLiteral("old names.kbsite"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The doubled backslashes put JSON escapes into the file, not raw control bytes, so it is
    // still valid JSON and the characters appear when it is read. One is a bell, the other a tab.
    file.write(SiteFile::write(depot()).replace("\"Gate\"", "\"Ga\\u0007te\"").replace("\"Lobby\"", "\"Lob\\tby\""));
    file.close();
    SiteWindow shown;
    QStringList texts;
    {
        QuestionWatch watch(1);
        shown.window().openSiteFileLater(path);
        texts = watch.texts();
    }

    // Two names are affected, but there is a single message for both. Each control character turns
    // into one space.
    QCOMPARE(texts, QStringList{"Control characters in the texts of its groups were replaced by spaces."});
    QCOMPARE(shown.channelNames(), (QStringList{"Ga te(1)", "Lob by(3)"}));
}

// A re-rated rate reads with its fraction on its card, after an undo that
// brings the card back, after a reopen and in the reports alike.
void TestSiteWindow::rateReadsTheSameEverywhere()
{
    const QString path = m_files.filePath(QStringLiteral("rerated.kbsite"));
    Site site;
    site.groups = {siteGroup(1, QStringLiteral("Gate"), QStringLiteral("IPC"), 58, 4096)};
    writeSiteFile(path, site);
    SiteWindow shown;
    shown.window().openSiteFileLater(path);
    // The card is looked up afresh at each call, because deleting and undoing can replace it.
    // Without a card the text is empty, which the waiting checks below treat as not there yet.
    const auto cardRate = [&shown] {
        auto* card = shown.window().findChild<DeviceItemWidget*>();
        return card ? card->findChild<QLabel*>(QStringLiteral("m_labelDeviceBitRate"))->text() : QString();
    };
    // The switch to the other standard multiplies the rate by 30 / 25: 4096 x 1.2 = 4915.2. The
    // model and the card must both keep the fraction.
    QTest::mouseClick(shown.window().findChild<QWidget*>(QStringLiteral("PalNtscSwitch")), Qt::LeftButton);
    QCOMPARE(shown.site().group(0).bitRate, 4915.2);
    QCOMPARE(cardRate(), QStringLiteral("Fixted Rate : 4915.2 kbps"));

    // Deleting and undoing through the history makes the page build the card from the model again,
    // which is a different path from updating it in place.
    shown.window().siteSession().history().deleteGroup(0);
    shown.window().siteSession().history().undoStack()->undo();
    QTRY_COMPARE(cardRate(), QStringLiteral("Fixted Rate : 4915.2 kbps"));

    QString error;
    // Saved first, so that opening the same file again asks nothing and the rate really comes from
    // the file.
    QVERIFY(shown.document().save(error));
    shown.window().openSiteFileLater(path);
    QTRY_COMPARE(cardRate(), QStringLiteral("Fixted Rate : 4915.2 kbps"));
    const SiteReport report = shown.window().siteReport();
    QCOMPARE(ReportTexts::bitRate(report.site.groups.at(0).bitRate), QStringLiteral("4915.2"));
}

// Days kept set to 90 and taken back by undo: a new site starts with 30.
void TestSiteWindow::newSiteKeepsTheStorageValuesUndoLeft()
{
    SiteWindow shown;
    // Read from the window and not assumed, so the test holds for whatever value the site begins
    // with.
    const int days = shown.site().storage().retentionDays;
    shown.window().siteSession().history().setStorage({days + 60, 24});
    shown.window().siteSession().history().undoStack()->undo();
    // The defaults for new sites follow the undo at once, before any new site is made.
    QCOMPARE(SiteDocument::storageDefaults().retentionDays, days);

    // Would answer a question about unsaved changes with Don't Save, should one come up; otherwise
    // the call below would block.
    QuestionWatch watch(2);
    shown.window().newSite();
    QCOMPARE(shown.site().storage().retentionDays, days);
}

int main(int argc, char** argv)
{
    // The temporary home is set up before the application object, so that nothing reads or writes
    // the user's real folders while it starts. It is declared first and therefore removed last,
    // after the window tests and the application are gone.
    QTemporaryDir home;
    useFoldersOf(home);
    QApplication application(argc, argv);
    TestSiteWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sitewindow.moc"
