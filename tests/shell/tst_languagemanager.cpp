/*
 * Checks which translators get installed for a language number in setup.xml, in which order they
 * answer, and what locale results. Each row writes a new setup.xml, has ConfigureManager read it,
 * and then calls load on the language manager; that order matters because the number comes from
 * the configuration. Both managers are shared instances, so state carries over from one row to the
 * next.
 */
#include "ConfigureManager.h"
#include "LanaguageManager.h"
#include "Pantile/core/TargetPath.h"
#include "ToolApplicationHull.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using apt::ConfigureManager;
using apt::LanaguageManager;

// The fixture files translate probe texts to their own role: every file has
// "probe"; the shell file lacks "below shell", the toolkit file also lacks "below
// toolkit" and the Qt file also "below qt". Each lookup thus shows which installed
// translator answers after the ones above it, which gives the search order.
class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translators_data();
    void translators();
    void otherLanguageNumbersPassThroughTheHull_data();
    void otherLanguageNumbersPassThroughTheHull();

private:
    void writeSetup(const QString& translator);

    QTemporaryDir m_programFolder;
};

void TestLanguageManager::initTestCase()
{
    QVERIFY(QDir(m_programFolder.path()).mkdir(QStringLiteral("translations")));
    const QDir fixtures(QStringLiteral(BWC_TEST_BINARY_DIR "/fixtures/translations"));
    const QStringList files = fixtures.entryList({QStringLiteral("*.qm")}, QDir::Files);
    // The exact count catches a missing fixture here instead of as an empty translator later.
    // English needs three files (shell, toolkit, program), and Chinese needs four, as it adds Qt's
    // own.
    QCOMPARE(files.size(), 7);
    for (const QString& file : files)
        QVERIFY(QFile::copy(fixtures.filePath(file), m_programFolder.filePath(QStringLiteral("translations/") + file)));
    aptui::SetTargetPath(m_programFolder.path());
}

void TestLanguageManager::translators_data()
{
    QTest::addColumn<QString>("translator");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QLocale>("locale");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // One answer for each probe text, in the order of the probes list. The program file answers
    // the last two, because English installs no Qt file between it and the toolkit file.
    const QStringList englishOrder = {"shell en", "toolkit en", "program en", "program en"};
    // The null string makes writeSetup leave the setting out altogether.
    QTest::newRow("no setting loads English") << QString() << 0 << 3 << 3 << englishOrder << english;
    QTest::newRow("0 loads program, toolkit and shell files") << "0" << 0 << 3 << 3 << englishOrder << english;
    QTest::newRow("1 adds Qt's own file between program and toolkit")
        << "1" << 1 << 4 << 4 << QStringList{"shell zh", "toolkit zh", "qt zh", "program zh"} << chinese;
    // Depends on the row above: the Chinese locale is left over from number 1. The three
    // translators hold nothing, so each lookup gives back its source text.
    QTest::newRow("9 installs empty translators and keeps the locale")
        << "9" << 9 << 3 << 0 << QStringList{"probe", "below shell", "below toolkit", "below qt"} << chinese;
}

void TestLanguageManager::translators()
{
    QFETCH(QString, translator);
    QFETCH(int, language);
    QFETCH(int, count);
    QFETCH(int, loaded);
    QFETCH(QStringList, answers);
    QFETCH(QLocale, locale);

    writeSetup(translator);

    LanaguageManager* languages = LanaguageManager::instance();
    languages->load(QStringLiteral("BandwidthCalculator"));
    QCOMPARE(languages->language(), language);
    // The rows go from three translators to four and back to three, so this also shows that load
    // replaces the earlier ones instead of adding to them.
    QCOMPARE(languages->translators().size(), count);
    // Counted apart from the list size, because a translator whose file was not loaded is still in
    // the list but empty.
    int nonEmpty = 0;
    for (const QTranslator* installed : languages->translators())
        nonEmpty += installed->isEmpty() ? 0 : 1;
    QCOMPARE(nonEmpty, loaded);
    const QStringList probes = {"probe", "below shell", "below toolkit", "below qt"};
    for (int index = 0; index < probes.size(); ++index)
        QCOMPARE(QCoreApplication::translate("OrderProbe", qPrintable(probes.at(index))), answers.at(index));
    QCOMPARE(languages->locale(), locale);
}

void TestLanguageManager::otherLanguageNumbersPassThroughTheHull_data()
{
    QTest::addColumn<QString>("translator");
    QTest::addColumn<unsigned>("language");

    // An enum without a fixed underlying type can only hold values that fit the bits its named
    // numbers need. 15 is 1111 in binary and fills four bits; 16 needs a fifth, so the two rows
    // stand on either side of that border.
    QTest::newRow("2, inside the range of the named numbers") << "2" << 2u;
    QTest::newRow("15, the last value the named numbers' bits can hold") << "15" << 15u;
    QTest::newRow("16, the first value beyond them") << "16" << 16u;
    QTest::newRow("100, far beyond them") << "100" << 100u;
}

// The language number is read as it stands; numbers without a name of their own
// load no translations but come back from the hull unchanged.
void TestLanguageManager::otherLanguageNumbersPassThroughTheHull()
{
    QFETCH(QString, translator);
    QFETCH(unsigned, language);

    writeSetup(translator);
    LanaguageManager::instance()->load(QStringLiteral("BandwidthCalculator"));

    // The hull is not initialised in this test, so the number it returns comes from what was just
    // loaded.
    QCOMPARE(apt::ToolApplicationHull::instance()->language(), static_cast<apt::ToolApplicationHull::Language>(language));
}

// Replaces setup.xml and has the configuration read again. Call it before load on the language
// manager, which would otherwise work from the previous row's setting.
void TestLanguageManager::writeSetup(const QString& translator)
{
    const QString setup = m_programFolder.filePath(QStringLiteral("setup.xml"));
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!translator.isNull())
        file.write(QStringLiteral("<Setup><Translator><Value>%1</Value></Translator></Setup>").arg(translator).toUtf8());
    else
        file.write("<Setup/>");
    // Closing writes out the buffered text, so it must come before the configuration reads the
    // file.
    file.close();
    ConfigureManager::instance()->load(setup);
}

QTEST_GUILESS_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
