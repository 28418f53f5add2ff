/*
 * Runs the staged program as a child process and judges it from outside, by its exit code, its
 * output streams and the files it leaves. Children go through start(), which by default gives them
 * the Xvfb screen and the folders under m_home, and cleanupTestCase() kills what is left of them.
 * Tests that need a held lock start singleapp_probe first and wait for its output before the
 * program follows. One test opens the main window in its own process instead. The expected codes
 * are 0 for success, 1 for a file or hand-over that failed, 2 for a wrong command line and 3 for a
 * network over its limits.
 */
#include "SiteWindowFixture.h"
#include "support/XvfbScreen.h"

#include "Pantile/core/TargetPath.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>

namespace {
// An upper bound, not a delay: waitForFinished() returns as soon as the process ends, so only a
// program that hangs costs the whole minute.
constexpr int kLimitMs = 60000;
} // namespace

// The staged program started from a command line, as planners batch it and a
// desktop starts it: its options, its exit codes and the hand-over of a site
// file to the copy that runs. Windows run on an Xvfb screen of the test's own
// (the program asks before it starts on the smaller offscreen screen).
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration, with initTestCase() first and
    // cleanupTestCase() last, and takes the rows of a test from the slot of the same name ending
    // in _data.
    void initTestCase();
    void cleanupTestCase();
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void laterStartHandsItsFileOver();
    void handOverThatFailsEndsWithOne_data();
    void handOverThatFailsEndsWithOne();
    void killedProgramLeavesItsUnsavedWork();
    void writesAReportWithoutAWindow_data();
    void writesAReportWithoutAWindow();
    void refusesAReportItCannotWrite_data();
    void refusesAReportItCannotWrite();
    void checksTheNetwork_data();
    void checksTheNetwork();
    void reportSaysItsSetupFileWasPassedOver();

private:
    QProcessEnvironment environment() const;
    QProcess* start(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment = QProcessEnvironment());

    XvfbScreen m_screen;
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    // Declared last and so destroyed first, before the folders and the screen that the processes
    // use. The unique_ptr keeps a pointer returned by start() valid when the vector grows.
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

QProcessEnvironment TestCommandLine::environment() const
{
    // Starts from the environment of the test itself and replaces the three XDG folders, so a
    // child does not touch the settings of the user who runs the tests. These are the same folders
    // that killedProgramLeavesItsUnsavedWork() sets for its own process.
    QProcessEnvironment environment = m_screen.environment(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    return environment;
}

// Returns without waiting for the process to start; callers wait for its output or its end. The
// vector owns the process, so the caller must not delete it.
QProcess* TestCommandLine::start(const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& environment)
{
    m_processes.push_back(std::make_unique<QProcess>());
    QProcess* process = m_processes.back().get();
    // An empty environment means the default one. The parameter hides the method of the same name,
    // hence this->.
    process->setProcessEnvironment(environment.isEmpty() ? this->environment() : environment);
    process->start(program, arguments);
    return process;
}

void TestCommandLine::initTestCase()
{
    // A skip or a failure in initTestCase() keeps the whole class from running, so the tests
    // themselves need not ask whether there is a screen.
    if (!XvfbScreen::isInstalled())
        QSKIP("Xvfb is not installed");
    QVERIFY2(m_screen.start(), "Xvfb did not start");
    // This folder serves as XDG_RUNTIME_DIR, which has to be open to its owner alone (mode 0700);
    // QStandardPaths checks that.
    QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestCommandLine::cleanupTestCase()
{
    // A failed QVERIFY returns from its test before the kill at the end of it, so processes can
    // still be running here. For one that has ended already, both calls do nothing.
    for (auto& process : m_processes) {
        process->kill();
        process->waitForFinished();
    }
}

void TestCommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // The last two columns are fragments looked for inside the streams, so the rest of the help
    // text can change without touching these rows.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage:" << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << "Usage:" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "BandwidthCalculator 3.0.0.1" << "";
    QTest::newRow("an unknown option") << QStringList{"--colour"} << 2 << "" << "Unknown option 'colour'.";
    QTest::newRow("two site files") << QStringList{"a.kbsite", "b.kbsite"} << 2 << ""
                                    << "Only one site file can be opened.";
    QTest::newRow("a report asked for twice") << QStringList{"--export-pdf", "a.pdf", "--export-pdf", "b.pdf", "a.kbsite"}
                                              << 2 << "" << "--export-pdf is given more than once.";
    QTest::newRow("a language given twice")
        << QStringList{"--export-xlsx", "a.xlsx", "--language", "en", "--language", "zh", "a.kbsite"} << 2 << ""
        << "--language is given more than once.";
}

// Answered before the single-instance check: a copy holding the lock (a probe
// of the same identifier) changes nothing.
void TestCommandLine::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcess* holder = start(QStringLiteral(BWC_TEST_BINARY_DIR "/singleapp_probe"), {QStringLiteral("BandwidthCalculator")});
    // Waiting for the probe's first output puts the two starts in order: the program is launched
    // only after the probe has spoken.
    QVERIFY(holder->waitForReadyRead(20000));
    QProcess* program = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"), arguments);
    QVERIFY(program->waitForFinished(kLimitMs));

    QCOMPARE(program->exitCode(), exitCode);
    const QString out = QString::fromUtf8(program->readAllStandardOutput());
    const QString err = QString::fromUtf8(program->readAllStandardError());
    QVERIFY2(out.contains(output), qPrintable(out));
    QVERIFY2(err.contains(errors), qPrintable(err));
    // A wrong command line has to show the usage on standard error, beside the message of the row.
    if (exitCode == 2)
        QVERIFY2(err.contains(QStringLiteral("Usage:")), qPrintable(err));
    holder->kill();
    holder->waitForFinished();
}

