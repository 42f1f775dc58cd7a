// The calculation zone: one expression with X, PI and E, 18 significant digits.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "algebra/CalculationZoneWindow.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"

namespace {

// Drives the calculation window as a user would: an expression goes into its box, the button is
// clicked and the result box is read back. X is kept in process-wide state rather than in the
// window, so the fixture resets that state before and after each test. Dialogs are recorded
// instead of shown, which lets the tests tell a syntax error, which opens one, from a calculation
// error, which just shows "Error". Later tests call the window's parser handlers, and finally the
// Calculate routine, directly.
class CalculationZone : public testing::Test {
protected:
    void SetUp() override
    {
        // Runs after the members have been constructed, so the window w already exists when the
        // state is reset and the separator is set.
        ResetProcessState();
        SetDecimalSeparator(',');
    }
    // Keeps a value of X typed here from reaching tests that run later in the same process.
    void TearDown() override { ResetProcessState(); }

    // Returns whatever the result box holds after the click. When the click is refused because of
    // the text in xBox, that is the previous result.
    QString Compute(const char* expression)
    {
        w.expressionBox->setText(QString::fromUtf8(expression));
        w.calculateButton->click();
        return w.resultBox->text();
    }

    // Declared before scope and w, so dialogs are being recorded before the window is constructed
    // and until after it is destroyed.
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    CalculationZoneWindow w;
};

TEST_F(CalculationZone, FixedTexts)
{
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zone de calcul"));
    EXPECT_EQ(w.expressionLabel->text(), QStringLiteral("Zone de calcul"));
    EXPECT_EQ(w.calculateButton->text(), QStringLiteral("Calculer"));
    EXPECT_EQ(w.xLabel->text(), QStringLiteral("Label2"));
    EXPECT_EQ(w.extraRow1Label->text(), QStringLiteral("Label3"));
    EXPECT_EQ(w.extraRow9Label->text(), QStringLiteral("Label11"));
    EXPECT_EQ(w.parser.Angles, 0);
}

struct ValueCase {
    const char* expression;
    const char* shown;
};

// The fixture already is a testing::Test, so the parameter comes in through WithParamInterface.
class CalculationZoneValues : public CalculationZone, public testing::WithParamInterface<ValueCase> {};

TEST_P(CalculationZoneValues, ShowsEighteenSignificantDigits)
{
    EXPECT_EQ(Compute(GetParam().expression), QString::fromUtf8(GetParam().shown)) << GetParam().expression;
    EXPECT_TRUE(dialogs.shown.empty());
}

// Expressions are written with a point and results come out with the comma. One third fills all 18
// digits. Small numbers switch to exponent form between 0.0001, still written out, and 0.00001,
// shown as 1E-5. Function and constant names work in either case.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculationZoneValues,
    testing::Values(ValueCase{"1+2", "3"},
                    // 2π = 6.28318530717958647692..., rounded at the 18th digit
                    ValueCase{"2*PI", "6,28318530717958648"}, ValueCase{"2*pi", "6,28318530717958648"},
                    ValueCase{"1/3", "0,333333333333333333"}, ValueCase{"1E20", "1E20"},
                    ValueCase{"0.0001", "0,0001"}, ValueCase{"0.00001", "1E-5"},
                    // radians whatever else is set elsewhere
                    ValueCase{"SIN(PI/2)", "1"}, ValueCase{"COS(PI)", "-1"},
                    // X is 0 until xBox is typed into
                    ValueCase{"X+1", "1"}, ValueCase{"x*5", "0"},
                    // calculation errors: no dialog
                    ValueCase{"sqrt(-1)", "Error"}, ValueCase{"1/0", "Error"}, ValueCase{"ln(0)", "Error"}));

TEST_F(CalculationZone, SyntaxErrorsShowTheirMessageThenError)
{
    const struct {
        const char* expression;
        const char* message;
    } cases[] = {{"", "Expected expression."}, {"Y", "Expected expression."}, {"2+", "Expected expression."}};
    for (const auto& c : cases) {
        dialogs.shown.clear();
        // The previous row leaves "Error" in the box, so a marker is needed to prove that this run
        // wrote it.
        w.resultBox->setText(QStringLiteral("before"));
        EXPECT_EQ(Compute(c.expression), QStringLiteral("Error")) << c.expression;
        EXPECT_EQ(dialogs.Texts(ShownDialog::Error), QStringList{QString::fromUtf8(c.message)}) << c.expression;
        // Counts dialogs of any kind, so an extra report besides the expected message would fail.
        EXPECT_EQ(dialogs.shown.size(), 1u);
    }
}

