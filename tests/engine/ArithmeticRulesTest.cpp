// The one set of checked operations: what a NaN, an infinity or an overflow
// gives under each NaN rule, the engine's (a NaN operand passes) and the
// windows' (any NaN result faults).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "engine/Arithmetic.h"
#include "engine/ArithmeticFault.h"

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr const char* kOverflow = "Débordement flottant";
constexpr const char* kZeroDivide = "Division flottante par zéro";
constexpr const char* kInvalid = "Opération flottante incorrecte";

enum class Op { Add, Subtract, Multiply, Divide };
using engine::NaNOperand;

struct RuleCase {
    const char* name;
    Op op;
    long double a;
    long double b;
    NaNOperand rule;
    const char* fault;  // nullptr: the result below, a NaN meaning a NaN
    long double expected;
};

std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.name; }

long double Apply(const RuleCase& c)
{
    switch (c.op) {
    case Op::Add: return engine::CheckedAdd(c.a, c.b, c.rule);
    case Op::Subtract: return engine::CheckedSubtract(c.a, c.b, c.rule);
    case Op::Multiply: return engine::CheckedMultiply(c.a, c.b, c.rule);
    case Op::Divide: return engine::CheckedDivide(c.a, c.b);
    }
    return 0;
}

class CheckedRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CheckedRules, FaultOrResult)
{
    const RuleCase& c = GetParam();
    try {
        const long double result = Apply(c);
        ASSERT_EQ(c.fault, nullptr) << "no fault, result " << static_cast<double>(result);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(result)) << static_cast<double>(result);
        else
            EXPECT_EQ(result, c.expected);
    } catch (const ArithmeticFault& fault) {
        ASSERT_NE(c.fault, nullptr) << "unexpected fault " << fault.what();
        EXPECT_EQ(std::string(fault.what()), c.fault);
    }
}

constexpr NaNOperand P = NaNOperand::Passes;
constexpr NaNOperand F = NaNOperand::Faults;

INSTANTIATE_TEST_SUITE_P(Rules, CheckedRules, ::testing::Values(
    // A NaN operand: through under the engine's rule, a fault under the windows'.
    RuleCase{"NaNPlusOnePasses", Op::Add, kNaN, 1, P, nullptr, kNaN},
    RuleCase{"NaNPlusOneFaults", Op::Add, kNaN, 1, F, kInvalid, 0},
    RuleCase{"OneMinusNaNPasses", Op::Subtract, 1, kNaN, P, nullptr, kNaN},
    RuleCase{"OneMinusNaNFaults", Op::Subtract, 1, kNaN, F, kInvalid, 0},
    RuleCase{"NaNTimesInfPasses", Op::Multiply, kNaN, kInf, P, nullptr, kNaN},
    RuleCase{"NaNTimesInfFaults", Op::Multiply, kNaN, kInf, F, kInvalid, 0},
    // A NaN made here is invalid under both.
    RuleCase{"InfMinusInfPasses", Op::Subtract, kInf, kInf, P, kInvalid, 0},
    RuleCase{"InfMinusInfFaults", Op::Subtract, kInf, kInf, F, kInvalid, 0},
    RuleCase{"ZeroTimesInfPasses", Op::Multiply, 0, -kInf, P, kInvalid, 0},
    RuleCase{"ZeroTimesInfFaults", Op::Multiply, 0, -kInf, F, kInvalid, 0},
    // An infinity given in stays; one made from finite operands overflows.
    RuleCase{"InfPlusOnePasses", Op::Add, kInf, 1, P, nullptr, kInf},
    RuleCase{"InfPlusOneFaults", Op::Add, kInf, 1, F, nullptr, kInf},
    RuleCase{"TwoTimesMinusInf", Op::Multiply, 2, -kInf, F, nullptr, -kInf},
    RuleCase{"HugePlusHugePasses", Op::Add, LDBL_MAX, LDBL_MAX, P, kOverflow, 0},
    RuleCase{"HugePlusHugeFaults", Op::Add, LDBL_MAX, LDBL_MAX, F, kOverflow, 0},
    RuleCase{"MinusHugeMinusHuge", Op::Subtract, -LDBL_MAX, LDBL_MAX, P, kOverflow, 0},
    RuleCase{"HugeTimesHuge", Op::Multiply, LDBL_MAX, -LDBL_MAX, F, kOverflow, 0},
    // Underflow and the plain results are never faults.
    RuleCase{"TinyTimesTiny", Op::Multiply, LDBL_MIN, LDBL_MIN, P, nullptr, 0.0L},
    RuleCase{"PlainSum", Op::Add, 0.5L, 0.25L, F, nullptr, 0.75L},
    RuleCase{"PlainDifference", Op::Subtract, 10, -10, P, nullptr, 20.0L},
    RuleCase{"PlainProduct", Op::Multiply, -1.5L, 4, F, nullptr, -6.0L},
    // The windows' division traps every NaN and every infinite quotient.
    RuleCase{"OneOverZero", Op::Divide, 1, 0, F, kZeroDivide, 0},
    RuleCase{"MinusOneOverMinusZero", Op::Divide, -1, -0.0L, F, kZeroDivide, 0},
    RuleCase{"InfOverZero", Op::Divide, kInf, 0, F, kZeroDivide, 0},
    RuleCase{"ZeroOverZero", Op::Divide, 0, 0, F, kInvalid, 0},
    RuleCase{"NaNOverZero", Op::Divide, kNaN, 0, F, kInvalid, 0},
    RuleCase{"NaNOverOne", Op::Divide, kNaN, 1, F, kInvalid, 0},
    RuleCase{"OneOverNaN", Op::Divide, 1, kNaN, F, kInvalid, 0},
    RuleCase{"InfOverInf", Op::Divide, kInf, -kInf, F, kInvalid, 0},
    RuleCase{"InfOverTwo", Op::Divide, kInf, 2, F, kOverflow, 0},
    RuleCase{"HugeOverHalf", Op::Divide, LDBL_MAX, 0.5L, F, kOverflow, 0},
    RuleCase{"OneOverInf", Op::Divide, 1, kInf, F, nullptr, 0.0L},
    RuleCase{"PlainQuotient", Op::Divide, 3, 4, F, nullptr, 0.75L}),
    [](const auto& info) { return std::string(info.param.name); });

// The engine's own division: a zero divisor is a calculation error (no
// value), a NaN divisor a fault, a NaN dividend passes.
TEST(EngineDivide, ZeroDivisorIsACalculationErrorAndNaNDividendPasses)
{
    EXPECT_FALSE(engine::Divide(1, 0).has_value());
    EXPECT_FALSE(engine::Divide(0, 0).has_value());
    EXPECT_THROW(engine::Divide(1, kNaN), ArithmeticFault);
    const std::optional<long double> nan = engine::Divide(kNaN, 2);
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    EXPECT_EQ(engine::Divide(kInf, 2), kInf);
    EXPECT_THROW(engine::Divide(LDBL_MAX, 0.5L), ArithmeticFault);
}

} // namespace
