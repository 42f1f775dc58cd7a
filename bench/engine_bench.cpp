// Time per evaluation of typical curve expressions: the engine (the text
// unchanged from point to point, as the curve tracer evaluates it, X bound to
// the tracer's variable), the same expressions written natively in long double
// following the engine's own rules, muParser, the engine asking the host for X
// through OnGetVar, and the first evaluation of a text the engine has not seen.
// Benchmark names are "<contender>:<case>"; scripts/run-benchmarks.sh pairs them.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cctype>
#include <cmath>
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

// Each native expression is a function of its own, called directly (its body
// inlined into the timing loop) as a program written in C++ would call it.
long double NativeSquarePlusOne(long double x) { return Checked(Checked(x * x) + 1); }
long double NativeSinePolynomial(long double x)
{
    return Checked(Checked(Checked(NativeSin(x) * NativePower(x, 2)) + Checked(3 * x)) - 1);
}
long double NativeRootPlusGauss(long double x)
{
    return Checked(NativeSqrt(std::fabs(x)) + NativeExp(Checked(-x * x)));
}
long double NativeInverse(long double x) { return NativeDivide(1, x); }
long double NativeRational(long double x)
{
    const long double p = Checked(Checked(Checked(x - 1) * Checked(x + 2)) * Checked(x - 3));
    return NativeDivide(p, Checked(Checked(x * x) + 1));
}
long double NativeLogCosine(long double x)
{
    return Checked(NativeLn(Checked(Checked(x * x) + 1)) * NativeCos(x));
}

using NativeFunction = long double (*)(long double);

struct Case {
    const char* name;
    const char* muParserText;
    bool transcendental;
    void (*native)(benchmark::State&);
};

template <NativeFunction F>
void Native(benchmark::State& state)
{
    const std::vector<long double> xs = CurvePoints();
    for (auto _ : state) {
        for (long double x : xs) {
            benchmark::DoNotOptimize(x);
            long double y = F(x);
            benchmark::DoNotOptimize(y);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"X*X+1", "X*X+1", false, Native<NativeSquarePlusOne>},
        {"SIN(X)*X^2+3*X-1", "sin(X)*X^2+3*X-1", true, Native<NativeSinePolynomial>},
        {"SQRT(ABS(X))+EXP(-X*X)", "sqrt(abs(X))+exp(-X*X)", true, Native<NativeRootPlusGauss>},
        {"1/X", "1/X", false, Native<NativeInverse>},
        {"(X-1)*(X+2)*(X-3)/(X*X+1)", "(X-1)*(X+2)*(X-3)/(X*X+1)", false, Native<NativeRational>},
        {"LN(X*X+1)*COS(X)", "ln(X*X+1)*cos(X)", true, Native<NativeLogCosine>},
    };
    return cases;
}

// Asked through OnGetVar, the name upper-cased, then compared: how a host
// that does not bind its variables is served.
void AskForX(TMathParser& parser, const long double& currentX)
{
    parser.OnGetVar = [&currentX](TMathParser&, const std::string& name, long double& value,
                                  bool& found) {
        found = name.size() == 1 && (name[0] == 'X' || name[0] == 'x');
        if (found) value = currentX;
    };
}

// The curve evaluator's way: X bound to the variable the loop moves.
void Engine(benchmark::State& state, const Case& c)
{
    const std::vector<long double> xs = CurvePoints();
    long double currentX = 0.0L;
    TMathParser parser;
    parser.ParseString = c.name;
    parser.BindVariable("X", &currentX);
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

// The same with X asked of the host at every word (no goal; kept in view so
// that this path does not slow down unnoticed).
void EngineAsking(benchmark::State& state, const Case& c)
{
    const std::vector<long double> xs = CurvePoints();
    long double currentX = 0.0L;
    TMathParser parser;
    parser.ParseString = c.name;
    AskForX(parser, currentX);
    parser.Evaluate();
    for (auto _ : state) {
        for (long double x : xs) {
            currentX = x;
            parser.Evaluate();
            benchmark::DoNotOptimize(parser.ResultValue);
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
// of leading blanks, three times as many variants as the parser keeps compiled
// (16), so that each one has left the parser's store before it comes round again.
constexpr int kVariants = 48;

void FirstEvaluation(benchmark::State& state, const char* text)
{
    std::vector<std::string> texts;
    for (int blanks = 0; blanks < kVariants; ++blanks)
        texts.push_back(std::string(blanks, ' ') + text);
    long double currentX = 1.5L;
    TMathParser parser;
    parser.BindVariable("X", &currentX);
    std::size_t next = 0;
    for (auto _ : state) {
        parser.ParseString = texts[next];
        next = (next + 1) % texts.size();
        parser.Evaluate();
        benchmark::DoNotOptimize(parser.ResultValue);
    }
    state.SetItemsProcessed(state.iterations());
    // The mean length of the texts evaluated, for the time per character.
    state.counters["chars"] = static_cast<double>(std::string(text).size()) + (kVariants - 1) / 2.0;
}

const char* const kLongTexts[] = {
    "SIN(X)*COS(X)+SQRT(ABS(X*X-2*X+1))/(1+EXP(-X))-LN(X*X+1)*ATAN(X)^2+ROUND(X/3)*TRUNC(X*2)",
    "((((X+1)*(X-1)+(X+2)*(X-2))/((X+3)*(X-3)+1))-((X*X*X-3*X+2)/(X*X+4)))*0.5+123.456E-2",
    "x",
    "1234567890.0987654321*X^3-4.5E+12*x^2+0.000000000123456789*X-SIN(X/7.25)*COS(X*1.75)",
};

void RegisterAll()
{
    for (const Case& c : Cases()) {
        const std::string suffix = std::string(c.transcendental ? "T:" : "A:") + c.name;
        benchmark::RegisterBenchmark(("engine:" + suffix).c_str(), Engine, c);
        benchmark::RegisterBenchmark(("native:" + suffix).c_str(), c.native);
        benchmark::RegisterBenchmark(("muparser:" + suffix).c_str(), MuParser, c);
        benchmark::RegisterBenchmark(("asking:" + suffix).c_str(), EngineAsking, c);
        benchmark::RegisterBenchmark(("first:" + suffix).c_str(), FirstEvaluation, c.name);
    }
    // First evaluations of longer texts, for the time per character.
    for (const char* text : kLongTexts)
        benchmark::RegisterBenchmark((std::string("first:L:") + text).c_str(), FirstEvaluation,
                                     text);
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
