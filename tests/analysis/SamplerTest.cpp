// Sampling a typed expression through the engine: the value at x, or nothing
// where the engine fails, with x reaching the text through the bound variable.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "analysis/Sampler.h"
#include "engine/Parser.h"

namespace {

struct SampleCase {
    std::string name;
    std::string expression;
    long double x;
    std::optional<long double> value;  // empty: the evaluation fails
};

class ParserSamplerGives : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ParserSamplerGives, TheEnginesValueOrNothing)
{
    const SampleCase& c = GetParam();
    TMathParser parser;
    long double x = 0.0L;
    parser.BindVariable("X", &x);
    const Sampler sample = ParserSampler(parser, x, c.expression);
    const std::optional<long double> got = sample(c.x);
    EXPECT_EQ(x, c.x) << "the variable holds the sampled x";
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (c.value) {
        EXPECT_NEAR(double(*got), double(*c.value), 1e-15 * std::max(1.0, std::fabs(double(*c.value))));
    }
    // The direct call gives the same as the sampler, the text being the same.
    EXPECT_EQ(EvaluateAt(parser, x, c.expression, c.x), got);
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, ParserSamplerGives,
    ::testing::Values(SampleCase{"Square", "X*X", 3.0L, 9.0L},
                      SampleCase{"NegativeX", "2*X+1", -2.5L, -4.0L},
                      SampleCase{"NoX", "7", 100.0L, 7.0L},
                      SampleCase{"SquareRootInItsDomain", "sqrt(X)", 16.0L, 4.0L},
                      SampleCase{"SquareRootOutsideItsDomain", "sqrt(X)", -1.0L, std::nullopt},
                      SampleCase{"DivisionByZero", "1/X", 0.0L, std::nullopt},
                      SampleCase{"SyntaxError", "X+*2", 1.0L, std::nullopt},
                      SampleCase{"Empty", "", 1.0L, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(ParserSampler, EachSampleSeesItsOwnXAndAFailureDoesNotStick)
{
    TMathParser parser;
    long double x = 0.0L;
    parser.BindVariable("X", &x);
    const Sampler reciprocal = ParserSampler(parser, x, "1/X");
    struct Step {
        long double x;
        std::optional<long double> value;
    };
    for (const Step& s : {Step{2.0L, 0.5L}, Step{0.0L, std::nullopt}, Step{4.0L, 0.25L},
                          Step{0.0L, std::nullopt}, Step{-0.5L, -2.0L}}) {
        EXPECT_EQ(reciprocal(s.x), s.value) << double(s.x);
    }
}

TEST(ParserSampler, TwoSamplersOnOneParserKeepTheirOwnTexts)
{
    // The intersection window samples two curves on one parser, one after the other.
    TMathParser parser;
    long double x = 0.0L;
    parser.BindVariable("X", &x);
    const Sampler first = ParserSampler(parser, x, "X+1");
    const Sampler second = ParserSampler(parser, x, "X*10");
    for (const long double at : {0.0L, 1.5L, -3.0L}) {
        EXPECT_EQ(first(at), at + 1.0L);
        EXPECT_EQ(second(at), at * 10.0L);
    }
}

}  // namespace
