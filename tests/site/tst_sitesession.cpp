/*
 * Tests the session that joins the site, its history and its document, first directly and then by
 * way of the command line's report writer. The direct tests check the starting values and which
 * changes become steps that can be undone. The last test saves a small site, has a report written
 * from that file, and examines the result on disk. A QApplication exists throughout, but the
 * report must come about without a single widget.
 */
#include "cli/BatchReport.h"
#include "data/SiteFile.h"
#include "site/SiteSession.h"
#include "support/CamGroup.h"
#include "support/UserFolders.h"

#include "Pantile/core/TargetPath.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

// The open site without a window: the session that owns it, and the reports
// of the command line that read a site file into one.
class TestSiteSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAsTheEncodingSectionStarts();
    void encodingSettingsAreNoStep();
    void severalChangesAreOneStep();
    void reportsOfTheCommandLineBuildNoWindow_data();
    void reportsOfTheCommandLineBuildNoWindow();
};

void TestSiteSession::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void TestSiteSession::startsAsTheEncodingSectionStarts()
{
    SiteSession session(true);
    const EncodingChoices& choices = session.encodingChoices();

    const EncodingSettings& start = session.site().encodingSettings();
    // Whoever reads the settings before any list has been touched must get the same values that
    // the lists start with. The start counts as unmodified.
    QCOMPARE(start, choices.startSettings());
    QCOMPARE(start.link, choices.links().at(EncodingChoices::kStartLink));
    QCOMPARE(start.encoding, choices.encodings().at(EncodingChoices::kStartEncoding));
    QVERIFY(!choices.encodings().contains(QStringLiteral("Smart H.264")));
    QVERIFY(!session.document().isModified());
}

void TestSiteSession::encodingSettingsAreNoStep()
{
    SiteSession session(true);
    EncodingSettings settings = session.site().encodingSettings();
    settings.streamCount = 9;

    session.setEncodingSettings(settings);

    QCOMPARE(session.site().encodingSettings().streamCount, 9);
    // Encoding settings belong to the saved site, so the document becomes modified, but they can't
    // be undone.
    QVERIFY(!session.history().undoStack()->canUndo());
    QVERIFY(session.document().isModified());
}

// A change of the groups and the details together is taken back whole.
void TestSiteSession::severalChangesAreOneStep()
{
    SiteSession session(true);
    session.history().addGroup(camGroup(1, 4));
    const Site before = session.site().site();

    // The function gets the site to change freely; whatever it does becomes one step under the
    // given name.
    session.history().changeSite(QStringLiteral("split Cam(1)"), [](Site& site) {
        site.groups[0].channelCount = 1;
        site.groups.append(camGroup(2, 3));
        site.details.notes = QStringLiteral("split");
    });
    QCOMPARE(session.site().groupCount(), 2);
    QCOMPARE(session.history().undoStack()->undoText(), QStringLiteral("split Cam(1)"));

    // Comparing the whole site also covers the notes, so an undo that restored just the groups
    // would fail here.
    session.history().undoStack()->undo();
    QVERIFY(session.site().site() == before);
    session.history().undoStack()->redo();
    QCOMPARE(session.site().details().notes, QStringLiteral("split"));
    // Counted after the redo. A change function that alters nothing must not add a step, or an
    // undo would appear to do nothing.
    const int steps = session.history().undoStack()->count();
    session.history().changeSite(QStringLiteral("nothing"), [](Site&) {});
    QCOMPARE(session.history().undoStack()->count(), steps);
}

void TestSiteSession::reportsOfTheCommandLineBuildNoWindow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("signature");

    // The first bytes tell the formats apart: a PDF starts with "%PDF", and a workbook is a ZIP
    // archive, which starts with "PK".
    QTest::newRow("PDF") << int(ReportKind::Pdf) << QByteArray("%PDF");
    QTest::newRow("workbook") << int(ReportKind::Workbook) << QByteArray("PK");
}

void TestSiteSession::reportsOfTheCommandLineBuildNoWindow()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, signature);

    QTemporaryDir folder;
    Site site;
    site.groups = {camGroup(1, 7)};
    QString error;
    QVERIFY(SiteFile::save(folder.filePath(QStringLiteral("site.kbsite")), site, error));
    CommandLine commandLine;
    commandLine.action = CommandLine::Action::Export;
    commandLine.siteFile = folder.filePath(QStringLiteral("site.kbsite"));
    commandLine.report = static_cast<ReportKind>(kind);
    // The path has no ending, so the kind of report is set by the field above, and the file is
    // expected under exactly this name.
    commandLine.reportPath = folder.filePath(QStringLiteral("report"));

    QCOMPARE(writeReportOfSiteFile(commandLine), 0);

    // Counted right after the report is written, while the application object still exists, so a
    // leftover hidden widget would be found too.
    QCOMPARE(QApplication::allWidgets().size(), 0);
    QFile report(commandLine.reportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.read(signature.size()), signature);
}

BWC_TEST_MAIN_WITH_USER_FOLDERS(TestSiteSession, QApplication)
#include "tst_sitesession.moc"
