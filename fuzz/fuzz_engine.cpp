// Feeds arbitrary texts to the expression engine with X and T, as the curve
// evaluators know them, and a parameter A, as the student declares one. Each
// text is evaluated under every angle unit and for a few values of X and A:
// by a host that answers through OnGetVar, twice (the exact path, then the
// replay), and by a host that binds X, T and A, several times in a row (the
// exact path for its first sight of the text, then the replay, then machine
// code), A moved between values as a slider moves it: every one must agree
// exactly. The engine
// may end an evaluation with ArithmeticFault (a fault the old run-time
// trapped) or std::logic_error (re-entry); anything else escapes and is a
// finding.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/Parser.h"

namespace {

struct Outcome {
    bool failed = false;
    long double value = 0.0L;
    std::uint16_t position = 0;
    int lastParseError = 0;
    bool faulted = false;
    std::string fault;
};

bool SameValue(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, 10) == 0 || a == b;
}

bool Same(const Outcome& a, const Outcome& b)
{
    // A fault leaves the previous outcome, which differs from parser to parser.
    if (a.faulted && b.faulted) return a.fault == b.fault && a.position == b.position;
    return a.failed == b.failed && a.faulted == b.faulted && a.fault == b.fault
        && a.lastParseError == b.lastParseError && a.position == b.position
        && (a.failed || a.faulted || a.lastParseError != 0 || SameValue(a.value, b.value));
}

Outcome Run(TMathParser& parser, int& lastParseError)
{
    Outcome outcome;
    lastParseError = 0;
    try {
        parser.Evaluate();
    } catch (const ArithmeticFault& fault) {
        outcome.faulted = true;
        outcome.fault = fault.what();
    } catch (const std::logic_error& refusal) {
        outcome.faulted = true;
        outcome.fault = refusal.what();
    }
    outcome.failed = parser.Failed;
    outcome.value = parser.ResultValue;
    outcome.position = parser.Position;
    outcome.lastParseError = lastParseError;
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr long double kXValues[] = {0.0L, 0.5L, -3.0L};
    static constexpr long double kTValue = 2.25L;
    // A student's parameter: asked of the host by one parser, bound by
    // address in the other, as the program binds every parameter.
    static constexpr long double kParameterValues[] = {1.0L, -0.3L, 1E4000L};
    long double parameter = kParameterValues[0];

    long double x = 0.0L;
    int lastParseError = 0;
    TMathParser parser;
    parser.OnGetVar = [&x, &parameter](TMathParser&, const std::string& name, long double& value, bool& found) {
        std::string upper = name;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        found = upper == "X" || upper == "T" || upper == "A";
        if (found)
            value = upper == "X" ? x : upper == "T" ? kTValue : parameter;
    };
    parser.OnParseError = [&lastParseError](TMathParser&, int error) {
        if (error < 1 || error > 7) {
            std::fprintf(stderr, "syntax error number %d out of 1..7\n", error);
            std::abort();
        }
        lastParseError = error;
    };
    parser.ParseString.assign(reinterpret_cast<const char*>(data), size);

    // The same text with X, T and the parameter A bound; it may ask the host
    // for other words.
    long double t = kTValue;
    TMathParser bound;
    bound.BindVariable("x", &x);
    bound.BindVariable("T", &t);
    bound.BindVariable("a", &parameter);
    bound.OnGetVar = [](TMathParser&, const std::string&, long double&, bool& found) {
        found = false;
    };
    bound.OnParseError = parser.OnParseError;
    bound.ParseString = parser.ParseString;

    const auto check = [](const Outcome& first, const Outcome& other, const char* what) {
        if (Same(first, other)) return;
        std::fprintf(stderr,
                     "%s differs: failed %d/%d faulted %d/%d error %d/%d "
                     "position %u/%u value %.21Lg/%.21Lg\n",
                     what, first.failed, other.failed, first.faulted, other.faulted,
                     first.lastParseError, other.lastParseError, first.position, other.position,
                     first.value, other.value);
        std::abort();
    };
    for (std::uint16_t angles = 0; angles <= 2; ++angles) {
        parser.Angles = angles;
        bound.Angles = angles;
        for (std::size_t k = 0; k < std::size(kXValues); ++k) {
            x = kXValues[k];
            // Moved between evaluations, as a slider moves it: the bound
            // parser's compiled text and machine code keep running.
            parameter = kParameterValues[k % std::size(kParameterValues)];
            const Outcome first = Run(parser, lastParseError);
            check(first, Run(parser, lastParseError), "second evaluation");
            // Enough evaluations for the text to get machine code.
            for (int i = 0; i < 5; ++i) check(first, Run(bound, lastParseError), "bound evaluation");
        }
    }
    return 0;
}
