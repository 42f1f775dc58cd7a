/*
 * Checks the names and ranges given to parameters, puts slider values on their steps, and finds or
 * renames the words of an expression. WordsOf and RenameWord both cut the text through
 * ForEachWord, so a word that is listed is the same stretch of text that gets renamed.
 * FirstUndeclaredName passes what WordsOf finds to ParameterNameProblem, which holds the rules for
 * a name. No state is kept between calls, and a problem comes back as a French sentence, empty
 * when there is none.
 */
#include "platform/Parameters.h"

#include <algorithm>
#include <cmath>

#include "engine/Functions.h"
#include "platform/NumberFormat.h"
#include "platform/NumberReaders.h"

namespace {

// ASCII ranges only: the bytes of an accented UTF-8 letter are not letters here, whatever the
// locale, so "é" neither starts nor continues a word.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Every function the expressions know, by the engine's own table: a new
// function can never become a parameter's name by mistake.
bool IsFunctionName(std::string_view word)
{
    // The ids are tried from 0 upwards until one passes TRUNC, so TRUNC has to stay the highest
    // id: a function numbered after it would not be found.
    for (int id = 0;; ++id) {
        const auto function = static_cast<engine::FunctionId>(id);
        if (function > engine::FunctionId::TRUNC)
            return false;
        if (SameParameterName(word, engine::FunctionName(function)))
            return true;
    }
}

bool Contains(const std::vector<std::string>& names, std::string_view name)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const std::string& known) { return SameParameterName(known, name); });
}

// Calls visit(start, length, word) for each word of an expression as the
// engine's scanner cuts it: a number literal (its exponent included, 1E5)
// holds no word.
template <class Visit>
void ForEachWord(std::string_view text, Visit visit)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c) || c == '.') {
            while (i < text.size() && (IsDigit(text[i]) || text[i] == '.'))
                ++i;
            // An E right after the digits belongs to the literal, with its sign and at most four
            // digits: "1E5" holds no word, while "2*E" yields E because the star ends the literal
            // first.
            if (i < text.size() && ToUpper(text[i]) == 'E') {
                ++i;
                if (i < text.size() && (text[i] == '+' || text[i] == '-'))
                    ++i;
                for (int digits = 0; digits < 4 && i < text.size() && IsDigit(text[i]); ++digits)
                    ++i;
            }
            continue;
        }
        // An underscore can continue a word but not start one: "_A" yields A.
        if (!IsLetter(c)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && IsWordCharacter(text[i]))
            ++i;
        visit(start, i - start, text.substr(start, i - start));
    }
}

}  // namespace

bool SameParameterName(std::string_view a, std::string_view b)
{
    // Equal lengths are what keep b[i] in bounds in the loop.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToUpper(a[i]) != ToUpper(b[i]))
            return false;
    return true;
}

std::string ParameterNameProblem(std::string_view name, const std::vector<std::string>& taken)
{
    const std::string quoted = "« " + std::string(name) + " »";
    if (name.empty())
        return "Donnez un nom au paramètre : une lettre, suivie si vous voulez de lettres, de chiffres ou de _.";
    // The empty name must be answered before this test, since front() needs a character.
    if (!IsLetter(name.front()) || !std::all_of(name.begin(), name.end(), IsWordCharacter))
        return quoted + " n'est pas un nom de paramètre : il commence par une lettre, suivie seulement de "
                        "lettres (sans accent), de chiffres ou de _.";
    // Only ASCII characters are left at this point, so the byte count is also the character count
    // the message speaks of.
    if (name.size() > kLongestParameterName)
        return "Le nom " + quoted + " est trop long : " + std::to_string(kLongestParameterName)
               + " caractères au plus.";
    if (SameParameterName(name, "X") || SameParameterName(name, "T"))
        return quoted + " est la variable des courbes : choisissez un autre nom.";
    if (SameParameterName(name, "PI"))
        return "PI est la constante π dans toutes les expressions : choisissez un autre nom.";
    if (SameParameterName(name, "MOD") || IsFunctionName(name))
        return quoted + " est un mot des expressions (une fonction ou MOD) : choisissez un autre nom.";
    if (Contains(taken, name))
        return "Un paramètre s'appelle déjà " + quoted + " (les majuscules et minuscules ne comptent pas).";
    return {};
}

