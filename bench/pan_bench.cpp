// One step of dragging the graph: the view moved by a few pixels and the
// whole graph redrawn (ten typical curves on a 1920 x 1080 image), through
// the same view change the mouse uses. Under 16 ms a drag keeps up with a
// 60 Hz screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "workspace/CurveEvaluator.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/ViewCommands.h"
#include "workspace/Viewport.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/GraphWindow.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

const std::vector<std::string> kCurves = {
    "SIN(X)*X", "1/X",       "LN(X*X+1)", "X^2-5",      "COS(X)+2",
    "SQRT(X)",  "EXP(X/4)-3", "ABS(X)-3", "X^3/20-X",   "TAN(X)",
};

void BM_PanStep(benchmark::State& state)
{
    ResetViewportState();
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    AxisDrawCount = 5;
    Forms forms;
    MainWindow main(forms);
    GraphWindow graph(forms);
    CurveEvaluator curveEvaluator(forms);
    ParametricEvaluator parametricEvaluator(forms);
    SettingsPanel panel(forms);
    forms.mainWindow = &main;
    forms.graph = &graph;
    forms.curveEvaluator = &curveEvaluator;
    forms.parametricEvaluator = &parametricEvaluator;
    forms.settingsPanel = &panel;
    graph.Image.Resize(kWidth, kHeight);
    for (const std::string& curve : kCurves)
        main.equationList->addItem(QString::fromStdString(curve));

    const GraphView start = CurrentGraphView();
    int step = 0;
    for (auto _ : state) {
        // Back and forth, as a hand does, from the drag's starting view.
        const int columns = (step % 2 == 0) ? 7 : -3;
        ++step;
        const GraphView next = PanByPixels(start, columns, columns / 2, kWidth, kHeight);
        if (!NavigateTo(forms, next, ViewStep::DragStep))
            state.SkipWithError("the pan was refused");
        benchmark::DoNotOptimize(graph.Image.Pixel(kWidth / 2, kHeight / 2));
    }
}
BENCHMARK(BM_PanStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
