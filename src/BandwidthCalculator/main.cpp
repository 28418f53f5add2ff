#include "Brindle/ToolApplicationHull.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// Opt-in for benchmarks and tests that time or check the start-up from outside:
// with BWC_EXIT_WHEN_IDLE=1 the program writes "window shown" to standard error
// and ends normally as soon as its window is on the screen and the event loop
// has nothing left to do. Without the variable nothing changes.
void quitOnceShownAndIdle(QWidget& window)
{
    if (qEnvironmentVariableIntValue("BWC_EXIT_WHEN_IDLE") != 1)
        return;
    // A zero timer fires only when the event loop has run dry; it is still
    // armed while the window waits for its first expose.
    auto* idle = new QTimer(&window);
    QObject::connect(idle, &QTimer::timeout, &window, [&window, idle] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        idle->stop();
        qInfo("window shown");
        QCoreApplication::quit();
    });
    idle->start(0);
}

} // namespace

int main(int argc, char** argv)
{
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initialize(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("BandwidthCalculator"));
    hull->setAppName(BandwidthCalculator::tr("BandwidthCalculator"));
    if (!hull->startApp())
        return 0;

    BandwidthCalculator window;
    window.show();
    window.applyStartSize(QGuiApplication::primaryScreen()->availableGeometry());
    quitOnceShownAndIdle(window);
    const int result = QApplication::exec();
    hull->distory();
    return result;
}
