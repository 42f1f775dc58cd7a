// Typing equations and parametric pairs into the main window: normalising,
// the duplicate test, adding and drawing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "MainTestWindows.h"
#include "engine/Parser.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/Tracing.h"

namespace {

struct NormaliseRow {
    const char* typed;
    const char* kept;
};

class NormaliseTable : public ::testing::TestWithParam<NormaliseRow> {};

TEST_P(NormaliseTable, SpacesGoAndLettersAToZAreUpperCased)
{
    const NormaliseRow& row = GetParam();
    EXPECT_EQ(NormaliseEquation(QString::fromUtf8(row.typed)), QString::fromUtf8(row.kept));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NormaliseTable,
    ::testing::Values(NormaliseRow{"2 * x + 1", "2*X+1"}, NormaliseRow{"y = 2 x + 1", "Y=2X+1"},
                      NormaliseRow{" sin( x ) ", "SIN(X)"}, NormaliseRow{"", ""}, NormaliseRow{"    ", ""},
                      // Only code 32 is a space to remove; a tab stays.
                      NormaliseRow{"x\t+ 1", "X\t+1"},
                      // Accented letters are not among a to z.
                      NormaliseRow{"é x", "éX"},
                      NormaliseRow{"SQRT(X)", "SQRT(X)"}, NormaliseRow{"abcxyz", "ABCXYZ"},
                      // A character no 8-bit list could hold becomes '?'.
                      NormaliseRow{"x+π", "X+?"}));

// The pixels of the image that are neither white nor black: what curves drew.
int CurvePixels(const GraphImage& image, std::uint32_t colour)
{
    int count = 0;
    for (int r = 0; r < image.Height(); ++r)
        for (int c = 0; c < image.Width(); ++c)
            if (image.Pixel(c, r) == colour)
                ++count;
    return count;
}

bool IsParseErrorMessage(const QString& text)
{
    for (int code = 1; code <= 7; ++code)
        if (text == QString::fromStdString(ParseErrorMessage(code)))
            return true;
    return false;
}

class EquationEntry : public ::testing::Test {
protected:
    MainTestWindows windows;
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    MainWindow& main = windows.main;

