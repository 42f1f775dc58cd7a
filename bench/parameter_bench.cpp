// One step of a parameter's slider with ten curves that all read it, on a
// 1920 x 1080 graph, beside the evaluations alone for the same points: the
// parameter reaches every parser by address, so a step is a redraw and no
// text is read again. The animation shows one such step per frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Parser.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/GraphWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

const std::vector<std::string> kCurves = {
    "A*X",          "X^2-A",       "SIN(A*X)*4", "COS(X)+A",   "A/X",
    "SQRT(A*X)",    "LN(X)*A",     "EXP(X/4)-A", "ABS(X)-A",   "X^3/20-A*X",
};

// The values a slider from -5 to 5 by 0.1 goes through.
long double StepValue(std::int64_t step) { return -5.0L + static_cast<long double>(step % 101) / 10.0L; }

void BM_ParameterStep(benchmark::State& state)
{
    ResetViewportState();
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    Forms forms;
    MainWindow main(forms);
    GraphWindow graph(forms);
    CurveEvaluator curveEvaluator(forms);
    ParametricEvaluator parametricEvaluator(forms);
    forms.mainWindow = &main;
    forms.graph = &graph;
    forms.curveEvaluator = &curveEvaluator;
    forms.parametricEvaluator = &parametricEvaluator;
    graph.Image.Resize(kWidth, kHeight);
    forms.angleUnits.SetParameters({{"A", 1.0L, -5.0L, 5.0L, 0.1L}});
    for (const std::string& curve : kCurves)
        main.equationList->addItem(QString::fromStdString(curve));
    RedrawGraph(forms);

    std::int64_t step = 0;
    for (auto _ : state) {
        // What a frame of the animation does: the value, then the redraw.
        main.onParameterValueAnimated(0, StepValue(++step));
        benchmark::DoNotOptimize(graph.Image.Pixel(kWidth / 2, kHeight / 2));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCurves.size() * kWidth));
}
BENCHMARK(BM_ParameterStep)->Unit(benchmark::kMillisecond);

// The same evaluations straight through the engine, X and A bound as the
// program binds them, A moved before each pass as the slider moves it.
void BM_ParameterEvaluationsOnly(benchmark::State& state)
{
    ResetViewportState();
    GraphImage image(kWidth, kHeight);
    ComputeScales(image);
    std::vector<long double> xs;
    for (int column = 1; column <= kWidth; ++column)
        xs.push_back(ColumnToX(column));

    TMathParser parser;
    long double x = 0.0L;
    long double a = 1.0L;
    parser.BindVariable("X", &x);
    parser.BindVariable("A", &a);
    std::int64_t step = 0;
    for (auto _ : state) {
        a = StepValue(++step);
        long double sum = 0.0L;
        for (const std::string& curve : kCurves) {
            parser.ParseString = curve;
            for (long double point : xs) {
                x = point;
                parser.Evaluate();
                if (!parser.Failed)
                    sum += parser.ResultValue;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCurves.size() * kWidth));
}
BENCHMARK(BM_ParameterEvaluationsOnly)->Unit(benchmark::kMillisecond);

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
