// The real main window on the staged data, in the per-user folders of the
// environment: adds three groups, prints "copy written" once the copy of
// unsaved work is on disk and then waits to be killed.
#include "SiteWindowFixture.h"

#include "Pantile/core/TargetPath.h"

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QCoreApplication::setApplicationName(QStringLiteral("BandwidthCalculator"));
    QApplication application(argc, argv);
    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    SiteWindow shown;
    for (int group = 0; group < 3; ++group)
        shown.addGroup();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (!QFile::exists(recoveryCopy()))
            return;
        poll.stop();
        std::printf("copy written\n");
        std::fflush(stdout);
    });
    poll.start(50);
    return QApplication::exec();
}
