#include "HostileReaders.h"

#include "Pantile/core/GenericDS.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// A frame-rate file whose root holds the PAL choices and, beside them, a chain
// of elements that makes the whole document the given number of levels deep.
QByteArray frameFileNested(int levels)
{
    const int chain = levels - 1;
    QByteArray text = "<FrameRate><PAL><Item><Show>25</Show><Value>25</Value></Item></PAL>";
    text.reserve(text.size() + chain * 7 + 20);
    for (int level = 0; level < chain; ++level)
        text += "<d>";
    for (int level = 0; level < chain; ++level)
        text += "</d>";
    return text + "</FrameRate>";
}

} // namespace

// Every input kept in fixtures/ (inputs that once made a reader fail, and
// hand-made ones of the same spirit), and a few generated ones too large to
// keep, goes to every reader: as a bit-rate table, as the scene table, as each
// XML data file and as the setup file. None may crash, hang or leak.
class TestHostileReaders : public QObject
{
    Q_OBJECT

private slots:
    void everyReaderTakesEveryInput_data();
    void everyReaderTakesEveryInput();
    void deeplyNestedFileIsNotLoaded_data();
    void deeplyNestedFileIsNotLoaded();
    void namedPipesAreNeverWaitedFor_data();
    void namedPipesAreNeverWaitedFor();
};

void TestHostileReaders::everyReaderTakesEveryInput_data()
{
    QTest::addColumn<QByteArray>("content");

    const QFileInfoList fixtures = QDir(QStringLiteral(BWC_HOSTILE_FIXTURES)).entryInfoList(QDir::Files, QDir::Name);
    QVERIFY(!fixtures.isEmpty());
    for (const QFileInfo& fixture : fixtures) {
        QFile file(fixture.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(fixture.fileName())) << file.readAll();
    }
    QTest::newRow("nested 200,000 levels deep") << frameFileNested(200000);
    QTest::newRow("line of 300,000 characters") << QByteArray(300000, 's') + ",H.264,1080P,4096,a.png\n";
    QTest::newRow("100,000 empty lines") << QByteArray(100000, '\n');
    QTest::newRow("JSON arrays nested 100,000 levels deep") << QByteArray(100000, '[') + QByteArray(100000, ']');
    QTest::newRow("a site of 10,000 groups")
        << QByteArray(R"x({"format": "kestrow-bandwidth-site", "version": 1, "groups": [)x")
               + QByteArray(R"x({"number": 1, "deviceType": "IPC", "channels": 1, "streams": 1, "rateMode": "fixed",
                                 "bitrateKbps": 1},)x")
                     .repeated(10000)
               + QByteArray(R"x({}]})x");
}

void TestHostileReaders::everyReaderTakesEveryInput()
{
    QFETCH(QByteArray, content);
    const DataFolder folder;
    hostile::feedBitrateCsv(folder, content);
    hostile::feedSceneTable(folder, content);
    hostile::feedConfigXml(folder, content);
    hostile::feedSetupXml(folder, content);
    hostile::feedSiteFile(folder, content);
}

void TestHostileReaders::deeplyNestedFileIsNotLoaded_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("256 levels") << 256 << true;
    QTest::newRow("257 levels") << 257 << false;
    QTest::newRow("200,000 levels") << 200000 << false;
}

// A file nested too deeply for the XML tree counts as not well-formed: its
// tables stay empty, and so do those of the files read after it.
void TestHostileReaders::deeplyNestedFileIsNotLoaded()
{
    QFETCH(int, levels);
    QFETCH(bool, loaded);
    const DataFolder folder;
    folder.write(QStringLiteral("IPCBitrateConfig.xml"), "<ConfigList/>");
    folder.write(QStringLiteral("DVRBitrateConfig.xml"), "<ConfigList/>");
    folder.write(QStringLiteral("Frame.xml"), frameFileNested(levels));
    folder.write(QStringLiteral("NetworkConnection.xml"),
                 "<List><Connection><ConnectionType>LAN</ConnectionType><Item><Show>1</Show><Value>1</Value></Item></Connection></List>");

    aptui::GenericDS document;
    QCOMPARE(document.loadXML(folder.path(QStringLiteral("Frame.xml"))), loaded);
    const DeviceConfigTables tables;
    QCOMPARE(tables.frameRateTexts(PAL), loaded ? QStringList{QStringLiteral("25")} : QStringList());
    QStringList connectionTypes;
    tables.connectionTypes(connectionTypes);
    QCOMPARE(connectionTypes, loaded ? QStringList{QStringLiteral("LAN")} : QStringList());
}

void TestHostileReaders::namedPipesAreNeverWaitedFor_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("the scene table") << "Scene.csv";
    QTest::newRow("an XML data file") << "Frame.xml";
    QTest::newRow("the setup file") << "setup.xml";
    QTest::newRow("a site file") << "site.kbsite";
}

// A named pipe in a reader's place holds up nothing: an open for reading
// would wait for a writer that never comes.
void TestHostileReaders::namedPipesAreNeverWaitedFor()
{
    QFETCH(QString, name);
    const DataFolder folder;
    folder.write(QStringLiteral("Scene.csv"), "Scene,Encoding,Resolution,Bitrate,Picture\nOffice,H.264,1080P,2048,a.png\n");
    folder.write(QStringLiteral("IPCBitrateConfig.xml"), "<ConfigList/>");
    folder.write(QStringLiteral("DVRBitrateConfig.xml"), "<ConfigList/>");
    folder.write(QStringLiteral("Frame.xml"), frameFileNested(1));
    QFile::remove(folder.path(name));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.path(name)).constData(), 0600), 0);

    if (name == QLatin1String("setup.xml")) {
        QVERIFY(!apt::ConfigureManager::instance()->load(folder.path(name)));
    } else if (name == QLatin1String("site.kbsite")) {
        Site site;
        QString error;
        QVERIFY(!loaded(SiteFile::load(folder.path(name), EncodingSettings()), site, error));
        QCOMPARE(error, QStringLiteral("The file cannot be read: it is a named pipe (FIFO), not a file."));
    } else {
        const DeviceInfoManager manager(nullptr);
        QCOMPARE(manager.sceneNames().isEmpty(), name == QLatin1String("Scene.csv"));
        const DeviceConfigTables tables;
        QCOMPARE(tables.frameRateTexts(PAL).isEmpty(), name == QLatin1String("Frame.xml"));
    }
}

QTEST_GUILESS_MAIN(TestHostileReaders)
#include "tst_hostilereaders.moc"