void TestCommandLine::laterStartHandsItsFileOver()
{
    // The space in the name checks that the path arrives in one piece.
    const QString path = m_files.filePath(QStringLiteral("handed over.kbsite"));
    Site site;
    site.groups = {siteGroup(1, QStringLiteral("Gate"), QStringLiteral("IPC"), 2, 700)};
    writeSiteFile(path, site);
    QProcess* first = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"), {});
    // The first copy is given a fixed time to come up, as the test has no output of it to wait
    // for. The state check then catches a copy that ended early, without which the later start
    // would have nobody to hand its file to.
    QTest::qWait(2000);
    QCOMPARE(first->state(), QProcess::Running);

    QProcess* later = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"), {path});
    QVERIFY(later->waitForFinished(kLimitMs));
    // The later copy ends by itself with 0 while the first one goes on running, which the last
    // check of the test confirms.
    QCOMPARE(later->exitCode(), 0);

    // The copy that runs opened the file: it is its most recent site.
    const QString settings = m_home.filePath(QStringLiteral("config/Kestrow/BandwidthCalculator.conf"));
    // The file is opened by another process at its own pace, so the check is repeated for up to 20
    // seconds, with a new QSettings each time to pick up what has been written since. The list
    // must hold this path and nothing else, so no earlier test may leave a recent site in m_home.
    QTRY_VERIFY_WITH_TIMEOUT(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("recentSites")).toStringList()
                                 == QStringList{path},
                             20000);
    QCOMPARE(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

void TestCommandLine::handOverThatFailsEndsWithOne_data()
{
    QTest::addColumn<bool>("fromATerminal");

    QTest::newRow("from a terminal: standard error only") << true;
    QTest::newRow("from a desktop: a dialog as well") << false;
}

void TestCommandLine::handOverThatFailsEndsWithOne()
{
    QFETCH(bool, fromATerminal);

    QProcessEnvironment deaf = environment();
    // The variable goes into a copy of the environment that only the holder gets; the later
    // program runs with the ordinary one.
    deaf.insert(QStringLiteral("PROBE_DEAF"), QStringLiteral("1"));
    QProcess* holder =
        start(QStringLiteral(BWC_TEST_BINARY_DIR "/singleapp_probe"), {QStringLiteral("BandwidthCalculator")}, deaf);
    QVERIFY(holder->waitForReadyRead(20000));

    const QString program = QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator");
    // No file of this name is created: the expected message is about the hand-over and not about
    // the site file.
    const QString site = m_files.filePath(QStringLiteral("x.kbsite"));
    // With -e, script ends with the exit code of the command it ran, so the check for 1 below
    // holds for both rows. The single quotes keep a path with spaces together, and /dev/null takes
    // the typescript.
    QProcess* later = fromATerminal
        // script gives the program a terminal as its standard error.
        ? start(QStringLiteral("script"), {QStringLiteral("-qec"), QStringLiteral("'%1' '%2'").arg(program, site),
                                           QStringLiteral("/dev/null")})
        : start(program, {site});
    if (!fromATerminal) {
        // waitForReadyRead() watches the current read channel, which is standard output unless
        // changed. The message is awaited on standard error before the dialog is looked for.
        later->setReadChannel(QProcess::StandardError);
        QVERIFY(later->waitForReadyRead(kLimitMs));
        // The dialog is answered as a user would, with Enter.
        QProcess* enter = start(QStringLiteral("sh"),
                                {QStringLiteral("-c"),
                                 QStringLiteral("w=$(xdotool search --sync --onlyvisible --pid %1 | head -n 1) && "
                                                "xdotool windowfocus --sync \"$w\" key Return")
                                     .arg(later->processId())});
        // The search blocks until a visible window of that process exists, and the window is
        // focused before Return is sent. The process id fits because this row starts the program
        // directly; under script it would be the id of script. If the key misses, the wait for the
        // program below runs out.
        QVERIFY(enter->waitForFinished(kLimitMs));
    }
    QVERIFY(later->waitForFinished(kLimitMs));
    QCOMPARE(later->exitCode(), 1);
    // Both streams are joined because script passes on whatever the program writes to its terminal
    // through its own standard output.
    const QString said = QString::fromUtf8(later->readAllStandardError() + later->readAllStandardOutput());
    QVERIFY2(said.contains(QStringLiteral("could not be handed")), qPrintable(said));
    holder->kill();
    holder->waitForFinished();
}

void TestCommandLine::killedProgramLeavesItsUnsavedWork()
{
    QProcess* probe = start(QStringLiteral(BWC_TEST_BINARY_DIR "/recovery_probe"), {});
    QVERIFY(probe->waitForReadyRead(kLimitMs));
    // The probe prints this line only after it has seen the copy on disk, so the kill cannot come
    // before the copy exists. SIGKILL cannot be caught, which leaves the program no chance to save
    // or tidy up.
    QCOMPARE(probe->readLine().trimmed(), QByteArray("copy written"));
    ::kill(static_cast<pid_t>(probe->processId()), SIGKILL);
    QVERIFY(probe->waitForFinished());

    // Points this process at the folders the probe was given, so that the window made below looks
    // where the copy was left. The values stay set for the tests that follow, but their children
    // get their own from environment().
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QCoreApplication::setApplicationName(QStringLiteral("BandwidthCalculator"));
    // Set before the window is made, in the same order as in the probe.
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    SiteWindow restarted;
    {
        // The watch lives only for this call, in its own block, so a dialog that opens later in
        // the test is not answered by it.
        QuestionWatch watch(1);
        restarted.window().offerRecovery();
    }
    // Three is the number of groups the probe adds. The document must count as modified, since the
    // recovered work has not been saved to a site file.
    QCOMPARE(restarted.site().groupCount(), 3);
    QVERIFY(restarted.document().isModified());
}

void TestCommandLine::writesAReportWithoutAWindow_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("signature");

    // Three formats in two languages give six rows, and the camera schedule adds two more. For
    // these six the signature proves the format and not the language: a workbook is a ZIP archive
    // and so begins with PK.
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("zh")}) {
        QTest::newRow(qPrintable(QStringLiteral("PDF, ") + language)) << "--export-pdf" << language << QByteArray("%PDF");
        QTest::newRow(qPrintable(QStringLiteral("workbook, ") + language)) << "--export-xlsx" << language << QByteArray("PK");
        QTest::newRow(qPrintable(QStringLiteral("picture, ") + language))
            << "--export-png" << language << QByteArray("\x89PNG");
    }
    // A byte order mark, then the header in the language asked for.
    QTest::newRow("camera schedule, en") << "--export-csv" << "en" << QByteArray("\xef\xbb\xbfNumber,Name,");
    // A hex escape takes in all hex digits that follow it. Splitting the literal ends the escape
    // before the header text; in the row above, the N of Number ends it.
    QTest::newRow("camera schedule, zh") << "--export-csv" << "zh" << QByteArray("\xef\xbb\xbf" "编号,名称,");
}

