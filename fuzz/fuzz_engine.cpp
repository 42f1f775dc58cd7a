// Feeds arbitrary texts to the expression engine with a host that binds X and
// T, as the curve evaluators do. Each text is evaluated under every angle unit
// and for a few values of X, and each evaluation is run twice so that the
// second one may take the compiled path: both must agree exactly. The engine
// may end an evaluation with ArithmeticFault (a fault the old run-time
// trapped) or std::logic_error (re-entry); anything else escapes and is a
// finding.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

    long double x = 0.0L;
    int lastParseError = 0;
    TMathParser parser;
    parser.OnGetVar = [&x](TMathParser&, const std::string& name, long double& value, bool& found) {
        std::string upper = name;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        found = upper == "X" || upper == "T";
        if (found)
            value = upper == "X" ? x : kTValue;
    };
    parser.OnParseError = [&lastParseError](TMathParser&, int error) {
        if (error < 1 || error > 7) {
            std::fprintf(stderr, "syntax error number %d out of 1..7\n", error);
            std::abort();
        }
        lastParseError = error;
    };
    parser.ParseString.assign(reinterpret_cast<const char*>(data), size);

    for (std::uint16_t angles = 0; angles <= 2; ++angles) {
        parser.Angles = angles;
        for (long double value : kXValues) {
            x = value;
            const Outcome first = Run(parser, lastParseError);
            const Outcome second = Run(parser, lastParseError);
            if (!Same(first, second)) {
                std::fprintf(stderr,
                             "second evaluation differs: failed %d/%d faulted %d/%d error %d/%d "
                             "position %u/%u value %.21Lg/%.21Lg\n",
                             first.failed, second.failed, first.faulted, second.faulted,
                             first.lastParseError, second.lastParseError, first.position,
                             second.position, first.value, second.value);
                std::abort();
            }
        }
    }
    return 0;
}
