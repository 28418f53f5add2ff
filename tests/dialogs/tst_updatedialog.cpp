#include "Pantile/core/TargetPath.h"
#include "data/DeviceInfoManager.h"
#include "support/ModalAnswer.h"
#include "ui/UpdateDialog/UpdateDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPluginLoader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QByteArray kOldTable = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Old,H.264,1080P(1920x1080),4096,old.png\n";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void templateHasItsExactBytes();
    void exportReplacesAnExistingFile();
    void importCopiesTableAndPictures();
    void importSkipsRowsThatNameNoPicture();
    void rowsNamingOnePictureCopyTheLast();
    void picturesAlreadyInPlaceStay_data();
    void picturesAlreadyInPlaceStay();
    void pictureThatCannotBeCopiedFailsTheImport_data();
    void pictureThatCannotBeCopiedFailsTheImport();
    void laterFailureRestoresReplacedPictures_data();
    void laterFailureRestoresReplacedPictures();
    void failedImportKeepsTheOldTable_data();
    void failedImportKeepsTheOldTable();
    void unwritableProgramFolderFailsTheImport();
    void dialogReportsExport();
    void cancelledDialogsClearTheStatus_data();
    void cancelledDialogsClearTheStatus();

private:
    QString programFile(const QString& name) const { return m_program->filePath(name); }

    QScopedPointer<QTemporaryDir> m_program;
    QScopedPointer<QTemporaryDir> m_source;
};

void TestUpdateDialog::initTestCase()
{
    // One source folder for the whole run: a file dialog's folder view keeps what
    // it saw of a folder, and a folder deleted and made anew confuses it.
    m_source.reset(new QTemporaryDir);
    // The skin carries the status icons.
    QPluginLoader skin(QStringLiteral(BWC_STAGE_DIR "/plugins/skins/libCommonSkin.so"));
    QVERIFY2(skin.load(), qPrintable(skin.errorString()));
}