// With no display at all and a copy of the program holding the lock: a batch
// report neither waits for the lock nor hands anything over.
void TestCommandLine::writesAReportWithoutAWindow()
{
    QFETCH(QString, option);
    QFETCH(QString, language);
    QFETCH(QByteArray, signature);

    const QString site = m_files.filePath(QStringLiteral("report.kbsite"));
    Site plan;
    plan.name = QStringLiteral("Harbour depot");
    plan.groups = {siteGroup(1, QStringLiteral("Gate"), QStringLiteral("IPC"), 7, 3993),
                   siteGroup(2, QStringLiteral("Yard"), QStringLiteral("DVR"), 4, 1024)};
    writeSiteFile(site, plan);
    const QString out = m_files.filePath(QStringLiteral("report.out"));
    // The rows share one output name, so a report left by the row before must not pass for the
    // result of this one.
    QFile::remove(out);
    QProcess* holder = start(QStringLiteral(BWC_TEST_BINARY_DIR "/singleapp_probe"), {QStringLiteral("BandwidthCalculator")});
    QVERIFY(holder->waitForReadyRead(20000));

    QProcessEnvironment headless = environment();
    // Without DISPLAY the program has no X screen to open a window on, so a report that needed one
    // would fail here.
    headless.remove(QStringLiteral("DISPLAY"));
    QProcess* program = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"),
                              {option, out, QStringLiteral("--language"), language, site}, headless);
    QVERIFY(program->waitForFinished(kLimitMs));
    const QByteArray errors = program->readAllStandardError();

    // QVERIFY2 rather than QCOMPARE, so that a failure prints what the program wrote to standard
    // error.
    QVERIFY2(program->exitCode() == 0, errors.constData());
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Reads just as many bytes as the signature has, 4 for %PDF and 2 for PK. A shorter file gives
    // a shorter array and fails the comparison.
    QVERIFY(written.read(signature.size()) == signature);
    // Nothing has been read from the holder so far, so this is all it has printed since its start:
    // the one word and no trace of a later copy.
    QCOMPARE(QString::fromUtf8(holder->readAllStandardOutput()).trimmed(), QStringLiteral("first"));
    holder->kill();
    holder->waitForFinished();
}

