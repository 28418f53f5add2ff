/*
 * Tests how ConfigureManager reads a setup file, prefers a user's file to the shipped one and
 * saves a copy with another language. The manager is a single instance shared by all slots and
 * rows, so tests that depend on its contents load a setup first, and a load must drop what the
 * load before it left. Setup files are written to temporary folders, and saved ones are read back
 * with GenericDS instead of the manager. WarningWatch collects the warnings that a passed-over
 * user file causes.
 */
#include "ConfigureManager.h"
#include "ToolApplicationHull.h"
#include "Pantile/core/GenericDS.h"
#include "support/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using apt::ConfigureManager;

namespace {
QString setting(const QString& name, const QString& value)
{
    // Gives <Skin><Value>X</Value></Skin> for "Skin" and "X". The value goes in unescaped, so it
    // must already be valid XML text.
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(name, value);
}

using Settings = QList<QPair<QString, QString>>;

// Holds a comment so that a saved copy can be checked for keeping it. "<Value>0</Value>" occurs
// once only, which the row "English chosen back" needs for its replacement.
const QByteArray kShippedSetup = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!-- Read once at start. -->\n"
                                 "<Setup>\n"
                                 "    <Translator><Value>0</Value></Translator>\n"
                                 "    <Languages><Value>English,Chinese</Value></Languages>\n"
                                 "    <VersionType><Value>1</Value></VersionType>\n"
                                 "    <Skin><Value>CommonSkin</Value></Skin>\n"
                                 "</Setup>\n";
// Must match kShippedSetup in content and order. Translator has to stay at index 0, where
// savedLanguageCopiesTheSetupInEffect_data changes its value.
const Settings kShippedSettings = {{"Translator", "0"}, {"Languages", "English,Chinese"}, {"VersionType", "1"},
                                   {"Skin", "CommonSkin"}};

// Every setting of the file as the setup reader takes it: name and value, in file order.
Settings settingsOf(const QString& path)
{
    // A list and not a map, so that file order and repeated names can be compared. A file that
    // cannot be loaded gives an empty list, the same as one without settings.
    Settings settings;
    aptui::GenericDS root;
    if (!root.loadXML(path))
        return settings;
    for (int index = 0; index < root.GetChildrenCount(); ++index) {
        const aptui::GenericDS element = root.GetChild(index);
        settings.append({element.GetName(), element.GetChildByName(QStringLiteral("Value")).GetValue()});
    }
    return settings;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write counts as a failure too, since a cut-off file would test something else than
    // its row says.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The warnings written while it lives.
class WarningWatch
{
public:
    // A message handler is a plain function without an object, so the state is static. Only one
    // watch may live at a time: a second would clear the first one's list and store handle itself
    // as the previous handler.
    WarningWatch() { s_warnings.clear(); s_previous = qInstallMessageHandler(&WarningWatch::handle); }
    ~WarningWatch() { qInstallMessageHandler(s_previous); }
    QStringList warnings() const { return s_warnings; }

private:
    // Messages of other types are dropped and nothing is passed on to the previous handler, so the
    // log stays silent while a watch lives.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            s_warnings << message;
    }
    static QStringList s_warnings;
    static QtMessageHandler s_previous;
};
QStringList WarningWatch::s_warnings;
QtMessageHandler WarningWatch::s_previous = nullptr;
} // namespace
// Lets QTest columns and QFETCH carry a Settings value. The macro specialises a Qt template and so
// must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Settings)

class TestConfigureManager : public QObject
{
    Q_OBJECT

private slots:
    void settings_data();
    void settings();
    void missingFileKeepsThePathOfTheLastLoad();
    void unknownNumbersHaveNoName();
    void userSetupReplacesTheShippedOne_data();
    void userSetupReplacesTheShippedOne();
    void savedLanguageCopiesTheSetupInEffect_data();
    void savedLanguageCopiesTheSetupInEffect();
    void savingWhereNothingCanBeWrittenFails_data();
    void savingWhereNothingCanBeWrittenFails();
    void userSetupLiesInTheProgramsConfigurationFolder();

private:
    QString writeSetup(const QString& body);

    QTemporaryDir m_folder;
};

