#include "HostileFiles.h"
#include "support/ProgramCopy.h"
#include "support/XvfbScreen.h"

#include <QtTest>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kStartLimitMs = 60000;

} // namespace

// The staged program, started the way a user starts it, from a copy of its
// folder in which one data file or the setup file is broken. It has to come up
// and show its window; it then ends by itself once idle (BWC_EXIT_WHEN_IDLE),
// and has to end cleanly. The program asks a question on displays smaller than
// 1024 x 768, so it runs on an Xvfb screen that the test starts for itself.
class TestHostileProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsShowsItsWindowAndEnds_data();
    void startsShowsItsWindowAndEnds();

private:
    QProcessEnvironment programEnvironment() const;

    XvfbScreen m_screen;
    QTemporaryDir m_program;
    QTemporaryDir m_originals;
    QTemporaryDir m_runtime;
};

void TestHostileProgram::initTestCase()
{
    if (!XvfbScreen::isInstalled())
        QSKIP("Xvfb is not installed");
    QVERIFY2(m_screen.start(), "Xvfb did not start");

    QVERIFY(QFileInfo::exists(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator")));
    copyProgramFolder(QStringLiteral(BWC_STAGE_DIR), m_program.path());
    copyProgramFolder(QStringLiteral(BWC_STAGE_DIR), m_originals.path());
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The program is a single-instance program: a runtime folder of its own keeps
// it apart from a copy that a user or another test runs. Per-user folders of its
// own keep the user's setup file and scene table out of the broken program folder.
QProcessEnvironment TestHostileProgram::programEnvironment() const
{
    QProcessEnvironment environment = m_screen.environment(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), m_runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_runtime.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_runtime.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("BWC_EXIT_WHEN_IDLE"), QStringLiteral("1"));
    return environment;
}

void TestHostileProgram::startsShowsItsWindowAndEnds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<hostile::Damage>("damage");

    for (const QString& file : hostile::dataFiles() + QStringList{QStringLiteral("setup.xml")}) {
        for (hostile::Damage damage : hostile::damages())
            QTest::newRow(qPrintable(file + QStringLiteral(", ") + hostile::damageName(damage))) << file << damage;
    }
}

void TestHostileProgram::startsShowsItsWindowAndEnds()
{
    QFETCH(QString, file);
    QFETCH(hostile::Damage, damage);
    const QString path = QDir(m_program.path()).filePath(file);
    hostile::damage(path, damage);

    QProcess program;
    program.setWorkingDirectory(m_program.path());
    program.setProcessEnvironment(programEnvironment());
    program.start(QDir(m_program.path()).filePath(QStringLiteral("BandwidthCalculator")), QStringList());
    const bool ended = program.waitForFinished(kStartLimitMs);
    if (!ended)
        program.kill();
    program.waitForFinished();
    hostile::restore(path, QDir(m_originals.path()).filePath(file));

    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(ended, "the program did not end within a minute");
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, errors.constData());
    QVERIFY2(errors.contains("window shown"), errors.constData());
    QVERIFY2(program.exitCode() == 0, errors.constData());
}

QTEST_GUILESS_MAIN(TestHostileProgram)
#include "tst_hostileprogram.moc"
