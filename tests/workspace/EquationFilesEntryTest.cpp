// Typing equations and parametric pairs into the main window: normalising,
// the duplicate test, adding and drawing, and refusing a text that does not
// parse while leaving it in its box to be mended; PI and E read as pi and e.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <ostream>
#include <utility>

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

    // The main window up and active, the focus in box: the widget that then
    // holds the focus, where the student's keys go.
    QWidget* FocusOn(QComboBox* box)
    {
        main.show();
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        box->setFocus(Qt::OtherFocusReason);
        return QApplication::focusWidget();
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

TEST_F(EquationEntry, AnEquationThatDoesNotParseIsShownRemovedAndTheBoxKeepsIt)
{
    Type("x");
    Type("y = 2 x + 1");
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"});
    // The student mends the text rather than typing it all again.
    EXPECT_EQ(BoxText(*main.equationList), QStringLiteral("Y=2X+1"));
    ASSERT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
    EXPECT_TRUE(IsParseErrorMessage(dialogs.Texts(ShownDialog::Error).front()));
    EXPECT_EQ(CurvePixels(windows.graph->Image, CurveColour(1)), 0);
}

// Typed as the student types it, then Enter: the box keeps the refused text,
// normalised as it was entered, with the cursor on the token the parser could
// not take (or at the end of a text that stops too soon).
struct SyntaxErrorRow {
    const char* typed;
    const char* kept;
    int cursor;
    const char* message;
};

void PrintTo(const SyntaxErrorRow& row, std::ostream* out) { *out << '"' << row.typed << '"'; }

class EquationSyntaxError : public EquationEntry, public ::testing::WithParamInterface<SyntaxErrorRow> {};

TEST_P(EquationSyntaxError, TheTextStaysInTheBoxWithTheCursorAtTheError)
{
    const SyntaxErrorRow& row = GetParam();
    QWidget* focus = FocusOn(main.equationList);
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, QStringLiteral("x"));
    QTest::keyClick(focus, Qt::Key_Return);
    ASSERT_EQ(Items(*main.equationList), QStringList{"X"});

    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, QString::fromUtf8(row.typed));
    QTest::keyClick(focus, Qt::Key_Return);

    EXPECT_EQ(dialogs.Texts(ShownDialog::Error), QStringList{QString::fromUtf8(row.message)});
    EXPECT_EQ(Items(*main.equationList), QStringList{"X"}) << "the equation is not added";
    EXPECT_EQ(CurvePixels(windows.graph->Image, CurveColour(1)), 0);
    EXPECT_EQ(BoxText(*main.equationList), QString::fromUtf8(row.kept));
    EXPECT_EQ(main.equationList->lineEdit()->cursorPosition(), row.cursor);
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, EquationSyntaxError,
    ::testing::Values(
        // After the number 2 an operator must come, not SIN.
        SyntaxErrorRow{"x*2sin(x)", "X*2SIN(X)", 3, "Expected operator."},
        SyntaxErrorRow{"2 x", "2X", 1, "Expected operator."},
        // A closing parenthesis with none open.
        SyntaxErrorRow{"x)", "X)", 1, "Expected operator."},
        // The text ends before what it needs: the cursor at its end.
        SyntaxErrorRow{"sin(x", "SIN(X", 5, "Expected operator or closing parenthesis."},
        SyntaxErrorRow{"x^", "X^", 2, "Expected expression."},
        // Words that only begin like the constants PI and E are unknown.
        SyntaxErrorRow{"pie", "PIE", 3, "Expected expression."},
        SyntaxErrorRow{"x*ex", "X*EX", 4, "Expected expression."}));

// PI and E typed in the bar are the numbers pi and e: the same curve typed
// next with their digits written out, drawn over it in the next colour,
// covers it pixel for pixel.
struct ConstantCurveRow {
    const char* typed;
    const char* kept;
    const char* written;
};

void PrintTo(const ConstantCurveRow& row, std::ostream* out) { *out << '"' << row.typed << '"'; }

class EquationWithConstants : public EquationEntry, public ::testing::WithParamInterface<ConstantCurveRow> {};

TEST_P(EquationWithConstants, IsDrawnAsWithTheirDigitsWrittenOut)
{
    const ConstantCurveRow& row = GetParam();
    QWidget* focus = FocusOn(main.equationList);
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, QString::fromUtf8(row.typed));
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(Items(*main.equationList), QStringList{QString::fromUtf8(row.kept)});
    const int drawn = CurvePixels(windows.graph->Image, CurveColour(0));
    EXPECT_GT(drawn, 0);

    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, QString::fromUtf8(row.written));
    QTest::keyClick(focus, Qt::Key_Return);
    ASSERT_EQ(main.equationList->count(), 2);
    EXPECT_EQ(CurvePixels(windows.graph->Image, CurveColour(0)), 0);
    EXPECT_EQ(CurvePixels(windows.graph->Image, CurveColour(1)), drawn);
    EXPECT_TRUE(dialogs.shown.empty());
}

// pi and e to 21 digits: the extended values nearest to them.
INSTANTIATE_TEST_SUITE_P(
    Typed, EquationWithConstants,
    ::testing::Values(ConstantCurveRow{"sin(pi*x)", "SIN(PI*X)", "sin(3.14159265358979323846*x)"},
                      ConstantCurveRow{"e^(x/4)", "E^(X/4)", "2.71828182845904523536^(x/4)"},
                      ConstantCurveRow{"Pi * x / e", "PI*X/E", "3.14159265358979323846*x/2.71828182845904523536"}));