TEST_F(CalculationZone, XFollowsTheValueBox)
{
    // The last row empties the box after other values were set, and X goes back to 0 instead of
    // keeping 7. The box reads a point although the separator is a comma.
    const struct {
        const char* vx;
        const char* result;  // of X+1
    } cases[] = {{"2.5", "3,5"}, {"-4", "-3"}, {"1e3", "1001"}, {"  7", "8"}, {"", "1"}};
    for (const auto& c : cases) {
        w.xBox->setText(QString::fromUtf8(c.vx));
        EXPECT_EQ(Compute("X+1"), QString::fromUtf8(c.result)) << "vx = '" << c.vx << "'";
    }
}

TEST_F(CalculationZone, XStaysFromOneUseToTheNext)
{
    w.xBox->setText(QStringLiteral("2"));
    // X is typed in w, and opening this second window must not reset it: X*X gives 2 * 2 = 4 there
    // with its own xBox untouched.
    CalculationZoneWindow other;  // the value is process-wide, not the window's
    other.expressionBox->setText(QStringLiteral("X*X"));
    other.calculateButton->click();
    EXPECT_EQ(other.resultBox->text(), QStringLiteral("4"));
}

// X is read at every keystroke: a text not (yet) a number shows nothing
// while it is typed and keeps X as it was. It was then taken as its first
// digits, or 0; "Calculer" now names it, and the result stays.
TEST_F(CalculationZone, HalfTypedValuesShowNoMessageUntilCalculer)
{
    // "2x" begins with a number and "1E5000" is well formed but too large, and both are treated
    // like the unfinished texts.
    for (const char* text : {"-", "1e", "abc", "+", ".", "2x", "1E5000"}) {
        SCOPED_TRACE(text);
        dialogs.shown.clear();
        // Gives X a known value and the result box a known text, so that the checks below can show
        // that neither changes.
        w.xBox->setText(QStringLiteral("2"));
        EXPECT_EQ(Compute("X"), QStringLiteral("2"));
        w.xBox->setText(QString::fromUtf8(text));
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(Zone.ZoneX, 2.0L);
        // The expression box still holds "X", so an accepted click would calculate again; the
        // click reports the bad text instead.
        w.calculateButton->click();
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
                  QStringList{QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(QString::fromUtf8(text))});
        EXPECT_EQ(w.resultBox->text(), QStringLiteral("2"));
    }
}

TEST_F(CalculationZone, FurtherValueRowsChangeNothing)
{
    w.xBox->setText(QStringLiteral("3"));
    // Takes three of the further rows. If one of them fed X, the result would no longer be 3 * 2.
    for (QLineEdit* edit : {w.extraRow1Box, w.extraRow5Box, w.extraRow9Box})
        edit->setText(QStringLiteral("100"));
    EXPECT_EQ(Compute("X*2"), QStringLiteral("6"));
}

TEST_F(CalculationZone, OnlyXPiAndEAreKnown)
{
    const struct {
        const char* name;
        bool found;
        long double value;
    } cases[] = {{"X", true, 2.5L},
                 {"x", true, 2.5L},
                 {"PI", true, 3.14159265358979323851L},
                 {"Pi", true, 3.14159265358979323851L},
                 {"E", true, 2.71828182845904523543L},
                 {"e", true, 2.71828182845904523543L},
                 {"Y", false, 0.0L},
                 {"XX", false, 0.0L},
                 {"EX", false, 0.0L},
                 {"PIE", false, 0.0L}};
    w.xBox->setText(QStringLiteral("2.5"));
    for (const auto& c : cases) {
        long double value = 0.0L;
        bool found = false;
        // Calls the handler the way the parser would, with value and found filled in by reference.
        // Names must match in full: "PIE" and "EX" start with a known name and are still unknown.
        w.onParserVariable(w.parser, c.name, value, found);
        EXPECT_EQ(found, c.found) << c.name;
        // The value is not checked for an unknown name, so the 0.0 in those rows is a mere
        // placeholder.
        if (c.found) {
            EXPECT_EQ(value, c.value) << c.name;
        }
    }
}

TEST_F(CalculationZone, ErrorNumbersOutsideTheTableShowAnEmptyMessage)
{
    w.onParserError(w.parser, 99);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error), QStringList{QString()});
}

TEST(CalculateRoutine, UsesTheParserItIsGiven)
{
    // A bare parser with no window behind it suffices, since these expressions use no variable and
    // the separator is passed with each call.
    TMathParser parser;
    EXPECT_EQ(Calculate(parser, "2^10", '.'), "1024");
    EXPECT_EQ(Calculate(parser, "7/2", '.'), "3.5");
    EXPECT_EQ(Calculate(parser, "7/2", ','), "3,5");
    EXPECT_EQ(Calculate(parser, "1/0", '.'), "Error");
}

}  // namespace
