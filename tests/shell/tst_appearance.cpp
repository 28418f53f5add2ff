/*
 * Checks which skin plug-in apt::loadSkinPlugin picks from a folder, what the search leaves
 * loaded, how style sheets are joined and which fonts are given. Qt Test runs the slots in the
 * order of their declaration in one process, so a plug-in that one slot leaves loaded is still
 * loaded for the next. That makes the order matter: the searches that must leave nothing behind
 * come before the one that keeps the program's skin.
 */
#include "Appearance.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSkins = QStringLiteral(BWC_TEST_BINARY_DIR "/fixtures/skins");
const QString kProgramSkin = QStringLiteral(BWC_STAGE_DIR "/plugins/skins/libCommonSkin.so");
// One picture and one style sheet that the program's skin carries.
const QStringList kProgramSkinResources = {
    QStringLiteral(":/CommonSkin/BandwidthCalculator/Images/BandwidthCalculator/BandwidthCalculator.png"),
    QStringLiteral(":/AppSkin/Qss/BandwidthCalculator/BandwidthCalculator.qss")};

// Cleaned because the tests compare paths as text, so a doubled slash or a ".." from the build
// folder would make equal files differ.
QString pluginPath(const QString& folder, const QString& name)
{
    return QDir::cleanPath(kSkins + QLatin1Char('/') + folder + QLatin1Char('/') + name + QStringLiteral(".so"));
}

// A new loader for the same file shares the library's state with the other loaders in the process.
// It therefore sees what loadSkinPlugin left loaded, and neither loads nor unloads anything
// itself.
bool isLoaded(const QString& path)
{
    return QPluginLoader(path).isLoaded();
}

// QVERIFY returns from this helper only: the test is marked as failed, but its caller goes on.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}
} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void firstPluginInNameOrderIgnoringCaseWins();
    void loadedPluginIsFoundAgain();
    void lowerCaseSkinNameDoesNotMatch();
    void nullOrEmptyNameFindsNothing();
    void skinNotChosenLeavesNoResourceBehind_data();
    void skinNotChosenLeavesNoResourceBehind();
    void chosenSkinKeepsItsResources();
    void styleSheetsFollowTheToolkitsWithoutItsMacSheet();
    void fonts_data();
    void fonts();
};

void TestAppearance::firstPluginInNameOrderIgnoringCaseWins()
{
    // alphaSkin sorts before BetaSkin only when case is ignored; both carry CommonSkin.
    const QString found = apt::loadSkinPlugin(QStringLiteral("CommonSkin"), kSkins + QStringLiteral("/two"));
    QCOMPARE(found, pluginPath("two", "alphaSkin"));
    QVERIFY(isLoaded(pluginPath("two", "alphaSkin")));
    // With case respected "B" (66) would sort before "a" (97) and BetaSkin would be taken. The
    // search must also stop at the first match, leaving later files unloaded.
    QVERIFY(!isLoaded(pluginPath("two", "BetaSkin")));
}

// Relies on the slot before it having left alphaSkin loaded: a second search must return the same
// path and not pass on to BetaSkin.
void TestAppearance::loadedPluginIsFoundAgain()
{
    const QString found = apt::loadSkinPlugin(QStringLiteral("CommonSkin"), kSkins + QStringLiteral("/two"));
    QCOMPARE(found, pluginPath("two", "alphaSkin"));
    QVERIFY(!isLoaded(pluginPath("two", "BetaSkin")));
}

void TestAppearance::lowerCaseSkinNameDoesNotMatch()
{
    // A file that is no plug-in must not end or upset the search.
    writeFile(kSkins + QStringLiteral("/lower/notes.txt"), "not a plug-in");
    // The refused search comes first. After the successful one GammaSkin is loaded, and the
    // isLoaded check could no longer show that a refusal unloads it.
    QCOMPARE(apt::loadSkinPlugin(QStringLiteral("CommonSkin"), kSkins + QStringLiteral("/lower")), QString());
    QVERIFY(!isLoaded(pluginPath("lower", "GammaSkin")));
    QCOMPARE(apt::loadSkinPlugin(QStringLiteral("commonskin"), kSkins + QStringLiteral("/lower")),
             pluginPath("lower", "GammaSkin"));
}

