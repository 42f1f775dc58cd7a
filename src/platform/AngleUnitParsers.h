#pragma once
// The parsers that read the student's curves as they are drawn: the curve
// evaluators and the tools that work on those curves. They follow the angle
// unit of the settings panel. Each window puts its parsers in the list when it
// is built and takes them out when it goes; the panel sets the unit on every
// parser listed, and needs to know none of the windows.
//
// Every expression the student types knows PI and E, whatever window reads it:
// a parser put in the list is given them, and a parser made outside the list
// (the calculation zone's, the solver's, a check of syntax) is given them by
// BindConstants where it is made.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/Parameters.h"

class TMathParser;

// PI and E as an expression reads them: the extended values nearest to pi and
// to e. Bound by address, so they last as long as the program.
inline constexpr long double kExpressionPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kExpressionE = 2.71828182845904523536028747135266250L;

// Binds the words PI and E (in any case) to the constants above. Only these
// two whole words: "PIX" or "EX" stay unknown, and a literal such as 1E5
// stays a number, since the scanner reads it before it looks at a word.
void BindConstants(TMathParser& parser);

// The parsers of the student's expressions, and the parameters they all read.
// A parameter's value lives here, at an address that never changes while the
// program runs: every parser is bound to it, so moving a slider writes one
// number and no text is read again, and a parser made for one question (the
// solver's) can keep the address for as long as it lives.
class AngleUnitParsers {
public:
    // Every listed parser takes the unit (0 radians, 1 degrees, 2 grades).
    void SetUnit(std::uint16_t angles) const;
    const std::vector<TMathParser*>& Parsers() const { return parsers_; }

    // The parameters in the order they were declared, with their values now.
    std::vector<ParameterSettings> Parameters() const;
    // Replaces them all: names no longer declared are unbound from every
    // parser, new ones bound (E declared hides the constant, and the constant
    // comes back when it goes).
    void SetParameters(const std::vector<ParameterSettings>& parameters);
    // Moves one parameter (index in Parameters()); the bounds are not looked at.
    void SetParameterValue(std::size_t index, long double value);
    // Binds every parameter on a parser that is in no list (made for one question).
    void BindParameters(TMathParser& parser) const;
    // The windows that show results computed with the parameters (the open
    // solver, the tangent) are told by the document's owner once a change is
    // whole: a window told halfway through an undo would compute with
    // parameters whose curves are not back yet.
    int SubscribeToParameters(std::function<void()> listener);
    void UnsubscribeFromParameters(int id);
    void TellParameterReaders();

private:
    friend class FollowsAngleUnit;
    friend class ReadsParameters;
    void Bind(TMathParser& parser) const;
    long double* SlotFor(const std::string& name);

    std::vector<TMathParser*> parsers_;
    std::vector<TMathParser*> parameterOnly_;  // take parameters, not the unit
    struct Declared {
        ParameterSettings settings;  // its value is read from the slot
        long double* slot = nullptr;
    };
    std::vector<Declared> parameters_;
    // One slot per name ever declared (upper case), never freed.
    std::deque<std::pair<std::string, long double>> slots_;
    int nextListener_ = 0;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
};

// Keeps a window's parsers in the list for as long as it lives: a member of the
// window, declared after its parsers. The list must outlive it, as the window
// registry outlives the windows. Each parser is given PI and E on the way in.
class FollowsAngleUnit {
public:
    FollowsAngleUnit(AngleUnitParsers& list, std::initializer_list<TMathParser*> parsers);
    ~FollowsAngleUnit();
    FollowsAngleUnit(const FollowsAngleUnit&) = delete;
    FollowsAngleUnit& operator=(const FollowsAngleUnit&) = delete;

private:
    AngleUnitParsers& list_;
    std::vector<TMathParser*> parsers_;
};

// The same for a window whose parsers keep their own angle unit (the
// calculation zone): they read PI, E and the parameters.
class ReadsParameters {
public:
    ReadsParameters(AngleUnitParsers& list, std::initializer_list<TMathParser*> parsers);
    ~ReadsParameters();
    ReadsParameters(const ReadsParameters&) = delete;
    ReadsParameters& operator=(const ReadsParameters&) = delete;

private:
    AngleUnitParsers& list_;
    std::vector<TMathParser*> parsers_;
};
