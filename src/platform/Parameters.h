#pragma once
// Parameters: names the student declares (A, B, k…) that every expression of
// the program reads, each with a value moved by a slider between two bounds
// by a step. What makes a name a parameter, and what a text still lacks to
// be computed, are decided here for every window alike. Qt-free.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ParameterSettings {
    std::string name;  // as the student typed it; compared ignoring ASCII case
    long double value = 1.0L;
    long double minimum = -5.0L;
    long double maximum = 5.0L;
    long double step = 0.1L;

    bool operator==(const ParameterSettings&) const = default;
};

// The longest name a parameter takes: a name is read at a glance on a slider.
inline constexpr std::size_t kLongestParameterName = 24;

// The same name for the expressions: ASCII letters compared ignoring case.
bool SameParameterName(std::string_view a, std::string_view b);

// Why `name` cannot be a new parameter, in French (UTF-8), or "" when it can.
// A parameter is a word an expression reads as a value: a letter, then
// letters, digits or '_'; not X or T (the curves' variables), not a function
// of the expressions, not MOD, not PI (bound in every window); E may be one,
// and then hides the constant. `taken`: the names already declared.
std::string ParameterNameProblem(std::string_view name, const std::vector<std::string>& taken);

// Why these bounds and step cannot move a slider, in French, or "".
std::string ParameterRangeProblem(long double minimum, long double maximum, long double step);

// The value as the slider would put it: inside the bounds, on a whole number
// of steps from the minimum (or on the maximum itself).
long double SnapToStep(long double value, long double minimum, long double maximum, long double step);

// The words of an expression that a window would have to be given: not the
// functions, not MOD, not the number literals' exponents (1E5), in the order
// they appear, each once (the first spelling kept). Whether they are known is
// the caller's to say.
std::vector<std::string> WordsOf(std::string_view text);

// The first word of `text` that could be declared as a parameter and is not
// known yet: neither in `known` (compared ignoring case) nor X, T, PI or E.
// None when every word is known or none could be a parameter.
std::optional<std::string> FirstUndeclaredName(std::string_view text, const std::vector<std::string>& known);

// `text` with every word `from` (compared ignoring case) written `to`; the
// literals and other words stay as they are.
std::string RenameWord(std::string_view text, std::string_view from, std::string_view to);
