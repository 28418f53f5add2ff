/*
 * Tests a site document joined to a plain model and history, with no window. The tests change the
 * model directly or through its history, wait for the document to write a copy of the unsaved
 * work, and then read that copy back through a second document or from its raw bytes. The last
 * test works on a saved file instead: it alters the file behind the document's back and checks
 * what the document reports before and after the next save. The tests share one user data folder,
 * which is emptied before each of them.
 */
#include "data/SiteFile.h"
#include "data/SiteModel.h"
#include "site/SiteDocument.h"
#include "site/SiteHistory.h"
#include "support/CamGroup.h"
#include "support/FullDisk.h"
#include "support/SiteReading.h"
#include "support/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtTest>

namespace {

QString recoveryCopy()
{
    return UserFolders::dataFolder() + QStringLiteral("/unsaved-site.kbsite");
}

QByteArray contentsOf(const QString& path)
{
    // A file that can't be opened reads as empty bytes, so a missing copy fails a comparison with
    // real content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePlainly(const QString& path, const QByteArray& bytes)
{
    // Truncating rewrites the file where it is, so the path keeps pointing to the same file. A
    // failed check here leaves this helper only; the calling test goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A site with its history and document, as the window holds them.
struct OpenSite
{
    // The order of these members matters: the history is built on the site and the document on
    // both, and they are destroyed in reverse.
    SiteModel site;
    SiteHistory history{&site};
    SiteDocument document{&site, &history};
};

} // namespace

// The open site as a document without a window: the copy of unsaved work
// and the file it was read from, as other programs and full disks treat them.
class TestSiteDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void largestSiteIsRecovered();
    void unreadableCopyIsSaidAndKept();
    void copyOnAFullDiskStaysComplete();
    void fileChangedElsewhereIsNoticed_data();
    void fileChangedElsewhereIsNoticed();
};

void TestSiteDocument::init()
{
    UserFolders::clear();
}

void TestSiteDocument::largestSiteIsRecovered()
{
    {
        OpenSite crashed;
        QVector<StructDeviceItem> groups;
        for (int number = 1; number <= SiteLimits::kMostGroups; ++number)
            groups.append(camGroup(number, 4));
        // The groups go straight into the model, without a step of the history, and must still
        // lead to a copy.
        crashed.site.setGroups(groups);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryCopy()), 30000);
    }

    // The first site has gone out of scope without being saved, so the copy on disk is what this
    // second document has to work from.
    OpenSite restarted;
    SiteDocument::Recovery recovery;
    QVERIFY(restarted.document.findRecovery(recovery));
    QCOMPARE(recovery.error, QString());
    QCOMPARE(recovery.groups, SiteLimits::kMostGroups);
    QString error;
    QVERIFY2(restarted.document.restoreRecovery(error), qPrintable(error));
    QCOMPARE(restarted.site.groupCount(), SiteLimits::kMostGroups);
}

// Never silently passed over: the user hears of it, and the copy is kept
// where the next copy of unsaved work does not replace it.
void TestSiteDocument::unreadableCopyIsSaidAndKept()
{
    // init() has emptied the user folders, so the data folder has to be made before a file can be
    // put there.
    QVERIFY(QDir().mkpath(UserFolders::dataFolder()));
    writePlainly(recoveryCopy(), "{ cut off");

    OpenSite restarted;
    SiteDocument::Recovery recovery;
    QVERIFY(restarted.document.findRecovery(recovery));

    QVERIFY2(recovery.error.startsWith(QStringLiteral("The file is not a site file")), qPrintable(recovery.error));
    QVERIFY(recovery.keptAt != recoveryCopy());
    QCOMPARE(contentsOf(recovery.keptAt), QByteArray("{ cut off"));
    QVERIFY(!QFile::exists(recoveryCopy()));
}

void TestSiteDocument::copyOnAFullDiskStaysComplete()
{
    FullDisk disk(512);
    if (!disk.isMounted())
        QSKIP("no right to mount a small file system here");
    // The old value is put back at the end. The skip above comes before the variable is changed,
    // so a skipped run leaves it alone.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(disk.filePath(QStringLiteral("data"))));

    OpenSite open;
    open.history.addGroup(camGroup(1, 4));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryCopy()), 10000);
    // These bytes are the reference for the last check. They are parsed first, to prove that the
    // copy was a whole site of one group before the disk filled up.
    const QByteArray complete = contentsOf(recoveryCopy());
    Site written;
    QString error;
    QVERIFY(loaded(SiteFile::read(complete, EncodingSettings()), written, error));
    QCOMPARE(written.groups.size(), 1);

    disk.fill();
    QVector<StructDeviceItem> many;
    for (int number = 1; number <= 2000; ++number)
        many.append(camGroup(number, 4));
    open.site.setGroups(many);
    // Nothing can be polled for here, because the expected result is that the copy does not
    // change. The wait gives the document time to try writing the 2000 groups.
    QTest::qWait(2500);

    QCOMPARE(contentsOf(recoveryCopy()), complete);
    qputenv("XDG_DATA_HOME", dataHome);
}

void TestSiteDocument::fileChangedElsewhereIsNoticed_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("noticed");

    QTest::newRow("nothing") << "" << false;
    QTest::newRow("written in place, same size") << "in place" << true;
    QTest::newRow("replaced by another file") << "replaced" << true;
    QTest::newRow("touched") << "touched" << true;
    QTest::newRow("removed: nothing to overwrite") << "removed" << false;
}

void TestSiteDocument::fileChangedElsewhereIsNoticed()
{
    QFETCH(QString, change);
    QFETCH(bool, noticed);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("depot.kbsite"));
    Site site;
    site.groups = {camGroup(1, 4)};
    QString error;
    QVERIFY(SiteFile::save(path, site, error));
    OpenSite open;
    QVERIFY(open.document.open(path, error));
    const QByteArray read = contentsOf(path);
    // File times move in steps of a few milliseconds.
    QThread::msleep(20);

    // Both numbers have four digits, so the file keeps its size and the size alone can't give the
    // change away.
    if (change == QLatin1String("in place"))
        writePlainly(path, QByteArray(read).replace("4096", "2048"));
    // Removing the file first makes a new one under the same path, with the same bytes as before.
    if (change == QLatin1String("replaced")) {
        QVERIFY(QFile::remove(path));
        writePlainly(path, read);
    }
    // The content stays as it was; just the modification time moves.
    if (change == QLatin1String("touched")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
    }
    if (change == QLatin1String("removed"))
        QVERIFY(QFile::remove(path));

    QCOMPARE(open.document.wasFileChangedElsewhere(), noticed);
    // The save must succeed in every row, even where a change was noticed or the file is gone.
    // Afterwards the file just written counts as the known one.
    open.history.addGroup(camGroup(2, 4));
    QVERIFY2(open.document.save(error), qPrintable(error));
    QVERIFY(!open.document.wasFileChangedElsewhere());
}

BWC_TEST_MAIN_WITH_USER_FOLDERS(TestSiteDocument, QCoreApplication)
#include "tst_sitedocument.moc"
