// Time per evaluation of typical curve expressions: the engine (parsing the text
// again at every point, as the curve tracer does), the same expressions written
// natively in long double following the engine's own rules, and muParser.
// Benchmark names are "<contender>:<case>"; scripts/run-benchmarks.sh pairs them.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Parser.h"

namespace {

constexpr int kPoints = 2000;
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

std::vector<long double> CurvePoints()
{
    std::vector<long double> xs(kPoints);
    for (int i = 0; i < kPoints; ++i) xs[i] = -10.0L + 20.0L * i / (kPoints - 1);
    return xs;
}

// Native versions: a calculation error gives NaN, the way a curve leaves a gap.
long double NativePower(long double x, long double y)
{
    if (x == 0.0L && y > 0.0L) return 0.0L;
    if (x < 0.0L && y != std::trunc(y)) return kNaN;
    const long double scaled = std::log(std::fabs(x)) * y;
    if (scaled < -11356.0L || scaled > 11356.0L) return kNaN;
    const long double magnitude = std::exp(scaled);
    return (x > 0.0L || y == 2.0L * std::trunc(y * 0.5L)) ? magnitude : -magnitude;
}

long double NativeDivide(long double a, long double b) { return b == 0.0L ? kNaN : a / b; }
long double NativeSqrt(long double v) { return v < 0.0L ? kNaN : std::sqrt(v); }
long double NativeLn(long double v) { return v <= 0.0L ? kNaN : std::log(v); }
long double NativeExp(long double v) { return (v < -11356.0L || v > 11356.0L) ? kNaN : std::exp(v); }
long double NativeSin(long double v) { return (v < -9E18L || v > 9E18L) ? kNaN : std::sin(v); }
long double NativeCos(long double v) { return (v < -9E18L || v > 9E18L) ? kNaN : std::cos(v); }

struct Case {
    const char* name;
    const char* engineText;
    const char* muParserText;
    std::function<long double(long double)> native;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"X*X+1", "X*X+1", "X*X+1", [](long double x) { return x * x + 1; }},
        {"SIN(X)*X^2+3*X-1", "SIN(X)*X^2+3*X-1", "sin(X)*X^2+3*X-1",
         [](long double x) { return NativeSin(x) * NativePower(x, 2) + 3 * x - 1; }},
        {"SQRT(ABS(X))+EXP(-X*X)", "SQRT(ABS(X))+EXP(-X*X)", "sqrt(abs(X))+exp(-X*X)",
         [](long double x) { return NativeSqrt(std::fabs(x)) + NativeExp(-x * x); }},
        {"1/X", "1/X", "1/X", [](long double x) { return NativeDivide(1, x); }},
        {"(X-1)*(X+2)*(X-3)/(X*X+1)", "(X-1)*(X+2)*(X-3)/(X*X+1)", "(X-1)*(X+2)*(X-3)/(X*X+1)",
         [](long double x) { return NativeDivide((x - 1) * (x + 2) * (x - 3), x * x + 1); }},
        {"LN(X*X+1)*COS(X)", "LN(X*X+1)*COS(X)", "ln(X*X+1)*cos(X)",
         [](long double x) { return NativeLn(x * x + 1) * NativeCos(x); }},
    };
    return cases;
}

void Engine(benchmark::State& state, const Case& c)
{
    const std::vector<long double> xs = CurvePoints();
    long double currentX = 0.0L;
    TMathParser parser;
    parser.ParseString = c.engineText;
    // Bound as the curve evaluator binds it: the name upper-cased, then compared.
    parser.OnGetVar = [&currentX](TMathParser&, const std::string& name, long double& value,
                                  bool& found) {
        found = name.size() == 1 && (name[0] == 'X' || name[0] == 'x');
        if (found) value = currentX;
    };
    for (auto _ : state) {
        for (long double x : xs) {
            currentX = x;
            parser.Evaluate();
            benchmark::DoNotOptimize(parser.ResultValue);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void Native(benchmark::State& state, const Case& c)
{
    const std::vector<long double> xs = CurvePoints();
    for (auto _ : state) {
        for (long double x : xs) {
            benchmark::DoNotOptimize(x);
            long double y = c.native(x);
            benchmark::DoNotOptimize(y);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void MuParser(benchmark::State& state, const Case& c)
{
    const std::vector<long double> xs = CurvePoints();
    double currentX = 0.0;
    mu::Parser parser;
    parser.DefineVar("X", &currentX);
    parser.SetExpr(c.muParserText);
    for (auto _ : state) {
        for (long double x : xs) {
            currentX = static_cast<double>(x);
            double y = parser.Eval();
            benchmark::DoNotOptimize(y);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void RegisterAll()
{
    for (const Case& c : Cases()) {
        benchmark::RegisterBenchmark((std::string("engine:") + c.name).c_str(), Engine, c);
        benchmark::RegisterBenchmark((std::string("native:") + c.name).c_str(), Native, c);
        benchmark::RegisterBenchmark((std::string("muparser:") + c.name).c_str(), MuParser, c);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
