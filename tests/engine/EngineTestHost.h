#pragma once
// A host for the engine tests: binds variables the way the windows do (the
// name upper-cased), and records every question and every syntax error.
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

    // Evaluates text and gathers what a host can see of the outcome.
    Outcome Run(const std::string& text, std::uint16_t angles = 0)
    {
        parseErrors.clear();
        asked.clear();
        positionsInHandler.clear();
        parser_.ParseString = text;
        parser_.Angles = angles;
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

    std::vector<std::string> asked;
    std::vector<int> parseErrors;
    std::vector<std::uint16_t> positionsInHandler;

private:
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
