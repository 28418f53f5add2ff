#include "TableFixtures.h"

#include "data/DeviceConfigTables.h"
#include "data/SceneTableLocation.h"
#include "support/UserFolders.h"

#include <QtTest>

namespace {
const QByteArray kShippedTable = fixture::sceneCsv("Shipped,H.264,1080P,2048,C:\\pics\\shipped.png\n");

void writeUserFile(const QString& name, const QByteArray& content)
{
    const QString path = UserFolders::dataFolder() + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}
} // namespace

// Which scene table the configuration tables read: the one shipped in the
// program folder, or the user's imported one in the user's data folder, which
// takes its place with its pictures while it is there.
class TestSceneTableLocation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tableInPlace_data();
    void tableInPlace();
    void queriesReadTheTableInPlaceAtThatMoment();

private:
    QScopedPointer<DataFolder> m_program;
};

void TestSceneTableLocation::init()
{
    UserFolders::clear();
    m_program.reset();
    m_program.reset(new DataFolder);
    m_program->write(QStringLiteral("Scene.csv"), kShippedTable);
    m_program->write(QStringLiteral("ScenePicture/shipped.png"), "shipped picture");
}

void TestSceneTableLocation::tableInPlace_data()
{
    QTest::addColumn<QString>("userEntry");
    QTest::addColumn<QByteArray>("userContent");
    QTest::addColumn<bool>("userTableRead");
    QTest::addColumn<QStringList>("scenes");
    // The picture of the first scene, in the folder of the table read.
    QTest::addColumn<QString>("picture");

    QTest::newRow("no user table: the shipped one") << QString() << QByteArray() << false << QStringList{"Shipped"}
                                                    << "ScenePicture/shipped.png";
    QTest::newRow("an imported table in place of the shipped one")
        << "Scene.csv" << fixture::sceneCsv("Office,H.264,1080P,2048,ScenePicture/office.png\n") << true
        << QStringList{"Office"} << "ScenePicture/office.png";
    QTest::newRow("a user table naming its pictures by a Windows path")
        << "Scene.csv" << fixture::sceneCsv("Office,H.264,1080P,2048,D:\\scene\\office.png\n") << true
        << QStringList{"Office"} << "ScenePicture/office.png";
    QTest::newRow("an empty user table is still the table read") << "Scene.csv" << QByteArray() << true
                                                                 << QStringList{} << QString();
    QTest::newRow("a folder in the user table's place: the shipped one")
        << "Scene.csv/inside" << QByteArray("x") << false << QStringList{"Shipped"} << "ScenePicture/shipped.png";
    QTest::newRow("pictures left without a table: the shipped one")
        << "ScenePicture/office.png" << QByteArray("office picture") << false << QStringList{"Shipped"}
        << "ScenePicture/shipped.png";
}

void TestSceneTableLocation::tableInPlace()
{
    QFETCH(QString, userEntry);
    QFETCH(QByteArray, userContent);
    QFETCH(bool, userTableRead);
    QFETCH(QStringList, scenes);
    QFETCH(QString, picture);

    if (!userEntry.isEmpty())
        writeUserFile(userEntry, userContent);

    const QString folder = userTableRead ? UserFolders::dataFolder() : m_program->path(QString());
    const SceneTableLocation location = SceneTableLocation::current();
    QCOMPARE(QDir(location.folder()), QDir(folder));
    QCOMPARE(location.tablePath(), QDir(folder).filePath(QStringLiteral("Scene.csv")));
    QCOMPARE(location.pictureFolder(), QDir(folder).filePath(QStringLiteral("ScenePicture")));
    QCOMPARE(SceneTableLocation::user().hasTable(), userTableRead);

    const DeviceConfigTables tables;
    QStringList names;
    QCOMPARE(tables.readSceneNames(names), true);
    QCOMPARE(names, scenes);
    if (!scenes.isEmpty())
        QCOMPARE(tables.scenePicturePath(scenes.first(), QStringLiteral("H.264"), QStringLiteral("1080P")),
                 QDir(folder).filePath(picture));
}

// Every scene query reads the table in place as it is then, as it always read
// the table on disk: tables built before an import read the imported table
// and its pictures, and the shipped ones again once the imported table is gone.
// Only what was read at construction (the editor's scene buttons) waits for the
// next start.
void TestSceneTableLocation::queriesReadTheTableInPlaceAtThatMoment()
{
    const DeviceConfigTables tables;
    QStringList names;
    QVERIFY(tables.readSceneNames(names));
    QCOMPARE(names, QStringList{"Shipped"});

    writeUserFile(QStringLiteral("Scene.csv"), fixture::sceneCsv("Office,H.264,1080P,2048,ScenePicture/office.png\n"));
    names.clear();
    QVERIFY(tables.readSceneNames(names));
    QCOMPARE(names, QStringList{"Office"});
    QCOMPARE(tables.scenePicturePath("Office", "H.264", "1080P"), UserFolders::dataFolder() + "/ScenePicture/office.png");

    QVERIFY(QFile::remove(UserFolders::dataFolder() + QStringLiteral("/Scene.csv")));
    names.clear();
    QVERIFY(tables.readSceneNames(names));
    QCOMPARE(names, QStringList{"Shipped"});
    QCOMPARE(tables.scenePicturePath("Shipped", "H.264", "1080P"), m_program->path("ScenePicture/shipped.png"));
}

BWC_TEST_MAIN_WITH_USER_FOLDERS(TestSceneTableLocation, QCoreApplication)
#include "tst_scenetablelocation.moc"
