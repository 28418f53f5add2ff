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
    void importSkipsPicturesItCannotPlace();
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
                             "Hall,H.264,720P,900\n"
                             "Dock,H.264,720P,900,C:\\pics\\dock.png\n";
    const QString source = m_source->filePath("Scenes.csv");
    writeFile(source, table);

    QVERIFY(UpdateDialog::importSceneTable(source));
    QCOMPARE(readAll(programFile("Scene.csv")), table);
    QCOMPARE(readAll(programFile("ScenePicture/office.png")), QByteArray("office picture"));
    QCOMPARE(readAll(programFile("ScenePicture/street.png")), QByteArray("new street picture"));
    // A four-field line stays in the table but names no picture; a picture that
    // cannot be found is skipped without a word.
    QCOMPARE(QDir(programFile("ScenePicture")).entryList(QDir::Files).size(), 2);

    // The tables built at the next start offer the imported scenes.
    const DeviceInfoManager nextStart;
    QCOMPARE(nextStart.sceneNames(), (QStringList{"Office", "Street", "Hall", "Dock"}));
    QCOMPARE(nextStart.scenePicturePath("Office", "H.264", "1080P"), programFile("ScenePicture/office.png"));
}

void TestUpdateDialog::importSkipsPicturesItCannotPlace()
{
    // An existing "picture" that cannot be removed (here a non-empty folder) stays.
    QVERIFY(QDir(programFile("ScenePicture")).mkpath(QStringLiteral("stuck.png/inside")));
    writeFile(m_source->filePath("stuck.png"), "new picture");
    const QByteArray table = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Stuck,H.264,720P,900," + m_source->filePath("stuck.png").toUtf8() + "\n"
                             "NoName,H.264,720P,900," + m_source->path().toUtf8() + "/\n"
                             "Dot,H.264,720P,900," + m_source->path().toUtf8() + "/.\n"
                             "DotDot,H.264,720P,900,..\n";
    const QString source = m_source->filePath("Scenes.csv");
    writeFile(source, table);

    QVERIFY(UpdateDialog::importSceneTable(source));
    QVERIFY(QFileInfo(programFile("ScenePicture/stuck.png")).isDir());
    QCOMPARE(QDir(programFile("ScenePicture")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"stuck.png"});
    QVERIFY(QFileInfo::exists(programFile("Scene.csv")));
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
