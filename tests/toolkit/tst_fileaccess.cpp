/*
 * Exercises replaceFile, ReplacingFile, readRegularFile and FileStamp against real files, pipes,
 * sockets, folders and devices. The slots work in temporary folders of their own, apart from the
 * two device rows and the mounted full disk, and the data-driven ones take their rows from the
 * matching _data slot. The replacing tests check three things together: the bytes at the target,
 * the error text, and that no temporary name stays behind in the folder. The reading test checks
 * status, reason, bytes and stamp of one result, and the last test ties stamps to both ways of
 * writing.
 */
#include "Pantile/core/FileAccess.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

using ShareTools::FileContents;
using ShareTools::FileStamp;
using ShareTools::ReplacingFile;

namespace {

QByteArray contentsOf(const QString& path)
{
    // The marker text keeps a file that cannot be opened apart from an empty one, so a comparison
    // with expected bytes fails visibly in both cases.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writePlainly(const QString& path, const QByteArray& bytes)
{
    // Writes in place, without the code under test, so the file at the path stays the same file. A
    // failed check here returns from this helper only; the calling test is marked as failed but
    // runs on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Names in the folder that a replacement may have left behind.
QStringList leftovers(const QString& folder)
{
    // Names that begin with a dot are listed only with QDir::Hidden, and QDir::System adds entries
    // such as pipes and sockets, so a leftover of an unusual kind would show up too.
    return QDir(folder).entryList({QStringLiteral(".kbw-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

mode_t modeOf(const QString& path)
{
    // stat follows links, so a link reports the mode of the file it names. The mask drops the file
    // type and keeps the permission bits; a path that cannot be examined gives 0, which matches
    // neither mode expected below.
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

} // namespace

// Replacing a file in one step and reading only what is a regular file: the
// two ways the programs touch files a user or another program may also touch.
class TestFileAccess : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheWholeFile_data();
    void replacesTheWholeFile();
    void failedWriteLeavesTheOldFile_data();
    void failedWriteLeavesTheOldFile();
    void neverReplacesWhatIsNoFile_data();
    void neverReplacesWhatIsNoFile();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void stampTellsEveryNewVersion();
};

void TestFileAccess::replacesTheWholeFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("throughALink");

    QTest::newRow("a new file") << "site.kbsite" << false << false;
    QTest::newRow("an existing file keeps its permissions") << "site.kbsite" << true << false;
    QTest::newRow("a link stays a link to the file it names") << "site.kbsite" << true << true;
    // 248 letters and the 7 of ".kbsite" make 255 bytes, the longest name common Linux file
    // systems take. A temporary name built by adding to this one would be too long.
    QTest::newRow("a name of 255 bytes") << QString(248, QLatin1Char('n')) + QStringLiteral(".kbsite") << true << false;
    QTest::newRow("a name of 255 bytes in Chinese") << QString(83, QChar(0x6E2F)) + QStringLiteral(".k") << true << false;
}

void TestFileAccess::replacesTheWholeFile()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(bool, throughALink);

    QTemporaryDir folder;
    // The link gets a folder of its own, so that the leftover checks at the end can tell a
    // temporary file made beside the link from one made beside its target.
    QTemporaryDir linkFolder;
    const QString target = folder.filePath(name);
    if (exists) {
        writePlainly(target, "old");
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    // The path handed to replaceFile; the checks look at target, which differs from it only in the
    // link row.
    const QString written = throughALink ? linkFolder.filePath(QStringLiteral("link.kbsite")) : target;
    if (throughALink)
        QVERIFY(QFile::link(target, written));

    // Twice: a second save is what failed on long names.
    for (const QByteArray& bytes : {QByteArray("first version"), QByteArray("second")}) {
        QString reason;
        FileStamp stamp;
        QVERIFY2(ShareTools::replaceFile(written, bytes, reason, &stamp), qPrintable(reason));
        QCOMPARE(contentsOf(target), bytes);
        // The stamp handed back has to describe the file now in place, so a caller can keep it
        // without examining the file again. In the link row it is the stamp of the file behind the
        // link.
        QCOMPARE(stamp, FileStamp::of(target));
    }
    // Renaming a new file over the link itself would leave a regular file here and the old bytes
    // in the target.
    QCOMPARE(QFileInfo(written).isSymLink(), throughALink);
    // An existing file keeps the 0640 set above. A new one gets what a plain creation would give:
    // with a umask of 022, 0666 becomes 0644. The umask can be read only by setting it, hence the
    // change to 0 and straight back.
    QCOMPARE(modeOf(target), exists ? mode_t(0640) : mode_t(0666 & ~[] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }()));
    QCOMPARE(leftovers(folder.path()), QStringList());
    QCOMPARE(leftovers(linkFolder.path()), QStringList());
}

void TestFileAccess::failedWriteLeavesTheOldFile_data()
{
    QTest::addColumn<bool>("onAFullDisk");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a full disk") << true << "No space left on device";
    QTest::newRow("a file size limit") << false << "File too large";
}

// The failure is found whether the write itself or the last flush meets it,
// and the old file stays byte for byte.
void TestFileAccess::failedWriteLeavesTheOldFile()
{
    QFETCH(bool, onAFullDisk);
    QFETCH(QString, reason);

    QTemporaryDir plainFolder;
    FullDisk disk;
    // Only the full disk row depends on the mount; the size limit row runs without that right.
    if (onAFullDisk && !disk.isMounted())
        QSKIP("no right to mount a small file system here");
    const QString target = onAFullDisk ? disk.filePath(QStringLiteral("site.kbsite"))
                                       : plainFolder.filePath(QStringLiteral("site.kbsite"));
    const QByteArray old("{ \"the old site\": true }\n");
    // The old file must be written before the disk is filled, as there would be no room for it
    // afterwards.
    writePlainly(target, old);
    if (onAFullDisk)
        disk.fill();

    QString failure;
    {
        // The limit holds for the whole process, so it lives only in this block and is lifted
        // before the checks below. It is made only for its row: 1 MiB is written against 64 KiB.
        // The full disk row needs no limit, its space being used up already.
        std::unique_ptr<FileSizeLimit> limit;
        if (!onAFullDisk)
            limit = std::make_unique<FileSizeLimit>(64 * 1024);
        QVERIFY(!ShareTools::replaceFile(target, QByteArray(1024 * 1024, 'n'), failure));
    }

    QCOMPARE(failure, reason);
    QCOMPARE(contentsOf(target), old);
    QCOMPARE(leftovers(QFileInfo(target).path()), QStringList());
}

void TestFileAccess::neverReplacesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a named pipe") << "fifo" << "it is a named pipe (FIFO), not a file";
    QTest::newRow("a folder") << "folder" << "it is a folder";
    QTest::newRow("a device") << "device" << "it is a device, not a file";
    QTest::newRow("a link to a named pipe") << "link" << "it is a named pipe (FIFO), not a file";
}

void TestFileAccess::neverReplacesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QString target = folder.filePath(kind);
    // The link row needs the pipe as well, since the link has to lead to one.
    if (kind == QLatin1String("fifo") || kind == QLatin1String("link"))
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("fifo")), target));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(target));
    if (kind == QLatin1String("device"))
        target = QStringLiteral("/dev/null");

    ReplacingFile file(target);
    // The refusal has to come from open() itself, before any data is written, and for a link it
    // has to name the kind of what the link leads to.
    QVERIFY(!file.open());
    QCOMPARE(file.errorString(), reason);
    QCOMPARE(leftovers(QFileInfo(target).path()), QStringList());
    // A replacement that went through would have left a regular file under this name. The device
    // row is left out because its target lies outside the folder.
    if (kind != QLatin1String("device"))
        QVERIFY(!QFileInfo(folder.filePath(kind)).isFile());
}

