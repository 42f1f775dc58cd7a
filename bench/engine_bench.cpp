// Time per evaluation of typical curve expressions: the engine (the text
// unchanged from point to point, as the curve tracer evaluates it), the same
// expressions written natively in long double following the engine's own rules,
// and muParser; the host's answers alone (OnGetVar called once per word of the
// text, as every evaluation must call it, and nothing else), which no
// evaluation can go below; and the first evaluation of a text the engine has
// not seen.
// Benchmark names are "<contender>:<case>"; scripts/run-benchmarks.sh pairs them.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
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

// Native versions keep the engine's checks: a result out of range is a fault,
// a calculation error gives NaN (a gap in the curve).
[[noreturn]] void NativeFault() { throw std::runtime_error("fault"); }

long double Checked(long double r)
{
    if (!std::isfinite(r)) [[unlikely]] NativeFault();
    return r;
}

long double NativePower(long double x, long double y)
{
    if (x == 0.0L && y > 0.0L) return 0.0L;
    if (x < 0.0L && y != std::trunc(y)) return kNaN;
    if (x == 0.0L) NativeFault();
    const long double scaled = Checked(std::log(std::fabs(x)) * y);
    if (scaled < -11356.0L || scaled > 11356.0L) return kNaN;
    const long double magnitude = std::exp(scaled);
    return (x > 0.0L || y == 2.0L * std::trunc(y * 0.5L)) ? magnitude : -magnitude;
}

long double NativeDivide(long double a, long double b) { return b == 0.0L ? kNaN : Checked(a / b); }
long double NativeSqrt(long double v) { return v < 0.0L ? kNaN : std::sqrt(v); }
long double NativeLn(long double v) { return v <= 0.0L ? kNaN : std::log(v); }
long double NativeExp(long double v) { return (v < -11356.0L || v > 11356.0L) ? kNaN : std::exp(v); }
// Radians: the angle factor is 1 and the engine applies none.
long double NativeSin(long double v) { return (v < -9E18L || v > 9E18L) ? kNaN : std::sin(v); }
long double NativeCos(long double v) { return (v < -9E18L || v > 9E18L) ? kNaN : std::cos(v); }

struct Case {
    const char* name;
    const char* muParserText;
    bool transcendental;
    std::function<long double(long double)> native;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"X*X+1", "X*X+1", false, [](long double x) { return Checked(Checked(x * x) + 1); }},
        {"SIN(X)*X^2+3*X-1", "sin(X)*X^2+3*X-1", true,
         [](long double x) {
             return Checked(Checked(Checked(NativeSin(x) * NativePower(x, 2)) + Checked(3 * x)) - 1);
         }},
        {"SQRT(ABS(X))+EXP(-X*X)", "sqrt(abs(X))+exp(-X*X)", true,
         [](long double x) { return Checked(NativeSqrt(std::fabs(x)) + NativeExp(Checked(-x * x))); }},
        {"1/X", "1/X", false, [](long double x) { return NativeDivide(1, x); }},
        {"(X-1)*(X+2)*(X-3)/(X*X+1)", "(X-1)*(X+2)*(X-3)/(X*X+1)", false,
         [](long double x) {
             const long double p = Checked(Checked(Checked(x - 1) * Checked(x + 2)) * Checked(x - 3));
             return NativeDivide(p, Checked(Checked(x * x) + 1));
         }},
        {"LN(X*X+1)*COS(X)", "ln(X*X+1)*cos(X)", true,
         [](long double x) { return Checked(NativeLn(Checked(Checked(x * x) + 1)) * NativeCos(x)); }},
    };
    return cases;
}

// Bound as the curve evaluator binds it: the name upper-cased, then compared.
void BindX(TMathParser& parser, const long double& currentX)
{
    parser.OnGetVar = [&currentX](TMathParser&, const std::string& name, long double& value,
                                  bool& found) {
        found = name.size() == 1 && (name[0] == 'X' || name[0] == 'x');
        if (found) value = currentX;
    };
}

void Engine(benchmark::State& state, const Case& c)
{
    const std::vector<long double> xs = CurvePoints();
    long double currentX = 0.0L;
    TMathParser parser;
    parser.ParseString = c.name;
    BindX(parser, currentX);
    parser.Evaluate();  // the first evaluation of the text is not what is timed here
    for (auto _ : state) {
        for (long double x : xs) {
            currentX = x;
            parser.Evaluate();
            benchmark::DoNotOptimize(parser.ResultValue);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// How many times an evaluation of the text asks the host: once per word that
// is not a function name.
int WordsOf(const std::string& text)
{
    int words = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        if (end >= text.size() || text[end] != '(') ++words;
        i = end;
    }
    return words;
}

// The host's share of an evaluation: the same handler, asked the same number
// of times with the same name, the answer read back as the engine reads it.
void HostAlone(benchmark::State& state, const Case& c)
{
    const std::vector<long double> xs = CurvePoints();
    long double currentX = 0.0L;
    TMathParser parser;
    BindX(parser, currentX);
    const std::string name = "X";
    const int words = WordsOf(c.name);
    for (auto _ : state) {
        for (long double x : xs) {
            currentX = x;
            for (int w = 0; w < words; ++w) {
                long double value = 0.0L;
                bool found = false;
                parser.OnGetVar(parser, name, value, found);
                benchmark::DoNotOptimize(value);
                benchmark::DoNotOptimize(found);
            }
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

// A text the parser has not met: the same expression behind a different number
// of leading blanks, more variants than the parser keeps compiled.
void FirstEvaluation(benchmark::State& state, const Case& c)
{
    std::vector<std::string> texts;
    for (int blanks = 0; blanks < 16; ++blanks) texts.push_back(std::string(blanks, ' ') + c.name);
    long double currentX = 1.5L;
    TMathParser parser;
    BindX(parser, currentX);
    std::size_t next = 0;
    for (auto _ : state) {
        parser.ParseString = texts[next];
        next = (next + 1) % texts.size();
        parser.Evaluate();
        benchmark::DoNotOptimize(parser.ResultValue);
    }
    state.SetItemsProcessed(state.iterations());
}

void RegisterAll()
{
    for (const Case& c : Cases()) {
        const std::string suffix = std::string(c.transcendental ? "T:" : "A:") + c.name;
        benchmark::RegisterBenchmark(("engine:" + suffix).c_str(), Engine, c);
        benchmark::RegisterBenchmark(("native:" + suffix).c_str(), Native, c);
        benchmark::RegisterBenchmark(("muparser:" + suffix).c_str(), MuParser, c);
        benchmark::RegisterBenchmark(("host:" + suffix).c_str(), HostAlone, c);
        benchmark::RegisterBenchmark(("first:" + suffix).c_str(), FirstEvaluation, c);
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