    void Type(const char* text)
    {
        SetBoxText(*main.equationList, QString::fromUtf8(text));
        char key = 13;
        main.onEquationListKeyPress(key);
    }
};

TEST_F(EquationEntry, EnterNormalisesAddsAndDrawsInTheFirstColour)
{
    Type("2 * x + 1");
    EXPECT_EQ(BoxText(*main.equationList), QStringLiteral("2*X+1"));
    EXPECT_EQ(Items(*main.equationList), QStringList{"2*X+1"});
    EXPECT_GT(CurvePixels(windows.graph->Image, CurveColour(0)), 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(EquationEntry, EachNewEquationIsDrawnInTheColourOfItsPlace)
{
    Type("x");
    Type("-x");
    EXPECT_EQ(Items(*main.equationList), (QStringList{"X", "-X"}));
    EXPECT_GT(CurvePixels(windows.graph->Image, CurveColour(1)), 0);
}

TEST_F(EquationEntry, EnterInTheBoxWidgetRunsTheEntry)
{
    SetBoxText(*main.equationList, QStringLiteral("x / 2"));
    emit main.equationList->lineEdit()->returnPressed();
    EXPECT_EQ(Items(*main.equationList), QStringList{"X/2"});
}

TEST_F(EquationEntry, OtherKeysAreLeftToTheBox)
{
    SetBoxText(*main.equationList, QStringLiteral("2 x"));
    for (char key : {'a', ' ', '\n', '\x1b'}) {
        main.onEquationListKeyPress(key);
        EXPECT_EQ(BoxText(*main.equationList), QStringLiteral("2 x"));
    }
    EXPECT_EQ(main.equationList->count(), 0);
}

TEST_F(EquationEntry, AnEqualEquationIsNotAddedAgainNorDrawn)
{
    Type("sin(x)");
    const QImage before = windows.graph->Image.Image();
    Type("s i n ( x )");
    EXPECT_EQ(BoxText(*main.equationList), QStringLiteral("SIN(X)"));
    EXPECT_EQ(Items(*main.equationList), QStringList{"SIN(X)"});
    EXPECT_EQ(windows.graph->Image.Image(), before);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(EquationEntry, TheComparisonIsExactSoADifferentlyWrittenEquationIsAdded)
{
    Type("x+1");
    Type("1+x");
    EXPECT_EQ(Items(*main.equationList), (QStringList{"X+1", "1+X"}));
}

TEST_F(EquationEntry, ALaterItemIsFoundToo)
{
    Type("x");
    Type("x*x");
    Type("x^3");
    Type("X * X");
    EXPECT_EQ(main.equationList->count(), 3);
}

TEST_F(EquationEntry, AnEmptyTextMatchesTheEmptyListAndNothingHappens)
{
    Type("   ");
    EXPECT_EQ(main.equationList->count(), 0);
    EXPECT_EQ(BoxText(*main.equationList), QString());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(EquationEntry, AnEmptyTextAfterOtherEquationsFailsAndIsTakenOutAgain)
{
    Type("x");
    Type("");
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"});
    ASSERT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
    EXPECT_TRUE(IsParseErrorMessage(dialogs.Texts(ShownDialog::Error).front()));
}

TEST_F(EquationEntry, AnEquationThatDoesNotParseIsShownRemovedAndTheBoxEmptied)
{
    Type("x");
    Type("y = 2 x + 1");
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"});
    EXPECT_EQ(BoxText(*main.equationList), QString());
    ASSERT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
    EXPECT_TRUE(IsParseErrorMessage(dialogs.Texts(ShownDialog::Error).front()));
    EXPECT_EQ(CurvePixels(windows.graph->Image, CurveColour(1)), 0);
}

// ---------------------------------------------------------------------------
class ParametricEntry : public EquationEntry {
protected:
    void TypePair(const char* x, const char* y)
    {
        SetBoxText(*main.xList, QString::fromUtf8(x));
        SetBoxText(*main.yList, QString::fromUtf8(y));
        main.addTypedPair();
    }
};

TEST_F(ParametricEntry, ThePairIsNormalisedAddedToBothListsAndDrawn)
{
    Viewport.TEnd = 6.3L;
    Viewport.TStep = 0.05L;
    TypePair("5 * cos(t)", "5*sin( t )");
    EXPECT_EQ(BoxText(*main.xList), QStringLiteral("5*COS(T)"));
    EXPECT_EQ(BoxText(*main.yList), QStringLiteral("5*SIN(T)"));
    EXPECT_EQ(Items(*main.xList), QStringList{"5*COS(T)"});
    EXPECT_EQ(Items(*main.yList), QStringList{"5*SIN(T)"});
    EXPECT_GT(CurvePixels(windows.graph->Image, CurveColour(0)), 0);
    // The function list is not touched.
    EXPECT_EQ(main.equationList->count(), 0);
}

TEST_F(ParametricEntry, AnEqualPairIsNotAddedAndTheBoxesKeepTheTypedTexts)
{
    TypePair("t", "t*t");
    TypePair("t ", "t * t");
    EXPECT_EQ(main.xList->count(), 1);
    EXPECT_EQ(BoxText(*main.xList), QStringLiteral("t "));
    EXPECT_EQ(BoxText(*main.yList), QStringLiteral("t * t"));
}

TEST_F(ParametricEntry, APairIsEqualOnlyWhenBothHalvesAre)
{
    TypePair("t", "t");
    TypePair("t", "2*t");
    TypePair("2*t", "t");
    EXPECT_EQ(Items(*main.xList), (QStringList{"T", "T", "2*T"}));
    EXPECT_EQ(Items(*main.yList), (QStringList{"T", "2*T", "T"}));
}

TEST_F(ParametricEntry, TwoEmptyBoxesMatchTheEmptyListsAndNothingHappens)
{
    TypePair(" ", "");
    EXPECT_EQ(main.xList->count(), 0);
    EXPECT_EQ(main.yList->count(), 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ParametricEntry, APairThatDoesNotParseIsTakenOutOfBothListsButTheBoxesKeepIt)
{
    TypePair("t", "t");
    TypePair("x", "t");
    EXPECT_EQ(main.xList->count(), 1);
    EXPECT_EQ(main.yList->count(), 1);
    EXPECT_EQ(BoxText(*main.xList), QStringLiteral("X"));
    EXPECT_EQ(BoxText(*main.yList), QStringLiteral("T"));
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
}

}  // namespace
