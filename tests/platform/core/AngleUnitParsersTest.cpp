// A window's parsers stay in the angle unit's list exactly as long as the
// window holding them lives.
#include <gtest/gtest.h>

#include <memory>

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

} // namespace