void TestCommandLine::checksTheNetwork_data()
{
    QTest::addColumn<int>("gateChannels");
    QTest::addColumn<int>("poeBudget");
    QTest::addColumn<int>("recorderMbps");
    // The site's days, and the Gate's own (0: the site's).
    QTest::addColumn<int>("siteDays");
    QTest::addColumn<int>("gateDays");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");

    // Gate: channels x 2 streams x 1000 kbps on a 100 Mbps uplink, class 4
    // cameras (30 W); the recorder takes channels x 1000 kbps.
    QTest::newRow("everything fits") << 30 << 0 << 100 << 1 << 0 << "en" << 0 << QStringList();
    // 40 x 2 x 1000 kbps is 80 Mbps, or 80% of the uplink, which is reported but still ends with
    // 0. The 30 channels of the row above make 60 Mbps and give no line at all.
    QTest::newRow("a busy uplink alone is no failure")
        << 40 << 0 << 100 << 1 << 0 << "en" << 0 << QStringList{"Switch Gate: uplink 80 Mbps of 100 Mbps (80%), busy"};
    // 60 x 2 x 1000 kbps is 120 Mbps. The recorder takes 60 of its 100 Mbps, so the switch is the
    // only line.
    QTest::newRow("an uplink over its capacity")
        << 60 << 0 << 100 << 1 << 0 << "en" << 3 << QStringList{"Switch Gate: uplink 120 Mbps of 100 Mbps (120%), over"};
    // 30 cameras of 30 W need 900 W. The other rows draw as much or more with a budget of 0 and
    // expect no PoE line, so 0 stands for no limit.
    QTest::newRow("a PoE budget over") << 30 << 370 << 100 << 1 << 0 << "en" << 3
                                       << QStringList{"Switch Gate: PoE 900 W of 370 W, over"};
    // The recorder counts 30 x 1000 kbps, which is 30 Mbps or 150% of 20, while the uplink carries
    // 60 Mbps.
    QTest::newRow("a recorder over its incoming limit")
        << 30 << 0 << 20 << 1 << 0 << "en" << 3 << QStringList{"Recorder NVR: incoming 30 Mbps of 20 Mbps (150%), over"};
    // 30 channels of 1000 kbps record 324 GB a day; RAID 5 leaves 24 TB usable.
    QTest::newRow("a recorder whose disks do not hold the site's days")
        << 30 << 0 << 100 << 90 << 0 << "en" << 3
        << QStringList{"Recorder NVR: storage 29.16 TB of 24.00 TB usable, 74.0 of 90 days fit, over"};
    // The same load, but the 90 days are the group's own and the site asks for 1. The line then
    // gives the shortfall, 29.16 - 24.00 = 5.16 TB, in place of the days that fit.
    QTest::newRow("a recorder whose disks do not hold a group's own days")
        << 30 << 0 << 100 << 1 << 90 << "en" << 3
        << QStringList{"Recorder NVR: storage 29.16 TB of 24.00 TB usable, 5.16 TB short, over"};
    // The figures of the uplink over its capacity, so only the wording differs.
    QTest::newRow("in Chinese") << 60 << 0 << 100 << 1 << 0 << "zh" << 3
                                << QStringList{"交换机 Gate：上行链路 120 Mbps / 100 Mbps（120%），超出"};
}

