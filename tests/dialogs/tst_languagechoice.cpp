/*
 * Clicks a language in the about menu of a real window and checks both the running program and the
 * next start. MessageWatch closes the message boxes while a click is handled and records them for
 * the checks afterwards. The next start is the separate program language_probe, run twice: once
 * with the user folder this process wrote to, once with an empty user folder and a setup file that
 * already names the language. The two outputs must be equal. main() has to create the user folders
 * and initialize the shell before a test runs.
 */
#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "Pantile/widgets/ToolMainWindow/ToolMainWindow.h"
#include "support/UserFolders.h"
#include "ui/AboutDialog/AboutDialog.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// One minute for a probe to start, print and end; after that it is killed.
constexpr int kProbeLimitMs = 60000;

// The state of the window is taken while the box is open, since both flags can change once it
// closes.
struct Message
{
    QString title;
    QString text;
    bool windowCovered = false;
    bool aboutMenuOpen = false;
};

// Answers every toolkit message box that opens while it lives and keeps what it
// showed, with the state of the window behind it.
class MessageWatch : public QObject
{
public:
    // The watch keeps a reference to the window, so it must be declared after the window and be
    // destroyed before it. The timer is its child and stops with it.
    explicit MessageWatch(aptui::ToolMainWindow& window)
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, &window] {
            // Null both when no modal widget is open and when it is of another class; such a
            // dialog is left unanswered.
            auto* dialog = qobject_cast<aptui::BaseDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Recorded before done(), which closes the box and lets the waiting code go on. The
            // values follow the order of Message's fields.
            seen.append({dialog->title(), dialog->defaultText(), window.isCovered(), window.aboutMenu()->isVisible()});
            dialog->done(1);
        });
        timer->start(10);
    }

    QList<Message> seen;
};

// A new start of the shell and the about box, in its own process; what it chose.
QString probeStart(const QString& programFolder, const QString& configHome)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(BWC_TEST_BINARY_DIR "/language_probe"), {programFolder});
    // Also false when the probe could not be started, for example because its binary is not there.
    // Failures come back as text, so the caller's checks print them.
    if (!probe.waitForFinished(kProbeLimitMs)) {
        probe.kill();
        probe.waitForFinished();
        return QStringLiteral("<the probe did not end>");
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QStringLiteral("<the probe failed> ") + QString::fromLocal8Bit(probe.readAllStandardError());
    return QString::fromUtf8(probe.readAllStandardOutput());
}

