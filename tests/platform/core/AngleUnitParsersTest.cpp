// A window's parsers stay in the angle unit's list exactly as long as the
// window holding them lives, and know PI and E.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <ostream>

#include "engine/Parser.h"
#include "platform/AngleUnitParsers.h"

namespace {

// Windows as the program's are: their parsers, then what lists them.
struct PairWindow {
    explicit PairWindow(AngleUnitParsers& list) : follows(list, {&x, &y}) {}
    TMathParser x;
    TMathParser y;
    FollowsAngleUnit follows;
};
struct CurveWindow {
    explicit CurveWindow(AngleUnitParsers& list) : follows(list, {&parser}) {}
    TMathParser parser;
    FollowsAngleUnit follows;
};

TEST(AngleUnitParsers, ListedWhileTheirWindowLivesAndAllTakeTheUnit)
{
    AngleUnitParsers list;
    TMathParser outsider;
    auto first = std::make_unique<PairWindow>(list);
    auto second = std::make_unique<CurveWindow>(list);
    ASSERT_EQ(list.Parsers().size(), 3u);

    for (std::uint16_t unit : {2, 1}) {
        list.SetUnit(unit);
        EXPECT_EQ(first->x.Angles, unit);
        EXPECT_EQ(first->y.Angles, unit);
        EXPECT_EQ(second->parser.Angles, unit);
        EXPECT_EQ(outsider.Angles, 0);
    }

    // The first window goes: only the second's parser is left, and a unit set
    // now reaches it without touching what is gone.
    const TMathParser* kept = &second->parser;
    first.reset();
    ASSERT_EQ(list.Parsers().size(), 1u);
    EXPECT_EQ(list.Parsers()[0], kept);
    list.SetUnit(0);
    EXPECT_EQ(second->parser.Angles, 0);
    second.reset();
    EXPECT_TRUE(list.Parsers().empty());
}

// A window's parsers are given PI and E as they are listed; a parser made
// elsewhere is not, until BindConstants is called for it.
TEST(AngleUnitParsers, ListedParsersKnowPiAndE)
{
    AngleUnitParsers list;
    TMathParser outsider;
    CurveWindow window(list);
    for (TMathParser* parser : {&window.parser, &outsider}) {
        parser->ParseString = "PI+E";
        parser->Evaluate();
    }
    EXPECT_FALSE(window.parser.Failed);
    EXPECT_EQ(window.parser.ResultValue, std::numbers::pi_v<long double> + std::numbers::e_v<long double>);
    EXPECT_TRUE(outsider.Failed);

    BindConstants(outsider);
    outsider.Evaluate();
    EXPECT_FALSE(outsider.Failed);
    EXPECT_EQ(outsider.ResultValue, window.parser.ResultValue);
}

// What a parser makes of a text: its value, or the syntax error it reports
// and where it stopped. Evaluated five times, so that the replay and the
// machine code (from the fourth time) each give their answer too.
struct Reading {
    bool failed = false;
    long double value = 0.0L;
    int error = 0;
    int position = 0;
};

Reading Read(TMathParser& parser, const char* text)
{
    Reading first;
    parser.OnParseError = [&first](TMathParser& sender, int error) {
        first.error = error;
        first.position = sender.Position;
    };
    parser.ParseString = text;
    parser.Evaluate();
    first.failed = parser.Failed;
    first.value = parser.ResultValue;
    for (int again = 0; again < 4; ++again) {
        parser.Evaluate();
        EXPECT_EQ(parser.Failed, first.failed) << text;
        EXPECT_EQ(parser.ResultValue, first.value) << text;
    }
    parser.OnParseError = nullptr;
    return first;
}

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kE = std::numbers::e_v<long double>;
constexpr long double kX = 2.0L;  // the value of X in every row

struct ConstantRow {
    const char* text;
    long double value;  // when it reads
    int error;          // otherwise: the syntax error, the same as without the constants
    int position;
};

void PrintTo(const ConstantRow& row, std::ostream* out) { *out << '"' << row.text << '"'; }

class ConstantWords : public ::testing::TestWithParam<ConstantRow> {};

TEST_P(ConstantWords, ReadAsPiAndEOnlyAsWholeWords)
{
    const ConstantRow& row = GetParam();
    long double x = kX;
    TMathParser parser;
    BindConstants(parser);
    parser.BindVariable("X", &x);
    const Reading reading = Read(parser, row.text);
    if (row.error == 0) {
        EXPECT_FALSE(reading.failed);
        EXPECT_EQ(reading.value, row.value);
        return;
    }
    EXPECT_TRUE(reading.failed);
    EXPECT_EQ(reading.error, row.error);
    EXPECT_EQ(reading.position, row.position);
    // The text was wrong before the constants came, and just as wrong.
    TMathParser without;
    without.BindVariable("X", &x);
    const Reading before = Read(without, row.text);
    EXPECT_EQ(before.error, reading.error);
    EXPECT_EQ(before.position, reading.position);
}

constexpr int kExpectedExpression = 3;
constexpr int kInvalidNumber = 7;

INSTANTIATE_TEST_SUITE_P(
    Texts, ConstantWords,
    ::testing::Values(ConstantRow{"PI", kPi, 0, 0}, ConstantRow{"pi", kPi, 0, 0}, ConstantRow{"Pi", kPi, 0, 0},
                      ConstantRow{"E", kE, 0, 0}, ConstantRow{"e", kE, 0, 0},
                      ConstantRow{"PI/6*X", kPi / 6.0L * kX, 0, 0}, ConstantRow{"2*PI*X", 2.0L * kPi * kX, 0, 0},
                      ConstantRow{"E*E", kE * kE, 0, 0}, ConstantRow{"X*E-PI", kX * kE - kPi, 0, 0},
                      // A literal's exponent is read with its number, before any word.
                      ConstantRow{"1E5", 100000.0L, 0, 0}, ConstantRow{"2E-3", 2E-3L, 0, 0},
                      ConstantRow{"1e5+E", 100000.0L + kE, 0, 0},
                      ConstantRow{"2E", 0.0L, kInvalidNumber, 3},
                      // Words that only begin like the constants stay unknown.
                      ConstantRow{"EX", 0.0L, kExpectedExpression, 3}, ConstantRow{"PIX", 0.0L, kExpectedExpression, 4},
                      ConstantRow{"PIE", 0.0L, kExpectedExpression, 4}, ConstantRow{"E2", 0.0L, kExpectedExpression, 3},
                      ConstantRow{"Q*X", 0.0L, kExpectedExpression, 2}));

} // namespace
