// The checked operations throw the fault the trapping floating-point unit
// raised, with its French message, and otherwise give the plain result.
#include <cfloat>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

#include "platform/FloatFaults.h"

namespace {

// Table-driven checks of the checked long double operations and of the rounding to a 32-bit
// integer. A row goes through Apply to one checked function; its outcome is either compared
// exactly with a plain result or expected as an ArithmeticFault whose text matches. The rounding
// is split in two suites, one for values that fit after rounding to nearest even and one for
// values that must be refused.
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

enum class Op { Divide, Multiply, Add, Subtract };

long double Apply(Op op, long double a, long double b)
{
    switch (op) {
    case Op::Divide: return CheckedDivide(a, b);
    case Op::Multiply: return CheckedMultiply(a, b);
    case Op::Add: return CheckedAdd(a, b);
    case Op::Subtract: return CheckedSubtract(a, b);
    }
    // Reached only if op holds none of the four enumerators; it gives the function a value on that
    // path too.
    return 0;
}

// A row with a fault text never has its expected field read, so the 0 written there is only a
// filler.
struct FaultCase {
    const char* name;
    Op op;
    long double a;
    long double b;
    const char* fault;  // nullptr: no fault
    long double expected;
};

// GoogleTest prints a parameter through this operator when a test fails; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }

class CheckedArithmetic : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedArithmetic, FaultsOrGivesTheResult)
{
    const FaultCase& c = GetParam();
    if (c.fault == nullptr) {
        EXPECT_EQ(Apply(c.op, c.a, c.b), c.expected);
        return;
    }
    try {
        Apply(c.op, c.a, c.b);
        // ADD_FAILURE records the failure without throwing, so the catch below is not entered. An
        // exception of another type leaves the test and GoogleTest reports it.
        ADD_FAILURE() << "no fault";
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(std::string(fault.what()), c.fault);
    }
}

// NaN over zero counts as an invalid operation, not as a division by zero. Underflow is no fault:
// LDBL_MIN / LDBL_MAX lies far below the smallest subnormal and must come out as exactly 0. The
// lambda turns the row names into test names, so they must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CheckedArithmetic, ::testing::Values(
    FaultCase{"OneOverZero", Op::Divide, 1, 0, "Division flottante par zéro", 0},
    FaultCase{"MinusOneOverNegativeZero", Op::Divide, -1, -0.0L, "Division flottante par zéro", 0},
    FaultCase{"ZeroOverZero", Op::Divide, 0, 0, "Opération flottante incorrecte", 0},
    FaultCase{"NaNOverZero", Op::Divide, kNaN, 0, "Opération flottante incorrecte", 0},
    FaultCase{"InfOverInf", Op::Divide, kInf, kInf, "Opération flottante incorrecte", 0},
    FaultCase{"HugeOverSmall", Op::Divide, LDBL_MAX, 0.5L, "Débordement flottant", 0},
    FaultCase{"PlainQuotient", Op::Divide, 3, 4, nullptr, 0.75L},
    FaultCase{"UnderflowingQuotient", Op::Divide, LDBL_MIN, LDBL_MAX, nullptr, 0.0L},
    FaultCase{"HugeTimesTwo", Op::Multiply, LDBL_MAX, 2, "Débordement flottant", 0},
    FaultCase{"ZeroTimesInf", Op::Multiply, 0, kInf, "Opération flottante incorrecte", 0},
    FaultCase{"PlainProduct", Op::Multiply, -1.5L, 4, nullptr, -6.0L},
    FaultCase{"UnderflowingProduct", Op::Multiply, LDBL_MIN, LDBL_MIN, nullptr, 0.0L},
    FaultCase{"HugePlusHuge", Op::Add, LDBL_MAX, LDBL_MAX, "Débordement flottant", 0},
    FaultCase{"InfPlusMinusInf", Op::Add, kInf, -kInf, "Opération flottante incorrecte", 0},
    FaultCase{"PlainSum", Op::Add, 0.5L, 0.25L, nullptr, 0.75L},
    FaultCase{"MinusHugeMinusHuge", Op::Subtract, -LDBL_MAX, LDBL_MAX, "Débordement flottant", 0},
    FaultCase{"InfMinusInf", Op::Subtract, kInf, kInf, "Opération flottante incorrecte", 0},
    FaultCase{"PlainDifference", Op::Subtract, 10, -10, nullptr, 20.0L}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundCase {
    long double value;
    std::int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const RoundCase& c) { return out << static_cast<double>(c.value); }

class RoundToInt32Nearest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt32Nearest, TiesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundToInt32(GetParam().value), GetParam().expected);
}

// 2.5 lies between 2 and 3 and goes to the even 2, while 3.5 goes to 4. At the lower end
// -2147483648.5 is a tie whose even neighbour, -2147483648, still fits. That limit is written as
// -2147483647 - 1 because 2147483648 alone does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Values, RoundToInt32Nearest, ::testing::Values(
    RoundCase{0.0L, 0},
    RoundCase{0.49999L, 0},
    RoundCase{0.5L, 0},
    RoundCase{1.5L, 2},
    RoundCase{2.5L, 2},
    RoundCase{3.5L, 4},
    RoundCase{-0.5L, 0},
    RoundCase{-2.5L, -2},
    RoundCase{-3.5L, -4},
    RoundCase{-1.6L, -2},
    RoundCase{2147483647.4L, 2147483647},
    RoundCase{-2147483648.5L, -2147483647 - 1}));

class RoundToInt32Invalid : public ::testing::TestWithParam<long double> {};

TEST_P(RoundToInt32Invalid, IsAnInvalidOperation)
{
    try {
        RoundToInt32(GetParam());
        ADD_FAILURE() << "no fault";
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(std::string(fault.what()), "Opération flottante incorrecte");
    }
}

// The range is judged after rounding: -2147483648.6 goes to -2147483649, one below the minimum,
// whereas -2147483648.5 is accepted in the suite above.
INSTANTIATE_TEST_SUITE_P(Values, RoundToInt32Invalid, ::testing::Values(
    kNaN, kInf, -kInf, 1e10L, -1e10L,
    // 2147483647.5 is a tie whose even neighbour lies outside the range.
    2147483647.5L, 2147483648.0L, -2147483648.6L));

} // namespace
