#include "SiteWindowFixture.h"

#include "Pantile/core/TargetPath.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <signal.h>

namespace {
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
    void initTestCase();
    void cleanupTestCase();
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void laterStartHandsItsFileOver();
    void handOverThatFailsEndsWithOne();
    void killedProgramLeavesItsUnsavedWork();

private:
    QProcessEnvironment environment() const;
    QProcess* start(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment = QProcessEnvironment());

    QProcess m_xvfb;
    QString m_display;
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

QProcessEnvironment TestCommandLine::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    return environment;
}

QProcess* TestCommandLine::start(const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& environment)
{
    m_processes.push_back(std::make_unique<QProcess>());
    QProcess* process = m_processes.back().get();
    process->setProcessEnvironment(environment.isEmpty() ? this->environment() : environment);
    process->start(program, arguments);
    return process;
}

void TestCommandLine::initTestCase()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    m_xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(m_xvfb.waitForStarted());
    while (!m_xvfb.canReadLine() && m_xvfb.waitForReadyRead(10000)) {
    }
    QVERIFY2(m_xvfb.canReadLine(), "Xvfb did not say which display it took");
    m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());
    QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestCommandLine::cleanupTestCase()
{
    for (auto& process : m_processes) {
        process->kill();
        process->waitForFinished();
    }
    m_xvfb.terminate();
    m_xvfb.waitForFinished();
}

void TestCommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage:" << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << "Usage:" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "BandwidthCalculator 3.0.0.1" << "";
    QTest::newRow("an unknown option") << QStringList{"--colour"} << 2 << "" << "Unknown option 'colour'.";
    QTest::newRow("two site files") << QStringList{"a.kbsite", "b.kbsite"} << 2 << ""
                                    << "Only one site file can be opened.";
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
    QVERIFY(holder->waitForReadyRead(20000));
    QProcess* program = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"), arguments);
    QVERIFY(program->waitForFinished(kLimitMs));

    QCOMPARE(program->exitCode(), exitCode);
    const QString out = QString::fromUtf8(program->readAllStandardOutput());
    const QString err = QString::fromUtf8(program->readAllStandardError());
    QVERIFY2(out.contains(output), qPrintable(out));
    QVERIFY2(err.contains(errors), qPrintable(err));
    if (exitCode == 2)
        QVERIFY2(err.contains(QStringLiteral("Usage:")), qPrintable(err));
    holder->kill();
    holder->waitForFinished();
}

void TestCommandLine::laterStartHandsItsFileOver()
{
    const QString path = m_files.filePath(QStringLiteral("handed over.kbsite"));
    Site site;
    site.groups = {siteGroup(1, QStringLiteral("Gate"), QStringLiteral("IPC"), 2, 700)};
    writeSiteFile(path, site);
    QProcess* first = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"), {});
    QTest::qWait(2000);
    QCOMPARE(first->state(), QProcess::Running);

    QProcess* later = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"), {path});
    QVERIFY(later->waitForFinished(kLimitMs));
    QCOMPARE(later->exitCode(), 0);

    // The copy that runs opened the file: it is its most recent site.
    const QString settings = m_home.filePath(QStringLiteral("config/Kestrow/BandwidthCalculator.conf"));
    QTRY_VERIFY_WITH_TIMEOUT(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("recentSites")).toStringList()
                                 == QStringList{path},
                             20000);
    QCOMPARE(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

void TestCommandLine::handOverThatFailsEndsWithOne()
{
    QProcessEnvironment deaf = environment();
    deaf.insert(QStringLiteral("PROBE_DEAF"), QStringLiteral("1"));
    QProcess* holder =
        start(QStringLiteral(BWC_TEST_BINARY_DIR "/singleapp_probe"), {QStringLiteral("BandwidthCalculator")}, deaf);
    QVERIFY(holder->waitForReadyRead(20000));

    QProcess* later = start(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator"), {m_files.filePath(QStringLiteral("x.kbsite"))});
    QVERIFY(later->waitForFinished(kLimitMs));
    QCOMPARE(later->exitCode(), 1);
    QVERIFY(QString::fromUtf8(later->readAllStandardError()).contains(QStringLiteral("could not be handed")));
    holder->kill();
    holder->waitForFinished();
}

void TestCommandLine::killedProgramLeavesItsUnsavedWork()
{
    QProcess* probe = start(QStringLiteral(BWC_TEST_BINARY_DIR "/recovery_probe"), {});
    QVERIFY(probe->waitForReadyRead(kLimitMs));
    QCOMPARE(probe->readLine().trimmed(), QByteArray("copy written"));
    ::kill(static_cast<pid_t>(probe->processId()), SIGKILL);
    QVERIFY(probe->waitForFinished());

    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QCoreApplication::setApplicationName(QStringLiteral("BandwidthCalculator"));
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    SiteWindow restarted;
    {
        QuestionWatch watch(1);
        restarted.window().offerRecovery();
    }
    QCOMPARE(restarted.site().groupCount(), 3);
    QVERIFY(restarted.document().isModified());
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