// Without a display and beside a copy holding the lock, as the exports.
void TestCommandLine::checksTheNetwork()
{
    QFETCH(int, gateChannels);
    QFETCH(int, poeBudget);
    QFETCH(int, recorderMbps);
    QFETCH(int, siteDays);
    QFETCH(int, gateDays);
    QFETCH(QString, language);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);

    Site plan;
    StructDeviceItem gate = siteGroup(1, QStringLiteral("Gate"), QStringLiteral("IPC"), gateChannels, 1000);
    gate.streamCount = 2;
    // The group is tied to its switch and its recorder by name: both must match the entries added
    // to the plan below. The 4 is the PoE class.
    gate.placement = {QStringLiteral("Gate"), QStringLiteral("NVR"), 4};
    // With 0 the group's retention stays as siteGroup() left it, so the days of the site apply.
    if (gateDays > 0)
        gate.recording.retentionDays = gateDays;
    plan.groups = {gate};
    plan.storage.retentionDays = siteDays;
    plan.switches = {{QStringLiteral("Gate"), 100, poeBudget}};
    // The recorder's name, its incoming limit in Mbps, four disks of 8 TB and their RAID level.
    plan.recorders = {{QStringLiteral("NVR"), recorderMbps, 4, 8.0, RaidLevel::Raid5}};
    const QString site = m_files.filePath(QStringLiteral("check.kbsite"));
    writeSiteFile(site, plan);
    QProcess* holder = start(QStringLiteral(BWC_TEST_BINARY_DIR "/singleapp_probe"), {QStringLiteral("BandwidthCalculator")});
    QVERIFY(holder->waitForReadyRead(20000));

    QProcessEnvironment headless = environment();
    headless.remove(QStringLiteral("DISPLAY"));
    QProcess* program = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"),
                              {QStringLiteral("--check"), site, QStringLiteral("--language"), language}, headless);
    QVERIFY(program->waitForFinished(kLimitMs));

    const QByteArray errors = program->readAllStandardError();
    QVERIFY2(program->exitCode() == exitCode, errors.constData());
    // The whole output is compared, so a line too many fails as well as one that is missing.
    // Skipping empty parts drops the piece after the last line break.
    QCOMPARE(QString::fromUtf8(program->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
    holder->kill();
    holder->waitForFinished();
}

// A user's setup file that does not read is named on standard error, and the
// report is written with the shipped settings.
void TestCommandLine::reportSaysItsSetupFileWasPassedOver()
{
    // A configuration folder for this test alone, so the broken setup file does not reach the
    // programs that other tests start with m_home.
    QTemporaryDir config;
    const QString setup = config.filePath(QStringLiteral("Kestrow/BandwidthCalculator/setup.xml"));
    QVERIFY(QDir().mkpath(QFileInfo(setup).absolutePath()));
    QFile broken(setup);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Two elements are opened and never closed, so the XML is not well-formed. The close below
    // flushes the text to disk before the program reads it.
    broken.write("<Setup><Translator>");
    broken.close();
    const QString site = m_files.filePath(QStringLiteral("setup.kbsite"));
    Site plan;
    plan.groups = {siteGroup(1, QStringLiteral("Gate"), QStringLiteral("IPC"), 7, 3993)};
    writeSiteFile(site, plan);
    const QString out = m_files.filePath(QStringLiteral("setup.pdf"));

    QProcessEnvironment headless = environment();
    headless.remove(QStringLiteral("DISPLAY"));
    headless.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess* program = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"),
                              {QStringLiteral("--export-pdf"), out, site}, headless);
    QVERIFY(program->waitForFinished(kLimitMs));
    const QString errors = QString::fromUtf8(program->readAllStandardError());
    QVERIFY2(program->exitCode() == 0, qPrintable(errors));
    // The full path and the reason must both appear although the exit code is 0: the broken file
    // is a warning and does not stop the report.
    QVERIFY2(errors.contains(setup) && errors.contains(QStringLiteral("not well-formed XML")), qPrintable(errors));
    // The size of a missing file is 0, so this covers a report that was not written as well as an
    // empty one.
    QVERIFY(QFileInfo(out).size() > 0);
}

