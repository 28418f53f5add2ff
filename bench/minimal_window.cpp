// The start-up reference of the benchmarks: one empty window of the program's
// start size, ended exactly as the program ends with BWC_EXIT_WHEN_IDLE=1, so
// that both are timed from process start to the same point.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1200, 750);
    window.show();

    auto* idle = new QTimer(&window);
    QObject::connect(idle, &QTimer::timeout, &window, [&window, idle] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        idle->stop();
        qInfo("window shown");
        QCoreApplication::quit();
    });
    idle->start(0);
    return QApplication::exec();
}
