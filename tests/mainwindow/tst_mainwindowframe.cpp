/*
 * Tests the frame of the main window as a user meets it: its first size, its smallest size and the
 * question that comes up on closing. Every window is built inside the test that uses it, so no
 * test depends on the state another left behind. The target path has to be set before the first of
 * them, which initTestCase does.
 */
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "Pantile/widgets/WindowTitle/WindowTitle.h"
#include "support/ModalAnswer.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QTest>

// The main window's frame: start size, limits and the question before it closes.
class TestMainWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameSettings();
    void startSize_data();
    void startSize();
    void closingAsksFirst_data();
    void closingAsksFirst();
};

void TestMainWindowFrame::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
}

void TestMainWindowFrame::frameSettings()
{
    BandwidthCalculator window;
    QCOMPARE(window.minimumSize(), QSize(1024, 720));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    // A new site: the window names it and the program.
    QCOMPARE(window.windowTitle()->title(), QStringLiteral("Untitled - Bandwidth Calculator"));
    QCOMPARE(window.windowTitle()->sizeFactory()->restoreSize(), QSize(1024, 720));
    QCOMPARE(window.windowTitle()->sizeFactory()->secondSize(), QSize(10000, 10000));
}

void TestMainWindowFrame::startSize_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<bool>("atOrigin");
    // The height decides in these rows. 728 is less than the start height of 750, so the window
    // fills the area and takes it as its minimum; 1000 by 800 is tall enough and keeps 1200 by
    // 750, although it is too narrow for it.
    QTest::newRow("low laptop screen fills the area")
        << QRect(0, 0, 1366, 728) << QSize(1366, 728) << QSize(1366, 728) << true;
    QTest::newRow("full HD opens at the start size")
        << QRect(0, 0, 1920, 1040) << QSize(1200, 750) << QSize(1024, 720) << false;
    QTest::newRow("narrow but tall enough keeps the start size")
        << QRect(0, 0, 1000, 800) << QSize(1200, 750) << QSize(1024, 720) << false;
}

void TestMainWindowFrame::startSize()
{
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QFETCH(QSize, minimumSize);
    QFETCH(bool, atOrigin);

    BandwidthCalculator window;
    // Moved away from the corner first, because a new window reports position 0,0 and the test
    // could not tell whether applyStartSize had moved it.
    window.move(40, 30);
    window.applyStartSize(available);
    QCOMPARE(window.size(), size);
    QCOMPARE(window.minimumSize(), minimumSize);
    QCOMPARE(window.pos() == QPoint(0, 0), atOrigin);
    if (atOrigin)
        QCOMPARE(window.windowTitle()->sizeFactory()->restoreSize(), available.size());
}

void TestMainWindowFrame::closingAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // 1 and 0 are the values of QDialog::Accepted and QDialog::Rejected.
    QTest::newRow("yes closes the window") << 1 << true;
    QTest::newRow("no keeps it open and undimmed") << 0 << false;
}

void TestMainWindowFrame::closingAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);

    BandwidthCalculator window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bool coveredWhileAsking = false;
    QString title, question;
    // Has to be set up before close(), which returns only after the question is answered. The
    // lambda writes to local variables by reference, so it must run before this function ends; if
    // it never runs, coveredWhileAsking stays false and the test fails.
    answerNextModal([&](QDialog* dialog) {
        coveredWhileAsking = window.isCovered();
        auto* frame = qobject_cast<aptui::BaseDialog*>(dialog);
        title = frame->title();
        question = frame->defaultText();
        dialog->done(answer);
    });
    QCOMPARE(window.close(), closed);
    QVERIFY(coveredWhileAsking);
    QCOMPARE(title, QStringLiteral("Exit"));
    QCOMPARE(question, QStringLiteral("Exit the Bandwidth Calculator software?"));
    QCOMPARE(window.isVisible(), !closed);
    QVERIFY(!window.isCovered());
}

QTEST_MAIN(TestMainWindowFrame)
#include "tst_mainwindowframe.moc"
