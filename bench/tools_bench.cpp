// What the analysis tools add to the engine: each tool's computation beside
// the bare engine evaluating the same expressions the same number of times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <string>

#include "engine/Parser.h"
#include "analysis/SignChangeSearch.h"
#include "tools/StringGrid.h"
#include "tools/IntegralWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "workspace/Forms.h"

namespace {

// A parser whose X is the given variable, bound as every tool binds its own.
void BindX(TMathParser& parser, long double& x)
{
    parser.BindVariable("X", &x);
}

// The engine alone: n evaluations of each expression at moving x.
void EvaluateOnly(benchmark::State& state, std::initializer_list<const char*> expressions, long n)
{
    TMathParser parser;
    long double x = 0.0L;
    BindX(parser, x);
    for (auto _ : state) {
        long double sum = 0.0L;
        for (long i = 0; i < n; ++i) {
            x = 0.001L * static_cast<long double>(i);
            for (const char* expression : expressions) {
                parser.ParseString = expression;
                parser.Evaluate();
                sum += parser.ResultValue;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["evaluations"] = static_cast<double>(n * long(expressions.size()));
}

// The integral over a width above 300: 80000 strips, one evaluation each.
void BM_IntegralWideInterval(benchmark::State& state)
{
    TMathParser parser;
    long double x = 0.0L;
    BindX(parser, x);
    const Sampler f = ParserSampler(parser, x, "SIN(X)*X+1");
    std::int64_t strips = 0;
    for (auto _ : state) {
        const IntegralResult result = TrapezoidSum(-200.0L, 200.0L, f);
        strips = result.strips;
        benchmark::DoNotOptimize(result.sum);
    }
    state.counters["evaluations"] = static_cast<double>(strips + 1);
}
BENCHMARK(BM_IntegralWideInterval)->Unit(benchmark::kMillisecond);

void BM_IntegralEngineOnly(benchmark::State& state)
{
    EvaluateOnly(state, {"SIN(X)*X+1"}, 80001);
}
BENCHMARK(BM_IntegralEngineOnly)->Unit(benchmark::kMillisecond);

// The intersection of two curves over [-1000, 1000]: about 20000 first-level
// samples plus the refinements, two evaluations a sample.
void BM_IntersectionWideInterval(benchmark::State& state)
{
    TMathParser parser;
    long double x = 0.0L;
    BindX(parser, x);
    const std::string first = "X*X/1000";
    const std::string second = "999-X";
    const Sampler difference = [&](long double at) -> std::optional<long double> {
        const std::optional<long double> a = EvaluateAt(parser, x, first, at);
        if (!a)
            return std::nullopt;
        const std::optional<long double> b = EvaluateAt(parser, x, second, at);
        if (!b)
            return std::nullopt;
        return *a - *b;
    };
    std::int64_t samples = 0;
    for (auto _ : state) {
        long double low = -1000.0L, high = 1000.0L;
        const SignChangeSearchResult result = SearchSignChange(low, high, difference);
        samples = result.samples;
        benchmark::DoNotOptimize(result.candidate);
    }
    state.counters["evaluations"] = static_cast<double>(2 * samples);
}
BENCHMARK(BM_IntersectionWideInterval)->Unit(benchmark::kMillisecond);

void BM_IntersectionEngineOnly(benchmark::State& state)
{
    // X*X/1000 and 999-X cross near -1617.6 (outside) and 617.6: about 16176
    // first-level samples, then ten refinement levels of about ten samples.
    EvaluateOnly(state, {"X*X/1000", "999-X"}, 16280);
}
BENCHMARK(BM_IntersectionEngineOnly)->Unit(benchmark::kMillisecond);

// A 10000-row table of three equations, through the window as the student fills it.
void BM_TableTenThousandRows(benchmark::State& state)
{
    Forms forms;
    TableOfValuesWindow window(forms);
    // On screen, as the student sees it: the grid's view follows every
    // change of the model it is told of.
    window.show();
    QCoreApplication::processEvents();
    for (const char* equation : {"X*X", "SIN(X)", "1/(X+1)"})
        window.equationList->addItem(QString::fromLatin1(equation));
    TableState.TableStart = 0.0L;
    TableState.TableEnd = 9999.0L;
    TableState.TableStep = 1.0L;
    for (auto _ : state) {
        window.recomputeTable();
        // And the grid drawn again, as the student then sees it.
        window.tableGrid->viewport()->repaint();
        benchmark::DoNotOptimize(window.tableGrid->RowCount());
    }
    state.counters["evaluations"] = 30000;
}
BENCHMARK(BM_TableTenThousandRows)->Unit(benchmark::kMillisecond);

void BM_TableEngineOnly(benchmark::State& state)
{
    EvaluateOnly(state, {"X*X", "SIN(X)", "1/(X+1)"}, 10000);
}
BENCHMARK(BM_TableEngineOnly)->Unit(benchmark::kMillisecond);

}  // namespace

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