// The staged program folder with its shipped setup file selecting the language.
void makeProgramFolder(const QTemporaryDir& folder, int language)
{
    QFile shipped(QStringLiteral(BWC_STAGE_DIR "/setup.xml"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString setup = QString::fromUtf8(shipped.readAll());
    const QRegularExpression translator(QStringLiteral("(<Translator>\\s*<Value>)\\d+(</Value>)"));
    // Without a match replace() would change nothing, and the probe would start in the language
    // shipped.
    QVERIFY(setup.contains(translator));
    // For language 1 the replacement becomes "\11\2". The pattern has just two groups, so this is
    // read as group 1, the digit 1 and group 2, and the tags stay around the new number.
    setup.replace(translator, QStringLiteral("\\1%1\\2").arg(language));
    QFile file(folder.filePath(QStringLiteral("setup.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(setup.toUtf8());
    // The folder gets a link and not a copy, so the stage folder must stay in place while a probe
    // runs.
    QVERIFY(QFile::link(QStringLiteral(BWC_STAGE_DIR "/translations"), folder.filePath(QStringLiteral("translations"))));
}

QString userSetupFile()
{
    return UserFolders::configFolder() + QStringLiteral("/setup.xml");
}
} // namespace

// The language chosen in the about menu is kept in the user's setup file and
// read by the next start, which then looks as a start with that language in the
// shipped setup file. This process runs the shell as the program does, started
// in English from the staged program folder.
class TestLanguageChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void choiceSurvivesARestart_data();
    void choiceSurvivesARestart();
    void choiceThatCannotBeKeptGoesBack();

private:
    void clickLanguage(aptui::ToolMainWindow& window, const QString& language);
};

// The rows rely on both: they expect English as the language in use, and they look for the setup
// file at the path the shell writes.
void TestLanguageChoice::initTestCase()
{
    QCOMPARE(apt::ToolApplicationHull::instance()->language(), apt::ToolApplicationHull::English);
    QCOMPARE(apt::ToolApplicationHull::instance()->userConfigFilePath(), userSetupFile());
}

// Runs before every row, so a choice kept by one row cannot decide the next.
void TestLanguageChoice::init()
{
    UserFolders::clear();
}

// As a user does: opens the about menu from the title bar and clicks the language.
void TestLanguageChoice::clickLanguage(aptui::ToolMainWindow& window, const QString& language)
{
    // popup() returns at once, unlike exec(), so the test can go on and click. In a window 1200
    // wide the menu opens at x = 880.
    window.aboutMenu()->popup(window.mapToGlobal(QPoint(window.width() - 320, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(window.aboutMenu()));
    const char* name = language == QLatin1String("English") ? "m_radioEnglish" : "m_radioChinese";
    auto* button = window.aboutMenu()->findChild<QRadioButton*>(QLatin1String(name));
    QVERIFY(button);
    // Each language is labelled in its own words, and the rows use that label to name it.
    QCOMPARE(button->text(), language);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestLanguageChoice::choiceSurvivesARestart_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("nextLanguage");
    QTest::addColumn<QString>("nextHelpText");

    QTest::newRow("Chinese chosen") << QStringList{"中文"} << 1 << 1 << "用户帮助";
    // Two messages, although English is the language in use: the message follows a change of the
    // choice, not a difference from the running language.
    QTest::newRow("Chinese chosen, then English again") << QStringList{"中文", "English"} << 2 << 0 << "User manual";
    QTest::newRow("the language in use clicked again") << QStringList{"English"} << 0 << 0 << "User manual";
}

void TestLanguageChoice::choiceSurvivesARestart()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, messages);
    QFETCH(int, nextLanguage);
    QFETCH(QString, nextHelpText);

    {
        aptui::ToolMainWindow window;
        auto* about = new AboutDialog(&window);
        window.setAboutDialog(about);
        // The about box asks for the cover by signals alone; without these two connections
        // windowCovered would stay false.
        connect(about, &AboutDialog::signalCover, &window, &aptui::ToolMainWindow::enableCover);
        connect(about, &AboutDialog::signalDiscover, &window, &aptui::ToolMainWindow::disableCover);
        window.resize(1200, 750);
        window.show();
        QCOMPARE(about->languageChoice(), 0);

        MessageWatch watch(window);
        for (const QString& language : qAsConst(clicks))
            clickLanguage(window, language);

        QCOMPARE(watch.seen.size(), messages);
        for (const Message& message : qAsConst(watch.seen)) {
            QCOMPARE(message.title, QStringLiteral("Hint"));
            QCOMPARE(message.text, QStringLiteral("The language changes at the next start of the program."));
            QVERIFY(message.windowCovered);
            QVERIFY(!message.aboutMenuOpen);
        }
        QVERIFY(!window.isCovered());
        QCOMPARE(about->languageChoice(), nextLanguage);
        // The running program keeps its language.
        QCOMPARE(apt::ToolApplicationHull::instance()->language(), apt::ToolApplicationHull::English);
    }
    // The setup file appears with the first change of the choice, so clicking the language already
    // chosen must not create it.
    QCOMPARE(QFileInfo::exists(userSetupFile()), messages > 0);

    const QString nextStart = probeStart(QStringLiteral(BWC_STAGE_DIR), QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
    QTemporaryDir shippedInThatLanguage;
    makeProgramFolder(shippedInThatLanguage, nextLanguage);
    // An empty user folder leaves the decision to the shipped setup file.
    QTemporaryDir noUserFiles;
    const QString shippedStart = probeStart(shippedInThatLanguage.path(), noUserFiles.path());

    // Equality alone would not do: two probes that failed in the same way return the same text.
    // These checks make sure that real output is compared.
    QVERIFY2(nextStart.contains(QStringLiteral("language: %1\n").arg(nextLanguage)), qPrintable(nextStart));
    QVERIFY2(nextStart.contains(QStringLiteral("shown as chosen: %1\n").arg(nextLanguage)), qPrintable(nextStart));
    QVERIFY2(nextStart.contains(QStringLiteral("help: ") + nextHelpText + QLatin1Char('\n')), qPrintable(nextStart));
    QCOMPARE(nextStart, shippedStart);
}

void TestLanguageChoice::choiceThatCannotBeKeptGoesBack()
{
    QTemporaryDir home;
    QFile plain(home.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // A folder below a plain file can never be written, whoever runs the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(plain.fileName()));
    // Results are kept here and checked after the environment is restored. A failing check returns
    // at once and would otherwise leave the unusable folder set for later tests.
    QList<Message> seen;
    int choiceAfter = -1;
    bool englishShown = false;
    {
        aptui::ToolMainWindow window;
        auto* about = new AboutDialog(&window);
        window.setAboutDialog(about);
        window.resize(1200, 750);
        window.show();
        MessageWatch watch(window);
        clickLanguage(window, QStringLiteral("中文"));
        seen = watch.seen;
        choiceAfter = about->languageChoice();
        englishShown = about->findChild<QRadioButton*>(QStringLiteral("m_radioEnglish"))->isChecked()
                       && !about->findChild<QRadioButton*>(QStringLiteral("m_radioChinese"))->isChecked();
    }
    qputenv("XDG_CONFIG_HOME", configHome);

    // Comes before first(), which must not be called on an empty list.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("Hint"));
    QCOMPARE(seen.first().text, QStringLiteral("The language could not be saved."));
    QCOMPARE(choiceAfter, 0);
    // The buttons are checked beside languageChoice(), as the click itself had already moved the
    // mark to Chinese.
    QVERIFY(englishShown);
}

int main(int argc, char** argv)
{
    // Made first and destroyed last, so the shell starts with the test's user folders and the
    // probes can still read them. initTestCase() confirms that the shell uses them.
    UserFolders userFolders;
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    apt::ToolApplicationHull::instance()->initialize(argc, argv, QStringLiteral("setup.xml"),
                                                     QStringLiteral("BandwidthCalculator"));
    TestLanguageChoice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagechoice.moc"