QString TestConfigureManager::writeSetup(const QString& body)
{
    // Each call overwrites the same file in the folder shared by all rows. As the method returns a
    // value it cannot use QVERIFY; a file that cannot be opened gives an empty path instead, and
    // the caller's load check then fails.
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

    // The defaults the other rows build on: language 0, version type 1 and no skin.
    QTest::newRow("no file gives every default") << QString() << false << 0u << 1 << false << QString();
    QTest::newRow("the first of two Skin elements counts")
        << setting("Skin", "FirstSkin") + setting("Skin", "SecondSkin") << true << 0u << 1 << true << "FirstSkin";
    QTest::newRow("lower-case skin is another setting") << setting("skin", "Other") << true << 0u << 1 << false << QString();
    // An empty value still counts as a setting, so find must return an entry here and not null as
    // for a missing one.
    QTest::newRow("empty Skin value is kept") << setting("Skin", "") << true << 0u << 1 << true << "";
    QTest::newRow("Skin without Value element is empty")
        << QStringLiteral("<Skin><Name>x</Name></Skin>") << true << 0u << 1 << true << "";
    QTest::newRow("Translator -1 reads as English") << setting("Translator", "-1") << true << 0u << 1 << false << QString();
    QTest::newRow("Translator letters read as English") << setting("Translator", "zh") << true << 0u << 1 << false << QString();
    QTest::newRow("Translator 1 is Chinese") << setting("Translator", "1") << true << 1u << 1 << false << QString();
    // Numbers above the known languages are passed on unchanged; only negative or unreadable ones
    // fall back to 0.
    QTest::newRow("Translator 2 is kept as 2") << setting("Translator", "2") << true << 2u << 1 << false << QString();
    QTest::newRow("VersionType -1 reads as missing") << setting("VersionType", "-1") << true << 0u << 1 << false << QString();
    QTest::newRow("VersionType 3") << setting("VersionType", "3") << true << 0u << 3 << false << QString();
    // Letters give 0, not the default 1 that a missing setting or -1 gives.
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

    // No test writes missing.xml, so the load has to fail for this path.
    const QString path = fileExists ? writeSetup(body) : m_folder.filePath(QStringLiteral("missing.xml"));
    ConfigureManager* settings = ConfigureManager::instance();
    QCOMPARE(settings->load(path), fileExists);
    QCOMPARE(settings->translator(), translator);
    QCOMPARE(settings->versionType(), versionType);
    const apt::Configure* skinSetting = settings->find(ConfigureManager::Skin);
    // Compared before the value is read: QCOMPARE leaves the test on a mismatch, so skinSetting
    // cannot be null in the check below.
    QCOMPARE(skinSetting != nullptr, hasSkin);
    if (hasSkin)
        QCOMPARE(skinSetting->value(), skin);
}

void TestConfigureManager::missingFileKeepsThePathOfTheLastLoad()
{
    ConfigureManager* settings = ConfigureManager::instance();
    const QString path = writeSetup(setting("Translator", "1"));
    QVERIFY(settings->load(path));
    // The failed load empties the settings, so the language 1 loaded before is gone and intValue
    // gives -1, yet loadedPath still names the last file that was read.
    QVERIFY(!settings->load(m_folder.filePath(QStringLiteral("gone.xml"))));
    QVERIFY(!settings->find(ConfigureManager::Translator));
    QCOMPARE(settings->intValue(ConfigureManager::Translator), -1);
    QCOMPARE(settings->loadedPath(), path);
}

void TestConfigureManager::unknownNumbersHaveNoName()
{
    // Skin has the highest number, 7, so 8 is the first one past the end. The loop in
    // userSetupReplacesTheShippedOne relies on Skin being last.
    QCOMPARE(ConfigureManager::settingName(7), QStringLiteral("Skin"));
    QCOMPARE(ConfigureManager::settingName(8), QString());
    QCOMPARE(ConfigureManager::settingName(-1), QString());
}

void TestConfigureManager::userSetupReplacesTheShippedOne_data()
{
    QTest::addColumn<QByteArray>("shipped");
    // A null user file is none; "<folder>" a folder in its place.
    QTest::addColumn<QByteArray>("user");
    // Which file must win: "user", "shipped", or empty when neither can be loaded and
    // loadPreferring returns false.
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<bool>("warned");

    // Holds the language alone. The rows that load it expect one setting and no Skin or Languages,
    // which shows that the two files are not merged.
    const QByteArray chinese = "<Setup><Translator><Value>1</Value></Translator></Setup>";
    QTest::newRow("no user file: the shipped one") << kShippedSetup << QByteArray() << "shipped" << kShippedSettings
                                                   << false;
    QTest::newRow("a user file replaces the shipped one whole")
        << kShippedSetup << chinese << "user" << Settings{{"Translator", "1"}} << false;
    QTest::newRow("a user file without a shipped one") << QByteArray() << chinese << "user"
                                                       << Settings{{"Translator", "1"}} << false;
    // The name of the root element is not checked; only well-formed XML is asked for.
    QTest::newRow("a user file of another root element still counts")
        << kShippedSetup << QByteArray("<Other><Skin><Value>MySkin</Value></Skin></Other>") << "user"
        << Settings{{"Skin", "MySkin"}} << false;
    // The closing </Setup> is left out, so the file is not well-formed.
    QTest::newRow("a broken user file: the shipped one, with a warning")
        << kShippedSetup << QByteArray("<Setup><Translator><Value>1</Value></Translator>") << "shipped"
        << kShippedSettings << true;
    // QByteArray("") is empty but not null, so a file of no bytes is written; the null
    // QByteArray() of other rows writes none.
    QTest::newRow("an empty user file: the shipped one, with a warning") << kShippedSetup << QByteArray("") << "shipped"
                                                                         << kShippedSettings << true;
    QTest::newRow("a folder in the user file's place: the shipped one, with a warning")
        << kShippedSetup << QByteArray("<folder>") << "shipped" << kShippedSettings << true;
    QTest::newRow("a broken user file and no shipped one: every default")
        << QByteArray() << QByteArray("not xml") << "" << Settings{} << true;
}

