// Parameters: which names may be declared, how a slider's value lands on its
// step, which words of a text are still unknown, and the values every parser
// reads: a bound parameter gives, on the parsed, replayed and machine-code
// paths alike, the very value the same number written in the text gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/Parser.h"
#include "engine/TMathParserProbe.h"
#include "platform/AngleUnitParsers.h"
#include "platform/NumberReaders.h"
#include "platform/Parameters.h"

namespace {

TEST(ParameterNames, AcceptedOrRefusedWithTheReason)
{
    struct Case {
        const char* name;
        std::vector<std::string> taken;
        const char* refusal;  // a piece of the message; nullptr: accepted
    };
    const Case cases[] = {
        {"A", {}, nullptr},
        {"k", {}, nullptr},
        {"a_1", {"B"}, nullptr},
        {"E", {}, nullptr},  // hides the constant, as the student asked
        {"Vitesse2", {}, nullptr},
        {"", {}, "Donnez un nom"},
        {"2A", {}, "commence par une lettre"},
        {"_a", {}, "commence par une lettre"},
        {"A B", {}, "commence par une lettre"},
        {"é", {}, "commence par une lettre"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", {}, "trop long"},
        {"X", {}, "variable des courbes"},
        {"t", {}, "variable des courbes"},
        {"pi", {}, "PI est la constante"},
        {"Sin", {}, "mot des expressions"},
        {"SQRT", {}, "mot des expressions"},
        {"trunc", {}, "mot des expressions"},
        {"mod", {}, "mot des expressions"},
        {"a", {"B", "A"}, "s'appelle déjà « a »"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = ParameterNameProblem(c.name, c.taken);
        if (c.refusal == nullptr)
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
    }
    // Every function the engine knows is refused, not only those listed.
    for (const char* function : {"ABS", "ATAN", "ACOS", "ASIN", "COS", "EXP", "LN", "LOG", "ROUND", "TAN"})
        EXPECT_NE(ParameterNameProblem(function, {}), "") << function;
}

TEST(ParameterRanges, RefusedWhenTheyMoveNoSlider)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Case {
        long double minimum, maximum, step;
        const char* refusal;
    };
    const Case cases[] = {
        {-5, 5, 0.1L, nullptr},
        {0, 1E4000L, 1, nullptr},  // huge, but a slider still crosses it
        {-5, 5, 10, nullptr},      // one step from end to end
        {5, 5, 0.1L, "inférieur au maximum"},
        {6, 5, 0.1L, "inférieur au maximum"},
        {-5, 5, 0, "strictement positif"},
        {-5, 5, -1, "strictement positif"},
        {-5, 5, 11, "ne doit pas dépasser"},
        {-1E4932L, 1E4932L, 1, "trop grand"},
        {-inf, 5, 1, "finis"},
        {-5, 5, std::nanl(""), "finis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.maximum));
        const std::string problem = ParameterRangeProblem(c.minimum, c.maximum, c.step);
        if (c.refusal == nullptr)
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
    }
}

TEST(ParameterSlider, ValuesLandOnTheStepAsTheDecimalTheStudentReads)
{
    struct Case {
        long double value, minimum, maximum, step;
        const char* expected;  // the number as the student would type it
    };
    const Case cases[] = {
        {0.3L, -5, 5, 0.1L, "0.3"},
        {-5 + 53 * 0.1L, -5, 5, 0.1L, "0.3"},  // the binary sum is not 0.3
        {-5 + 50 * 0.1L, -5, 5, 0.1L, "0"},
        {0.04L, -5, 5, 0.1L, "0"},
        {0.06L, -5, 5, 0.1L, "0.1"},
        {7, -5, 5, 0.1L, "5"},
        {-9, -5, 5, 0.1L, "-5"},
        {4.99L, -5, 5, 0.3L, "5"},    // nearest step past the maximum: the maximum
        {1.37L, 0, 10, 0.25L, "1.25"},
        {2.6L, 1, 1E4000L, 1, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const long double snapped = SnapToStep(c.value, c.minimum, c.maximum, c.step);
        const long double typed = ReadPlainNumber(c.expected);
        EXPECT_EQ(std::memcmp(&snapped, &typed, 10), 0)
            << static_cast<double>(snapped) << " against " << static_cast<double>(typed);
    }
    EXPECT_EQ(SnapToStep(std::nanl(""), -1, 1, 0.5L), -1);
    // No step can hang or poison it.
    EXPECT_TRUE(std::isfinite(SnapToStep(0.5L, 0, 1, 0)));
}

TEST(ParameterWords, UnknownNamesAndRenames)
{
    EXPECT_EQ(WordsOf("A*X^2+b*sin(X)+1E5+2.5e-3*k_1 MOD c"),
              (std::vector<std::string>{"A", "X", "b", "k_1", "c"}));
    EXPECT_EQ(WordsOf("a+A+a"), (std::vector<std::string>{"a"}));

    struct Case {
        const char* text;
        std::vector<std::string> known;
        const char* undeclared;  // nullptr: nothing to offer
    };
    const Case cases[] = {
        {"A*X^2+B", {}, "A"},
        {"A*X^2+B", {"a"}, "B"},
        {"A*X^2+B", {"A", "b"}, nullptr},
        {"PI*X+E", {}, nullptr},   // constants
        {"COS(T)", {}, nullptr},   // a pair's variable
        {"2E3*X", {}, nullptr},    // an exponent, not a word
        {"SIN(X)*LN(X)", {}, nullptr},
        {"X+Y", {}, "Y"},
        {"1/sqrtt(X)", {}, "sqrtt"},
        {"X+é", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> found = FirstUndeclaredName(c.text, c.known);
        if (c.undeclared == nullptr)
            EXPECT_FALSE(found.has_value()) << *found;
        else
            EXPECT_EQ(found.value_or("(none)"), c.undeclared);
    }

    EXPECT_EQ(RenameWord("a*X^2+A1+A+2E1*a", "A", "k"), "k*X^2+A1+k+2E1*k");
    EXPECT_EQ(RenameWord("SIN(X)", "A", "k"), "SIN(X)");
}

// What the curves of the program read: parsers listed by their windows, a
// parser made for one question, and a parser listed later, all bound to the
// same value, which moves without any text read again.
TEST(ParameterBindings, EveryParserReadsTheDeclaredValues)
{
    AngleUnitParsers list;
    TMathParser curve;
    FollowsAngleUnit follows(list, {&curve});
    TMathParser zone;
    ReadsParameters reads(list, {&zone});
    TMathParser question;

    const auto evaluate = [](TMathParser& parser, const char* text) {
        parser.ParseString = text;
        parser.Evaluate();
        return parser.Failed ? std::nanl("") : parser.ResultValue;
    };
    EXPECT_TRUE(std::isnan(evaluate(curve, "A+1")));

    list.SetParameters({{"A", 2, -5, 5, 0.1L}, {"e", 10, 0, 20, 1}});
    list.BindParameters(question);
    TMathParser later;
    FollowsAngleUnit followsLater(list, {&later});
    for (TMathParser* parser : {&curve, &zone, &question, &later}) {
        EXPECT_EQ(evaluate(*parser, "a+1"), 3);
        EXPECT_EQ(evaluate(*parser, "E*PI"), 10 * kExpressionPi);  // E hides the constant
    }
    list.SetParameterValue(0, -0.5L);
    for (TMathParser* parser : {&curve, &zone, &question, &later})
        EXPECT_EQ(evaluate(*parser, "a+1"), 0.5L);
    EXPECT_EQ(list.Parameters()[0].value, -0.5L);

    // E undeclared: the constant is back; A renamed K: A is unknown again.
    list.SetParameters({{"K", -0.5L, -5, 5, 0.1L}});
    for (TMathParser* parser : {&curve, &zone, &later}) {
        EXPECT_EQ(evaluate(*parser, "E"), kExpressionE);
        EXPECT_TRUE(std::isnan(evaluate(*parser, "A+1")));
        EXPECT_EQ(evaluate(*parser, "k+1"), 0.5L);
    }
    // Declared again, A reads its own value, not the one it had.
    list.SetParameters({{"K", -0.5L, -5, 5, 0.1L}, {"A", 4, -5, 5, 0.1L}});
    EXPECT_EQ(evaluate(curve, "A*K"), -2);
}

TEST(ParameterBindings, BoundValueGivesWhatTheLiteralGivesOnEveryPath)
{
    using engine_test::kAllPaths;
    using engine_test::PrepareFor;
    AngleUnitParsers list;
    TMathParser bound;
    TMathParser literal;
    long double x = 0;
    FollowsAngleUnit follows(list, {&bound, &literal});
    bound.BindVariable("X", &x);
    literal.BindVariable("X", &x);

    // Values as the student types them in the box (the strict reader), and
    // as a slider puts them.
    const char* values[] = {"0.3", "-0.3", "2.5", "1E-7", "123456.789", "-4.9", "0.1"};
    const char* texts[] = {"A*X^2+B", "SIN(A*X)+B", "(X-A)^2/B-1", "A^B", "A MOD B+X", "SQRT(A)*LN(B)"};
    for (const char* a : values) {
        for (const char* b : {"1.5", "-2", "0.7"}) {
            list.SetParameters({{"A", ReadPlainNumber(a), -1E6L, 1E6L, 0.1L},
                                {"B", ReadPlainNumber(b), -1E6L, 1E6L, 0.1L}});
            for (const char* text : texts) {
                std::string written = text;
                for (const auto& [name, value] : {std::pair{"A", a}, std::pair{"B", b}}) {
                    std::string replaced;
                    for (char c : written)
                        replaced += c == name[0] ? "(" + std::string(value) + ")" : std::string(1, c);
                    written = replaced;
                }
                for (long double at : {0.0L, 0.75L, -2.0L, 3.1L}) {
                    x = at;
                    literal.ParseString = written;
                    literal.Evaluate();
                    for (auto path : kAllPaths) {
                        SCOPED_TRACE(testing::Message() << text << " A=" << a << " B=" << b << " X="
                                                        << static_cast<double>(at) << " "
                                                        << engine_test::PathName(path));
                        bound.ParseString = text;
                        PrepareFor(bound, path);
                        bound.Evaluate();
                        ASSERT_EQ(bound.Failed, literal.Failed);
                        if (!literal.Failed) {
                            EXPECT_EQ(std::memcmp(&bound.ResultValue, &literal.ResultValue, 10), 0)
                                << static_cast<double>(bound.ResultValue) << " against "
                                << static_cast<double>(literal.ResultValue);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
