// Starts an application object of the identifier given as first argument, prints
// "first" or "running" and, when first, keeps running until it is killed.
#include "QtSingleApplication.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    const QString id = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    QtSingleApplication application(id, argc, argv);
    const bool running = application.isRunning();
    std::printf("%s\n", running ? "running" : "first");
    std::fflush(stdout);
    if (running)
        return 0;
    QTimer::singleShot(60000, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
