/*
 * Checks the bar that switches between the bandwidth and encoding tabs and opens the export menu.
 * Tab clicks are counted with signal spies. Export choices go through a panel inside the menu,
 * whose buttons lead to exportRequested with a report kind or to signalSiteDetails. The panel
 * belongs to an action, so tests reach it through exportPanel and not through the menu.
 */
#include "EditorFixture.h"
#include "ui/ExportMenuAction/ExportMenuAction.h"
#include "ui/SectionBar/SectionBar.h"

#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
// Works before the menu has ever been opened, because the action already holds its panel. A
// missing action aborts the run, so callers need no null check.
QWidget* exportPanel(const SectionBar& bar)
{
    auto* action = bar.findChild<ExportMenuAction*>();
    if (!action)
        qFatal("no export action");
    return action->defaultWidget();
}
} // namespace

class TestSectionBar : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void tabClicks_data();
    void tabClicks();
    void exportChoice_data();
    void exportChoice();
    void exportPanelKeepsItsSize();
};

void TestSectionBar::startState()
{
    SectionBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QCOMPARE(bar.objectName(), QStringLiteral("SectionBar"));
    QVERIFY(child<QToolButton>(&bar, "bandwidthBtn")->isChecked());
    QVERIFY(!child<QToolButton>(&bar, "encodingBtn")->isChecked());
    QVERIFY(child<QToolButton>(&bar, "btnExport")->isVisible());
    QVERIFY(child<QFrame>(&bar, "line_2")->isVisible());
    // Compared letter by letter with the text the button has now, so a new label must be changed
    // here too.
    QCOMPARE(child<QToolButton>(&bar, "encodingBtn")->text(), QStringLiteral("Encoidng"));
    QCOMPARE(exportPanel(bar)->objectName(), QStringLiteral("ExportMenuAction_ID_FX_CANNOT_BE_MULTI"));
    // The menu is closed, so isVisible() would be false for everything on the panel. isHidden()
    // tells whether the button itself was hidden.
    QVERIFY(!child<QPushButton>(exportPanel(bar), "btnExportScreentShot")->isHidden());
}

void TestSectionBar::tabClicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("expectedNetTabs");
    QTest::addColumn<int>("expectedEncodingTabs");
    QTest::addColumn<bool>("expectedBandwidthChecked");

    // A click on the tab already shown emits again: two clicks give two signals, although only the
    // first changes the tab.
    QTest::newRow("encoding twice") << QStringList{"encodingBtn", "encodingBtn"} << 0 << 2 << false;
    QTest::newRow("bandwidth while it is shown") << QStringList{"bandwidthBtn"} << 1 << 0 << true;
    QTest::newRow("there and back again") << QStringList{"encodingBtn", "bandwidthBtn"} << 1 << 1 << true;
}

void TestSectionBar::tabClicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, expectedNetTabs);
    QFETCH(int, expectedEncodingTabs);
    QFETCH(bool, expectedBandwidthChecked);

    SectionBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy netTabs(&bar, &SectionBar::signalSwitchNetTab);
    QSignalSpy encodingTabs(&bar, &SectionBar::signalSwitchEncodingTab);

    for (const QString& name : qAsConst(clicks))
        QTest::mouseClick(child<QToolButton>(&bar, qPrintable(name)), Qt::LeftButton);

    QCOMPARE(netTabs.count(), expectedNetTabs);
    QCOMPARE(encodingTabs.count(), expectedEncodingTabs);
    QCOMPARE(child<QToolButton>(&bar, "bandwidthBtn")->isChecked(), expectedBandwidthChecked);
    // Exactly one of the two tabs is checked after any of the click sequences.
    QCOMPARE(child<QToolButton>(&bar, "encodingBtn")->isChecked(), !expectedBandwidthChecked);
}

void TestSectionBar::exportChoice_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QList<int>>("expected");

    // PDF, EXCEL, Screenshot, CSV, site details.
    QTest::newRow("PDF") << "btnExportPdf" << QList<int>{1, 0, 0, 0, 0};
    QTest::newRow("EXCEL") << "btnExportExcel" << QList<int>{0, 1, 0, 0, 0};
    QTest::newRow("Screenshot") << "btnExportScreentShot" << QList<int>{0, 0, 1, 0, 0};
    QTest::newRow("CSV") << "btnExportCsv" << QList<int>{0, 0, 0, 1, 0};
    QTest::newRow("Site details") << "btnSiteDetails" << QList<int>{0, 0, 0, 0, 1};
}

void TestSectionBar::exportChoice()
{
    QFETCH(QString, buttonName);
    QFETCH(QList<int>, expected);

    SectionBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QList<ReportKind> reports;
    // Site details has a signal of its own and no report kind, so it is watched by the spy below
    // and fills the fifth number of a row.
    connect(&bar, &SectionBar::exportRequested, this, [&reports](ReportKind kind) { reports.append(kind); });
    QSignalSpy details(&bar, &SectionBar::signalSiteDetails);
    auto* menu = bar.findChild<QMenu*>();
    QVERIFY(menu);
    QTest::mouseClick(child<QToolButton>(&bar, "btnExport"), Qt::LeftButton);
    // This is reached with the menu still open, so the click must open it without blocking. A menu
    // run with exec() would return only after closing.
    QVERIFY(menu->isVisible());

    QTest::mouseClick(child<QPushButton>(exportPanel(bar), qPrintable(buttonName)), Qt::LeftButton);

    // A click on a widget embedded in a menu does not close the menu by itself, so this checks
    // that the choice does.
    QVERIFY(!menu->isVisible());
    // EXCEL arrives as Workbook, Screenshot as Picture and CSV as Schedule. Comparing all five
    // counts also shows that no other choice was reported.
    QCOMPARE((QList<int>{int(reports.count(ReportKind::Pdf)), int(reports.count(ReportKind::Workbook)),
                         int(reports.count(ReportKind::Picture)), int(reports.count(ReportKind::Schedule)),
                         details.count()}),
             expected);
}

void TestSectionBar::exportPanelKeepsItsSize()
{
    SectionBar bar;
    QWidget* panel = exportPanel(bar);
    // Called by name, so renaming the slot still compiles and shows up only as a failure here.
    QVERIFY(QMetaObject::invokeMethod(&bar, "onPopupExport"));
    // Minimum and maximum size are equal, so this request for 300 by 300 is clamped back to 125 by
    // 162.
    panel->resize(300, 300);

    // One entry of 30 pixels more than the four the panel was made for.
    QCOMPARE(panel->size(), QSize(125, 162));
    QCOMPARE(panel->minimumSize(), QSize(125, 162));
    QCOMPARE(panel->maximumSize(), QSize(125, 162));
}

QTEST_MAIN(TestSectionBar)
#include "tst_sectionbar.moc"
