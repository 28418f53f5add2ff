// The site's network at size. Placing 10,000 groups on recorders, against
// opening the site file of those groups. A change of one group of a site of
// 1,000 groups on 20 switches and 10 recorders, with the Network section on
// the screen, against the same change at 20 groups.
#include "BenchSupport.h"

#include "data/NetworkPlan.h"
#include "data/SiteFile.h"
#include "site/SiteDocument.h"
#include "site/SiteHistory.h"
#include "site/SiteSession.h"
#include "ui/NetworkPlanPage/NetworkPlanPage.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSwitches = 20;
constexpr int kRecorders = 10;

// Groups of 8 cameras at 2048 kbps, two streams each, spread over the
// switches and recorders when the site has them.
Site networkSite(int groups, bool placed)
{
    Site site;
    for (int index = 0; index < kSwitches && placed; ++index)
        site.switches.append({QStringLiteral("Switch %1").arg(index + 1), 10000, 0});
    for (int index = 0; index < kRecorders && placed; ++index)
        site.recorders.append({QStringLiteral("NVR %1").arg(index + 1), 10000, 16, 20.0, RaidLevel::Raid6});
    for (int number = 1; number <= groups; ++number) {
        StructDeviceItem group = bench::cameraGroup(number);
        if (placed)
            group.placement = {site.switches.at(number % kSwitches).name, site.recorders.at(number % kRecorders).name, 3};
        site.groups.append(group);
    }
    return site;
}

// A recorder of 1 Gbps with 64 disks of 20 TB: about sixty of the groups each.
Recorder placementTemplate()
{
    return {QString(), 1000, 64, 20.0, RaidLevel::None};
}

void BM_OpenLargeSite(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("network.kbsite"));
    QString error;
    if (!SiteFile::save(path, networkSite(static_cast<int>(state.range(0)), false), error))
        qFatal("%s", qPrintable(error));
    SiteSession session(true);
    for (auto _ : state) {
        state.SetIterationTime(bench::timed([&session, &path] {
            QString error;
            if (!session.document().read(path, error))
                qFatal("%s", qPrintable(error));
        }));
    }
}

void BM_PlaceGroups(benchmark::State& state)
{
    const Site site = networkSite(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        NetworkPlanner::Placement placement;
        state.SetIterationTime(bench::timed([&placement, &site] {
            placement = NetworkPlanner::placeGroups(site, placementTemplate());
        }));
        if (!placement.unplaced.isEmpty())
            qFatal("a group was left without a recorder");
    }
}

// Moves the first group to another switch and back, one change at a time,
// with the section showing every load.
void BM_NetworkPageChange(benchmark::State& state)
{
    SiteSession session(true);
    session.site().resetSite(networkSite(static_cast<int>(state.range(0)), true));
    NetworkPlanPage page;
    page.setSession(session);
    page.resize(1100, 700);
    page.show();
    bench::settle();
    int step = 0;
    for (auto _ : state) {
        const QString target = QStringLiteral("Switch %1").arg(++step % 2 + 1);
        state.SetIterationTime(bench::timed([&session, &target] { session.history().assignSwitch({0}, target); }));
    }
}

} // namespace

BENCHMARK(BM_OpenLargeSite)->Name("network/open")->Arg(10000)
    ->UseManualTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceGroups)->Name("network/place")->Arg(10000)
    ->UseManualTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetworkPageChange)->Name("network/change")->Arg(20)->Arg(1000)
    ->UseManualTime()->Iterations(20)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