void TestFileAccess::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");

    // The status travels as an int, so the enum needs no metatype of its own for the data table.
    QTest::newRow("a file") << "file" << int(FileContents::Status::Read) << "";
    QTest::newRow("an empty file") << "empty" << int(FileContents::Status::Read) << "";
    QTest::newRow("a named pipe nobody writes") << "fifo" << int(FileContents::Status::NotRegular)
                                                << "it is a named pipe (FIFO), not a file";
    QTest::newRow("a socket") << "socket" << int(FileContents::Status::NotRegular) << "it is a socket, not a file";
    QTest::newRow("a folder") << "folder" << int(FileContents::Status::NotRegular) << "it is a folder";
    QTest::newRow("a device that never ends") << "device" << int(FileContents::Status::NotRegular)
                                              << "it is a device, not a file";
    QTest::newRow("a file that is gone") << "missing" << int(FileContents::Status::Missing) << "it does not exist";
    QTest::newRow("a file past the limit") << "large" << int(FileContents::Status::TooLarge) << "it is too large";
}

void TestFileAccess::readsOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QString path = folder.filePath(kind);
    // Declared out here because the socket file must still exist during the read; a server closed
    // earlier would take it away.
    QLocalServer server;
    if (kind == QLatin1String("file"))
        writePlainly(path, "contents");
    if (kind == QLatin1String("empty"))
        writePlainly(path, QByteArray());
    // One byte more than the limit of 100 passed below.
    if (kind == QLatin1String("large"))
        writePlainly(path, QByteArray(101, 'x'));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == QLatin1String("socket"))
        QVERIFY(server.listen(path));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/zero");

    // Opening the pipe in the ordinary way would wait for a writer, and /dev/zero would never
    // reach an end, so a reader without the check for the kind would hang here instead of failing.
    const FileContents contents = ShareTools::readRegularFile(path, 100);

    QCOMPARE(int(contents.status), status);
    QCOMPARE(contents.reason, reason);
    QCOMPARE(contents.bytes, kind == QLatin1String("file") ? QByteArray("contents") : QByteArray());
    // Only a successful read carries a stamp that exists; refused and missing paths alike give one
    // that does not.
    QCOMPARE(contents.stamp.exists, contents.isRead());
}

// A file written anew within the same second, with the same size, is another
// version all the same.
void TestFileAccess::stampTellsEveryNewVersion()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.kbsite"));
    writePlainly(path, "one");
    const FileStamp read = ShareTools::readRegularFile(path, 100).stamp;
    QCOMPARE(read, FileStamp::of(path));

    // Timestamps move in steps of a few milliseconds.
    QThread::msleep(20);
    // "two" is as long as "one", so the size cannot tell the versions apart. Writing in place
    // keeps the file itself, so the stamps differ while isSameFile still holds.
    writePlainly(path, "two");
    QVERIFY(FileStamp::of(path) != read);
    QVERIFY(FileStamp::of(path).isSameFile(read));

    QString reason;
    // replaceFile puts another file under the name, so here isSameFile turns false, although the
    // path and the size are unchanged.
    QVERIFY(ShareTools::replaceFile(path, "six", reason));
    QVERIFY(!FileStamp::of(path).isSameFile(read));
    QVERIFY(!FileStamp::of(folder.filePath(QStringLiteral("missing"))).exists);
}

QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
