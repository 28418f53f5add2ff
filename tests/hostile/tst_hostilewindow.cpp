/*
 * Drives the main window by mouse and keyboard once for each pair of data file and damage, and
 * compares what it shows with figures worked out here. A first run on intact files records the
 * editor's rate, which a row then expects to see again or not. Each row copies the staged files,
 * damages one and only then opens the window, so that it starts on the broken set. Totals are
 * checked against the sum of the cards, proposals against a separate calculator.
 */
#include "HostileFiles.h"
#include "support/DataFolder.h"
#include "support/ModalAnswer.h"

#include "Pantile/widgets/CellListWidget/CellListWidget.h"
#include "data/BitrateCalculator.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"
#include "ui/DeviceAddPage/DeviceAddPage.h"
#include "ui/DeviceEditor/DeviceEditor.h"
#include "ui/DeviceItemWidget/DeviceItemWidget.h"
#include "ui/EncodeingPage/EncodeingPage.h"

#include <QtTest>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace {

// The staged data files, copied into the test's program folder.
void copyStagedData(const DataFolder& folder)
{
    const QDir staged(QStringLiteral(BWC_STAGE_DIR));
    const QStringList files = {QStringLiteral("IPCBitrateConfig.xml"), QStringLiteral("DVRBitrateConfig.xml"),
                               QStringLiteral("Frame.xml"), QStringLiteral("NetworkConnection.xml"),
                               QStringLiteral("Scene.csv")};
    for (const QString& file : files)
        QVERIFY2(QFile::copy(staged.filePath(file), folder.path(file)), qPrintable(file));
    for (const QString& subfolder : {QStringLiteral("IPCBitrate"), QStringLiteral("DVRBitrate"), QStringLiteral("ScenePicture")}) {
        folder.makeFolder(subfolder);
        for (const QFileInfo& entry : QDir(staged.filePath(subfolder)).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(entry.filePath(), folder.path(subfolder + QLatin1Char('/') + entry.fileName())));
    }
}

// The site bandwidth that the summary shows for a sum of group rates: the sum
// divided by 0.7 and rounded up, in tenths of Mbps or Gbps (steps of 1024,
// worked out in single precision, rounded up) above 1024 and 1048576 kbps.
QStringList siteBandwidth(double groupsKbps)
{
    // Multiplying by 10 and dividing by 7 keeps whole results whole: 700 gives exactly 1000, while
    // 0.7 has no exact binary form and could leave a tiny excess that the rounding up turns into
    // 1001.
    const double total = std::ceil(groupsKbps * 10 / 7);
    const auto tenthsUp = [total](double perUnit) {
        const float tenths = static_cast<float>(total) / static_cast<float>(perUnit) * 10.0f;
        return QString::asprintf("%0.1f", std::ceil(tenths) / 10.0f);
    };
    // Both limits are strict, so a total of exactly 1024 still reads 1024.0 in the smallest unit.
    // The largest unit stops at 999.9.
    if (total > 1048576.0)
        return {total / 1048576.0 > 999.9 ? QStringLiteral("999.9") : tenthsUp(1048576.0), QStringLiteral("Gpbs")};
    // For 4096 kbps of groups the total is 5852; divided by 1024 that is 57.1 tenths, which round
    // up to 58 and show as 5.8.
    if (total > 1024.0)
        return {tenthsUp(1024.0), QStringLiteral("Mpbs")};
    return {QString::asprintf("%0.1f", total), QStringLiteral("Kpbs")};
}

// Whether the editor's first fixed rate comes out as with intact files: it
// needs the frame-rate choices (the XML files up to "Frame.xml") and the IPC
// table of "H.264" with its first row.
bool keepsFixedRate(const QString& file, hostile::Damage damage)
{
    // Holds for every kind of damage, even when the file's own content is whole and filler follows
    // it, since text behind the root element is not well-formed XML.
    if (file.endsWith(QLatin1String("Config.xml")) || file == QLatin1String("Frame.xml"))
        return false;
    // Truncated keeps the first half of the table and Large keeps all of it ahead of the filler,
    // so the first row survives in both.
    if (file == QLatin1String("IPCBitrate/H.264.csv"))
        return damage == hostile::Damage::Truncated || damage == hostile::Damage::Large;
    return true;
}

} // namespace