void TestConfigureManager::userSetupReplacesTheShippedOne()
{
    QFETCH(QByteArray, shipped);
    QFETCH(QByteArray, user);
    QFETCH(QString, loaded);
    QFETCH(Settings, settings);
    QFETCH(bool, warned);

    // A new folder for each row, so no file of an earlier row can be picked up.
    QTemporaryDir folder;
    const QString shippedPath = folder.filePath(QStringLiteral("program/setup.xml"));
    const QString userPath = folder.filePath(QStringLiteral("user/setup.xml"));
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("program")));
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("user")));
    if (!shipped.isNull())
        writeBytes(shippedPath, shipped);
    if (user == "<folder>")
        QVERIFY(QDir().mkpath(userPath));
    else if (!user.isNull())
        writeBytes(userPath, user);

    ConfigureManager* setup = ConfigureManager::instance();
    // Starts after the files are in place, so that only warnings from the loading are counted.
    WarningWatch watch;
    QCOMPARE(setup->loadPreferring(userPath, shippedPath), !loaded.isEmpty());
    if (!loaded.isEmpty())
        QCOMPARE(setup->loadedPath(), loaded == QLatin1String("user") ? userPath : shippedPath);
    // Collects the settings in the order of the expected list by finding the number that belongs
    // to each name, as 7 for "Skin". A setting the manager does not hold is left out, and the
    // comparison of the lists then fails.
    Settings found;
    for (const Settings::value_type& expected : qAsConst(settings)) {
        for (int number = 0; number <= ConfigureManager::Skin; ++number) {
            if (ConfigureManager::settingName(number) == expected.first && setup->find(number))
                found.append({expected.first, setup->find(number)->value()});
        }
    }
    QCOMPARE(found, settings);
    // Exactly one warning per passed-over file. This check also protects first() below, which
    // needs a list that is not empty.
    QCOMPARE(watch.warnings().size(), warned ? 1 : 0);
    if (warned)
        QVERIFY2(watch.warnings().first().contains(userPath), qPrintable(watch.warnings().first()));

    // The window says it too, with what is wrong with the file.
    QCOMPARE(setup->passedOverPath(), warned ? userPath : QString());
    // Asked for after loadPreferring, since the notice must tell of the user file that this load
    // passed over.
    const QString notice = apt::ToolApplicationHull::instance()->setupNotice();
    QCOMPARE(notice.isEmpty(), !warned);
    if (warned) {
        QVERIFY2(notice.contains(QDir::toNativeSeparators(userPath)), qPrintable(notice));
        // An unclosed element, an empty file and plain text share one reason; only a folder has
        // its own. The window's notice and the logged warning must both give it.
        const QString why = user == "<folder>" ? QStringLiteral("it is a folder") : QStringLiteral("not well-formed XML");
        QVERIFY2(notice.contains(why) && watch.warnings().first().contains(why), qPrintable(notice));
    }
}

