/*
 * Runs the program as the user nobody from a copy of the staged folder without write permission,
 * and compares a listing of that folder from before and after the run. initTestCase makes the one
 * copy and the one listing that the data rows share, and skips the whole test where root, the user
 * or a tool is lacking. A row then builds a home and a runtime folder, hands them to the user,
 * starts the program through setpriv on the Xvfb screen and judges it by its exit and its error
 * output. cleanupTestCase makes the copy writable again.
 */
#include "support/ProgramCopy.h"
#include "support/XvfbScreen.h"

#include <QtTest>

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Bounds the whole run up to the program's own idle exit, not only its start.
constexpr int kStartLimitMs = 60000;

const QByteArray kChineseSetup = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<Setup><Translator><Value>1</Value></Translator>"
                                 "<Skin><Value>CommonSkin</Value></Skin></Setup>\n";
// The picture path is relative; the test puts office.png into the ScenePicture folder beside this
// table.
const QByteArray kUserScenes = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                               "Office,H.264,1080P(1920x1080),2048,ScenePicture/office.png\n";

// In a sanitizer build the program reads its suppressions and options from
// the environment the test suite was started with.
void keepSanitizerOptions(QProcessEnvironment& environment)
{
    // The program's environment is built from an empty one, so these have to be copied over by
    // name. A variable that is not set outside stays unset and does not become an empty one.
    const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString key = QString::fromLatin1(name);
        if (outer.contains(key))
            environment.insert(key, outer.value(key));
    }
}

