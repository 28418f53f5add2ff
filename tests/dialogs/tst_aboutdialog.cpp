/*
 * Tests the about box: the build number made from a compile date, the version and button texts,
 * the click signals, and the search for the user manual. The search looks in the working folder
 * first and then in the program folder set by SetTargetPath(), so manualLookup() fills two
 * temporary folders and points the process at them. FakeOpener plays the desktop's file opener,
 * and a message expected by a row is answered by a handler set up before the call. Both folder
 * settings belong to the whole process, so cleanup() puts them back after each row.
 */
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "support/FakeOpener.h"
#include "support/ModalAnswer.h"
#include "ui/AboutDialog/AboutDialog.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {
// Has to equal the name the dialog looks for, apart from the leading slash of the dialog's text;
// otherwise the files placed by the test would not be found.
const QString kManual = QStringLiteral("User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf");

// A translation that names the manual with a capital suffix.
class CapitalSuffixTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "AboutDialog") == 0 && QByteArray(sourceText).startsWith("/User Manual"))
            return QStringLiteral("/Manual.PDF");
        // A null string means no translation here, so Qt goes on to the next translator or the
        // source text. The messages therefore stay in English.
        return QString();
    }
    // Without a loaded file the base class would report itself empty, as if there were nothing to
    // install.
    bool isEmpty() const override { return false; }
};
} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void buildNumber_data();
    void buildNumber();
    void showsVersionAndButtons();
    void buttonsReportTheirClicks();
    void manualLookup_data();
    void manualLookup();

private:
    QString m_startFolder;
};

void TestAboutDialog::initTestCase()
{
    m_startFolder = QDir::currentPath();
}

// Runs after a failed row too, where the test function has returned early. By then the temporary
// working folder is already deleted, so the process must not stay in it.
void TestAboutDialog::cleanup()
{
    QDir::setCurrent(m_startFolder);
    aptui::SetTargetPath(QString());
}

void TestAboutDialog::buildNumber_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<unsigned>("number");
    QTest::newRow("the example build") << "Jun 21 2016" << 20160621u;
    // __DATE__ pads a day below 10 with a blank, while the number needs a zero there: day 1 of
    // January 2017 gives 20170101.
    QTest::newRow("first of a month has a leading blank") << "Jan  1 2017" << 20170101u;
    QTest::newRow("ninth of a month") << "Sep  9 2019" << 20190909u;
    const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 0; month < months.size(); ++month) {
        const QString date = months.at(month) + QStringLiteral(" 15 2026");
        // The month fills the hundreds: for "Mar" month is 2, and 20260015 + 3 * 100 = 20260315.
        QTest::newRow(qPrintable(months.at(month))) << date << unsigned(20260015 + (month + 1) * 100);
    }
}

void TestAboutDialog::buildNumber()
{
    QFETCH(QString, date);
    QFETCH(unsigned, number);
    QCOMPARE(AboutDialog::buildNumber(date), number);
}

void TestAboutDialog::showsVersionAndButtons()
{
    QWidget owner;
    AboutDialog about(&owner);
    const QString version = about.versionValue();
    QVERIFY2(version.startsWith(QLatin1String("v3.0.0.1build")), qPrintable(version));
    // What follows the prefix must be the build number alone: four digits of year, two of month,
    // two of day.
    const QString number = version.mid(QStringLiteral("v3.0.0.1build").size());
    QCOMPARE(number.size(), 8);
    QCOMPARE(number, QString::number(AboutDialog::buildNumber(QStringLiteral(__DATE__))));
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("m_btn1"))->text(), QStringLiteral("User Help"));
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("m_btn2"))->text(), QStringLiteral("Update Scence"));
    // The box is not shown in this test, so isVisible() would be false for every child; isHidden()
    // tells whether this one was hidden itself.
    QVERIFY(about.findChild<QWidget*>(QStringLiteral("m_btnCorner"))->isHidden());
}

void TestAboutDialog::buttonsReportTheirClicks()
{
    QWidget owner;
    AboutDialog about(&owner);
    QSignalSpy help(&about, &AboutDialog::siganlBtn1Clicked);
    QSignalSpy update(&about, &AboutDialog::siganlBtn2Clicked);
    about.show();
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("m_btn1")), Qt::LeftButton);
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("m_btn2")), Qt::LeftButton);
    QCOMPARE(help.count(), 1);
    QCOMPARE(update.count(), 1);
}