void TestConfigureManager::savedLanguageCopiesTheSetupInEffect_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<unsigned>("language");
    QTest::addColumn<Settings>("saved");

    Settings chineseShipped = kShippedSettings;
    chineseShipped[0].second = QStringLiteral("1");
    QTest::newRow("the shipped setup with Chinese chosen") << kShippedSetup << 1u << chineseShipped;
    // Turns the shipped setup into one with Chinese in effect. Saving with 0 must then give the
    // shipped settings again.
    QTest::newRow("English chosen back") << QByteArray(kShippedSetup).replace("<Value>0</Value>", "<Value>1</Value>")
                                         << 0u << kShippedSettings;
    QTest::newRow("a setup without a language gains one at its end")
        << QByteArray("<Setup><Skin><Value>MySkin</Value></Skin></Setup>") << 1u
        << Settings{{"Skin", "MySkin"}, {"Translator", "1"}};
    // The Value element has to be added inside the Translator that is there, not in a second
    // Translator, which would show up as another entry in the list.
    QTest::newRow("a language setting without a value gains one")
        << QByteArray("<Setup><Translator><Note>n</Note></Translator></Setup>") << 1u << Settings{{"Translator", "1"}};
    // Only the first entry is read at start, so changing the second would have no effect. The 9
    // must stay as it was.
    QTest::newRow("of two language settings the first one, which counts, changes")
        << QByteArray("<Setup><Translator><Value>0</Value></Translator><Translator><Value>9</Value></Translator></Setup>")
        << 1u << Settings{{"Translator", "1"}, {"Translator", "9"}};
    // The whole content of Value is replaced. If <b> stayed, the value would no longer be the bare
    // number.
    QTest::newRow("a value holding markup becomes the number alone")
        << QByteArray("<Setup><Translator><Value>0<b>bold</b></Value></Translator></Setup>") << 1u
        << Settings{{"Translator", "1"}};
    // The "a" is written as \x61 because a hex escape takes in every hex digit that follows:
    // "\xe7a" would be read as one escape. If the saved bytes and the declared encoding disagreed,
    // the name would not read back as expected.
    QTest::newRow("a setup in Latin-1 keeps its encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Setup><Languages><Value>Fran\xe7\x61is</Value>"
                      "</Languages></Setup>")
        << 1u << Settings{{"Languages", QStringLiteral("Fran\u00e7ais")}, {"Translator", "1"}};
    // The failed load leaves no settings, so nothing of the rows before may turn up in the saved
    // file.
    QTest::newRow("no setup file: a setup of the language alone") << QByteArray() << 1u << Settings{{"Translator", "1"}};
}

// A start from the saved file must look as a start from the setup in effect with
// that language: every other setting, and the file's comments, come along.
void TestConfigureManager::savedLanguageCopiesTheSetupInEffect()
{
    QFETCH(QByteArray, setup);
    QFETCH(unsigned, language);
    QFETCH(Settings, saved);

    QTemporaryDir folder;
    const QString inEffect = folder.filePath(QStringLiteral("setup.xml"));
    if (!setup.isNull())
        writeBytes(inEffect, setup);
    ConfigureManager* manager = ConfigureManager::instance();
    QCOMPARE(manager->load(inEffect), !setup.isNull());
    // Saving must write the new language to the file alone. In the first row the file gets 1 while
    // translator() still gives 0.
    const unsigned languageInEffect = manager->translator();
    // Neither user nor config exists yet, so saving has to create both folders.
    const QString userPath = folder.filePath(QStringLiteral("user/config/setup.xml"));

    QVERIFY(manager->saveWithTranslator(language, userPath));
    QCOMPARE(settingsOf(userPath), saved);
    QCOMPARE(manager->translator(), languageInEffect);
    // Without a setup file the load failed and loadedPath still names the file of an earlier row,
    // so there is nothing to compare.
    if (!setup.isNull())
        QCOMPARE(manager->loadedPath(), inEffect);
    if (setup.contains("<!--")) {
        QFile written(userPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("<!-- Read once at start. -->"));
    }
    // Hidden entries are listed too, so that a temporary file left over from the writing would be
    // noticed.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("user/config"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"setup.xml"});
}

void TestConfigureManager::savingWhereNothingCanBeWrittenFails_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("no place at all") << QString();
    // "plain" is a file, so no folder of that name can be made to hold setup.xml.
    QTest::newRow("a folder below a plain file") << "plain/setup.xml";
    QTest::newRow("a folder in the file's place") << "folder";
}

void TestConfigureManager::savingWhereNothingCanBeWrittenFails()
{
    QFETCH(QString, place);
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("plain")), "not a folder");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    // Taken before the attempt, so that a failed save can be shown to leave no new entry behind.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    // A null place is passed on as it is, because filePath would turn it into the path of the
    // temporary folder itself.
    QVERIFY(!ConfigureManager::instance()->saveWithTranslator(1, place.isNull() ? QString() : folder.filePath(place)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // entryList does not look into subfolders, so the folder that stands in the file's place is
    // checked by itself.
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder"))).isEmpty());
}

void TestConfigureManager::userSetupLiesInTheProgramsConfigurationFolder()
{
    // On Linux, Qt takes the user's configuration folder from XDG_CONFIG_HOME, so the expected
    // path is built from the same variable.
    const QString folder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Kestrow/BandwidthCalculator");
    QCOMPARE(ConfigureManager::userSetupPath(QStringLiteral("setup.xml")), folder + QStringLiteral("/setup.xml"));
    // Only the file name of the shipped setup is kept: "shells/setup_zh.xml" becomes setup_zh.xml
    // directly in the folder, without "shells".
    QCOMPARE(ConfigureManager::userSetupPath(QStringLiteral("shells/setup_zh.xml")), folder + QStringLiteral("/setup_zh.xml"));
}

BWC_TEST_MAIN_WITH_USER_FOLDERS(TestConfigureManager, QCoreApplication)
#include "tst_configuremanager.moc"
