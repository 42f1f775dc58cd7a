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
#include <initializer_list>
#include <vector>

class TMathParser;

// PI and E as an expression reads them: the extended values nearest to pi and
// to e. Bound by address, so they last as long as the program.
inline constexpr long double kExpressionPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kExpressionE = 2.71828182845904523536028747135266250L;

// Binds the words PI and E (in any case) to the constants above. Only these
// two whole words: "PIX" or "EX" stay unknown, and a literal such as 1E5
// stays a number, since the scanner reads it before it looks at a word.
void BindConstants(TMathParser& parser);

class AngleUnitParsers {
public:
    // Every listed parser takes the unit (0 radians, 1 degrees, 2 grades).
    void SetUnit(std::uint16_t angles) const;
    const std::vector<TMathParser*>& Parsers() const { return parsers_; }

private:
    friend class FollowsAngleUnit;
    std::vector<TMathParser*> parsers_;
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
