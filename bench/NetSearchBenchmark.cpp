// The net-parameter search behind the encoding tab: every change of a setting
// runs both searches and fills both result pages. Timed on bit-rate tables of
// 200 rows with 30 frame choices per standard, on a link where one stream fits
// only the last row at the lowest frame rate and two streams fit nothing: the
// stream count goes between 1 and 2, so both searches try nearly every pair and
// both pages change every time. The shipped tables are the reference.
#include "BenchSupport.h"

#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 200;
constexpr int kFrameChoices = 30;
// 0.976 Mbps leave one stream 699.6 kbps: the last row (4096 kbps at 25 fps)
// needs 634.7 at 1 fps and 705.3 at 2 fps, the row before it 793.4 at 1 fps.
const QString kNarrowLinkMbps = QStringLiteral("0.976");
constexpr int kSmallestRowKbps = 4096;

QByteArray bitrateTable()
{
    QByteArray table;
    for (int row = 0; row < kRows; ++row) {
        const int kbps = kSmallestRowKbps + (kRows - 1 - row) * 1024;
        table += QStringLiteral("R%1(%2x%3),%4\n").arg(row).arg(4000 - 16 * row).arg(3000 - 12 * row).arg(kbps).toUtf8();
    }
    return table;
}

QByteArray frameChoices(const char* standard)
{
    QByteArray choices = QByteArray("    <") + standard + ">\n";
    for (int fps = kFrameChoices; fps >= 1; --fps)
        choices += "        <Item><Show>" + QByteArray::number(fps) + "</Show><Value>" + QByteArray::number(fps) + "</Value></Item>\n";
    return choices + "    </" + standard + ">\n";
}

QByteArray frameFile()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FrameRate>\n" + frameChoices("NTSC") + frameChoices("PAL")
        + "</FrameRate>\n";
}

// Every encoding of the shipped folders gets a large table of its own.
void writeLargeTables(bench::DataFolder& data)
{
    for (const char* folder : {"IPCBitrate", "DVRBitrate"}) {
        const QStringList tables = QDir(QDir(data.path()).filePath(QString::fromLatin1(folder))).entryList(QDir::Files);
        for (const QString& table : tables)
            data.write(QString::fromLatin1(folder) + QLatin1Char('/') + table, bitrateTable());
    }
    data.write(QStringLiteral("Frame.xml"), frameFile());
}

// The main window on the encoding tab with the narrow custom link; 0 stands
// for the shipped tables.
class EncodingWindow
{
public:
    explicit EncodingWindow(int rows)
    {
        if (rows > 0) {
            writeLargeTables(m_data);
            m_data.activate();
        }
        m_window = bench::openMainWindow();
        bench::click(bench::child<QAbstractButton>(m_window.get(), "encodingBtn"));
        bench::click(bench::child<QCheckBox>(m_window.get(), "customBandCheckbox_2"));
        bench::child<QLineEdit>(m_window.get(), "customBandEdit")->setText(kNarrowLinkMbps);
        m_streams = bench::child<QSpinBox>(m_window.get(), "streamCountSpinBox_2");
        bench::settle();
    }

    // The stream count between 1 and 2, in turns.
    double changeSetting()
    {
        const int streams = m_streams->value() == 1 ? 2 : 1;
        return bench::timed([this, streams] { m_streams->setValue(streams); });
    }

private:
    bench::DataFolder m_data;
    std::unique_ptr<BandwidthCalculator> m_window;
    QSpinBox* m_streams = nullptr;
};

void BM_SettingsChange(benchmark::State& state)
{
    EncodingWindow window(static_cast<int>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(window.changeSetting());
}

} // namespace

BENCHMARK(BM_SettingsChange)->Name("net_search/settings_change")->Arg(0)->Arg(kRows)
    ->UseManualTime()->Iterations(20)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
