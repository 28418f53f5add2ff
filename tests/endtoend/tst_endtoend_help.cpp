/*
 * Sends the help key, the about box's help entry and its update entry through the real window and
 * checks what comes of them. The table in manualRoutes_data() pairs each route with a place for
 * the manual, and manualRoutes() sets up that place, takes the route and expects either an opened
 * file or a hint. FakeOpener records what the desktop would open, and ModalWatch records the
 * dialogs and the state of the window behind them. The working folder and the target path hold for
 * the whole process, so cleanup() puts both back after every row.
 */
#include "EndToEndFixture.h"

#include "Pantile/core/TargetPath.h"
#include "support/FakeOpener.h"
#include "ui/UpdateDialog/UpdateDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The test creates or looks up a file of exactly this name, and the path the program opens is
// compared with it as text.
const QString kManual = QStringLiteral("User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf");
} // namespace

// The help and update entries of the real main window: F1 and the about box's
// "User Help" open the manual from the working folder, else the one beside the
// program, "Update Scence" opens the scene update over the dimmed window.
class TestEndToEndHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void manualRoutes_data();
    void manualRoutes();
    void updateScenceOverCoveredWindow();

private:
    // Taken once before the first test, because manualRoutes() moves the process to a temporary
    // folder.
    QString m_startFolder;
};

void TestEndToEndHelp::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    m_startFolder = QDir::currentPath();
}

// Runs after a failed row too, so a row that stops early does not leave its folder or its empty
// program path to the next one.
void TestEndToEndHelp::cleanup()
{
    QDir::setCurrent(m_startFolder);
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void TestEndToEndHelp::manualRoutes_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("manualAt");

    QTest::newRow("F1 without a manual") << "F1 on the window" << "nowhere";
    QTest::newRow("F1 with the manual in the working folder") << "F1 on the window" << "working folder";
    QTest::newRow("F1 with the manual beside the program") << "F1 on the window" << "program folder";
    QTest::newRow("F1 while typing a channel name") << "F1 in the channel name" << "working folder";
    QTest::newRow("User Help without a manual") << "User Help" << "nowhere";
    QTest::newRow("User Help with the manual in the working folder") << "User Help" << "working folder";
    QTest::newRow("User Help with the manual beside the program") << "User Help" << "program folder";
}

void TestEndToEndHelp::manualRoutes()
{
    QFETCH(QString, route);
    QFETCH(QString, manualAt);

    QTemporaryDir workFolder;
    // A new, empty working folder for each row: a manual lying where the test was started cannot
    // be found by chance.
    QVERIFY(QDir::setCurrent(workFolder.path()));
    // Stays empty when there is no manual, and that decides below between the opened file and the
    // hint.
    QString manualPath;
    if (manualAt == QLatin1String("working folder")) {
        // Built from currentPath(), not from workFolder.path(): the two can differ as text when
        // the temporary folder is reached through a symbolic link.
        manualPath = QDir::currentPath() + QLatin1Char('/') + kManual;
        QFile manual(manualPath);
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("%PDF-1.4\n");
    } else if (manualAt == QLatin1String("program folder")) {
        manualPath = QStringLiteral(BWC_STAGE_DIR "/") + kManual;
        // Here the manual is not created but has to be in the stage already. Checking it first
        // separates an incomplete stage from a failed look-up.
        QVERIFY(QFileInfo(manualPath).isFile());
    }
    FakeOpener desktop(QStringLiteral("opens"));

    BandwidthCalculator window;
    MainWindowUser user(window);
    // The staged program folder holds the manual; this one, for the look-up
    // alone, holds nothing.
    QTemporaryDir programWithoutManual;
    if (manualAt == QLatin1String("nowhere"))
        aptui::SetTargetPath(programWithoutManual.path());
    {
        // In place before the key or click, since a modal hint holds up the call that opens it.
        ModalWatch watch(window, 1);
        if (route == QLatin1String("F1 on the window")) {
            QTest::keyClick(&window, Qt::Key_F1);
        } else if (route == QLatin1String("F1 in the channel name")) {
            QVERIFY(user.type("m_lineEditChannelName", "Gate"));
            QTest::keyClick(user.find("m_lineEditChannelName"), Qt::Key_F1);
        } else {
            user.openAboutMenu();
            QVERIFY(window.aboutMenu()->isVisible());
            user.click("m_btn1");
            QVERIFY(!window.aboutMenu()->isVisible());
        }

        if (!manualPath.isEmpty()) {
            // Waits for the path to be reported, and only then is the absence of a hint checked.
            QTRY_COMPARE(desktop.opened(), manualPath);
            QCOMPARE(watch.seen().size(), 0);
        } else {
            QCOMPARE(watch.seen().size(), 1);
            QCOMPARE(watch.seen().at(0).title, QStringLiteral("Hint"));
            QCOMPARE(watch.seen().at(0).text, QStringLiteral("No user manual found."));
            QVERIFY(watch.seen().at(0).windowCovered);
            // The hint must find the about box closed, not open beneath it.
            QVERIFY(!watch.seen().at(0).aboutMenuOpen);
            QVERIFY(desktop.opened().isEmpty());
        }
    }
    QVERIFY(!window.isCovered());
}

void TestEndToEndHelp::updateScenceOverCoveredWindow()
{
    BandwidthCalculator window;
    MainWindowUser user(window);
    {
        ModalWatch watch(window, 0);
        user.openAboutMenu();
        QVERIFY(window.aboutMenu()->isVisible());
        user.click("m_btn2");

        // Needs no waiting: the click comes back only when the dialog has been closed.
        QCOMPARE(watch.seen().size(), 1);
        QCOMPARE(watch.seen().at(0).className, QStringLiteral("UpdateDialog"));
        QVERIFY(watch.seen().at(0).windowCovered);
        QVERIFY(!watch.seen().at(0).aboutMenuOpen);
    }
    QVERIFY(!window.isCovered());
    QVERIFY(!window.aboutMenu()->isVisible());
    // An empty list means that the dialog was destroyed, not just hidden. Otherwise each update
    // would leave one more child in the window.
    QVERIFY(window.findChildren<UpdateDialog*>().isEmpty());
}

QTEST_MAIN(TestEndToEndHelp)
#include "tst_endtoend_help.moc"
