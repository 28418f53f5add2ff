// A large site: groups added through the editor's "+ Add" button, the PAL/NTSC
// switch re-rating all of them, and the list cleared with its question answered.
// The cost of an add with 10 groups in the list is the reference for the adds
// with 100 and 1,000. A site of 1,000 groups is also opened from and saved to a
// file, and a Clear of it undone, each against the 1,000 adds that built it.
#include "BenchSupport.h"

#include "data/SiteModel.h"
#include "report/ReportFiles.h"
#include "site/SiteDocument.h"
#include "site/SiteHistory.h"
#include "ui/BandwidthCalculator/BandwidthCalculator.h"
#include "site/SiteSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLargeSite = 1000;

// One main window for all large-site benchmarks: building a site of a
// thousand groups takes a while, so each benchmark grows or shrinks the site
// it finds to the size it needs.
class LargeSite
{
public:
    static LargeSite& instance()
    {
        static LargeSite* site = nullptr;
        if (!site) {
            site = new LargeSite;
            bench::atEnd([] {
                delete site;
                site = nullptr;
            });
        }
        return *site;
    }

    int groups() const { return m_site->groupCount(); }

    void resize(int groups)
    {
        while (this->groups() < groups) {
            bench::click(m_addButton);
            bench::settle();
        }
        while (this->groups() > groups)
            removeLast();
    }

    double add()
    {
        return bench::timed([this] { bench::click(m_addButton); });
    }

    double switchVideoStandard()
    {
        return bench::timed([this] { bench::click(m_standardSwitch); });
    }

    // The question "Clear all the channels?" is answered yes from inside its
    // own event loop, as soon as it is open.
    double clear()
    {
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&answer] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                answer.stop();
                dialog->done(1);
            }
        });
        answer.start(0);
        return bench::timed([this] { bench::click(m_clearButton); });
    }

    double open(const QString& path)
    {
        return bench::timed([this, path] {
            QString error;
            if (!m_window->siteDocument()->open(path, error))
                qFatal("%s", qPrintable(error));
        });
    }

    double save(const QString& path)
    {
        return bench::timed([this, path] {
            QString error;
            if (!m_window->siteDocument()->saveAs(path, error))
                qFatal("%s", qPrintable(error));
        });
    }

    // A report of the site from the model, as the export menu writes it.
    double report(ReportKind kind, const QString& path)
    {
        return bench::timed([this, kind, path] {
            const SiteReport report = m_window->siteReport();
            const ReportOutcome outcome = ReportFiles::write(kind, report, path, {}, {});
            if (!outcome.isWritten())
                qFatal("%s", qPrintable(outcome.error));
        });
    }

    double undo()
    {
        return bench::timed([this] { m_history->undoStack()->undo(); });
    }

private:
    LargeSite()
        : m_window(bench::openMainWindow())
        , m_site(&m_window->siteSession().site())
        , m_history(&m_window->siteSession().history())
        , m_addButton(bench::child<QAbstractButton>(m_window.get(), "m_btnAddDevice"))
        , m_standardSwitch(bench::child<QAbstractButton>(m_window.get(), "PalNtscSwitch"))
        , m_clearButton(bench::child<QAbstractButton>(m_window.get(), "m_btnClear"))
    {
    }

    // Not timed; the model drops the group and the list follows.
    void removeLast()
    {
        m_site->removeGroupAt(m_site->groupCount() - 1);
        bench::settle();
    }

    std::unique_ptr<BandwidthCalculator> m_window;
    SiteModel* m_site;
    SiteHistory* m_history;
    QAbstractButton* m_addButton;
    QAbstractButton* m_standardSwitch;
    QAbstractButton* m_clearButton;
};

// The add of group n, measured again and again: after each add the new group
// is deleted (not timed), so every measured add finds n - 1 groups.
void BM_AddGroup(benchmark::State& state)
{
    const int group = static_cast<int>(state.range(0));
    LargeSite& site = LargeSite::instance();
    site.resize(group - 1);
    for (auto _ : state) {
        state.SetIterationTime(site.add());
        site.resize(group - 1);
    }
}

// Memory and time of a whole site, from an empty list to a thousand groups.
void BM_FillSite(benchmark::State& state)
{
    LargeSite& site = LargeSite::instance();
    for (auto _ : state) {
        site.resize(0);
        const bench::MemoryUse before = bench::memoryUse();
        double seconds = 0.0;
        while (site.groups() < kLargeSite)
            seconds += site.add();
        const bench::MemoryUse after = bench::memoryUse();
        state.SetIterationTime(seconds);
        state.counters["heap_per_card"] = (after.heapBytes - before.heapBytes) / kLargeSite;
        state.counters["rss_per_card"] = (after.residentBytes - before.residentBytes) / kLargeSite;
    }
}

void BM_SwitchVideoStandard(benchmark::State& state)
{
    LargeSite& site = LargeSite::instance();
    site.resize(static_cast<int>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(site.switchVideoStandard());
}

void BM_Clear(benchmark::State& state)
{
    LargeSite& site = LargeSite::instance();
    for (auto _ : state) {
        site.resize(static_cast<int>(state.range(0)));
        state.SetIterationTime(site.clear());
    }
}

// The site of 1,000 groups saved to a file and opened again from it.
void BM_SaveSite(benchmark::State& state)
{
    LargeSite& site = LargeSite::instance();
    site.resize(kLargeSite);
    const QTemporaryDir folder;
    for (auto _ : state)
        state.SetIterationTime(site.save(folder.filePath(QStringLiteral("large.kbsite"))));
}

void BM_OpenSite(benchmark::State& state)
{
    LargeSite& site = LargeSite::instance();
    site.resize(kLargeSite);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.kbsite"));
    site.save(path);
    for (auto _ : state)
        state.SetIterationTime(site.open(path));
}

void BM_PdfReport(benchmark::State& state)
{
    LargeSite& site = LargeSite::instance();
    site.resize(kLargeSite);
    const QTemporaryDir folder;
    for (auto _ : state)
        state.SetIterationTime(site.report(ReportKind::Pdf, folder.filePath(QStringLiteral("large.pdf"))));
}

void BM_WorkbookReport(benchmark::State& state)
{
    LargeSite& site = LargeSite::instance();
    site.resize(kLargeSite);
    const QTemporaryDir folder;
    for (auto _ : state)
        state.SetIterationTime(site.report(ReportKind::Workbook, folder.filePath(QStringLiteral("large.xlsx"))));
}

// A Clear of 1,000 groups taken back: every group comes back at once.
void BM_UndoClear(benchmark::State& state)
{
    LargeSite& site = LargeSite::instance();
    for (auto _ : state) {
        site.resize(kLargeSite);
        site.clear();
        state.SetIterationTime(site.undo());
    }
}

} // namespace

BENCHMARK(BM_AddGroup)->Name("large_site/add")->Arg(10)->Arg(100)->Arg(kLargeSite)
    ->UseManualTime()->Iterations(20)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillSite)->Name("large_site/fill")
    ->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchVideoStandard)->Name("large_site/switch")->Arg(10)->Arg(kLargeSite)
    ->UseManualTime()->Iterations(4)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clear)->Name("large_site/clear")->Arg(kLargeSite)
    ->UseManualTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSite)->Name("large_site/save")
    ->UseManualTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSite)->Name("large_site/open")
    ->UseManualTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoClear)->Name("large_site/undo_clear")
    ->UseManualTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfReport)->Name("large_site/pdf")
    ->UseManualTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkbookReport)->Name("large_site/xlsx")
    ->UseManualTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