void TestCommandLine::refusesAReportItCannotWrite_data()
{
    // The words in capitals stand for paths that are known only at run time; the test puts them in
    // before it starts the program.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("a refused site file") << QStringList{"--export-pdf", "OUT", "BROKEN"} << 1 << "The file is empty.";
    QTest::newRow("a site file that is missing") << QStringList{"--export-xlsx", "OUT", "MISSING"} << 1
                                                 << "does not exist";
    QTest::newRow("an output below a regular file") << QStringList{"--export-pdf", "PLAIN/report.pdf", "GOOD"} << 1
                                                    << "be written";
    QTest::newRow("a workbook below a regular file") << QStringList{"--export-xlsx", "PLAIN/report.xlsx", "GOOD"} << 1
                                                     << "be written";
    QTest::newRow("a picture below a regular file") << QStringList{"--export-png", "PLAIN/report.png", "GOOD"} << 1
                                                    << "be written";
    QTest::newRow("no site file") << QStringList{"--export-pdf", "OUT"} << 2 << "A report needs the site file";
    QTest::newRow("no output") << QStringList{"GOOD", "--export-pdf"} << 2 << "Missing value after '--export-pdf'";
    QTest::newRow("two reports") << QStringList{"--export-pdf", "OUT", "--export-png", "OUT", "GOOD"} << 2
                                 << "Only one report";
    QTest::newRow("another language") << QStringList{"--export-pdf", "OUT", "--language", "fr", "GOOD"} << 2
                                      << "The language must be en or zh.";
    // In this row and the next two the output is the site file itself, named directly, through a
    // symbolic link and by a roundabout path, so comparing the two path texts would catch only the
    // first.
    QTest::newRow("a PDF over its own site file") << QStringList{"--export-pdf", "GOOD", "GOOD"} << 1
                                                  << "is the site file itself";
    QTest::newRow("a workbook over a link to its site file") << QStringList{"--export-xlsx", "LINK", "GOOD"} << 1
                                                             << "is the site file itself";
    QTest::newRow("a picture over its site file by another path")
        << QStringList{"--export-png", "DOTTED", "GOOD"} << 1 << "is the site file itself";
    QTest::newRow("a report into a named pipe") << QStringList{"--export-pdf", "FIFO", "GOOD"} << 1 << "named pipe";
    QTest::newRow("a workbook onto a folder") << QStringList{"--export-xlsx", "FOLDER", "GOOD"} << 1 << "folder";
    // Opening a pipe for reading normally blocks until somebody writes to it, and nobody does
    // here. A program that tried would run into the time limit.
    QTest::newRow("a named pipe as the site file") << QStringList{"--export-pdf", "OUT", "FIFO"} << 1 << "named pipe";
    QTest::newRow("a check of a refused file") << QStringList{"--check", "BROKEN"} << 1 << "The file is empty.";
    QTest::newRow("a check without a file") << QStringList{"--check"} << 2 << "A check needs the site file";
    QTest::newRow("a check and a report") << QStringList{"--check", "--export-pdf", "OUT", "GOOD"} << 2
                                          << "A check and a report cannot be asked for at once.";
}

