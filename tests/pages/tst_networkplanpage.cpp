/*
 * Drives the network plan page as a user would and checks its three tables, the site behind them
 * and the undo stack. init() gives each test a new session holding plannedSite() and a shown page
 * bound to it; cleanup() removes both. A test chooses rows, clicks a button or presses a key, then
 * compares table columns as lists of texts. Where an action opens a dialog, its answer is
 * registered with answerNextModal() before the click or key, because the checks that follow read
 * the outcome at once.
 */
#include "ui/NetworkPlanPage/NetworkPlanPage.h"

#include "PagesTestSupport.h"
#include "Pantile/core/TargetPath.h"
#include "site/SiteSession.h"
#include "support/ModalAnswer.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

using PagesTestSupport::fixedRateGroup;

namespace {

// Gate: 40 channels x 2 streams x 1000 kbps (80 Mbps) on a 100 Mbps uplink,
// busy; Office: nothing. NVR: 20 Mbps in, taking Gate's 40 Mbps: over.
Site plannedSite()
{
    // The figures are chosen for their results: Gate's 80 of 100 Mbps is 80%, NVR's 40 of 20 Mbps
    // is 200%. The recorder counts 40 channels x 1000 kbps once, not per stream.
    Site site;
    StructDeviceItem gate = fixedRateGroup(QStringLiteral("IPC"), 40, 2, 1000.0, 1);
    // The 4 is the power class that the group table shows as 30 W per device, so Gate has to feed
    // 40 x 30 = 1200 W. The other two groups get no placement and start without switch and
    // recorder.
    gate.placement = {QStringLiteral("Gate"), QStringLiteral("NVR"), 4};
    site.groups = {gate, fixedRateGroup(QStringLiteral("IPC"), 4, 1, 2048.0, 2),
                   fixedRateGroup(QStringLiteral("DVR"), 8, 1, 1024.0, 3)};
    // The last number is the power budget in watts. Gate's 0 means that none is given, so its need
    // is listed as "not checked", while Office shows "0 of 370 W".
    site.switches = {{QStringLiteral("Gate"), 100, 0}, {QStringLiteral("Office"), 1000, 370}};
    site.recorders = {{QStringLiteral("NVR"), 20, 4, 4.0, RaidLevel::Raid5}};
    return site;
}

QStringList columnOf(const QTableWidget* table, int column)
{
    QStringList texts;
    // A cell without an item counts as an empty text, which keeps the list's positions equal to
    // the row numbers.
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// Adds row after row through the selection model, since selectRow() can replace the rows chosen
// before. The current cell does not move, so the page's actions have to go by the selection.
void chooseRows(QTableWidget* table, const QVector<int>& rows)
{
    table->clearSelection();
    for (int row : rows)
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TestNetworkPlanPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsLoadsAndStatuses();
    void addsASwitchThroughItsDialog();
    void dialogRefusesATakenName();
    void putsSeveralGroupsOnARecorderInOneStep();
    void keysChangeAndRemove();
    void placesGroupsOnNewRecorders();
    void splitsAGroup();
    void proposesTheEncodingOfASwitch();

private:
    QTableWidget* table(const char* name) const { return m_page->findChild<QTableWidget*>(name); }
    // A disabled button ignores the click, so the tests also fail when the page does not enable it
    // for the chosen rows.
    void click(const char* button) const { QTest::mouseClick(m_page->findChild<QPushButton*>(button), Qt::LeftButton); }

    std::unique_ptr<SiteSession> m_session;
    // Declared after the session that it works on, so it is destroyed first; cleanup() keeps the
    // same order.
    std::unique_ptr<NetworkPlanPage> m_page;
};

// Runs once before the first init(), so the path is set before any session or page exists.
void TestNetworkPlanPage::initTestCase()
{
    aptui::SetTargetPath(QStringLiteral(BWC_PAGES_DATA_DIR));
}

void TestNetworkPlanPage::init()
{
    m_session = std::make_unique<SiteSession>(true);
    // Puts the site in place without leaving a step on the undo stack;
    // putsSeveralGroupsOnARecorderInOneStep() relies on that when it expects a count of 1. Done
    // before setSession(), so the page meets a filled site.
    m_session->site().resetSite(plannedSite());
    m_page = std::make_unique<NetworkPlanPage>();
    m_page->setSession(*m_session);
    m_page->resize(900, 640);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestNetworkPlanPage::cleanup()
{
    m_page.reset();
    m_session.reset();
}

void TestNetworkPlanPage::showsLoadsAndStatuses()
{
    QCOMPARE(columnOf(table("switchTable"), 0), (QStringList{"Gate", "Office"}));
    QCOMPARE(columnOf(table("switchTable"), 2), (QStringList{"80 Mbps", "0 kbps"}));
    QCOMPARE(columnOf(table("switchTable"), 4), (QStringList{"1200 W, not checked", "0 of 370 W"}));
    QCOMPARE(columnOf(table("switchTable"), 5), (QStringList{"busy", "fits"}));
    // The share of the uplink is drawn by a progress bar set as cell widget, so columnOf() cannot
    // read it.
    auto* bar = qobject_cast<QProgressBar*>(table("switchTable")->cellWidget(0, 3));
    QVERIFY(bar);
    QCOMPARE(bar->text(), QStringLiteral("80%"));
    QCOMPARE(columnOf(table("recorderTable"), 2), (QStringList{"40 Mbps"}));
    QCOMPARE(columnOf(table("recorderTable"), 7), (QStringList{"over"}));
    QCOMPARE(qobject_cast<QProgressBar*>(table("recorderTable")->cellWidget(0, 3))->text(), QStringLiteral("200%"));
    QCOMPARE(columnOf(table("groupTable"), 5), (QStringList{"Class 4 (30 W)", "None", "—"}));

    // Ten times the uplink brings the load from 80% to 8%. The change goes through the history,
    // not the page, so the table has to follow the session by itself.
    m_session->history().changeSwitch(0, {QStringLiteral("Gate"), 1000, 0});
    QCOMPARE(columnOf(table("switchTable"), 5), (QStringList{"fits", "fits"}));
}

void TestNetworkPlanPage::addsASwitchThroughItsDialog()
{
    answerNextModal([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditSwitchName"))->setText(QStringLiteral("Yard"));
        dialog->findChild<QSpinBox*>(QStringLiteral("m_spinBoxUplink"))->setValue(10000);
        // Closes the dialog as accepted, 1 being QDialog::Accepted, without a click on its OK
        // button; 0 rejects it.
        dialog->done(1);
    });
    click("m_btnAddSwitch");
    QCOMPARE(m_session->site().site().switches.constLast(), (NetworkSwitch{QStringLiteral("Yard"), 10000, 0}));
    QCOMPARE(m_session->history().undoStack()->undoText(), QStringLiteral("add switch Yard"));
    QCOMPARE(columnOf(table("switchTable"), 0), (QStringList{"Gate", "Office", "Yard"}));
}

void TestNetworkPlanPage::dialogRefusesATakenName()
{
    // Starts as true, so the test fails if the dialog never opens. Both values are copied out
    // while the dialog lives and checked after it has closed.
    bool okEnabled = true;
    QString problem;
    answerNextModal([&](QDialog* dialog) {
        // Differs from Office only in case: names are compared without regard to case, and the
        // message quotes the existing spelling.
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditSwitchName"))->setText(QStringLiteral("office"));
        okEnabled = dialog->findChild<QPushButton*>(QStringLiteral("m_btnOk"))->isEnabled();
        problem = dialog->findChild<QLabel*>(QStringLiteral("m_labelSwitchProblem"))->text();
        dialog->done(0);
    });
    click("m_btnAddSwitch");
    QVERIFY(!okEnabled);
    QCOMPARE(problem, QStringLiteral("The name Office is taken."));
    QCOMPARE(m_session->site().site().switches.size(), 2);
}

void TestNetworkPlanPage::putsSeveralGroupsOnARecorderInOneStep()
{
    // Row 0 is on NVR already. The two others have to move in one command, so that a single undo
    // empties both again.
    chooseRows(table("groupTable"), {1, 2});
    auto* recorders = m_page->findChild<QComboBox*>(QStringLiteral("m_comboBoxAssignRecorder"));
    recorders->setCurrentIndex(recorders->findText(QStringLiteral("NVR")));
    click("m_btnAssignRecorder");
    QCOMPARE(columnOf(table("groupTable"), 4), (QStringList{"NVR", "NVR", "NVR"}));
    QCOMPARE(m_session->history().undoStack()->count(), 1);
    m_session->history().undoStack()->undo();
    QCOMPARE(columnOf(table("groupTable"), 4), (QStringList{"NVR", "", ""}));
}

void TestNetworkPlanPage::keysChangeAndRemove()
{
    QTableWidget* switches = table("switchTable");
    switches->setFocus();
    chooseRows(switches, {1});
    answerNextModal([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditSwitchName"))->setText(QStringLiteral("Core"));
        dialog->done(1);
    });
    QTest::keyClick(switches, Qt::Key_Return);
    QCOMPARE(columnOf(switches, 0), (QStringList{"Gate", "Core"}));

    chooseRows(switches, {0});
    // Delete acts without a dialog. Removing Gate must also clear its name from the group placed
    // there, or the group would point to a switch that is gone.
    QTest::keyClick(switches, Qt::Key_Delete);
    QCOMPARE(columnOf(switches, 0), (QStringList{"Core"}));
    QCOMPARE(m_session->site().group(0).placement.switchName, QString());
}

void TestNetworkPlanPage::placesGroupsOnNewRecorders()
{
    // Holds the answer to the second dialog, the report, and has to outlive the click.
    std::unique_ptr<PagesTestSupport::ModalAnswer> report;
    answerNextModal([&report](QDialog* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("m_spinBoxIncoming"))->setValue(100);
        dialog->done(1);
        // Created only after done(), so that it waits for the report and not for the dialog being
        // closed here.
        report = std::make_unique<PagesTestSupport::ModalAnswer>(1);
    });
    click("m_btnPlaceGroups");
    // Keeps the event loop running until the report has been answered; the answer may come after
    // click() has returned.
    QTRY_VERIFY(report && report->answered());
    QCOMPARE(report->text(), QStringLiteral("1 new recorder(s) opened."));
    QCOMPARE(columnOf(table("recorderTable"), 0), (QStringList{"NVR", "Recorder 1"}));
    // The two groups without a recorder need 4 x 2048 + 8 x 1024 = 16384 kbps, so one new recorder
    // of 100 Mbps takes both. The group on NVR stays, although that recorder is over its limit.
    QCOMPARE(columnOf(table("groupTable"), 4), (QStringList{"NVR", "Recorder 1", "Recorder 1"}));
    QCOMPARE(m_session->history().undoStack()->undoText(), QStringLiteral("place groups on recorders"));
}

void TestNetworkPlanPage::splitsAGroup()
{
    chooseRows(table("groupTable"), {0});
    answerNextModal([](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        QVERIFY(input);
        // One less than the group's 40 channels, so at least one is left for the new group.
        QCOMPARE(input->intMaximum(), 39);
        input->setIntValue(30);
        dialog->done(QDialog::Accepted);
    });
    click("m_btnSplitGroup");
    // The entered 30 stay in the chosen group. The other 10 form Cam(4), the next free number,
    // placed right behind it.
    QCOMPARE(columnOf(table("groupTable"), 0), (QStringList{"Cam(1)", "Cam(4)", "Cam(2)", "Cam(3)"}));
    QCOMPARE(columnOf(table("groupTable"), 1), (QStringList{"30", "10", "4", "8"}));
}

void TestNetworkPlanPage::proposesTheEncodingOfASwitch()
{
    QSignalSpy proposals(m_page.get(), &NetworkPlanPage::encodingProposalRequested);
    chooseRows(table("switchTable"), {0});
    click("m_btnProposeEncoding");
    QCOMPARE(proposals.size(), 1);
    // 100 is Gate's uplink in Mbps. The 80 below equals 40 channels x 2 streams, a figure that
    // Gate's load in Mbps shares.
    QCOMPARE(proposals.at(0).at(0).toInt(), 100);
    QCOMPARE(proposals.at(0).at(1).toInt(), 80);
}

QTEST_MAIN(TestNetworkPlanPage)
#include "tst_networkplanpage.moc"
