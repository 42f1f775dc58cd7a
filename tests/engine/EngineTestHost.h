#pragma once
// A host for the engine tests: knows variables the way the windows do (the
// name upper-cased), and records every question and every syntax error. Each
// Run evaluates the text from the same starting state on the exact path and on
// the compiled path with the host answering through OnGetVar, then again with
// its variables bound to its own storage (BindVariable), and fails the test
// unless a host would see the very same thing every time (the bound words
// aside, which are no longer asked).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TMathParserProbe.h"
#include "engine/Parser.h"

namespace engine_test {

inline std::string UpperCased(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

struct Outcome {
    bool failed = false;
    long double value = 0.0L;
    std::uint16_t position = 0;
    std::vector<int> parseErrors;
    std::optional<std::string> fault;  // what() of an ArithmeticFault
};

// Bit for bit: a NaN equals a NaN of the same bits, -0 differs from +0.
inline bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

inline bool SameOutcome(const Outcome& a, const Outcome& b)
{
    return a.failed == b.failed && SameBits(a.value, b.value) && a.position == b.position &&
           a.parseErrors == b.parseErrors && a.fault == b.fault;
}

class TestHost {
public:
    explicit TestHost(TMathParser& parser) : parser_(parser)
    {
        parser_.OnGetVar = [this](TMathParser&, const std::string& name, long double& value,
                                  bool& found) {
            asked.push_back(name);
            const auto bound = bindings_.find(UpperCased(name));
            found = bound != bindings_.end();
            if (found) value = bound->second;
        };
        parser_.OnParseError = [this](TMathParser& sender, int error) {
            parseErrors.push_back(error);
            positionsInHandler.push_back(sender.Position);
        };
    }

    void Bind(const std::string& name, long double value) { bindings_[UpperCased(name)] = value; }

    // Evaluates text on both paths and returns what a host can see of it.
    Outcome Run(const std::string& text, std::uint16_t angles = 0)
    {
        parser_.ParseString = text;
        parser_.Angles = angles;
        const bool failedBefore = parser_.Failed;
        const long double valueBefore = parser_.ResultValue;
        const std::uint16_t positionBefore = parser_.Position;

        const Outcome exact = RunOnce(Path::Exact);
        const std::vector<std::string> exactAsked = asked;
        const std::vector<std::uint16_t> exactPositions = positionsInHandler;

        parser_.Failed = failedBefore;
        parser_.ResultValue = valueBefore;
        parser_.Position = positionBefore;
        const Outcome compiled = RunOnce(Path::Compiled);
        EXPECT_TRUE(SameOutcome(exact, compiled))
            << '"' << text << "\" differs between the exact and the compiled path";
        EXPECT_EQ(asked, exactAsked) << text;
        EXPECT_EQ(positionsInHandler, exactPositions) << text;

        // What the OnGetVar runs left, for the test to read after Run.
        const std::vector<std::string> compiledAsked = asked;
        const std::vector<int> compiledErrors = parseErrors;
        const bool compiledRan = lastRunCompiled;

        std::vector<std::string> unboundAsked;
        for (const std::string& name : exactAsked)
            if (bindings_.count(UpperCased(name)) == 0) unboundAsked.push_back(name);
        for (auto& [name, value] : bindings_) parser_.BindVariable(name, &value);
        for (Path path : engine_test::kAllPaths) {
            parser_.Failed = failedBefore;
            parser_.ResultValue = valueBefore;
            parser_.Position = positionBefore;
            const Outcome bound = RunOnce(path);
            EXPECT_TRUE(SameOutcome(exact, bound))
                << '"' << text << "\" differs with its variables bound, " << PathName(path)
                << " path";
            EXPECT_EQ(asked, unboundAsked) << text << ", bound, " << PathName(path);
            EXPECT_EQ(positionsInHandler, exactPositions) << text << ", bound";
        }
        for (const auto& entry : bindings_) parser_.BindVariable(entry.first, nullptr);
        TMathParserProbe::AllowMachineCode(parser_, true);

        asked = compiledAsked;
        parseErrors = compiledErrors;
        positionsInHandler = exactPositions;
        lastRunCompiled = compiledRan;
        parser_.Failed = compiled.failed;
        parser_.ResultValue = compiled.value;
        parser_.Position = compiled.position;
        return compiled;
    }

    // Whether the last Run's second evaluation replayed a compiled text.
    bool lastRunCompiled = false;
    // Whether the last Run's evaluation with its words bound ran machine code.
    bool lastRunGenerated = false;

    std::vector<std::string> asked;
    std::vector<int> parseErrors;
    std::vector<std::uint16_t> positionsInHandler;

private:
    Outcome RunOnce(Path path)
    {
        parseErrors.clear();
        asked.clear();
        positionsInHandler.clear();
        PrepareFor(parser_, path);
        if (path == Path::Compiled) lastRunCompiled = TMathParserProbe::RunsCompiledForm(parser_);
        if (path == Path::Generated) lastRunGenerated = TMathParserProbe::RunsMachineCode(parser_);
        Outcome outcome;
        try {
            parser_.Evaluate();
        } catch (const ArithmeticFault& fault) {
            outcome.fault = fault.what();
        }
        outcome.failed = parser_.Failed;
        outcome.value = parser_.ResultValue;
        outcome.position = parser_.Position;
        outcome.parseErrors = parseErrors;
        return outcome;
    }

    TMathParser& parser_;
    std::map<std::string, long double> bindings_;
};

// Relative distance, for results that go through a transcendental function.
inline bool Near(long double actual, long double expected, long double relative = 1E-18L)
{
    if (actual == expected) return true;
    const long double scale = expected == 0.0L ? 1.0L : (expected < 0 ? -expected : expected);
    const long double difference = actual > expected ? actual - expected : expected - actual;
    return difference <= relative * scale;
}

}  // namespace engine_test