void TestCommandLine::refusesAReportItCannotWrite()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    // The set-up is repeated for each row in the same folder, so each step has to cope with what
    // the row before left: files are truncated, the link is made anew and the pipe is kept.
    QFile broken(m_files.filePath(QStringLiteral("broken.kbsite")));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.close();
    QFile plain(m_files.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plain.close();
    const QString good = m_files.filePath(QStringLiteral("good.kbsite"));
    writeSiteFile(good, Site());
    QFile goodFile(good);
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    // Kept to prove at the end that a refused report left the site file untouched.
    const QByteArray goodBytes = goodFile.readAll();
    goodFile.close();
    const QString link = m_files.filePath(QStringLiteral("refused-link.kbsite"));
    // QFile::link() does not overwrite, so the link of the row before has to go first.
    QFile::remove(link);
    QVERIFY(QFile::link(good, link));
    const QString fifo = m_files.filePath(QStringLiteral("refused-fifo"));
    if (!QFileInfo::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = m_files.filePath(QStringLiteral("refused-folder"));
    // Must exist before the program runs, also for DOTTED, which goes into this folder and out
    // again by "..".
    QVERIFY(QDir().mkpath(folder));
    const QString out = m_files.filePath(QStringLiteral("refused.out"));
    QFile::remove(out);
    // Changes the fetched copy and not the row. The match is case-sensitive, so options such as
    // --export-pdf stay as they are, while PLAIN/report.pdf becomes a path below the regular file
    // plain.
    for (QString& argument : arguments) {
        argument.replace(QStringLiteral("OUT"), out)
            .replace(QStringLiteral("BROKEN"), broken.fileName())
            .replace(QStringLiteral("MISSING"), m_files.filePath(QStringLiteral("missing.kbsite")))
            .replace(QStringLiteral("PLAIN"), plain.fileName())
            .replace(QStringLiteral("LINK"), link)
            .replace(QStringLiteral("DOTTED"), m_files.path() + QStringLiteral("/./refused-folder/../good.kbsite"))
            .replace(QStringLiteral("FIFO"), fifo)
            .replace(QStringLiteral("FOLDER"), folder)
            .replace(QStringLiteral("GOOD"), good);
    }

    QProcessEnvironment headless = environment();
    headless.remove(QStringLiteral("DISPLAY"));
    QProcess* program = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"), arguments, headless);
    QVERIFY(program->waitForFinished(kLimitMs));
    const QString errors = QString::fromUtf8(program->readAllStandardError());

    QCOMPARE(program->exitCode(), exitCode);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // A failure with 1 is told in a single line, without the usage text that a wrong command line
    // brings.
    if (exitCode == 1)
        QCOMPARE(errors.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFile::exists(out));
    // The filter lists neither folders nor pipes, as QDir::Dirs and QDir::System are not set, but
    // it does list a link to a regular file. Of the names beginning with refused only the link may
    // be left, and no hidden .kbw- file beside it.
    QCOMPARE(QDir(m_files.path()).entryList({QStringLiteral("refused*"), QStringLiteral(".kbw-*")},
                                            QDir::Files | QDir::Hidden),
             QStringList{"refused-link.kbsite"});
    // A report written over the link could have put a regular file in its place; the pipe and the
    // folder are checked for the same reason.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    // Byte for byte the same as before the start, also in the rows where the output led to this
    // file.
    QCOMPARE(goodFile.readAll(), goodBytes);
}

// Supplies main() and the QApplication that the window opened in this process needs.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