void TestAppearance::nullOrEmptyNameFindsNothing()
{
    QCOMPARE(apt::loadSkinPlugin(QString(), kSkins + QStringLiteral("/two")), QString());
    QCOMPARE(apt::loadSkinPlugin(QStringLiteral(""), kSkins + QStringLiteral("/two")), QString());
    QCOMPARE(apt::loadSkinPlugin(QStringLiteral("CommonSkin"), kSkins + QStringLiteral("/missing")), QString());
}

void TestAppearance::skinNotChosenLeavesNoResourceBehind_data()
{
    QTest::addColumn<QString>("skinName");
    QTest::newRow("a skin that is not installed") << "OtherSkin";
    QTest::newRow("the skin's name in lower case") << "commonskin";
    QTest::newRow("an empty name") << "";
}

// The program's skin, searched for another skin's name: it is loaded to be asked,
// and no picture or style sheet of it may stay readable afterwards.
void TestAppearance::skinNotChosenLeavesNoResourceBehind()
{
    QFETCH(QString, skinName);
    QTemporaryDir folder;
    // A copy under a new path is a library this process has not loaded yet, so no earlier state
    // hides the result.
    QVERIFY(QFile::copy(kProgramSkin, folder.filePath(QStringLiteral("libCommonSkin.so"))));

    QCOMPARE(apt::loadSkinPlugin(skinName, folder.path()), QString());

    // Paths that begin with ":/" are looked up among the registered Qt resources, so opening one
    // fails once the plug-in's resources are gone.
    for (const QString& resource : kProgramSkinResources)
        QVERIFY2(!QFile(resource).open(QIODevice::ReadOnly), qPrintable(resource));
}

void TestAppearance::chosenSkinKeepsItsResources()
{
    QTemporaryDir folder;
    const QString plugin = folder.filePath(QStringLiteral("libCommonSkin.so"));
    QVERIFY(QFile::copy(kProgramSkin, plugin));

    QCOMPARE(apt::loadSkinPlugin(QStringLiteral("CommonSkin"), folder.path()), plugin);

    for (const QString& resource : kProgramSkinResources)
        QVERIFY2(QFile(resource).open(QIODevice::ReadOnly), qPrintable(resource));
}

void TestAppearance::styleSheetsFollowTheToolkitsWithoutItsMacSheet()
{
    QTemporaryDir toolkit;
    QTemporaryDir program;
    for (QTemporaryDir* folder : {&toolkit, &program}) {
        const QByteArray owner = folder == &toolkit ? "toolkit" : "program";
        writeFile(folder->filePath("b.qss"), owner + "-b;");
        writeFile(folder->filePath("MacSpecial.qss"), owner + "-mac;");
        // Written last although it sorts first, so the expected order cannot come from the order
        // of creation.
        writeFile(folder->filePath("A.qss"), owner + "-A;");
    }
    // Names sort without regard to case as A, b, MacSpecial, with the toolkit's folder before the
    // program's. Only the toolkit's MacSpecial.qss is skipped.
    QCOMPARE(apt::applicationStyleSheet(toolkit.path() + "/", program.path() + "/"),
             QStringLiteral("toolkit-A;toolkit-b;program-A;program-b;program-mac;"));
    // A program folder that does not exist adds nothing and leaves the toolkit's part whole.
    QCOMPARE(apt::applicationStyleSheet(toolkit.path() + "/", program.path() + "/missing/"),
             QStringLiteral("toolkit-A;toolkit-b;"));
}

void TestAppearance::fonts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("family");
    // An empty family means that the language has no font of its own.
    QTest::newRow("English keeps the base font") << 0 << QString();
    QTest::newRow("Chinese keeps the base font") << 1 << QString();
    QTest::newRow("9 takes Batang") << 9 << "Batang";
    QTest::newRow("10 takes Tahoma") << 10 << "Tahoma";
}

void TestAppearance::fonts()
{
    QFETCH(int, language);
    QFETCH(QString, family);
    QCOMPARE(apt::languageFontFamily(language), family);
    const QFont font = apt::applicationFont(QStringLiteral("Tahoma"));
    // family() returns the name asked for, not the font found for it, so this holds on a machine
    // without Tahoma.
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    QCOMPARE(font.pointSize(), 9);
    QCOMPARE(font.styleHint(), QFont::SansSerif);
    QCOMPARE(font.styleStrategy(), QFont::PreferAntialias);
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