// The real main window on data files of which one is broken. It has to come up,
// let the user add groups, switch the video standard, use the scene rates and
// the encoding tab, and clear the list, computing everything from whatever
// tables could be read.
class TestHostileWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void worksWithWhatCouldBeRead_data();
    void worksWithWhatCouldBeRead();

private:
    // Looks through all descendants of the open window. A missing name ends the whole test
    // program, so callers use the result without a null check.
    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        T* widget = m_window->findChild<T*>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    void openWindow();
    double editorRate() const;
    void click(const QString& name) const;
    double cardsKbps() const;
    void verifyTotalsFollowCards(const QSignalSpy& totals) const;
    void verifyProposals(const CodeParameter& parameter) const;

    std::unique_ptr<BandwidthCalculator> m_window;
    double m_intactFixedRate = 0.0;
};

// The wait makes sure that later clicks go to a window already on display. A failed check here
// returns only from this method, not from its caller.
void TestHostileWindow::openWindow()
{
    m_window = std::make_unique<BandwidthCalculator>();
    m_window->applyStartSize(QRect(0, 0, 1920, 1080));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// An empty field, or text that is no number, gives 0; initTestCase() makes sure that the intact
// rate is above that.
double TestHostileWindow::editorRate() const
{
    return find<QLineEdit>(QStringLiteral("m_lineEditScenceRecommandRate"))->text().toDouble();
}

void TestHostileWindow::click(const QString& name) const
{
    QTest::mouseClick(find(name), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Adds up rate x channels x streams over the cards, so two channels of 2048 kbps with one stream
// count 4096; an empty list gives 0. Every cell has to be a DeviceItemWidget.
double TestHostileWindow::cardsKbps() const
{
    double kbps = 0.0;
    for (QWidget* cell : find<aptui::CellListWidget>(QStringLiteral("deviceListWidget"))->cellList()) {
        const StructDeviceItem item = qobject_cast<DeviceItemWidget*>(cell)->deviceItem();
        kbps += item.bitRate * item.channelCount * item.streamCount;
    }
    return kbps;
}

// Arguments 3 and 4 of the signal are the figure and its unit, compared as exact text. The spy is
// not cleared between steps, so this shows that the latest totals fit the present cards, not that
// a step sent new ones.
void TestHostileWindow::verifyTotalsFollowCards(const QSignalSpy& totals) const
{
    QVERIFY(!totals.isEmpty());
    const QList<QVariant> last = totals.constLast();
    QCOMPARE(QStringList({last.at(3).toString(), last.at(4).toString()}), siteBandwidth(cardsKbps()));
}

// Both result pages show what the searches propose on the same tables.
void TestHostileWindow::verifyProposals(const CodeParameter& parameter) const
{
    BitrateCalculator calculator;
    for (const QString& pageName : {QStringLiteral("resolutionPage"), QStringLiteral("frameRatePage")}) {
        QString resolution = QStringLiteral("0");
        QString frameRate = QStringLiteral("0");
        QString bitRate = QStringLiteral("0");
        const bool found = pageName == QLatin1String("resolutionPage")
            ? calculator.resolutionPriority(resolution, frameRate, parameter)
            : calculator.frameRatePriority(resolution, frameRate, parameter);
        // When a search finds nothing, the expected rate stays 0. The cast cuts off the fraction,
        // so 2048.9 is expected as 2048.
        if (found)
            bitRate = QString::number(static_cast<qint64>(calculator.bitrate(parameter.deviceType, resolution, frameRate.toDouble())));
        const EncodeingPage* page = find<EncodeingPage>(pageName);
        QCOMPARE(page->frameRate(), frameRate);
        QCOMPARE(page->bitRate(), bitRate);
    }
}

void TestHostileWindow::initTestCase()
{
    const DataFolder folder;
    copyStagedData(folder);
    openWindow();
    m_intactFixedRate = editorRate();
    QVERIFY(m_intactFixedRate > 0);
    m_window.reset();
}

void TestHostileWindow::worksWithWhatCouldBeRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<hostile::Damage>("damage");
    QTest::addColumn<bool>("fixedRateAsIntact");

    for (const QString& file : hostile::dataFiles()) {
        for (hostile::Damage damage : hostile::damages()) {
            const QString row = file + QStringLiteral(", ") + hostile::damageName(damage);
            QTest::newRow(qPrintable(row)) << file << damage << keepsFixedRate(file, damage);
        }
    }
}

void TestHostileWindow::worksWithWhatCouldBeRead()
{
    QFETCH(QString, file);
    QFETCH(hostile::Damage, damage);
    QFETCH(bool, fixedRateAsIntact);

    const DataFolder folder;
    copyStagedData(folder);
    hostile::damage(folder.path(file), damage);
    openWindow();
    auto* deviceList = find<DeviceAddPage>(QStringLiteral("m_deviceAddPage"));
    // A spy records only what is sent after it is made, so both come before the first click.
    QSignalSpy totals(deviceList, &DeviceAddPage::signalDeviceChanged);
    QSignalSpy settings(find<DeviceEditor>(QStringLiteral("DeviceEditor")), &DeviceEditor::signalCodeParameterChanged);

    // Works both ways: a row that should lose the rate also fails if the intact one still appears.
    QCOMPARE(editorRate() == m_intactFixedRate, fixedRateAsIntact);
    click(QStringLiteral("m_btnAddDevice"));
    QCOMPARE(deviceList->getDeviceGroupNumber(), 1);
    QCOMPARE(cardsKbps(), editorRate());
    verifyTotalsFollowCards(totals);

    click(QStringLiteral("PalNtscSwitch"));
    verifyTotalsFollowCards(totals);

    auto* varRate = find<QAbstractButton>(QStringLiteral("m_radioButtonVarRate"));
    if (!varRate->isHidden()) {
        click(varRate->objectName());
        const QList<QPushButton*> scenes = find<QListWidget>(QStringLiteral("m_listWidgetScences"))->findChildren<QPushButton*>();
        for (QPushButton* scene : scenes.mid(0, 3))
            QTest::mouseClick(scene, Qt::LeftButton);
        // Without a recommended rate for the choice the editor asks for one.
        if (find<QLineEdit>(QStringLiteral("m_lineEditScenceRecommandRate"))->text().isEmpty())
            QTest::keyClicks(find(QStringLiteral("m_lineEditScenceRecommandRate")), QStringLiteral("100"));
        click(QStringLiteral("m_btnAddDevice"));
        QCOMPARE(deviceList->getDeviceGroupNumber(), 2);
        verifyTotalsFollowCards(totals);
    }

    click(QStringLiteral("encodingBtn"));
    find<QSpinBox>(QStringLiteral("streamCountSpinBox_2"))->setValue(2);
    QVERIFY(!settings.isEmpty());
    verifyProposals(settings.constLast().at(0).value<CodeParameter>());

    click(QStringLiteral("bandwidthBtn"));
    // Set up before the click, because a modal question can hold up the click until it is
    // answered; 1 is the value of QDialog::Accepted.
    answerNextModal([](QDialog* question) { question->done(1); });
    click(QStringLiteral("m_btnClear"));
    // Retries for a few seconds, so the list may also empty after the click has returned.
    QTRY_COMPARE(deviceList->getDeviceGroupNumber(), 0);
    m_window.reset();
}

QTEST_MAIN(TestHostileWindow)
#include "tst_hostilewindow.moc"
