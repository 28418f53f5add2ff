#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/TargetPath.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

// The staged program's window in the language that BWC_TEST_LANGUAGE names
// (0 English, 1 Chinese), with its skin and style sheets: what a planner
// needs to read stays inside the window at the start size and at the
// smallest one, in both rate modes, without scrolling sideways.
class TestWindowFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void summaryAndButtonsStayInside_data();
    void summaryAndButtonsStayInside();

private:
    QWidget* find(const char* name) const;
    void click(const char* name) const;

    BandwidthCalculator* m_window = nullptr;
};

QWidget* TestWindowFits::find(const char* name) const
{
    QWidget* found = m_window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

void TestWindowFits::click(const char* name) const
{
    QTest::mouseClick(qobject_cast<QAbstractButton*>(find(name)), Qt::LeftButton);
    QCoreApplication::processEvents();
}

void TestWindowFits::initTestCase()
{
    m_window = new BandwidthCalculator;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    click("m_btnAddDevice");
}

void TestWindowFits::cleanupTestCase()
{
    delete m_window;
}

void TestWindowFits::summaryAndButtonsStayInside_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("sceneRate");

    QTest::newRow("start size, fixed rate") << QSize(1200, 750) << false;
    QTest::newRow("start size, scene rate") << QSize(1200, 750) << true;
    QTest::newRow("smallest window, fixed rate") << QSize(1024, 720) << false;
    QTest::newRow("smallest window, scene rate") << QSize(1024, 720) << true;
}

void TestWindowFits::summaryAndButtonsStayInside()
{
    QFETCH(QSize, windowSize);
    QFETCH(bool, sceneRate);

    click(sceneRate ? "m_radioButtonVarRate" : "m_radioButtonFixedRate");
    m_window->resize(windowSize);
    QTest::qWait(50);

    QCOMPARE(m_window->size(), windowSize);
    for (const QScrollArea* area : m_window->findChildren<QScrollArea*>()) {
        if (area->widget() && area->widget()->isAncestorOf(find("m_dataCalculatorPage")))
            QVERIFY(!area->horizontalScrollBar()->isVisible());
    }
    const QRect inside = m_window->rect();
    for (const char* name : {"channelLabel", "IPCLabel", "DVRLabel", "bandWidthLabel", "m_btnClear", "m_btnAddDevice"}) {
        const QWidget* widget = find(name);
        QVERIFY2(widget->isVisible(), name);
        const QRect shown(widget->mapTo(m_window, QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(shown), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                        .arg(QString::fromLatin1(name))
                                                        .arg(shown.x())
                                                        .arg(shown.y())
                                                        .arg(shown.width())
                                                        .arg(shown.height())));
    }
}

int main(int argc, char** argv)
{
    // A lock folder of its own: the single-instance check must not meet
    // another test's copy of the program.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString setup = runtime.filePath(QStringLiteral("setup.xml"));
    QFile file(setup);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(setup));
    file.write("<Setup><Translator><Value>" + qgetenv("BWC_TEST_LANGUAGE") + "</Value></Translator></Setup>");
    file.close();

    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initialize(argc, argv, QDir(QStringLiteral(BWC_STAGE_DIR)).relativeFilePath(setup),
                     QStringLiteral("BandwidthCalculator"));
    QCoreApplication::addLibraryPath(QStringLiteral(BWC_STAGE_DIR "/plugins"));
    // The offscreen screen is smaller than the shell likes; it asks first.
    QTimer::singleShot(0, [] {
        if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            question->accept();
    });
    if (!hull->startApp())
        qFatal("the shell refused to start");
    TestWindowFits test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfits.moc"
