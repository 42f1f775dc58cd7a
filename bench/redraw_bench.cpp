// The redraw of the whole graph (axes and ten typical curves on a 1920 x 1080
// image), beside the engine evaluations alone for the same points: the gap is
// what the drawing, the pixel mapping and the evaluator window add.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Parser.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/MainWindow.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/GraphWindow.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

const std::vector<std::string> kCurves = {
    "X",           "X^2-5",     "SIN(X)*4",    "COS(X)+2", "1/X",
    "SQRT(X)",     "LN(X)",     "EXP(X/4)-3",  "ABS(X)-3", "X^3/20-X",
};

void StandardView()
{
    ResetViewportState();
    Viewport.XGraduation = 1;
    Viewport.YGraduation = 1;
    AxisDrawCount = 5;
}

// The windows a redraw needs, with the given curves in the equation list.
void RedrawWith(benchmark::State& state, const std::vector<std::string>& curves)
{
    StandardView();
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
    for (const std::string& curve : curves)
        main.equationList->addItem(QString::fromStdString(curve));

    for (auto _ : state) {
        RedrawGraph(forms);
        benchmark::DoNotOptimize(graph.Image.Pixel(kWidth / 2, kHeight / 2));
    }
}

void BM_RedrawGraph(benchmark::State& state)
{
    RedrawWith(state, kCurves);
    // Items are curve points: the two figures compare per point.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCurves.size() * kWidth));
}
BENCHMARK(BM_RedrawGraph)->Unit(benchmark::kMillisecond);

// What every redraw costs before its first curve: the scales, the white
// image, the axes and their ticks.
void BM_RedrawNoCurve(benchmark::State& state) { RedrawWith(state, {}); }
BENCHMARK(BM_RedrawNoCurve)->Unit(benchmark::kMillisecond);

// The x of every pixel column of the redraw's view.
std::vector<long double> ColumnsOfTheView()
{
    StandardView();
    GraphImage image(kWidth, kHeight);
    ComputeScales(image);
    std::vector<long double> xs;
    for (int column = 1; column <= kWidth; ++column)
        xs.push_back(ColumnToX(column));
    return xs;
}

// The redraw's evaluations, straight through the engine: one parser, the same
// texts, each given to the parser once for all its columns as the tracer
// does, X set to the x of every column in turn.
void EvaluateEveryCurve(benchmark::State& state, TMathParser& parser, long double& x)
{
    const std::vector<long double> xs = ColumnsOfTheView();
    for (auto _ : state) {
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
    // Items are curve points: the figures compare per point.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCurves.size() * kWidth));
}

// With X asked of the host through OnGetVar at every word.
void BM_EngineEvaluationsOnly(benchmark::State& state)
{
    TMathParser parser;
    long double x = 0.0L;
    parser.OnGetVar = [&x](TMathParser&, const std::string& name, long double& value, bool& found) {
        found = name == "X" || name == "x";
        if (found)
            value = x;
    };
    EvaluateEveryCurve(state, parser, x);
}
BENCHMARK(BM_EngineEvaluationsOnly)->Unit(benchmark::kMillisecond);

// With X bound to the parser as the tracer binds it, so the texts run as
// machine code: the evaluation time the redraw is measured against.
void BM_EngineEvaluationsBound(benchmark::State& state)
{
    TMathParser parser;
    long double x = 0.0L;
    parser.BindVariable("X", &x);
    EvaluateEveryCurve(state, parser, x);
}
BENCHMARK(BM_EngineEvaluationsBound)->Unit(benchmark::kMillisecond);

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
