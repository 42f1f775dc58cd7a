// The shared pieces of the base converters: place values, reading and writing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "algebra/BaseDigits.h"
#include "engine/ArithmeticFault.h"

namespace {

// Checks the arithmetic under the base converters from the bottom up: the value of one place, then
// the readers that add places together, then the writers that go the other way. A place too large
// for a signed 32-bit integer is an ArithmeticFault, whereas a hexadecimal sum may wrap to a
// negative number. The readers tested here are lenient: a character that is not a digit counts 0
// instead of raising an error. The functions are called directly, with no window, locale or shared
// fixture, so the tests do not depend on their order.
TEST(PlaceValue, EveryPlaceThatFitsIsAnExactPower)
{
    // Place 30 is the last for base 2, since 2^31 exceeds the signed maximum by one.
    for (int place = 0; place <= 30; ++place)
        EXPECT_EQ(PlaceValue(place, 2), std::int32_t{1} << place) << "2^" << place;
    // 16^place equals 2^(4*place), so place 7 is 2^28 and still fits, while place 8 would be 2^32.
    for (int place = 0; place <= 7; ++place)
        EXPECT_EQ(PlaceValue(place, 16), std::int32_t{1} << (4 * place)) << "16^" << place;
}

TEST(PlaceValue, PlacesBeyond32BitsAreAnInvalidOperation)
{
    // Starts at the first place that does not fit in either base, 31 for binary and 8 for
    // hexadecimal, then goes past the width of the integer, where a plain shift would be
    // undefined.
    const struct {
        int place, base;
    } cases[] = {{31, 2}, {32, 2}, {40, 2}, {8, 16}, {9, 16}};
    for (const auto& c : cases) {
        try {
            PlaceValue(c.place, c.base);
            ADD_FAILURE() << c.base << "^" << c.place << " was accepted";
        } catch (const ArithmeticFault& fault) {
            EXPECT_STREQ(fault.what(), kInvalidOperationFaultMessage);
        }
    }
}

struct HexCase {
    const char* text;
    std::int32_t value;
};

class HexadecimalReading : public testing::TestWithParam<HexCase> {};

TEST_P(HexadecimalReading, ReadsWithWrapAround)
{
    EXPECT_EQ(ReadHexadecimal(GetParam().text), GetParam().value) << GetParam().text;
}

// Traced for "1g": the 1 stands in place 1 and gives 16, the g adds 0. In "-1" the minus merely
// occupies a place, so the result is 1, not a negative number. 80000000 is 8 * 16^7 = 2^31 and
// wraps to INT32_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexadecimalReading,
    testing::Values(HexCase{"", 0}, HexCase{"0", 0}, HexCase{"9", 9}, HexCase{"a", 10}, HexCase{"f", 15},
                    HexCase{"ff", 255}, HexCase{"FF", 255}, HexCase{"fF", 255}, HexCase{"1A", 26},
                    HexCase{"1a", 26}, HexCase{"12345678", 0x12345678}, HexCase{"7fffffff", 2147483647},
                    HexCase{"80000000", INT32_MIN}, HexCase{"ffffffff", -1}, HexCase{"FFFFFFFE", -2},
                    // zeros take no place value, so leading zeros never overflow
                    HexCase{"000000001", 1}, HexCase{"0000000000ff", 255},
                    // characters that are not digits count 0 but keep their place
                    HexCase{"g", 0}, HexCase{"1g", 16}, HexCase{"1 ", 16}, HexCase{"-1", 1}));

TEST(HexadecimalReadingFaults, NineSignificantPlacesAreAnInvalidOperation)
{
    // In "x00000000" the x counts 0 but still asks for the value of the ninth place, which faults.
    // Just the character 0 skips that step, which is why long runs of leading zeros are accepted
    // above.
    for (const char* text : {"100000000", "fffffffff", "x00000000", "123456789"}) {
        try {
            ReadHexadecimal(text);
            ADD_FAILURE() << text << " was read";
        } catch (const ArithmeticFault& fault) {
            EXPECT_STREQ(fault.what(), kInvalidOperationFaultMessage) << text;
        }
    }
}

struct BinaryCase {
    std::string text;
    std::int32_t value;
};

class BinaryReading : public testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryReading, EachOneAddsItsPlace)
{
    EXPECT_EQ(ReadBinary(GetParam().text), GetParam().value) << GetParam().text;
    // Within 31 places the two readers must agree. The cast is exact, because long double
    // represents any 32-bit integer.
    EXPECT_EQ(ReadBinaryUnbounded(GetParam().text), static_cast<long double>(GetParam().value));
}

// Just the character 1 adds something: in "121" the 2 is ignored, leaving 4 + 1 = 5. Other
// characters do not even ask for a place value, so forty z's in front of "10" cause no fault,
// unlike the x in the hexadecimal case.
INSTANTIATE_TEST_SUITE_P(Cases, BinaryReading,
                         testing::Values(BinaryCase{"", 0}, BinaryCase{"0", 0}, BinaryCase{"1", 1},
                                         BinaryCase{"101", 5}, BinaryCase{"1x1", 5}, BinaryCase{"121", 5},
                                         BinaryCase{"11111111", 255},
                                         BinaryCase{"1" + std::string(30, '0'), 1073741824},
                                         BinaryCase{std::string(31, '1'), 2147483647},
                                         BinaryCase{std::string(40, '0') + "1", 1},
                                         BinaryCase{std::string(40, 'z') + "10", 2}));

