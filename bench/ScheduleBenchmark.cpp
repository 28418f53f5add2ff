// A camera schedule of 10,000 groups imported into an empty site: read from
// its CSV file, converted and listed in the preview, and added on its
// confirmation; against opening the site file of 10,000 groups (network/open).
#include "BenchSupport.h"

#include "data/CameraSchedule.h"
#include "data/SiteModel.h"
#include "site/SiteHistory.h"
#include "site/SiteSession.h"
#include "ui/GroupImportDialog/GroupImportDialog.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QVector<StructDeviceItem> scheduleGroups(int count)
{
    QVector<StructDeviceItem> groups;
    for (int number = 1; number <= count; ++number)
        groups.append(bench::cameraGroup(number));
    return groups;
}

void BM_ImportSchedule(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QTemporaryDir folder;
    // Written once before the loop, so producing the file is not part of the measured time.
    const QString path = folder.filePath(QStringLiteral("schedule.csv"));
    QString error;
    if (!CameraSchedule::save(path, scheduleGroups(count), ScheduleLanguage::English, error))
        qFatal("%s", qPrintable(error));
    SiteSession session(true);
    for (auto _ : state) {
        // Untimed, and needed in every iteration: without it a second import of 10,000 groups
        // would leave 20,000 in the site and fail the count check below.
        session.site().resetSite(Site());
        state.SetIterationTime(bench::timed([&session, &path] {
            const CsvTable table = CameraSchedule::readFile(path);
            const Site& site = session.site().site();
            const ScheduleTarget target {StructDeviceItem(), site.switches, site.recorders,
                                         CameraSchedule::tableRates(session.tables(), site.videoStandard)};
            GroupImportDialog preview(table, QStringLiteral("schedule.csv"), target, site.groups);
            // The dialog is never shown; accepting it directly takes the place of the user's
            // confirmation, and its groups are then imported through the history. Its destruction
            // at the end of the lambda is timed as well.
            preview.accept();
            session.history().importGroups(preview.groups());
        }));
        // Ends the run if rows were lost or added, so a time for an incomplete import is not
        // reported.
        if (session.site().groupCount() != count)
            qFatal("the schedule gave %d groups", session.site().groupCount());
    }
}

} // namespace

// Manual time keeps the reset and the count check out of the result.
BENCHMARK(BM_ImportSchedule)->Name("schedule/import")->Arg(10000)
    ->UseManualTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