void TestAboutDialog::manualLookup_data()
{
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("message");

    // What each folder holds under the manual's name: "manual", "folder" (a
    // folder of that name), "capital" (a translation that names Manual.PDF, which
    // both folders hold) or "none". The opener "opens" the file, "fails" (no
    // viewer for it) or is "absent". The manual found is "working", "program" or "".
    QTest::newRow("manual in the working folder opens") << "manual" << "none" << "opens" << "working" << QString();
    QTest::newRow("manual beside the program, started elsewhere")
        << "none" << "manual" << "opens" << "program" << QString();
    QTest::newRow("manual in both folders: the working folder's opens")
        << "manual" << "manual" << "opens" << "working" << QString();
    // A check that the path merely exists would stop at the folder; the search has to want a file
    // and go on.
    QTest::newRow("folder of that name in the working folder, manual beside the program")
        << "folder" << "manual" << "opens" << "program" << QString();
    QTest::newRow("missing manual") << "none" << "none" << "opens" << "" << "No user manual found.";
    QTest::newRow("a folder of that name in both folders") << "folder" << "folder" << "opens" << ""
                                                           << "No user manual found.";
    // Manual.PDF lies in both folders and is still not accepted, so the suffix is compared with
    // regard to case.
    QTest::newRow("translated name with a capital suffix") << "capital" << "capital" << "opens" << ""
                                                           << "No user manual found.";
    QTest::newRow("no viewer for the manual in the working folder")
        << "manual" << "none" << "fails" << "working" << "No program could open the user manual. It is %1.";
    QTest::newRow("no viewer for the manual beside the program")
        << "none" << "manual" << "fails" << "program" << "No program could open the user manual. It is %1.";
    QTest::newRow("no xdg-open at all") << "manual" << "none" << "absent" << "working"
                                        << "No program could open the user manual. It is %1.";
}

namespace {
// A failed QVERIFY leaves just this helper: the failure is recorded, but the calling test runs on.
// "none", like any word not listed, places nothing.
void placeManual(const QDir& folder, const QString& what)
{
    if (what == QLatin1String("manual")) {
        QFile manual(folder.filePath(kManual));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("%PDF-1.4\n");
    } else if (what == QLatin1String("folder")) {
        QVERIFY(folder.mkdir(kManual));
    } else if (what == QLatin1String("capital")) {
        QFile manual(folder.filePath(QStringLiteral("Manual.PDF")));
        QVERIFY(manual.open(QIODevice::WriteOnly));
    }
}
} // namespace

void TestAboutDialog::manualLookup()
{
    QFETCH(QString, working);
    QFETCH(QString, program);
    QFETCH(QString, opener);
    QFETCH(QString, found);
    QFETCH(QString, message);

    QTemporaryDir workingFolder;
    QTemporaryDir programFolder;
    placeManual(QDir(workingFolder.path()), working);
    placeManual(QDir(programFolder.path()), program);
    QDir::setCurrent(workingFolder.path());
    aptui::SetTargetPath(programFolder.path());
    const QString manual = found.isEmpty() ? QString()
                           : QDir(found == QLatin1String("working") ? workingFolder.path() : programFolder.path())
                                 .filePath(kManual);

    // Declared outside the condition so that it outlives the call to onGetHelp() below.
    CapitalSuffixTranslator capitalSuffix;
    if (working == QLatin1String("capital"))
        QCoreApplication::installTranslator(&capitalSuffix);
    FakeOpener desktop(opener);

    QWidget owner;
    AboutDialog about(&owner);
    // Signals and the message go into one list, so their order can be checked and not just their
    // number.
    QStringList events;
    connect(&about, &AboutDialog::signalCover, [&] { events << "cover"; });
    connect(&about, &AboutDialog::signalDiscover, [&] { events << "discover"; });
    QString shownTitle, shownText;
    QWidget* shownParent = nullptr;
    // Set up before onGetHelp(), because the message may already open during that call and needs
    // an answer to close.
    if (!message.isEmpty()) {
        answerNextModal([&](QDialog* dialog) {
            events << "message";
            shownTitle = static_cast<aptui::BaseDialog*>(dialog)->title();
            shownText = static_cast<aptui::BaseDialog*>(dialog)->defaultText();
            shownParent = dialog->parentWidget();
            dialog->done(1);
        });
    }

    // True means that a manual was found, not that it opened: the rows with the openers "fails"
    // and "absent" expect true as well, and their message is waited for below.
    QCOMPARE(about.onGetHelp(), !found.isEmpty());
    QCoreApplication::removeTranslator(&capitalSuffix);
    if (message.isEmpty()) {
        QTRY_COMPARE(desktop.opened(), manual);
        // Gives a late message time to appear; its cover signal would then be in the list.
        QTest::qWait(100);
        QVERIFY(events.isEmpty());
        return;
    }
    QTRY_COMPARE(events, (QStringList{"cover", "message", "discover"}));
    QCOMPARE(shownTitle, QStringLiteral("Hint"));
    // %1 takes the full path of the manual. "No user manual found." has no %1, and arg() then
    // returns it unchanged with a warning in the log.
    QCOMPARE(shownText, message.arg(manual));
    QCOMPARE(shownParent, &owner);
    // With the opener "absent" nothing was there to be called, so there is no opened path to
    // compare.
    if (opener == QLatin1String("fails"))
        QCOMPARE(desktop.opened(), manual);
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
