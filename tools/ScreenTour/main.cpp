// Walks the main window through its states and saves a picture of each:
// ScreenTour <output folder> [setup file name in the program folder]
#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/TargetPath.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {
QString g_output;

void snap(QWidget* widget, const QString& name)
{
    QApplication::processEvents();
    widget->grab().save(QDir(g_output).filePath(name + QStringLiteral(".png")));
}

template <typename T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

void click(QWidget* window, const char* name)
{
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

void addGroup(QWidget* window, const QString& name, int kind, int channels, int streams, int resolution)
{
    child<QLineEdit>(window, "m_lineEditChannelName")->setText(name);
    child<QSpinBox>(window, "channelCountsEdit")->setValue(channels);
    child<QSpinBox>(window, "streamCountsEdit")->setValue(streams);
    child<QComboBox>(window, "m_comboBoxDeviceType")->setCurrentIndex(kind);
    child<QComboBox>(window, "m_comboBoxResolution")->setCurrentIndex(resolution);
    click(window, "m_btnAddDevice");
}

// Saves the next modal dialog, then answers it.
void snapNextModal(const QString& name, int answer)
{
    QTimer::singleShot(300, [name, answer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            snap(dialog, name);
            dialog->done(answer);
        }
    });
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        qWarning("usage: ScreenTour <output folder> [setup file]");
        return 2;
    }
    g_output = QString::fromLocal8Bit(argv[1]);
    const QString setup = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("setup.xml");
    QDir().mkpath(g_output);

    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initialize(argc, argv, setup, QStringLiteral("BandwidthCalculator"));
    QCoreApplication::addLibraryPath(QStringLiteral(BWC_STAGE_DIR "/plugins"));
    hull->setAppName(BandwidthCalculator::tr("BandwidthCalculator"));
    if (!hull->startApp())
        return 1;

    BandwidthCalculator window;
    window.show();
    window.resize(1200, 750);
    QTest::qWait(200);
    snap(&window, QStringLiteral("01-start"));

    addGroup(&window, QStringLiteral("Gate"), 0, 16, 2, 10);
    addGroup(&window, QStringLiteral("Store"), 1, 8, 1, 5);
    click(&window, "m_radioButtonVarRate");
    QTest::qWait(100);
    snap(&window, QStringLiteral("02-varrate"));
    click(&window, "m_btnAddDevice");
    click(&window, "m_radioButtonFixedRate");
    snap(&window, QStringLiteral("03-bandwidth"));

    window.resize(1024, 720);
    QTest::qWait(100);
    snap(&window, QStringLiteral("04-bandwidth-minimum-size"));
    window.resize(1200, 750);

    click(&window, "encodingBtn");
    QTest::qWait(100);
    snap(&window, QStringLiteral("05-encoding"));
    window.resize(1024, 720);
    QTest::qWait(100);
    snap(&window, QStringLiteral("06-encoding-minimum-size"));
    window.resize(1200, 750);
    click(&window, "bandwidthBtn");

    QMenu* about = window.aboutMenu();
    about->popup(window.mapToGlobal(QPoint(window.width() - 320, 40)));
    QTest::qWait(200);
    snap(about, QStringLiteral("07-about"));
    about->close();

    snapNextModal(QStringLiteral("08-clear-question"), 0);
    click(&window, "m_btnClear");
    snapNextModal(QStringLiteral("09-update-dialog"), 0);
    window.onMenuUpdateClicked();
    snapNextModal(QStringLiteral("10-exit-question"), 0);
    window.close();
    return 0;
}
