// A large scene table: a "Scene.csv" of 20,000 rows (100 scenes, 5 encodings,
// 40 resolutions) written by the benchmark into a program folder of its own.
// In the variable-rate mode the editor reads the table again for every scene
// change and every resolution change; both are timed on the last scenes of the
// table, whose rows the readers find last. The shipped table is the reference.
#include "BenchSupport.h"

#include "ui/BandwidthCalculator/BandwidthCalculator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int kScenes = 100;
constexpr int kResolutions = 40;
const QStringList kEncodings = {QStringLiteral("H.264"), QStringLiteral("H.265"), QStringLiteral("Smart H.264"),
                                QStringLiteral("Smart H.265"), QStringLiteral("H.264+")};
const QStringList kPictures = {QStringLiteral("office.png"), QStringLiteral("corridor.png")};

QByteArray largeSceneTable()
{
    QByteArray table = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n";
    for (int scene = 0; scene < kScenes; ++scene) {
        for (int resolution = 0; resolution < kResolutions; ++resolution) {
            for (int encoding = 0; encoding < kEncodings.size(); ++encoding) {
                const QString row = QStringLiteral("Scene %1,%2,%3MP(%4x%5),%6,ScenePicture\\%7\n")
                                        .arg(scene, 3, 10, QLatin1Char('0'))
                                        .arg(kEncodings.at(encoding))
                                        .arg(resolution + 1)
                                        .arg(640 + 64 * resolution)
                                        .arg(480 + 48 * resolution)
                                        .arg(512 + 64 * resolution + 16 * encoding + scene)
                                        .arg(kPictures.at(scene % kPictures.size()));
                table += row.toUtf8();
            }
        }
    }
    return table;
}

// The main window in the variable-rate mode on a scene table of the given
// size; 0 stands for the shipped table.
class SceneWindow
{
public:
    explicit SceneWindow(int rows)
    {
        if (rows > 0) {
            m_data.write(QStringLiteral("Scene.csv"), largeSceneTable());
            m_data.activate();
        }
        m_window = bench::openMainWindow();
        bench::click(bench::child<QAbstractButton>(m_window.get(), "m_radioButtonVarRate"));
        bench::settle();
        m_sceneButtons = bench::child<QListWidget>(m_window.get(), "m_listWidgetScences")->findChildren<QPushButton*>();
        m_resolutions = bench::child<QComboBox>(m_window.get(), "m_comboBoxResolution");
        if (m_sceneButtons.size() < 2 || m_resolutions->count() < 2)
            qFatal("the scene table offers too few scenes or resolutions");
    }

    // Between the last two scenes, in turns.
    double changeScene()
    {
        m_lastScene = !m_lastScene;
        QPushButton* button = m_sceneButtons.at(m_sceneButtons.size() - (m_lastScene ? 1 : 2));
        return bench::timed([button] { bench::click(button); });
    }

    // Between the last two resolutions of the scene, in turns, as a choice in
    // the combo box's list makes it.
    double changeResolution()
    {
        m_lastResolution = !m_lastResolution;
        const int index = m_resolutions->count() - (m_lastResolution ? 1 : 2);
        return bench::timed([this, index] { m_resolutions->setCurrentIndex(index); });
    }

private:
    bench::DataFolder m_data;
    std::unique_ptr<BandwidthCalculator> m_window;
    QList<QPushButton*> m_sceneButtons;
    QComboBox* m_resolutions = nullptr;
    bool m_lastScene = false;
    bool m_lastResolution = false;
};

void BM_SceneChange(benchmark::State& state)
{
    SceneWindow window(static_cast<int>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(window.changeScene());
}

void BM_ResolutionChange(benchmark::State& state)
{
    SceneWindow window(static_cast<int>(state.range(0)));
    window.changeScene();
    for (auto _ : state)
        state.SetIterationTime(window.changeResolution());
}

} // namespace

BENCHMARK(BM_SceneChange)->Name("scene_table/scene_change")->Arg(0)->Arg(kScenes * kResolutions * 5)
    ->UseManualTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolutionChange)->Name("scene_table/resolution_change")->Arg(0)->Arg(kScenes * kResolutions * 5)
    ->UseManualTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