void TestUpdateDialog::init()
{
    m_program.reset(new QTemporaryDir);
    for (const QString& name : QDir(m_source->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFileInfo(m_source->filePath(name)).isDir() ? QDir(m_source->filePath(name)).removeRecursively()
                                                    : QFile::remove(m_source->filePath(name));
    QVERIFY(QDir(m_program->path()).mkdir(QStringLiteral("ScenePicture")));
    writeFile(programFile("Scene.csv"), kOldTable);
    aptui::SetTargetPath(m_program->path());
}

void TestUpdateDialog::cleanup()
{
    aptui::SetTargetPath(QString());
}

void TestUpdateDialog::templateHasItsExactBytes()
{
    const QString path = m_source->filePath(QStringLiteral("Template.csv"));
    QVERIFY(UpdateDialog::writeTemplate(path));
    QCOMPARE(readAll(path), QByteArray("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                                       "Hospital,H.265,720P,1204,D:\\scene\\hospital1.png\n"
                                       "Hospital,H.264,1080P,2048,D:\\scene\\hospital2.png\n"
                                       "\n"));
}

void TestUpdateDialog::exportReplacesAnExistingFile()
{
    const QString path = m_source->filePath(QStringLiteral("Template.csv"));
    writeFile(path, QByteArray(4096, 'x'));
    QVERIFY(UpdateDialog::writeTemplate(path));
    QVERIFY(readAll(path).startsWith("Scene,Encoding"));
    QVERIFY(!readAll(path).contains('x'));
}

void TestUpdateDialog::importCopiesTableAndPictures()
{
    writeFile(m_source->filePath("office.png"), "office picture");
    writeFile(programFile("ScenePicture/street.png"), "old street picture");
    writeFile(m_source->filePath("street.png"), "new street picture");
    const QByteArray table = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Office,H.264,1080P,2048," + m_source->filePath("office.png").toUtf8() + "\n"
                             "\n"
                             "Street,H.265,720P,1024," + m_source->filePath("street.png").toUtf8() + "\n"
                             "Hall,H.264,720P,900\n";
    const QString source = m_source->filePath("Scenes.csv");
    writeFile(source, table);

    QVERIFY(UpdateDialog::importSceneTable(source));
    QCOMPARE(readAll(programFile("Scene.csv")), table);
    QCOMPARE(readAll(programFile("ScenePicture/office.png")), QByteArray("office picture"));
    QCOMPARE(readAll(programFile("ScenePicture/street.png")), QByteArray("new street picture"));
    // A four-field line stays in the table but names no picture.
    QCOMPARE(QDir(programFile("ScenePicture")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"office.png", "street.png"}));

    // The tables built at the next start offer the imported scenes.
    const DeviceInfoManager nextStart;
    QCOMPARE(nextStart.sceneNames(), (QStringList{"Office", "Street", "Hall"}));
    QCOMPARE(nextStart.scenePicturePath("Office", "H.264", "1080P"), programFile("ScenePicture/office.png"));
}

void TestUpdateDialog::importSkipsRowsThatNameNoPicture()
{
    const QByteArray table = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "NoName,H.264,720P,900," + m_source->path().toUtf8() + "/\n"
                             "Dot,H.264,720P,900," + m_source->path().toUtf8() + "/.\n"
                             "DotDot,H.264,720P,900,..\n";
    const QString source = m_source->filePath("Scenes.csv");
    writeFile(source, table);

    QVERIFY(UpdateDialog::importSceneTable(source));
    QCOMPARE(QDir(programFile("ScenePicture")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(readAll(programFile("Scene.csv")), table);
}

void TestUpdateDialog::rowsNamingOnePictureCopyTheLast()
{
    QVERIFY(QDir(m_source->path()).mkpath(QStringLiteral("first")));
    QVERIFY(QDir(m_source->path()).mkpath(QStringLiteral("last")));
    writeFile(m_source->filePath("first/hall.png"), "first hall picture");
    writeFile(m_source->filePath("last/hall.png"), "last hall picture");
    const QByteArray table = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Hall,H.264,720P,900," + m_source->filePath("first/hall.png").toUtf8() + "\n"
                             "Hall,H.265,720P,600," + m_source->filePath("last/hall.png").toUtf8() + "\n";
    const QString source = m_source->filePath("Scenes.csv");
    writeFile(source, table);

    QVERIFY(UpdateDialog::importSceneTable(source));
    QCOMPARE(readAll(programFile("ScenePicture/hall.png")), QByteArray("last hall picture"));
    QCOMPARE(QDir(programFile("ScenePicture")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"hall.png"});
}

void TestUpdateDialog::picturesAlreadyInPlaceStay_data()
{
    QTest::addColumn<QString>("picturePath");
    QTest::addColumn<bool>("fromProgramFolder");

    // "<program>" stands for the program folder.
    QTest::newRow("full path into the picture folder") << "<program>/ScenePicture/office.png" << false;
    QTest::newRow("path relative to the program folder it runs from") << "ScenePicture/office.png" << true;
    QTest::newRow("full path with a detour") << "<program>/ScenePicture/../ScenePicture/office.png" << false;
    QTest::newRow("path through a link to the picture folder") << "<program>/pictures/office.png" << false;
}

// A table whose pictures already are the program's own, such as an edited copy
// of the shipped table imported from the program's folder: each picture stays
// as it is, and the pictures of other places are still copied.
void TestUpdateDialog::picturesAlreadyInPlaceStay()
{
    QFETCH(QString, picturePath);
    QFETCH(bool, fromProgramFolder);

    writeFile(programFile("ScenePicture/office.png"), "office picture");
    writeFile(m_source->filePath("street.png"), "street picture");
    QVERIFY(QFile::link(programFile("ScenePicture"), programFile("pictures")));
    picturePath.replace(QLatin1String("<program>"), m_program->path());
    const QByteArray table = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Office,H.264,1080P,2048," + picturePath.toUtf8() + "\n"
                             "Street,H.265,720P,1024," + m_source->filePath("street.png").toUtf8() + "\n";
    const QString source = m_source->filePath("Scenes.csv");
    writeFile(source, table);
    const QString startFolder = QDir::currentPath();
    if (fromProgramFolder)
        QVERIFY(QDir::setCurrent(m_program->path()));

    const bool imported = UpdateDialog::importSceneTable(source);
    QDir::setCurrent(startFolder);

    QVERIFY(imported);
    QCOMPARE(readAll(programFile("ScenePicture/office.png")), QByteArray("office picture"));
    QCOMPARE(readAll(programFile("ScenePicture/street.png")), QByteArray("street picture"));
    QVERIFY(QFile::remove(programFile("pictures")));
    QCOMPARE(QDir(programFile("ScenePicture")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"office.png", "street.png"}));
    QCOMPARE(readAll(programFile("Scene.csv")), table);
}

void TestUpdateDialog::pictureThatCannotBeCopiedFailsTheImport_data()
{
    QTest::addColumn<QString>("failingPicture");
    QTest::addColumn<QString>("obstacle");

    QTest::newRow("source below a plain file") << "plain.txt/dock.png" << "";
    QTest::newRow("source that does not exist") << "missing/dock.png" << "";
    QTest::newRow("picture folder vanished") << "dock.png" << "no picture folder";
    QTest::newRow("picture's place taken by a folder") << "dock.png" << "folder in the picture's place";
}

// One picture that cannot be copied fails the whole import, and the old table
// and pictures stay as they were; no staged file is left behind.
void TestUpdateDialog::pictureThatCannotBeCopiedFailsTheImport()
{
    QFETCH(QString, failingPicture);
    QFETCH(QString, obstacle);

    writeFile(programFile("ScenePicture/street.png"), "old street picture");
    writeFile(m_source->filePath("street.png"), "new street picture");
    writeFile(m_source->filePath("dock.png"), "dock picture");
    writeFile(m_source->filePath("plain.txt"), "not a folder");
    if (obstacle == QLatin1String("no picture folder"))
        QVERIFY(QDir(programFile("ScenePicture")).removeRecursively());
    else if (obstacle == QLatin1String("folder in the picture's place"))
        QVERIFY(QDir(programFile("ScenePicture")).mkpath(QStringLiteral("dock.png/inside")));
    const QStringList picturesBefore =
        QDir(programFile("ScenePicture")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QByteArray table = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Street,H.265,720P,1024," + m_source->filePath("street.png").toUtf8() + "\n"
                             "Dock,H.264,720P,900," + m_source->filePath(failingPicture).toUtf8() + "\n";
    const QString source = m_source->filePath("Scenes.csv");
    writeFile(source, table);

    QVERIFY(!UpdateDialog::importSceneTable(source));
    QCOMPARE(readAll(programFile("Scene.csv")), kOldTable);
    QCOMPARE(QDir(programFile("ScenePicture")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), picturesBefore);
    if (!picturesBefore.isEmpty())
        QCOMPARE(readAll(programFile("ScenePicture/street.png")), QByteArray("old street picture"));
    QCOMPARE(QDir(m_program->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Scene.csv"});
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

    writeFile(programFile("ScenePicture/street.png"), "old street picture");
    writeFile(m_source->filePath("street.png"), "new street picture");
    writeFile(m_source->filePath("office.png"), "office picture");
    writeFile(m_source->filePath("dock.png"), "dock picture");
    QFile::remove(programFile(vanishedPlace));
    QVERIFY(QFile::link(m_source->filePath("gone/" + QFileInfo(vanishedPlace).fileName()), programFile(vanishedPlace)));
    const QDir::Filters everyEntry = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden;
    const QStringList picturesBefore = QDir(programFile("ScenePicture")).entryList(everyEntry);
    const QStringList programFolderBefore = QDir(m_program->path()).entryList(everyEntry);
    const QByteArray table = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Street,H.265,720P,1024," + m_source->filePath("street.png").toUtf8() + "\n"
                             "Office,H.264,1080P,2048," + m_source->filePath("office.png").toUtf8() + "\n"
                             "Dock,H.264,720P,900," + m_source->filePath("dock.png").toUtf8() + "\n";
    const QString source = m_source->filePath("Scenes.csv");
    writeFile(source, table);

    QVERIFY(!UpdateDialog::importSceneTable(source));
    QCOMPARE(readAll(programFile("ScenePicture/street.png")), QByteArray("old street picture"));
    QVERIFY(!QFileInfo::exists(programFile("ScenePicture/office.png")));
    QVERIFY(QFileInfo(programFile(vanishedPlace)).isSymLink());
    if (vanishedPlace != QLatin1String("Scene.csv"))
        QCOMPARE(readAll(programFile("Scene.csv")), kOldTable);
    QCOMPARE(QDir(programFile("ScenePicture")).entryList(everyEntry), picturesBefore);
    QCOMPARE(QDir(m_program->path()).entryList(everyEntry), programFolderBefore);
}

void TestUpdateDialog::failedImportKeepsTheOldTable_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("source that does not exist") << "missing.csv";
    QTest::newRow("source that is a folder") << "folder.csv";
}

void TestUpdateDialog::failedImportKeepsTheOldTable()
{
    QFETCH(QString, source);
    QVERIFY(QDir(m_source->path()).mkdir(QStringLiteral("folder.csv")));
    QVERIFY(!UpdateDialog::importSceneTable(m_source->filePath(source)));
    QCOMPARE(readAll(programFile("Scene.csv")), kOldTable);
    QCOMPARE(QDir(m_program->path()).entryList(QDir::Files), QStringList{"Scene.csv"});
}

void TestUpdateDialog::unwritableProgramFolderFailsTheImport()
{
    const QString source = m_source->filePath("Scenes.csv");
    writeFile(source, kOldTable);
    // A folder below a plain file can never be written, whoever runs the test.
    writeFile(m_program->filePath("plain"), "not a folder");
    aptui::SetTargetPath(m_program->filePath("plain"));
    QVERIFY(!UpdateDialog::importSceneTable(source));
}

void TestUpdateDialog::dialogReportsExport()
{
    UpdateDialog dialog;
    dialog.show();
    const QString path = m_source->filePath(QStringLiteral("Exported.csv"));
    QString startFile;
    answerNextFileDialog(path, [&](QFileDialog* files) { startFile = files->selectedFiles().value(0); });
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_btnExport")), Qt::LeftButton);

    QCOMPARE(startFile, QDir::homePath() + QStringLiteral("/Template.csv"));
    QVERIFY(readAll(path).startsWith("Scene,Encoding"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_tipText"))->text(), QStringLiteral("Export Success."));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("m_tipIcon"))->pixmap(Qt::ReturnByValue).isNull());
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
    const QString source = m_source->filePath(QStringLiteral("Scenes.csv"));
    writeFile(source, kOldTable + "New,H.265,720P(1280x720),1024,new.png\n");
    writeFile(m_program->filePath("plain"), "not a folder");
    aptui::SetTargetPath(m_program->filePath("plain"));
    answerNextFileDialog(source);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_btnImport")), Qt::LeftButton);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_tipText"))->text(), QStringLiteral("Import Failure."));

    answerNextModal([](QDialog* modal) { modal->reject(); });
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_tipText"))->text(), QString());
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("m_tipIcon"))->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(readAll(programFile("Scene.csv")), kOldTable);
}


QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
