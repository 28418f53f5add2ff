#include "ConfigureManager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using apt::ConfigureManager;

namespace {
QString setting(const QString& name, const QString& value)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(name, value);
}
} // namespace

class TestConfigureManager : public QObject
{
    Q_OBJECT

private slots:
    void settings_data();
    void settings();
    void missingFileKeepsThePathOfTheLastLoad();
    void unknownNumbersHaveNoName();

private:
    QString writeSetup(const QString& body);

    QTemporaryDir m_folder;
};

QString TestConfigureManager::writeSetup(const QString& body)
{
    const QString path = m_folder.filePath(QStringLiteral("setup.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<Setup>%1</Setup>\n").arg(body).toUtf8());
    return path;
}

void TestConfigureManager::settings_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<unsigned>("translator");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("hasSkin");
    QTest::addColumn<QString>("skin");

    QTest::newRow("no file gives every default") << QString() << false << 0u << 1 << false << QString();
    QTest::newRow("the first of two Skin elements counts")
        << setting("Skin", "FirstSkin") + setting("Skin", "SecondSkin") << true << 0u << 1 << true << "FirstSkin";
    QTest::newRow("lower-case skin is another setting") << setting("skin", "Other") << true << 0u << 1 << false << QString();
    QTest::newRow("empty Skin value is kept") << setting("Skin", "") << true << 0u << 1 << true << "";
    QTest::newRow("Skin without Value element is empty")
        << QStringLiteral("<Skin><Name>x</Name></Skin>") << true << 0u << 1 << true << "";
    QTest::newRow("Translator -1 reads as English") << setting("Translator", "-1") << true << 0u << 1 << false << QString();
    QTest::newRow("Translator letters read as English") << setting("Translator", "zh") << true << 0u << 1 << false << QString();
    QTest::newRow("Translator 1 is Chinese") << setting("Translator", "1") << true << 1u << 1 << false << QString();
    QTest::newRow("Translator 2 is kept as 2") << setting("Translator", "2") << true << 2u << 1 << false << QString();
    QTest::newRow("VersionType -1 reads as missing") << setting("VersionType", "-1") << true << 0u << 1 << false << QString();
    QTest::newRow("VersionType 3") << setting("VersionType", "3") << true << 0u << 3 << false << QString();
    QTest::newRow("VersionType letters read as 0") << setting("VersionType", "beta") << true << 0u << 0 << false << QString();
    QTest::newRow("unknown settings are kept and ignored")
        << setting("LogLevel", "5") + setting("Translator", "1") << true << 1u << 1 << false << QString();
}

void TestConfigureManager::settings()
{
    QFETCH(QString, body);
    QFETCH(bool, fileExists);
    QFETCH(unsigned, translator);
    QFETCH(int, versionType);
    QFETCH(bool, hasSkin);
    QFETCH(QString, skin);

    const QString path = fileExists ? writeSetup(body) : m_folder.filePath(QStringLiteral("missing.xml"));
    ConfigureManager* settings = ConfigureManager::instance();
    QCOMPARE(settings->load(path), fileExists);
    QCOMPARE(settings->translator(), translator);
    QCOMPARE(settings->versionType(), versionType);
    const apt::Configure* skinSetting = settings->find(ConfigureManager::Skin);
    QCOMPARE(skinSetting != nullptr, hasSkin);
    if (hasSkin)
        QCOMPARE(skinSetting->value(), skin);
}

void TestConfigureManager::missingFileKeepsThePathOfTheLastLoad()
{
    ConfigureManager* settings = ConfigureManager::instance();
    const QString path = writeSetup(setting("Translator", "1"));
    QVERIFY(settings->load(path));
    QVERIFY(!settings->load(m_folder.filePath(QStringLiteral("gone.xml"))));
    QVERIFY(!settings->find(ConfigureManager::Translator));
    QCOMPARE(settings->intValue(ConfigureManager::Translator), -1);
    QCOMPARE(settings->loadedPath(), path);
}

void TestConfigureManager::unknownNumbersHaveNoName()
{
    QCOMPARE(ConfigureManager::settingName(7), QStringLiteral("Skin"));
    QCOMPARE(ConfigureManager::settingName(8), QString());
    QCOMPARE(ConfigureManager::settingName(-1), QString());
}

QTEST_GUILESS_MAIN(TestConfigureManager)
#include "tst_configuremanager.moc"