// Enter given to the edit field itself rather than to the box that holds the
// focus: the refused text, which stays in the box, is refused once.
TEST_F(EquationEntry, EnterInTheEditFieldRefusesTheEquationOnce)
{
    FocusOn(main.equationList);
    QLineEdit* field = main.equationList->lineEdit();
    QTest::keyClicks(field, QStringLiteral("2+"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error), QStringList{"Expected expression."});
    EXPECT_EQ(main.equationList->count(), 0);
    EXPECT_EQ(BoxText(*main.equationList), QStringLiteral("2+"));
    EXPECT_EQ(field->cursorPosition(), 2);
}

TEST_F(EquationEntry, TheStudentMendsTheEquationAtTheCursorAndEnterAddsIt)
{
    QWidget* focus = FocusOn(main.equationList);
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, QStringLiteral("x*2sin(x)"));
    QTest::keyClick(focus, Qt::Key_Return);
    ASSERT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
    // The missing operator typed where the cursor was left.
    QTest::keyClicks(focus, QStringLiteral("*"));
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
    EXPECT_EQ(Items(*main.equationList), QStringList{"X*2*SIN(X)"});
    EXPECT_EQ(BoxText(*main.equationList), QStringLiteral("X*2*SIN(X)"));
    EXPECT_GT(CurvePixels(windows.graph->Image, CurveColour(0)), 0);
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

// Both halves typed, the red tick clicked: the half in error keeps its text
// and takes the focus, its cursor at the error; the other half keeps its text.
struct PairSyntaxErrorRow {
    const char* name;
    const char* typedX;
    const char* typedY;
    const char* keptX;
    const char* keptY;
    QComboBox* MainWindow::*wrongHalf;
    int cursor;
    const char* message;
};

void PrintTo(const PairSyntaxErrorRow& row, std::ostream* out)
{
    *out << '"' << row.typedX << "\", \"" << row.typedY << '"';
}

class PairSyntaxError : public ParametricEntry, public ::testing::WithParamInterface<PairSyntaxErrorRow> {};

TEST_P(PairSyntaxError, TheHalfInErrorKeepsItsTextAndTheFocusWithTheCursorAtTheError)
{
    const PairSyntaxErrorRow& row = GetParam();
    FocusOn(main.equationList);
    QTest::mouseClick(main.barSwapButton, Qt::LeftButton);
    ASSERT_TRUE(main.xList->isVisible());
    QWidget* focus = FocusOn(main.xList);
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, QString::fromUtf8(row.typedX));
    // The y(t) half typed last: the focus is still there at the click.
    focus = FocusOn(main.yList);
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, QString::fromUtf8(row.typedY));
    QTest::mouseClick(main.addPairButton, Qt::LeftButton);

    EXPECT_EQ(dialogs.Texts(ShownDialog::Error), QStringList{QString::fromUtf8(row.message)});
    EXPECT_EQ(main.xList->count(), 0);
    EXPECT_EQ(main.yList->count(), 0);
    EXPECT_EQ(BoxText(*main.xList), QString::fromUtf8(row.keptX));
    EXPECT_EQ(BoxText(*main.yList), QString::fromUtf8(row.keptY));
    QComboBox* wrong = main.*row.wrongHalf;
    EXPECT_EQ(QApplication::focusWidget(), wrong);
    EXPECT_EQ(wrong->lineEdit()->cursorPosition(), row.cursor);
}

// A pair with PI and E, typed in both halves, then the same pair with their
// digits written out: drawn over it in the next colour, it covers it.
TEST_F(ParametricEntry, APairWithPiAndEIsDrawnAsWithTheirDigitsWrittenOut)
{
    Viewport.TEnd = 2.0L;
    Viewport.TStep = 0.05L;
    FocusOn(main.equationList);
    QTest::mouseClick(main.barSwapButton, Qt::LeftButton);
    ASSERT_TRUE(main.xList->isVisible());
    const auto typePair = [this](const char* x, const char* y) {
        for (auto [half, text] : {std::pair{main.xList, x}, std::pair{main.yList, y}}) {
            QWidget* focus = FocusOn(half);
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus, QString::fromUtf8(text));
        }
        QTest::mouseClick(main.addPairButton, Qt::LeftButton);
    };
    typePair("e*cos(pi*t)", "e*sin(pi*t)");
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(Items(*main.xList), QStringList{"E*COS(PI*T)"});
    ASSERT_EQ(Items(*main.yList), QStringList{"E*SIN(PI*T)"});
    const int drawn = CurvePixels(windows.graph->Image, CurveColour(0));
    EXPECT_GT(drawn, 0);

    typePair("2.71828182845904523536*cos(3.14159265358979323846*t)",
             "2.71828182845904523536*sin(3.14159265358979323846*t)");
    ASSERT_EQ(main.xList->count(), 2);
    EXPECT_EQ(CurvePixels(windows.graph->Image, CurveColour(0)), 0);
    EXPECT_EQ(CurvePixels(windows.graph->Image, CurveColour(1)), drawn);
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Halves, PairSyntaxError,
    ::testing::Values(PairSyntaxErrorRow{"XHalf", "t*2sin(t)", "t", "T*2SIN(T)", "T", &MainWindow::xList, 3,
                                         "Expected operator."},
                      PairSyntaxErrorRow{"YHalf", "t", "2 t", "T", "2T", &MainWindow::yList, 1,
                                         "Expected operator."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
