// The benchmarks of make bench. They run inside the application shell, with the
// program's skin, style and style sheets, so that widgets cost what they cost
// in the program. Run under an X server of at least 1024 x 768 (scripts/bench.sh
// starts Xvfb); the shell asks a question on smaller displays.
#include "BenchSupport.h"

#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/TargetPath.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qFatal("bwc_bench needs an X display; run it through scripts/bench.sh");
    qunsetenv("QT_QPA_PLATFORM");

    aptui::SetTargetPath(QStringLiteral(BWC_STAGE_DIR));
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initialize(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("BandwidthCalculator"));
    QCoreApplication::addLibraryPath(QStringLiteral(BWC_STAGE_DIR "/plugins"));
    hull->setAppName(BandwidthCalculator::tr("BandwidthCalculator"));
    if (!hull->startApp())
        qFatal("the application shell refused to start");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::runEndActions();
    benchmark::Shutdown();
    hull->distory();
    return 0;
}