// Every entry of the folder, itself included, with everything that a write
// would change.
QStringList listing(const QString& folder)
{
    QStringList entries;
    // Hidden and System bring in dot files and broken links, so that such leftovers show as well.
    QDirIterator entry(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    // The iterator does not return the folder itself. Its modification time matters too: it gives
    // away a file that was created and deleted again.
    QStringList paths{folder};
    while (entry.hasNext())
        paths << entry.next();
    for (const QString& path : qAsConst(paths)) {
        const QFileInfo info(path);
        // Paths are relative to the folder, so its own entry begins with an empty path. The
        // modification time reveals a file rewritten with the same size.
        entries << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(path.mid(folder.size()))
                       .arg(int(info.permissions()), 0, 16)
                       .arg(info.ownerId())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, and two listings can only be compared as lists when both are
    // sorted.
    entries.sort();
    return entries;
}

// Taking write permission away clears it for owner, group and others; giving it back restores the
// owner's alone. The paths are gathered before the first change, so the walk is over when
// permissions begin to differ.
void setWritable(const QString& folder, bool writable)
{
    QDirIterator entry(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (entry.hasNext())
        paths << entry.next();
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    for (const QString& path : qAsConst(paths)) {
        const QFile::Permissions permissions = QFile::permissions(path);
        QFile::setPermissions(path, writable ? permissions | QFile::WriteOwner | QFile::WriteUser : permissions & ~write);
    }
}

// Needs root, as only root may give files to another user. It stops at the first entry that cannot
// be handed over, and those before it keep their new owner.
bool giveTo(const QString& folder, uid_t user, gid_t group)
{
    QDirIterator entry(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (entry.hasNext())
        paths << entry.next();
    for (const QString& path : qAsConst(paths)) {
        if (::chown(QFile::encodeName(path).constData(), user, group) != 0)
            return false;
    }
    return true;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile does not create missing folders, and the setup file lies several levels below an empty
    // home.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

} // namespace

// The program as the Debian package installs it: its folder read-only and owned
// by root, started by a user from the desktop menu with the home folder as the
// working folder. Whatever the user keeps (setup file, imported scene table)
// lies in the user's own folders; the program must start, show its window, end
// cleanly once idle (BWC_EXIT_WHEN_IDLE) and leave its folder as it was.
class TestReadOnlyProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsFromAReadOnlyFolder_data();
    void startsFromAReadOnlyFolder();

private:
    XvfbScreen m_screen;
    QTemporaryDir m_scratch;
    // Stays empty until initTestCase gets as far as the copy; cleanupTestCase goes by that.
    QString m_program;
    QStringList m_programBefore;
    uid_t m_user = 0;
    gid_t m_group = 0;
};

// The checks for root, the user and the tools come before the work, as a skip here skips every
// test of the class. The screen and the copy are made once for all data rows.
void TestReadOnlyProgram::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("the program folder is read-only for the program only when the test runs as root and the program as another user");
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        QSKIP("there is no user 'nobody' to run the program as");
    m_user = nobody->pw_uid;
    m_group = nobody->pw_gid;
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is not installed");
    if (!XvfbScreen::isInstalled())
        QSKIP("Xvfb is not installed");
    QVERIFY2(m_screen.start(), "Xvfb did not start");

    QVERIFY(QFileInfo::exists(QStringLiteral(BWC_STAGE_DIR "/BandwidthCalculator")));
    // QTemporaryDir gives access to its owner only, here root. Without these permissions the other
    // user could not pass through to the program.
    QVERIFY(QFile::setPermissions(m_scratch.path(), QFile::permissions(m_scratch.path()) | QFile::ReadOther
                                                        | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    m_program = m_scratch.filePath(QStringLiteral("program"));
    copyProgramFolder(QStringLiteral(BWC_STAGE_DIR), m_program);
    // Has to come before the listing, which records permissions; the other way round every
    // comparison would differ.
    setWritable(m_program, false);
    m_programBefore = listing(m_program);
}

// QtTest calls this after a skip or failure in initTestCase as well, when there may be no copy
// yet. Write permission is back before m_scratch deletes the tree in its destructor.
void TestReadOnlyProgram::cleanupTestCase()
{
    if (!m_program.isEmpty())
        setWritable(m_program, true);
}

void TestReadOnlyProgram::startsFromAReadOnlyFolder_data()
{
    // A null byte array stands for no setup file at all, which is not the same as an empty file.
    QTest::addColumn<QByteArray>("userSetup");
    QTest::addColumn<bool>("userScenes");
    QTest::addColumn<bool>("setupWarning");

    QTest::newRow("nothing of the user's yet") << QByteArray() << false << false;
    QTest::newRow("the user's setup file in Chinese") << kChineseSetup << false << false;
    QTest::newRow("a broken setup file of the user's: the shipped one, with a warning")
        << QByteArray("<Setup><Translator>") << false << true;
    QTest::newRow("the user's imported scene table with its pictures") << QByteArray() << true << false;
}

void TestReadOnlyProgram::startsFromAReadOnlyFolder()
{
    QFETCH(QByteArray, userSetup);
    QFETCH(bool, userScenes);
    QFETCH(bool, setupWarning);

    // The X's are replaced by random characters, so every row has a folder of its own within the
    // scratch folder.
    QTemporaryDir place(m_scratch.filePath(QStringLiteral("run-XXXXXX")));
    QVERIFY(QFile::setPermissions(place.path(), QFile::permissions(place.path()) | QFile::ReadOther | QFile::ExeOther));
    const QString home = place.filePath(QStringLiteral("home"));
    const QString runtime = place.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(runtime));
    // A runtime folder must be open to its owner only; Qt warns about other permissions, and the
    // test reads the error output.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString userSetupPath = home + QStringLiteral("/.config/Kestrow/BandwidthCalculator/setup.xml");
    if (!userSetup.isNull())
        writeFile(userSetupPath, userSetup);
    if (userScenes) {
        writeFile(home + QStringLiteral("/.local/share/Kestrow/BandwidthCalculator/Scene.csv"), kUserScenes);
        writeFile(home + QStringLiteral("/.local/share/Kestrow/BandwidthCalculator/ScenePicture/office.png"), "picture");
    }
    // Comes after the last file is written, since what root creates later would still belong to
    // root.
    QVERIFY(giveTo(place.path(), m_user, m_group));

    // Starts from an empty environment, so settings of whoever runs the tests cannot decide the
    // result.
    QProcessEnvironment environment = m_screen.environment(QProcessEnvironment());
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("BWC_EXIT_WHEN_IDLE"), QStringLiteral("1"));
    keepSanitizerOptions(environment);
    QProcess program;
    program.setWorkingDirectory(home);
    program.setProcessEnvironment(environment);
    // setpriv switches user and group, drops root's further groups and then becomes the program
    // itself, so the exit code and a kill concern the program and no process in between.
    program.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid=%1").arg(m_user), QStringLiteral("--regid=%1").arg(m_group),
                   QStringLiteral("--clear-groups"), QStringLiteral("--"),
                   QDir(m_program).filePath(QStringLiteral("BandwidthCalculator"))});
    // Also false when setpriv could not be started. After a kill the second wait collects the
    // process, so its error output is complete before it is read.
    const bool ended = program.waitForFinished(kStartLimitMs);
    if (!ended)
        program.kill();
    program.waitForFinished();

    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(ended, "the program did not end within a minute");
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, errors.constData());
    QVERIFY2(errors.contains("window shown"), errors.constData());
    QVERIFY2(program.exitCode() == 0, errors.constData());
    // Checks both directions: the warning has to appear for the broken file and must be absent
    // from the other rows.
    QCOMPARE(errors.contains("is not used"), setupWarning);
    if (setupWarning)
        QVERIFY2(errors.contains(QFile::encodeName(userSetupPath)), errors.constData());
    // The listing is the one from before the first row, so a change made in one row shows in the
    // rows after it too.
    QCOMPARE(listing(m_program), m_programBefore);
}

QTEST_GUILESS_MAIN(TestReadOnlyProgram)
#include "tst_readonlyprogram.moc"