std::string ParameterRangeProblem(long double minimum, long double maximum, long double step)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !std::isfinite(step))
        return "Les bornes et le pas doivent être des nombres finis.";
    if (!(minimum < maximum))
        return "Le minimum doit être inférieur au maximum.";
    // Two finite bounds can still lie so far apart that their difference overflows to infinity,
    // hence a second test on the range itself.
    const long double range = maximum - minimum;
    if (!std::isfinite(range))
        return "L'écart entre le minimum et le maximum est trop grand pour être calculé.";
    if (!(step > 0.0L))
        return "Le pas doit être strictement positif.";
    // A step equal to the range passes: the slider then has two places, the minimum and the
    // maximum.
    if (step > range)
        return "Le pas ne doit pas dépasser l'écart entre le minimum et le maximum.";
    return {};
}

long double SnapToStep(long double value, long double minimum, long double maximum, long double step)
{
    // NaN fails every comparison, so it would slip past both bound tests; infinities are caught by
    // them.
    if (std::isnan(value))
        return minimum;
    if (value <= minimum)
        return minimum;
    if (value >= maximum)
        return maximum;
    if (!(step > 0.0L) || !std::isfinite(step))
        return value;
    // With bounds 0 and 1 and a step of 0.3, the value 0.97 is 3.23 steps, rounded to 3, which
    // gives 0.9; the maximum is 0.03 away against 0.07, so the result is 1.
    const long double steps = std::nearbyint((value - minimum) / step);
    const long double snapped = minimum + steps * step;
    // A step too small for the bounds' magnitude: the value stands as it is.
    if (!std::isfinite(snapped))
        return value;
    // The maximum is a place of its own, even between two steps.
    if (std::fabs(maximum - value) < std::fabs(snapped - value))
        return maximum;
    // -5 + 53 * 0.1 is not quite 0.3 in binary: the value is the decimal the
    // student reads, to two digits past the step's first, so that a slider
    // value gives what the same number typed in a text gives.
    const int decimals = 2 - static_cast<int>(std::floor(std::log10(step)));
    // A step of 0.25 has a logarithm near -0.6, floored to -1, hence 3 decimals. A step below
    // 1E-16 would ask for more than 18, and the value is then kept without the decimal rewriting.
    if (decimals > 18)
        return std::clamp(snapped, minimum, maximum);
    // A step of 1000 makes decimals -1, hence the floor at 0. The point is imposed because
    // ReadPlainNumber reads it whatever the locale.
    const long double decimal = ReadPlainNumber(FormatFixed(snapped, 18, std::max(decimals, 0), '.'));
    // Rounding to decimals can cross a bound: with minimum 0.12345 and step 1, the value 0.3 snaps
    // to 0.12345, is written 0.12, and is brought back to the minimum.
    return std::clamp(std::isfinite(decimal) ? decimal : snapped, minimum, maximum);
}

std::vector<std::string> WordsOf(std::string_view text)
{
    std::vector<std::string> words;
    ForEachWord(text, [&words](std::size_t start, std::size_t length, std::string_view word) {
        (void)start;
        (void)length;
        // X, T, PI and E are kept: "2*a+SIN(x)+A" gives a and x, the second A being the same name
        // as the first.
        if (!IsFunctionName(word) && !SameParameterName(word, "MOD") && !Contains(words, word))
            words.emplace_back(word);
    });
    return words;
}

std::string RenameWord(std::string_view text, std::string_view from, std::string_view to)
{
    std::string renamed;
    // Where the part of text not yet copied begins. It counts in the original text, so a
    // replacement of another length does not shift it.
    std::size_t copied = 0;
    ForEachWord(text, [&](std::size_t start, std::size_t length, std::string_view word) {
        if (!SameParameterName(word, from))
            return;
        renamed.append(text.substr(copied, start - copied));
        renamed.append(to);
        copied = start + length;
    });
    // The tail after the last replaced word, or the whole text when nothing matched. Renaming A to
    // B1 turns "2*a+1E5*AB" into "2*B1+1E5*AB".
    renamed.append(text.substr(copied));
    return renamed;
}

std::optional<std::string> FirstUndeclaredName(std::string_view text, const std::vector<std::string>& known)
{
    for (const std::string& word : WordsOf(text)) {
        if (Contains(known, word))
            continue;
        if (SameParameterName(word, "E"))
            continue;  // the constant e, unless a parameter hides it
        // This is where X, T and PI drop out, along with words that are too long, so an empty
        // result does not mean that every word is known.
        if (ParameterNameProblem(word, known).empty())
            return word;
    }
    return std::nullopt;
}
