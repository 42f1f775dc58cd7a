// The x column of the table of values, without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/TableOfValuesWindow.h"

namespace {

struct RowsCase {
    std::string name;
    long double start, end, step;
    // Expected rows, last one included: the first value at or past end, so 0 to 5 by 2 finishes on
    // 6, and an end below start still gives the start row.
    std::vector<long double> xs;
};

class TableRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(TableRows, RunUpToTheFirstValueNotBelowTheEnd)
{
    const RowsCase& c = GetParam();
    const TableXs table = TableXValues(c.start, c.end, c.step);
    EXPECT_EQ(table.end, TableEnd::Complete);
    // A fatal check, because the loop below indexes table.xs by the expected count.
    ASSERT_EQ(table.xs.size(), c.xs.size());
    for (std::size_t i = 0; i < c.xs.size(); ++i)
        EXPECT_EQ(table.xs[i], c.xs[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, TableRows,
    ::testing::Values(RowsCase{"Defaults", 0, 5, 1, {0, 1, 2, 3, 4, 5}},
                      RowsCase{"StepOverTheEnd", 0, 5, 2, {0, 2, 4, 6}},
                      RowsCase{"StepLargerThanRange", 0, 5, 10, {0, 10}},
                      RowsCase{"EndBelowStart", 3, -4, 1, {3}},
                      RowsCase{"Quarters", 0, 1, 0.25L, {0, 0.25L, 0.5L, 0.75L, 1}},
                      RowsCase{"Negative", -2, 0, 0.5L, {-2, -1.5L, -1, -0.5L, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(TableXValues, AccumulatesTheStepRatherThanMultiplying)
{
    const TableXs table = TableXValues(0.0L, 1.0L, 0.1L);
    long double x = 0.0L;
    for (const long double value : table.xs) {
        // Exact equality is deliberate: 0.1L has no exact binary form, so i * 0.1L can differ from
        // the running sum in the last bits.
        EXPECT_EQ(value, x);
        x += 0.1L;
    }
    EXPECT_GE(table.xs.back(), 1.0L - 1e-15L);
}

TEST(TableXValues, StopsAtTheRowBoundAndSaysSo)
{
    const TableXs table = TableXValues(0.0L, 1e6L, 1.0L);
    EXPECT_EQ(table.end, TableEnd::RowLimit);
    EXPECT_EQ(int(table.xs.size()), kMaxTableRows);
    EXPECT_EQ(table.xs.back(), static_cast<long double>(kMaxTableRows - 1));

    // 0 to 100 needs 101 rows, so a bound of 10 cuts it short; 0 to 9 needs exactly 10 and still
    // counts as complete.
    EXPECT_EQ(TableXValues(0.0L, 100.0L, 1.0L, 10).end, TableEnd::RowLimit);
    EXPECT_EQ(TableXValues(0.0L, 9.0L, 1.0L, 10).end, TableEnd::Complete);
}

TEST(TableXValues, StopsWhenXNoLongerMoves)
{
    // With a 53-bit or 64-bit mantissa, neighbouring values near 1e30 are billions apart, so
    // adding 1 rounds back to the start.
    const TableXs table = TableXValues(1e30L, 2e30L, 1.0L);
    EXPECT_EQ(table.end, TableEnd::XStuck);
    EXPECT_EQ(table.xs.size(), 1u);
}

}  // namespace
