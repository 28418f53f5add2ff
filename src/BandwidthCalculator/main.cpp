#include "Brindle/ToolApplicationHull.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QApplication>
#include <QScreen>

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
    const int result = QApplication::exec();
    hull->distory();
    return result;
}
