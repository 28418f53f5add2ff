/*
 * Tests how a scene table is exported, imported and dropped again, both through static functions
 * of UpdateDialog and through clicks on a shown dialog. Before a case, init() empties the user's
 * and the source folder and locks a fresh program folder holding a shipped table; afterwards
 * cleanup() compares that folder with a snapshot. An import case typically writes a table and its
 * pictures to the source folder, imports the table and compares bytes or snapshots of the user's
 * data folder. What a restart would offer is read from a newly built DeviceInfoManager, where the
 * scene names "Shipped" and "Old" tell which table was loaded.
 */
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "data/DeviceInfoManager.h"
#include "support/ModalAnswer.h"
#include "support/UserFolders.h"
#include "ui/UpdateDialog/UpdateDialog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPluginLoader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <sys/stat.h>

namespace {
// Defined before the two tables because both are built from it, and constants in one source file
// are initialised from top to bottom.
const QByteArray kHeader = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n";
const QByteArray kShippedTable = kHeader + "Shipped,H.264,1080P(1920x1080),4096,shipped.png\n";
// Has the form an import leaves behind: the picture path is relative to the table's own folder, so
// it matches the picture that placeImportedTable() writes.
const QByteArray kImportedTable = kHeader + "Old,H.264,1080P(1920x1080),4096,ScenePicture/old.png\n";

// A file that cannot be opened yields a marker instead of empty bytes, so a comparison tells a
// missing file from an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates missing parent folders and replaces old content. A failed QVERIFY2 records the failure
// but returns from this helper alone, so the calling test runs on. The bytes are on disk once the
// function returns, because the QFile closes itself at the end of its scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

QString userFile(const QString& name)
{
    return UserFolders::dataFolder() + QLatin1Char('/') + name;
}

// Every entry below the folder with its content or link target, so that a
// comparison shows what changed; empty when there is no such folder.
QStringList snapshot(const QString& folder)
{
    QStringList entries;
    // System makes dangling links and named pipes appear, which the walk would otherwise pass
    // over. Links to folders are not followed, so a linked folder gives one line and its content
    // is not listed.
    QDirIterator entry(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        const QString path = entry.next();
        // Keeps the leading slash: below "/tmp/a", the path "/tmp/a/Scene.csv" becomes
        // "/Scene.csv". Snapshots therefore do not depend on where the folder lies.
        QString line = path.mid(folder.size());
        // The link test has to come first, since isFile() looks through a link and would report
        // the target's content as if the file lay here. A folder matches neither branch and is
        // listed by its bare path, so even an empty folder left behind shows up.
        if (entry.fileInfo().isSymLink())
            line += QStringLiteral(" -> ") + entry.fileInfo().symLinkTarget();
        else if (entry.fileInfo().isFile())
            line += QStringLiteral(" = ") + QString::fromUtf8(readAll(path));
        entries << line;
    }
    // The iterator promises no order, so two snapshots of an unchanged folder could differ without
    // sorting.
    entries.sort();
    return entries;
}

QStringList pictureFiles()
{
    // The names come sorted, which lets callers compare against a fixed list. A folder that does
    // not exist gives an empty list, and Hidden also reveals a leftover whose name starts with a
    // dot.
    return QDir(userFile(QStringLiteral("ScenePicture"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The table in an encoding, with a byte-order mark when asked, as an editor
// writes it.
QByteArray encoded(const QString& text, const char* codecName, bool byteOrderMark)
{
    // IgnoreHeader stops the codec from adding a byte-order mark of its own. The mark then comes
    // from the prepended character alone, for example as the bytes EF BB BF in UTF-8 or FF FE in
    // UTF-16LE.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString marked = byteOrderMark ? QChar(QChar::ByteOrderMark) + text : text;
    // The codec name must be one Qt knows: codecForName() returns null for others, and the result
    // is used unchecked.
    return QTextCodec::codecForName(codecName)->fromUnicode(marked.constData(), marked.size(), &state);
}

void makeReadOnly(const QString& folder, bool readOnly)
{
    // Gathers the paths before changing any permission, so the walk does not run over entries that
    // are being altered. Hidden entries are not visited.
    QDirIterator entry(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // The folder itself belongs to the list because its own write bit decides whether names can be
    // added to it or removed from it.
    QStringList paths{folder};
    while (entry.hasNext())
        paths << entry.next();
    for (const QString& path : qAsConst(paths)) {
        QFile::Permissions permissions = QFile::permissions(path);
        const QFile::Permissions write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        // Unlocking gives write permission back to the owner alone, so it is no exact inverse: a
        // file with mode 0664 becomes 0444 when locked and 0644 when unlocked.
        QFile::setPermissions(path, readOnly ? permissions & ~write : permissions | QFile::WriteOwner | QFile::WriteUser);
    }
}
} // namespace

// The scene import writes the user's own table beside its pictures in the user's
// data folder, never into the program folder, which here is read-only and is
// checked to stay as it was after every case. The user's table takes the shipped
// one's place at the next start, and the dialog leads back to the shipped one.
class TestUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test, once per data
    // row. A slot ending in _data is not a test itself but fills the rows for the slot of the same
    // name without the ending.
    void initTestCase();
    void init();
    void cleanup();
    void templateHasItsExactBytes();
    void exportReplacesAnExistingFile();
    void importWritesTheUserTableBesideItsPictures_data();
    void importWritesTheUserTableBesideItsPictures();
    void importSkipsRowsThatNameNoPicture();
    void rowsNamingOnePictureCopyTheLast();
    void relativePicturePathsFollowTheTable_data();
    void relativePicturePathsFollowTheTable();
    void picturesAlreadyInPlaceStay_data();
    void picturesAlreadyInPlaceStay();
    void tableKeepsItsEncoding_data();
    void tableKeepsItsEncoding();
    void tableOfManyBlocksIsWrittenWhole();
    void pictureThatCannotBeCopiedFailsTheImport_data();
    void pictureThatCannotBeCopiedFailsTheImport();
    void laterFailureRestoresReplacedPictures_data();
    void laterFailureRestoresReplacedPictures();
    void failedImportKeepsBothTables_data();
    void failedImportKeepsBothTables();
    void unwritableDataFolderFailsTheImport();
    void wayBackToTheShippedTable_data();
    void wayBackToTheShippedTable();
    void dialogReportsExport();
    void dialogReportsImport();
    void cancelledDialogsClearTheStatus_data();
    void cancelledDialogsClearTheStatus();

private:
    // Valid from init() on, since the program folder is created there.
    QString programFile(const QString& name) const { return m_program->filePath(name); }
    QString sourceFile(const QString& name) const { return m_source->filePath(name); }
    void placeImportedTable() const;
    QStringList nextStartScenes() const;

    // Replaced by init() for each case. The new folder is created before the old one is deleted,
    // so the two never share a path.
    QScopedPointer<QTemporaryDir> m_program;
    QScopedPointer<QTemporaryDir> m_source;
    // Taken by init() and compared in cleanup(); holds names, link targets and contents but no
    // permissions.
    QStringList m_programBefore;
};

void TestUpdateDialog::initTestCase()
{
    // One source folder for the whole run: a file dialog's folder view keeps what
    // it saw of a folder, and a folder deleted and made anew confuses it.
    m_source.reset(new QTemporaryDir);
    // The skin carries the status icons.
    QPluginLoader skin(QStringLiteral(BWC_STAGE_DIR "/plugins/skins/libCommonSkin.so"));
    // A failure here makes Qt Test skip the test functions. The plugin stays loaded after the
    // loader object is gone, because destroying a QPluginLoader does not unload its library.
    QVERIFY2(skin.load(), qPrintable(skin.errorString()));
}

void TestUpdateDialog::init()
{
    UserFolders::clear();
    // System is needed to find dangling links and named pipes that an earlier case left. A link to
    // a folder is removed as a link: removeRecursively() on it would empty the folder it leads to.
    for (const QString& name : QDir(m_source->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        QFileInfo(sourceFile(name)).isDir() && !QFileInfo(sourceFile(name)).isSymLink()
            ? QDir(sourceFile(name)).removeRecursively()
            : QFile::remove(sourceFile(name));
    m_program.reset(new QTemporaryDir);
    writeFile(programFile("Scene.csv"), kShippedTable);
    writeFile(programFile("ScenePicture/shipped.png"), "shipped picture");
    // Has to follow the two writes above, which need the write permissions that are taken away
    // here.
    makeReadOnly(m_program->path(), true);
    m_programBefore = snapshot(m_program->path());
    aptui::SetTargetPath(m_program->path());
}

void TestUpdateDialog::cleanup()
{
    aptui::SetTargetPath(QString());
    // Comes before the comparison because a failing QCOMPARE leaves the function at once, and a
    // folder still locked could not be deleted by its QTemporaryDir. Restoring permissions does
    // not disturb the comparison, as snapshots do not record them.
    makeReadOnly(m_program->path(), false);
    QCOMPARE(snapshot(m_program->path()), m_programBefore);
}

// Sets up the state after an earlier import without running one, so a case does not depend on the
// import it is about to test.
void TestUpdateDialog::placeImportedTable() const
{
    writeFile(userFile("Scene.csv"), kImportedTable);
    writeFile(userFile("ScenePicture/old.png"), "old picture");
}

// The scenes that a start now offers.
QStringList TestUpdateDialog::nextStartScenes() const
{
    // A new object for each call, so that the scenes come from the tables as they are on disk at
    // this moment.
    const DeviceInfoManager nextStart;
    return nextStart.sceneNames();
}

void TestUpdateDialog::templateHasItsExactBytes()
{
    const QString path = sourceFile(QStringLiteral("Template.csv"));
    QVERIFY(UpdateDialog::writeTemplate(path));
    // The doubled backslashes are C++ escapes, so the file holds "D:\scene\hospital1.png". The
    // expected bytes end with an empty line after the last row.
    QCOMPARE(readAll(path), QByteArray("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                                       "Hospital,H.265,720P,1204,D:\\scene\\hospital1.png\n"
                                       "Hospital,H.264,1080P,2048,D:\\scene\\hospital2.png\n"
                                       "\n"));
}

void TestUpdateDialog::exportReplacesAnExistingFile()
{
    const QString path = sourceFile(QStringLiteral("Template.csv"));
    // Longer than the template, so an export that overwrote without truncating would leave a tail
    // of x characters. The template contains no x, which makes the search below conclusive.
    writeFile(path, QByteArray(4096, 'x'));
    QVERIFY(UpdateDialog::writeTemplate(path));
    QVERIFY(readAll(path).startsWith("Scene,Encoding"));
    QVERIFY(!readAll(path).contains('x'));
}

void TestUpdateDialog::importWritesTheUserTableBesideItsPictures_data()
{
    QTest::addColumn<bool>("importedBefore");
    QTest::newRow("first import") << false;
    QTest::newRow("import over an imported table") << true;
}

void TestUpdateDialog::importWritesTheUserTableBesideItsPictures()
{
    QFETCH(bool, importedBefore);

    // street.png is there to be replaced by the import, while old.png is named by no row of the
    // new table and has to survive.
    if (importedBefore) {
        placeImportedTable();
        writeFile(userFile("ScenePicture/street.png"), "old street picture");
    }
    writeFile(sourceFile("office.png"), "office picture");
    writeFile(sourceFile("street.png"), "new street picture");
    // Mixes two rows with full picture paths, an empty line and a row of four fields, to show that
    // lines without a picture pass through in their place.
    const QByteArray table = kHeader + "Office,H.264,1080P,2048," + sourceFile("office.png").toUtf8() + "\n"
                             "\n"
                             "Street,H.265,720P,1024," + sourceFile("street.png").toUtf8() + "\n"
                             "Hall,H.264,720P,900\n";
    const QString source = sourceFile("Scenes.csv");
    writeFile(source, table);

    QVERIFY(UpdateDialog::importSceneTable(source));
    // Only the picture field changes: the full path of office.png in the source folder becomes
    // "ScenePicture/office.png". The empty line and the four-field row are expected byte for byte.
    QCOMPARE(readAll(userFile("Scene.csv")), kHeader + "Office,H.264,1080P,2048,ScenePicture/office.png\n"
                                                       "\n"
                                                       "Street,H.265,720P,1024,ScenePicture/street.png\n"
                                                       "Hall,H.264,720P,900\n");
    QCOMPARE(readAll(userFile("ScenePicture/office.png")), QByteArray("office picture"));
    QCOMPARE(readAll(userFile("ScenePicture/street.png")), QByteArray("new street picture"));
    // A four-field line stays in the table but names no picture; pictures already
    // in the folder stay.
    QCOMPARE(pictureFiles(), importedBefore ? (QStringList{"office.png", "old.png", "street.png"})
                                            : (QStringList{"office.png", "street.png"}));
    QCOMPARE(readAll(source), table);

    // The tables built at the next start offer the imported scenes with their pictures.
    const DeviceInfoManager nextStart;
    // The extra parentheses keep the commas in the braces from being read as separators of macro
    // arguments.
    QCOMPARE(nextStart.sceneNames(), (QStringList{"Office", "Street", "Hall"}));
    // The table holds a relative path, yet the manager hands out a full one, resolved against the
    // user's data folder. Scene, encoding and resolution together select the row.
    QCOMPARE(nextStart.scenePicturePath("Office", "H.264", "1080P"), userFile("ScenePicture/office.png"));
    QVERIFY(UpdateDialog::hasImportedTable());
}

void TestUpdateDialog::importSkipsRowsThatNameNoPicture()
{
    // These paths end in a slash, in "." or in "..", so none has a last part that could serve as
    // the name of a copied file.
    const QByteArray table = kHeader + "NoName,H.264,720P,900," + m_source->path().toUtf8() + "/\n"
                             "Dot,H.264,720P,900," + m_source->path().toUtf8() + "/.\n"
                             "DotDot,H.264,720P,900,..\n";
    const QString source = sourceFile("Scenes.csv");
    writeFile(source, table);

    QVERIFY(UpdateDialog::importSceneTable(source));
    QCOMPARE(pictureFiles(), QStringList());
    // The import still succeeds, and the picture fields keep their text instead of being turned
    // into paths below ScenePicture.
    QCOMPARE(readAll(userFile("Scene.csv")), table);
}

// Pictures are stored by file name alone, so first/hall.png and last/hall.png compete for one
// place. The later row wins, and both rows end up naming that same copy, which means the first row
// now shows the picture of the last.
void TestUpdateDialog::rowsNamingOnePictureCopyTheLast()
{
    writeFile(sourceFile("first/hall.png"), "first hall picture");
    writeFile(sourceFile("last/hall.png"), "last hall picture");
    const QByteArray table = kHeader + "Hall,H.264,720P,900," + sourceFile("first/hall.png").toUtf8() + "\n"
                             "Hall,H.265,720P,600," + sourceFile("last/hall.png").toUtf8() + "\n";
    const QString source = sourceFile("Scenes.csv");
    writeFile(source, table);

    QVERIFY(UpdateDialog::importSceneTable(source));
    QCOMPARE(readAll(userFile("ScenePicture/hall.png")), QByteArray("last hall picture"));
    QCOMPARE(pictureFiles(), QStringList{"hall.png"});
    QCOMPARE(readAll(userFile("Scene.csv")), kHeader + "Hall,H.264,720P,900,ScenePicture/hall.png\n"
                                                       "Hall,H.265,720P,600,ScenePicture/hall.png\n");
}

void TestUpdateDialog::relativePicturePathsFollowTheTable_data()
{
    QTest::addColumn<QString>("picturePath");
    QTest::addColumn<QByteArray>("copied");

    // With the table in "tables", the three paths lead to tables/office.png,
    // tables/pics/office.png and pics/office.png. The text in each of those files tells which one
    // was copied.
    QTest::newRow("file name alone") << "office.png" << QByteArray("beside the table");
    QTest::newRow("path into a sub-folder of the table's") << "pics/office.png" << QByteArray("below the table");
    QTest::newRow("path out of the table's folder") << "../pics/office.png" << QByteArray("above the table");
}

// The working folder holds pictures at the same relative places; they are not
// the ones the table means.
void TestUpdateDialog::relativePicturePathsFollowTheTable()
{
    QFETCH(QString, picturePath);
    QFETCH(QByteArray, copied);

    writeFile(sourceFile("tables/office.png"), "beside the table");
    writeFile(sourceFile("tables/pics/office.png"), "below the table");
    writeFile(sourceFile("pics/office.png"), "above the table");
    // Each decoy is what one tested path would reach from the working folder elsewhere/work. For
    // example, "../pics/office.png" leads to elsewhere/pics/office.png there, but to
    // pics/office.png when taken from the table's folder.
    for (const QString& decoy : {"work/office.png", "work/pics/office.png", "pics/office.png"})
        writeFile(sourceFile("elsewhere/" + decoy), "in the working folder");
    const QString source = sourceFile("tables/Scenes.csv");
    writeFile(source, kHeader + "Office,H.264,1080P,2048," + picturePath.toUtf8() + "\n");
    const QString startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(sourceFile("elsewhere/work")));

    // The result is kept and checked only after the working folder is restored. That folder
    // belongs to the whole process, and a failing QVERIFY would return with it still changed for
    // later cases.
    const bool imported = UpdateDialog::importSceneTable(source);
    QDir::setCurrent(startFolder);

    QVERIFY(imported);
    QCOMPARE(readAll(userFile("ScenePicture/office.png")), copied);
    QCOMPARE(readAll(userFile("Scene.csv")), kHeader + "Office,H.264,1080P,2048,ScenePicture/office.png\n");
}

void TestUpdateDialog::picturesAlreadyInPlaceStay_data()
{
    QTest::addColumn<QString>("picturePath");
    QTest::addColumn<bool>("importTheUserTable");

    // "<data>" stands for the user's data folder.
    QTest::newRow("full path into the picture folder") << "<data>/ScenePicture/office.png" << false;
    QTest::newRow("full path with a detour") << "<data>/ScenePicture/../ScenePicture/office.png" << false;
    QTest::newRow("path through a link to the picture folder") << "<data>/pictures/office.png" << false;
    // The path is relative here because the table itself lies in the data folder, so it leads
    // straight to the picture already in place.
    QTest::newRow("the user's own table imported again") << "ScenePicture/office.png" << true;
}

// A table whose pictures already are the user's own, such as the user's table
// edited and imported again: each picture stays as it is, and the pictures of
// other places are still copied.
void TestUpdateDialog::picturesAlreadyInPlaceStay()
{
    QFETCH(QString, picturePath);
    QFETCH(bool, importTheUserTable);

    writeFile(userFile("ScenePicture/office.png"), "office picture");
    writeFile(sourceFile("street.png"), "street picture");
    // Gives the picture folder a second name. A plain comparison of path texts would take
    // pictures/office.png for a different file, although copying it would mean copying the picture
    // onto itself.
    QVERIFY(QFile::link(userFile("ScenePicture"), userFile("pictures")));
    picturePath.replace(QLatin1String("<data>"), UserFolders::dataFolder());
    const QByteArray table = kHeader + "Office,H.264,1080P,2048," + picturePath.toUtf8() + "\n"
                             "Street,H.265,720P,1024," + sourceFile("street.png").toUtf8() + "\n";
    // In the row that imports the user's own table, source and destination are one file, so the
    // import reads the very file it has to replace.
    const QString source = importTheUserTable ? userFile("Scene.csv") : sourceFile("Scenes.csv");
    writeFile(source, table);

    QVERIFY(UpdateDialog::importSceneTable(source));
    QCOMPARE(readAll(userFile("ScenePicture/office.png")), QByteArray("office picture"));
    QCOMPARE(readAll(userFile("ScenePicture/street.png")), QByteArray("street picture"));
    QVERIFY(QFile::remove(userFile("pictures")));
    QCOMPARE(pictureFiles(), (QStringList{"office.png", "street.png"}));
    QCOMPARE(readAll(userFile("Scene.csv")), kHeader + "Office,H.264,1080P,2048,ScenePicture/office.png\n"
                                                       "Street,H.265,720P,1024,ScenePicture/street.png\n");
}

void TestUpdateDialog::tableKeepsItsEncoding_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("lineEnd");

    // The names include characters that take more than one byte: each of the three Chinese
    // characters needs three bytes in UTF-8 and two in UTF-16. The last row has plain text and no
    // mark, and varies the line ends instead.
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("UTF-8") << true << "办公室" << "\n";
    QTest::newRow("UTF-16 little-endian with a byte-order mark") << QByteArray("UTF-16LE") << true << "办公室" << "\n";
    QTest::newRow("UTF-16 big-endian with a byte-order mark") << QByteArray("UTF-16BE") << true << "Büro" << "\n";
    QTest::newRow("Windows line ends") << QByteArray("UTF-8") << false << "Office" << "\r\n";
}

// The user's table is written in the encoding of the imported one, so that the
// next start reads the same scenes from it.
void TestUpdateDialog::tableKeepsItsEncoding()
{
    QFETCH(QByteArray, codec);
    QFETCH(bool, byteOrderMark);
    QFETCH(QString, scene);
    QFETCH(QString, lineEnd);

    const QString picture = scene + QStringLiteral(".png");
    writeFile(sourceFile(picture), "scene picture");
    // The text keeps a %1 where the picture path goes, so the same rows serve twice: with the full
    // source path for the table to import, and with the path below ScenePicture for the expected
    // result.
    const QString rows = QString::fromUtf8(kHeader).replace(QLatin1String("\n"), lineEnd) + scene
                         + QStringLiteral(",H.264,1080P,2048,%1") + lineEnd;
    const QString source = sourceFile("Scenes.csv");
    writeFile(source, encoded(rows.arg(sourceFile(picture)), codec, byteOrderMark));

    QVERIFY(UpdateDialog::importSceneTable(source));
    // Carriage returns are dropped from the expectation: the written table ends its lines with a
    // bare line feed even when the imported one used "\r\n".
    const QString written = QString(rows).remove(QLatin1Char('\r')).arg(QStringLiteral("ScenePicture/") + picture);
    QCOMPARE(readAll(userFile("Scene.csv")), encoded(written, codec, byteOrderMark));
    QCOMPARE(readAll(userFile("ScenePicture/" + picture)), QByteArray("scene picture"));
    const DeviceInfoManager nextStart;
    QCOMPARE(nextStart.sceneNames(), QStringList{scene});
    QCOMPARE(nextStart.scenePicturePath(scene, "H.264", "1080P"), userFile("ScenePicture/" + picture));
}

// A table is read and written a block at a time; rows, and characters of more
// than one byte, that straddle two blocks come through whole.
void TestUpdateDialog::tableOfManyBlocksIsWrittenWhole()
{
    for (int picture = 0; picture < 3; ++picture)
        writeFile(sourceFile(QStringLiteral("pics/scene%1.png").arg(picture)), QByteArray::number(picture));
    QString source = QString::fromUtf8(kHeader);
    QString written = source;
    for (int row = 0; row < 20000; ++row) {
        // Row 8, for example, reads "办公室 8,H.264,1MP,1008," and names scene2.png, as 8 % 7 is 1
        // and 8 % 3 is 2. The row number makes each scene name unique, and the growing numbers
        // vary the row length, so rows do not line up with block borders.
        const QString fields = QStringLiteral("办公室 %1,H.264,%2MP,%3,").arg(row).arg(row % 7).arg(1000 + row);
        source += fields + QStringLiteral("pics/scene%1.png\n").arg(row % 3);
        written += fields + QStringLiteral("ScenePicture/scene%1.png\n").arg(row % 3);
    }
    writeFile(sourceFile("Scenes.csv"), encoded(source, "UTF-8", true));

    QVERIFY(UpdateDialog::importSceneTable(sourceFile("Scenes.csv")));
    const QByteArray table = readAll(userFile("Scene.csv"));
    // Guards the test itself: the table must exceed 524288 bytes to span several blocks. A row
    // such as number 12345 takes 56 bytes when written, so 20000 rows come to roughly a million.
    QVERIFY(table.size() > 4 * (1 << 17));
    QVERIFY(table == encoded(written, "UTF-8", true));
    QCOMPARE(pictureFiles(), (QStringList{"scene0.png", "scene1.png", "scene2.png"}));
    // As the names are all different, a row lost, split or merged on the way would show in this
    // count.
    QCOMPARE(nextStartScenes().size(), 20000);
}

void TestUpdateDialog::pictureThatCannotBeCopiedFailsTheImport_data()
{
    QTest::addColumn<QString>("failingPicture");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("importedBefore");

    for (bool before : {false, true}) {
        const char* state = before ? ", over an imported table" : ", first import";
        QTest::addRow("source below a plain file%s", state) << "plain.txt/dock.png" << "" << before;
        // The name plain.txt belongs to an ordinary file, so no path can lead through it; the next
        // row has a parent folder that does not exist at all.
        QTest::addRow("source that does not exist%s", state) << "missing/dock.png" << "" << before;
        QTest::addRow("picture folder's place taken by a file%s", state) << "dock.png" << "file for the picture folder"
                                                                         << before;
    }
    QTest::newRow("picture's place taken by a folder") << "dock.png" << "folder in the picture's place" << true;
}

// One picture that cannot be copied fails the whole import, and the user's data
// folder stays as it was: no table, picture or staged file is left behind.
void TestUpdateDialog::pictureThatCannotBeCopiedFailsTheImport()
{
    QFETCH(QString, failingPicture);
    QFETCH(QString, obstacle);
    QFETCH(bool, importedBefore);

    if (importedBefore) {
        placeImportedTable();
        writeFile(userFile("ScenePicture/street.png"), "old street picture");
    }
    writeFile(sourceFile("street.png"), "new street picture");
    writeFile(sourceFile("dock.png"), "dock picture");
    writeFile(sourceFile("plain.txt"), "not a folder");
    if (obstacle == QLatin1String("file for the picture folder")) {
        // Clears the way for a plain file of the same name; after a first import there is nothing
        // to clear. The imported table stays, so the next start still has "Old" to offer.
        QDir(userFile("ScenePicture")).removeRecursively();
        writeFile(userFile("ScenePicture"), "not a folder");
    } else if (obstacle == QLatin1String("folder in the picture's place")) {
        // The inner folder keeps dock.png from being empty, so it cannot simply be dropped to make
        // room for the picture.
        QVERIFY(QDir().mkpath(userFile("ScenePicture/dock.png/inside")));
    }
    // Taken after the obstacle is in place, so the obstacle itself is part of what has to stay.
    const QStringList before = snapshot(UserFolders::dataFolder());
    // The good picture comes in the first row and the failing one in the second, so a valid
    // street.png is at hand when the import fails and must still not reach the user's folder.
    const QByteArray table = kHeader + "Street,H.265,720P,1024," + sourceFile("street.png").toUtf8() + "\n"
                             "Dock,H.264,720P,900," + sourceFile(failingPicture).toUtf8() + "\n";
    const QString source = sourceFile("Scenes.csv");
    writeFile(source, table);

    QVERIFY(!UpdateDialog::importSceneTable(source));
    QCOMPARE(snapshot(UserFolders::dataFolder()), before);
    QCOMPARE(nextStartScenes(), importedBefore ? QStringList{"Old"} : QStringList{"Shipped"});
}

void TestUpdateDialog::laterFailureRestoresReplacedPictures_data()
{
    QTest::addColumn<QString>("vanishedPlace");
    QTest::newRow("a picture's place leads into a vanished folder") << "ScenePicture/dock.png";
    QTest::newRow("the table's place leads into a vanished folder") << "Scene.csv";
}

// Every picture could be staged, but a place that cannot be written turns up
// while replacing: what was replaced already is put back as it was.
void TestUpdateDialog::laterFailureRestoresReplacedPictures()
{
    QFETCH(QString, vanishedPlace);

    placeImportedTable();
    writeFile(userFile("ScenePicture/street.png"), "old street picture");
    writeFile(sourceFile("street.png"), "new street picture");
    writeFile(sourceFile("office.png"), "office picture");
    writeFile(sourceFile("dock.png"), "dock picture");
    // Makes room for the link below. Scene.csv exists at this point and is removed; there is no
    // dock.png yet, so the result is not checked.
    QFile::remove(userFile(vanishedPlace));
    // A link may be made to a target that does not exist. Its folder "gone" is missing as well, so
    // writing through the link cannot create the file.
    QVERIFY(QFile::link(sourceFile("gone/" + QFileInfo(vanishedPlace).fileName()), userFile(vanishedPlace)));
    const QStringList before = snapshot(UserFolders::dataFolder());
    // Covers the different states a picture can be in: street.png replaces an old one, office.png
    // is new, and dock.png is the one blocked in the first data row. Undoing therefore means
    // restoring the first and removing the second.
    const QByteArray table = kHeader + "Street,H.265,720P,1024," + sourceFile("street.png").toUtf8() + "\n"
                             "Office,H.264,1080P,2048," + sourceFile("office.png").toUtf8() + "\n"
                             "Dock,H.264,720P,900," + sourceFile("dock.png").toUtf8() + "\n";
    const QString source = sourceFile("Scenes.csv");
    writeFile(source, table);

    QVERIFY(!UpdateDialog::importSceneTable(source));
    QCOMPARE(readAll(userFile("ScenePicture/street.png")), QByteArray("old street picture"));
    QVERIFY(!QFileInfo::exists(userFile("ScenePicture/office.png")));
    // The link must still be a link: neither the import nor its undoing may put an ordinary file
    // in its place.
    QVERIFY(QFileInfo(userFile(vanishedPlace)).isSymLink());
    QCOMPARE(snapshot(UserFolders::dataFolder()), before);
}

void TestUpdateDialog::failedImportKeepsBothTables_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("importedBefore");
    for (bool before : {false, true}) {
        const char* state = before ? ", over an imported table" : ", first import";
        QTest::addRow("source that does not exist%s", state) << "missing.csv" << before;
        QTest::addRow("source that is a folder%s", state) << "folder.csv" << before;
        // Opening a named pipe for reading waits until something opens it for writing, and nothing
        // here does. An import that opened it without checking the file type would hang instead of
        // failing.
        QTest::addRow("source that is a named pipe%s", state) << "pipe.csv" << before;
    }
}

void TestUpdateDialog::failedImportKeepsBothTables()
{
    QFETCH(QString, source);
    QFETCH(bool, importedBefore);

    if (importedBefore)
        placeImportedTable();
    const QStringList before = snapshot(UserFolders::dataFolder());
    // The folder and the pipe are made for all rows, though a row uses one of them at most; init()
    // removes them again. missing.csv is deliberately not created.
    QVERIFY(QDir(m_source->path()).mkdir(QStringLiteral("folder.csv")));
    QCOMPARE(::mkfifo(QFile::encodeName(sourceFile("pipe.csv")).constData(), 0600), 0);
    QVERIFY(!UpdateDialog::importSceneTable(sourceFile(source)));
    QCOMPARE(snapshot(UserFolders::dataFolder()), before);
    QCOMPARE(UpdateDialog::hasImportedTable(), importedBefore);
}

void TestUpdateDialog::unwritableDataFolderFailsTheImport()
{
    const QString source = sourceFile("Scenes.csv");
    // The row has four fields and so needs no picture, which leaves the writing of the table
    // itself as the step that fails.
    writeFile(source, kHeader + "New,H.265,720P(1280x720),1024\n");
    // A folder below a plain file can never be written, whoever runs the test.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    writeFile(sourceFile("plain"), "not a folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(sourceFile("plain")));
    const bool imported = UpdateDialog::importSceneTable(source);
    // Restored before the check, because a failing QVERIFY returns at once and later cases would
    // inherit the changed variable. The scenes read below also need the normal data folder again.
    qputenv("XDG_DATA_HOME", dataHome);
    QVERIFY(!imported);
    QCOMPARE(nextStartScenes(), QStringList{"Shipped"});
}

void TestUpdateDialog::wayBackToTheShippedTable_data()
{
    QTest::addColumn<QString>("userFolder");
    // The code given to the question's done(): 1 confirms and 0 declines, while -1 means that the
    // button is disabled and no question appears.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("scenesAfter");
    QTest::addColumn<QString>("status");

    QTest::newRow("no imported table: nothing to go back from") << "none" << -1 << QStringList{"Shipped"} << "";
    QTest::newRow("confirmed: the imported table and its pictures go")
        << "imported" << 1 << QStringList{"Shipped"} << "The shipped scenes apply after a restart.";
    QTest::newRow("declined: the imported table stays") << "imported" << 0 << QStringList{"Old"} << "";
    QTest::newRow("pictures behind a link: the link goes, not what it leads to")
        << "pictures behind a link" << 1 << QStringList{"Shipped"} << "The shipped scenes apply after a restart.";
}

void TestUpdateDialog::wayBackToTheShippedTable()
{
    QFETCH(QString, userFolder);
    QFETCH(int, answer);
    QFETCH(QStringList, scenesAfter);
    QFETCH(QString, status);

    if (userFolder != QLatin1String("none"))
        placeImportedTable();
    if (userFolder == QLatin1String("pictures behind a link")) {
        writeFile(sourceFile("linked/kept.png"), "kept picture");
        // The real folder has to go first, since a link cannot be created under a name that is
        // taken.
        QVERIFY(QDir(userFile("ScenePicture")).removeRecursively());
        QVERIFY(QFile::link(sourceFile("linked"), userFile("ScenePicture")));
    }
    const QStringList before = snapshot(UserFolders::dataFolder());

    UpdateDialog dialog;
    dialog.show();
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("m_btnShipped"));
    QCOMPARE(button->text(), QStringLiteral("Use the Shipped Scenes"));
    QCOMPARE(button->isEnabled(), answer >= 0);
    if (answer >= 0) {
        QString title;
        // Set up before the click, because the click does not return until the question has been
        // answered. The lambda may therefore capture local variables by reference. If no question
        // came up, the title would stay empty and the comparison below would fail.
        answerNextModal([&](QDialog* question) {
            title = static_cast<aptui::BaseDialog*>(question)->title();
            question->done(answer);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Use the Shipped Scenes"));
    }

    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_tipText"))->text(), status);
    QCOMPARE(nextStartScenes(), scenesAfter);
    // The button follows the state on disk: it stays open after a refusal and closes once the
    // imported table is gone.
    QCOMPARE(button->isEnabled(), scenesAfter == QStringList{"Old"});
    if (answer == 1) {
        // Confirming leaves nothing in the data folder, neither the table nor the picture folder
        // nor a link in its place.
        QCOMPARE(snapshot(UserFolders::dataFolder()), QStringList());
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("m_tipIcon"))->pixmap(Qt::ReturnByValue).isNull());
    } else {
        QCOMPARE(snapshot(UserFolders::dataFolder()), before);
    }
    if (userFolder == QLatin1String("pictures behind a link"))
        QCOMPARE(readAll(sourceFile("linked/kept.png")), QByteArray("kept picture"));
}

void TestUpdateDialog::dialogReportsExport()
{
    UpdateDialog dialog;
    dialog.show();
    const QString path = sourceFile(QStringLiteral("Exported.csv"));
    QString startFile;
    // Reads the file that the dialog proposes on opening, which is checked below against
    // Template.csv in the home folder, while the export itself goes to the path given here.
    answerNextFileDialog(path, [&](QFileDialog* files) { startFile = files->selectedFiles().value(0); });
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_btnExport")), Qt::LeftButton);

    QCOMPARE(startFile, QDir::homePath() + QStringLiteral("/Template.csv"));
    QVERIFY(readAll(path).startsWith("Scene,Encoding"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_tipText"))->text(), QStringLiteral("Export Success."));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("m_tipIcon"))->pixmap(Qt::ReturnByValue).isNull());
}

// After an import the way back to the shipped table is open at once.
void TestUpdateDialog::dialogReportsImport()
{
    UpdateDialog dialog;
    dialog.show();
    auto* shipped = dialog.findChild<QPushButton*>(QStringLiteral("m_btnShipped"));
    // Starts disabled because there is no imported table, so the check after the import shows a
    // real change.
    QVERIFY(!shipped->isEnabled());
    const QString source = sourceFile(QStringLiteral("Scenes.csv"));
    writeFile(source, kHeader + "New,H.265,720P(1280x720),1024\n");
    answerNextFileDialog(source);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_btnImport")), Qt::LeftButton);

    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_tipText"))->text(),
             QStringLiteral("Import Success, Restart Software to Work."));
    QVERIFY(shipped->isEnabled());
    QCOMPARE(nextStartScenes(), QStringList{"New"});
}

void TestUpdateDialog::cancelledDialogsClearTheStatus_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("failed import, then export cancelled") << "m_btnExport";
    QTest::newRow("failed import, then import cancelled") << "m_btnImport";
}

void TestUpdateDialog::cancelledDialogsClearTheStatus()
{
    QFETCH(QString, button);
    UpdateDialog dialog;
    dialog.show();
    const QString source = sourceFile(QStringLiteral("Scenes.csv"));
    // The picture is missing on purpose: the failed import fills the status that the cancelled
    // dialog then has to clear.
    writeFile(source, kHeader + "New,H.265,720P(1280x720),1024," + sourceFile("missing.png").toUtf8() + "\n");
    answerNextFileDialog(source);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_btnImport")), Qt::LeftButton);
    // The status names the picture that could not be read.
    const QString failure = dialog.findChild<QLabel*>(QStringLiteral("m_tipText"))->text();
    QVERIFY2(failure.startsWith(QStringLiteral("Import Failure.")) && failure.contains(QStringLiteral("missing.png")),
             qPrintable(failure));

    // Either button opens a modal dialog, so one handler that rejects it fits both data rows.
    answerNextModal([](QDialog* modal) { modal->reject(); });
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_tipText"))->text(), QString());
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("m_tipIcon"))->pixmap(Qt::ReturnByValue).isNull());
    // Neither the failed import nor the cancelled dialog may leave a user table behind.
    QVERIFY(!UpdateDialog::hasImportedTable());
}

// The moc output is included after this because the Q_OBJECT class is defined in this source file
// and not in a header. QApplication is needed since the tests show real widgets.
BWC_TEST_MAIN_WITH_USER_FOLDERS(TestUpdateDialog, QApplication)
#include "tst_updatedialog.moc"