TEST(BinaryReadingFaults, AOneAtThe32ndPlaceIsAnInvalidOperation)
{
    // The limit concerns the place of a one, not the length of the text: 41 characters with a
    // single one at the end were read without trouble above.
    for (const std::string& text : {"1" + std::string(31, '0'), std::string(32, '1'), "1" + std::string(35, '0')}) {
        try {
            ReadBinary(text);
            ADD_FAILURE() << text << " was read";
        } catch (const ArithmeticFault& fault) {
            EXPECT_STREQ(fault.what(), kInvalidOperationFaultMessage);
        }
    }
}

TEST(BinaryReadingUnbounded, PlacesBeyond32BitsGiveTheirFullValue)
{
    EXPECT_EQ(ReadBinaryUnbounded("1" + std::string(31, '0')), 2147483648.0L);
    // The leading one has 41 characters after it, so the value is 2^41 + 1 = 2199023255553.
    EXPECT_EQ(ReadBinaryUnbounded("1" + std::string(40, '0') + "1"), 2199023255553.0L);
}

struct BinaryWritingCase {
    double value;
    std::string text;
};

class BinaryWriting : public testing::TestWithParam<BinaryWritingCase> {};

TEST_P(BinaryWriting, WritesTheIntegerPart)
{
    EXPECT_EQ(WriteBinary(GetParam().value), GetParam().text) << GetParam().value;
}

// Zero is written as "0" whatever its sign, yet 0.5 gives empty text although its integer part is
// also zero. 2^53 needs 54 digits, far beyond any 32-bit limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryWriting,
    testing::Values(BinaryWritingCase{0.0, "0"}, BinaryWritingCase{-0.0, "0"}, BinaryWritingCase{1.0, "1"},
                    BinaryWritingCase{2.0, "10"}, BinaryWritingCase{6.0, "110"}, BinaryWritingCase{2.9, "10"},
                    BinaryWritingCase{1.5, "1"}, BinaryWritingCase{1000.0, "1111101000"},
                    // below 1 nothing is written
                    BinaryWritingCase{0.5, ""}, BinaryWritingCase{0.999, ""}, BinaryWritingCase{-3.0, ""},
                    BinaryWritingCase{-1.0, ""},
                    // no upper limit
                    BinaryWritingCase{2147483648.0, "1" + std::string(31, '0')},
                    BinaryWritingCase{4294967295.0, std::string(32, '1')},
                    BinaryWritingCase{9007199254740992.0, "1" + std::string(53, '0')}));

TEST(BinaryWritingAgreement, MatchesTheBitsOfEveryWholeNumberUpTo4096)
{
    // Starts at 1 because the loop below would build empty text for 0, whereas WriteBinary gives
    // "0".
    for (std::uint32_t n = 1; n <= 4096; ++n) {
        std::string expected;
        // Takes the lowest bit first and inserts it in front. For 6 it collects 0, then 1, then 1,
        // which reads 110.
        for (std::uint32_t rest = n; rest != 0; rest >>= 1)
            expected.insert(expected.begin(), (rest & 1) ? '1' : '0');
        ASSERT_EQ(WriteBinary(n), expected) << n;
        // 0.75 is exact in binary and would round up, so this shows that the fraction is cut off.
        ASSERT_EQ(WriteBinary(n + 0.75), expected) << n << ".75";
    }
}

TEST(BinaryWritingOfLargeValues, StartsWithOneAndHasTheRightLength)
{
    // 1e300 lies between 2^996 and 2^997.
    const std::string digits = WriteBinary(1e300);
    // The highest place is 996, and places 996 down to 0 make 997 digits.
    EXPECT_EQ(digits.size(), 997u);
    EXPECT_EQ(digits.front(), '1');
}

TEST(BinaryWritingOfInfinity, IsAnOverflowRatherThanAnEndlessLoop)
{
    // Halving infinity leaves infinity, so a loop that divides until nothing is left would never
    // end; a fault is required instead.
    EXPECT_THROW(WriteBinary(HUGE_VAL), ArithmeticFault);
}

struct HexWritingCase {
    std::int32_t value;
    const char* text;
};

class HexadecimalWriting : public testing::TestWithParam<HexWritingCase> {};

TEST_P(HexadecimalWriting, UpperCasePaddedToSixDigits)
{
    EXPECT_EQ(WriteHexadecimal(GetParam().value), GetParam().text);
}

// Six digits is a minimum, not a fixed width: 16777216 = 16^6 takes seven. Negative numbers show
// their 32-bit pattern, so -256 is 2^32 - 256 = FFFFFF00.
INSTANTIATE_TEST_SUITE_P(Cases, HexadecimalWriting,
                         testing::Values(HexWritingCase{0, "000000"}, HexWritingCase{255, "0000FF"},
                                         HexWritingCase{0xABCDEF, "ABCDEF"},
                                         HexWritingCase{16777216, "1000000"},
                                         HexWritingCase{2147483647, "7FFFFFFF"}, HexWritingCase{-1, "FFFFFFFF"},
                                         HexWritingCase{INT32_MIN, "80000000"}, HexWritingCase{-256, "FFFFFF00"}));

TEST(DecimalWriting, SignedNotation)
{
    const HexWritingCase cases[] = {{0, "0"}, {255, "255"}, {-1, "-1"}, {INT32_MIN, "-2147483648"}};
    for (const HexWritingCase& c : cases)
        EXPECT_EQ(WriteDecimal(c.value), c.text);
}

}  // namespace
