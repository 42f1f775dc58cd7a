// The settings panel: the Enter-key checks and their refusals, apply and zoom
// with their refusals, the standard and trigonometric windows, the angle unit
// of the six parsers, and the first activation that draws the first graph.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <vector>

#include "GraphTestWindows.h"
#include "algebra/CalculationZoneWindow.h"
#include "app/Startup.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "tools/IntersectionWindow.h"
#include "tools/IntegralWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/RootWindow.h"
#include "tools/SolverWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Tracing.h"

namespace {

// Written with more digits than an extended long double holds and with the L suffix, so 2 * kPi
// and kPi / 100 are rounded once, in extended precision. A plain double constant would make the
// exact comparisons against TEnd and TStep fail.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Compares the nine settings a user can enter, with exact equality, because a refused entry must
// leave the stored bits alone and not merely something close. XRange, AxisColumn and AxisRow are
// left out: a difference in those does not make two viewports differ here.
bool SameViewport(const ViewportState& a, const ViewportState& b)
{
    return a.XMin == b.XMin && a.XMax == b.XMax && a.XGraduation == b.XGraduation &&
           a.YMin == b.YMin && a.YMax == b.YMax && a.YGraduation == b.YGraduation &&
           a.TStart == b.TStart && a.TEnd == b.TEnd && a.TStep == b.TStep;
}

// Gives each test its own panel on a small graph image. Member order matters: the panel is built
// from w.forms, so w comes before it, and members are destroyed in reverse order.
class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pixel checks depend on this size: columns run from 0 to 39 and rows from 0 to 31.
        // With y from -10 to 10, y = 5 falls on row 31 - nearest(23.25) = 8.
        w.Image().Resize(40, 32);
        // The state after start-up: standard window, default parameter range.
        Viewport.XGraduation = 1;
        Viewport.YGraduation = 1;
        Viewport.TStart = 0;
        Viewport.TEnd = 2 * kPi;
        Viewport.TStep = kPi / 100;
        // The count the start-up tests at the end find once the panel has been shown. It is set by
        // hand because this fixture never shows its panel.
        AxisDrawCount = 5;
    }

    // Apply and zoom read the edits, not just the one under test, so the others must first hold
    // valid numbers. Call it before typing the test's own text, which it would overwrite. Clearing
    // the recorder afterwards leaves in it just what the tested action reports.
    void PutViewportInBoxes()
    {
        panel.ShowViewportValues();
        dialogs.shown.clear();
    }

    GraphTestWindows w;
    SettingsPanel panel{w.forms};
    RecordingDialogs dialogs;
    // Declared after the recorder it refers to, so it is destroyed first, while the recorder still
    // exists.
    ScopedDialogs scoped{dialogs};
};

// --- Enter in an edit -----------------------------------------------------------

struct EnterCase {
    const char* name;
    // Pointers to members, because the table is built before any panel exists. The test body
    // applies them to the panel of its own fixture.
    QLineEdit* SettingsPanel::*edit;
    void (SettingsPanel::*handler)(char&);
    const char* typed;
    // Exactly one of this and the next pointer is set in a row. Two are needed because the bounds
    // are long double and the graduations double, and one pointer type cannot address both.
    long double ViewportState::*member;   // extended members
    double ViewportState::*graduation;    // or a graduation
    bool accepted;
    // Refused rows put 0 here and it is not looked at; they compare with the value held before the
    // key press instead.
    long double stored;               // when accepted
    const char* refusal;              // when refused
};

// kLower goes with a minimum or start that is not below its partner, kHigher with a maximum or end
// that is not above it, kPositive with a graduation. The accents make QString::fromUtf8 necessary
// wherever these are compared.
const char* const kLower = "Ce nombre doit être inférieur au précédent.";
const char* const kHigher = "Ce nombre doit être supérieur au suivant.";
const char* const kPositive = "Ce nombre doit être supérieur à zéro.";

class EnterKey : public SettingsPanelTest, public ::testing::WithParamInterface<EnterCase> {};

// Calls the key handler directly with one typed text, then checks both possible outcomes: stored
// without a dialog, or refused with one warning, an unchanged viewport and an emptied edit.
TEST_P(EnterKey, AcceptsOrRefusesAgainstTheCurrentViewport)
{
    const EnterCase& c = GetParam();
    // A copy, not a reference: the handler writes to the global Viewport, and the refused branch
    // needs the values from before.
    const ViewportState before = Viewport;
    QLineEdit* edit = panel.*c.edit;
    edit->setText(QString::fromUtf8(c.typed));
    // Carriage return, the code of the Enter key. It needs a variable because the handlers take
    // the character by non-const reference.
    char key = 13;
    (panel.*c.handler)(key);

    // A graduation is widened from double to long double here, which is exact, so both kinds can
    // share the comparisons below.
    const long double now = c.member != nullptr ? Viewport.*c.member : Viewport.*c.graduation;
    const long double was = c.member != nullptr ? before.*c.member : before.*c.graduation;
    if (c.accepted) {
        EXPECT_TRUE(dialogs.shown.empty());
        // Exact equality is possible because the accepted values, such as -2.5 and 0.5, have an
        // exact binary form.
        EXPECT_EQ(now, c.stored);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed)) << "the edit keeps the text as typed";
    } else {
        // Comparing the whole list also proves that the warning appeared once, not twice.
        EXPECT_EQ(dialogs.Texts(ShownDialog::Warning), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(now, was);
        // Looks beyond the edited member: a refusal must not disturb the other eight settings
        // either.
        EXPECT_TRUE(SameViewport(Viewport, before));
        // Enter empties a refused edit. Apply differs: it leaves the refused text in place.
        EXPECT_TRUE(edit->text().isEmpty());
    }
}

// Rows are judged against the viewport at set-up: x and y from -10 to 10, t from 0 to about 6.283.
// The comparison is strict, so 10 is refused as X minimum and 0 as the end of t, while 7 is
// refused as the start of t because it exceeds 6.283. The first field becomes the test name, so it
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Edits, EnterKey,
    ::testing::Values(
        EnterCase{"XMinBelowXMax", &SettingsPanel::xMinBox, &SettingsPanel::onXMinBoxKeyPress, "5", &ViewportState::XMin, nullptr, true, 5, nullptr},
        EnterCase{"XMinEqualToXMax", &SettingsPanel::xMinBox, &SettingsPanel::onXMinBoxKeyPress, "10", &ViewportState::XMin, nullptr, false, 0, kLower},
        EnterCase{"XMinAboveXMax", &SettingsPanel::xMinBox, &SettingsPanel::onXMinBoxKeyPress, "12", &ViewportState::XMin, nullptr, false, 0, kLower},
        // An empty edit reads as 0, below XMax.
        EnterCase{"XMinEmpty", &SettingsPanel::xMinBox, &SettingsPanel::onXMinBoxKeyPress, "", &ViewportState::XMin, nullptr, true, 0, nullptr},
        EnterCase{"XMinWithComma", &SettingsPanel::xMinBox, &SettingsPanel::onXMinBoxKeyPress, "-2,5", &ViewportState::XMin, nullptr, true, -2.5L, nullptr},
        EnterCase{"XMinWithPoint", &SettingsPanel::xMinBox, &SettingsPanel::onXMinBoxKeyPress, "-2.5", &ViewportState::XMin, nullptr, true, -2.5L, nullptr},
        EnterCase{"XMinExponent", &SettingsPanel::xMinBox, &SettingsPanel::onXMinBoxKeyPress, " -25E-1", &ViewportState::XMin, nullptr, true, -2.5L, nullptr},
        EnterCase{"XMaxAboveXMin", &SettingsPanel::xMaxBox, &SettingsPanel::onXMaxBoxKeyPress, "20", &ViewportState::XMax, nullptr, true, 20, nullptr},
        EnterCase{"XMaxEqualToXMin", &SettingsPanel::xMaxBox, &SettingsPanel::onXMaxBoxKeyPress, "-10", &ViewportState::XMax, nullptr, false, 0, kHigher},
        EnterCase{"YMinBelowYMax", &SettingsPanel::yMinBox, &SettingsPanel::onYMinBoxKeyPress, "-3", &ViewportState::YMin, nullptr, true, -3, nullptr},
        EnterCase{"YMinAboveYMax", &SettingsPanel::yMinBox, &SettingsPanel::onYMinBoxKeyPress, "11", &ViewportState::YMin, nullptr, false, 0, kLower},
        EnterCase{"YMaxAboveYMin", &SettingsPanel::yMaxBox, &SettingsPanel::onYMaxBoxKeyPress, "0.5", &ViewportState::YMax, nullptr, true, 0.5L, nullptr},
        EnterCase{"YMaxBelowYMin", &SettingsPanel::yMaxBox, &SettingsPanel::onYMaxBoxKeyPress, "-11", &ViewportState::YMax, nullptr, false, 0, kHigher},
        EnterCase{"TStartBelowTEnd", &SettingsPanel::tStartBox, &SettingsPanel::onTStartBoxKeyPress, "1", &ViewportState::TStart, nullptr, true, 1, nullptr},
        EnterCase{"TStartAboveTEnd", &SettingsPanel::tStartBox, &SettingsPanel::onTStartBoxKeyPress, "7", &ViewportState::TStart, nullptr, false, 0, kLower},
        EnterCase{"TEndAboveTStart", &SettingsPanel::tEndBox, &SettingsPanel::onTEndBoxKeyPress, "3", &ViewportState::TEnd, nullptr, true, 3, nullptr},
        EnterCase{"TEndAtTStart", &SettingsPanel::tEndBox, &SettingsPanel::onTEndBoxKeyPress, "0", &ViewportState::TEnd, nullptr, false, 0, kHigher},
        EnterCase{"XGraduationPositive", &SettingsPanel::xGraduationBox, &SettingsPanel::onXGraduationBoxKeyPress, "0,5", nullptr, &ViewportState::XGraduation, true, 0.5L,
                  nullptr},
        EnterCase{"XGraduationZero", &SettingsPanel::xGraduationBox, &SettingsPanel::onXGraduationBoxKeyPress, "0", nullptr, &ViewportState::XGraduation, false, 0, kPositive},
        EnterCase{"YGraduationNegative", &SettingsPanel::yGraduationBox, &SettingsPanel::onYGraduationBoxKeyPress, "-1", nullptr, &ViewportState::YGraduation, false, 0,
                  kPositive},
        // Below the smallest double it is 0 once stored, and refused.
        EnterCase{"YGraduationUnderflows", &SettingsPanel::yGraduationBox, &SettingsPanel::onYGraduationBoxKeyPress, "1E-400", nullptr, &ViewportState::YGraduation, false,
                  0, kPositive},
        EnterCase{"YGraduationPositive", &SettingsPanel::yGraduationBox, &SettingsPanel::onYGraduationBoxKeyPress, "2", nullptr, &ViewportState::YGraduation, true, 2,
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// An accepted bound must lead to a redraw of the curves in the new scale, not just to a new number
// in Viewport. XRange shows that the drawing code ran, since it holds 20 - (-10) = 30 afterwards.
TEST_F(SettingsPanelTest, AcceptedBoundRedrawsTheCurves)
{
    GraphTestWindows::Fill(w.main.equationList, {"5"});
    panel.xMaxBox->setText("20");
    char key = 13;
    panel.onXMaxBoxKeyPress(key);
    // x now -10..20, y -10..10: y = 5 on row 31 - nearest(15 * 31/20) = 8.
    EXPECT_EQ(Viewport.XRange, 30.0L);
    // Column 3 lies well left of the y axis, which is near column 13 for x from -10 to 20, so the
    // colour found there comes from the curve.
    EXPECT_EQ(w.Image().Pixel(3, 8), Bgr(0, 0, 255));
}

// Once the axes only were drawn again and every curve vanished while still in
// the list; the whole graph is drawn again, as for a bound.
TEST_F(SettingsPanelTest, AcceptedGraduationRedrawsTheAxesAndTheCurves)
{
    GraphTestWindows::Fill(w.main.equationList, {"5"});
    // Drawn once before any edit, so the loop below tests that the curve survives a redraw and not
    // that it appears for the first time.
    RedrawGraph(w.forms);
    // Fatal on failure: without the curve on the image now, the later checks would say nothing
    // about its being kept.
    ASSERT_EQ(w.Image().Pixel(3, 8), Bgr(0, 0, 255));
    // The curve is checked after each graduation separately, so a loss caused by the first cannot
    // be hidden by the redraw of the second.
    for (QLineEdit* graduation : {panel.yGraduationBox, panel.xGraduationBox}) {
        graduation->setText("2");
        // Goes through the signal, so this also covers the connection between the edit and its
        // handler.
        emit graduation->returnPressed();
        EXPECT_EQ(w.Image().Pixel(3, 8), Bgr(0, 0, 255)) << "the curve is drawn again";
    }
    EXPECT_EQ(Viewport.XGraduation, 2.0);
    EXPECT_EQ(Viewport.YGraduation, 2.0);
    // Row 3 is away from the curve on row 8, so black here can be put down to the y axis.
    EXPECT_EQ(w.Image().Pixel(Viewport.AxisColumn, 3), kBlackPixel);
    // x ticks every 2 from -10: the one at x = 4 on column nearest(14 * 40/20) = 28,
    // none at x = 3 (column 26), right of the y ticks' columns 17..23.
    EXPECT_EQ(w.Image().Pixel(28, Viewport.AxisRow - 3), kBlackPixel);
    // With a graduation of 1 a tick would belong in this column, 13 * 40/20 = 26. White shows that
    // the ticks follow the new graduation and that old ones do not linger.
    EXPECT_EQ(w.Image().Pixel(26, Viewport.AxisRow - 3), kWhitePixel);
}

// Draws a marker along the top row and expects it to outlive a refused entry. 99 is refused
// because X maximum is 10.
TEST_F(SettingsPanelTest, RefusedEntryDoesNotRedraw)
{
    w.Image().SetPenColor(0x0000FF);
    w.Image().MoveTo(0, 0);
    w.Image().LineTo(5, 0);
    panel.xMinBox->setText("99");
    char key = 13;
    panel.onXMinBoxKeyPress(key);
    EXPECT_EQ(w.Image().Pixel(2, 0), 0x0000FFu);
}

// Two ways for a key to do nothing: a character other than Enter in an edit that would accept the
// number, and Enter in the step edit. The step is taken over by Apply instead, as the Apply test
// below shows with 0,125.
TEST_F(SettingsPanelTest, OnlyEnterActsAndTheStepIgnoresIt)
{
    const ViewportState before = Viewport;
    panel.xMinBox->setText("3");
    char other = 'a';
    panel.onXMinBoxKeyPress(other);
    EXPECT_TRUE(SameViewport(Viewport, before));
    panel.tStepBox->setText("0.5");
    char enter = 13;
    panel.onTStepBoxKeyPress(enter);
    EXPECT_TRUE(SameViewport(Viewport, before));
    EXPECT_TRUE(dialogs.shown.empty());
}

// The key tests above call the handlers themselves; this one emits returnPressed, so a missing
// connection would show. The second entry is judged against the first: -20 is below the Y minimum
// of -4 that has just been stored.
TEST_F(SettingsPanelTest, ReturnInTheEditReachesItsHandler)
{
    panel.yMinBox->setText("-4");
    emit panel.yMinBox->returnPressed();
    EXPECT_EQ(Viewport.YMin, -4.0L);
    panel.yMaxBox->setText("-20");
    emit panel.yMaxBox->returnPressed();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning), QStringList{QString::fromUtf8(kHigher)});
}

// --- Writing values ---------------------------------------------------------------

TEST_F(SettingsPanelTest, StandardWindowFillsTheEditsAndKeepsTheParameterRange)
{
    // The bounds, the graduation and the factor are moved off their standard values first, so that
    // finding them restored proves the click did it. TStart is changed for the opposite reason: it
    // has to keep its -1.
    Viewport.XMin = 1;
    Viewport.XMax = 3;
    Viewport.XGraduation = 0.5;
    Viewport.TStart = -1;
    panel.xFactorBox->setText("5");
    panel.onStandardViewClicked();
    // The edits show eight significant digits: 2 pi as 6.2831853 and pi / 100 as 0.031415927. The
    // viewport keeps the longer value until such a text is read back.
    const std::pair<QLineEdit*, const char*> expected[] = {
        {panel.xMinBox, "-10"}, {panel.xMaxBox, "10"}, {panel.xGraduationBox, "1"},      {panel.yMinBox, "-10"},
        {panel.yMaxBox, "10"},  {panel.yGraduationBox, "1"},  {panel.tStartBox, "-1"},     {panel.tEndBox, "6.2831853"},
        {panel.tStepBox, "0.031415927"}, {panel.xFactorBox, "2"}, {panel.yFactorBox, "2"},
    };
    for (const auto& [edit, text] : expected)
        EXPECT_EQ(edit->text(), QString::fromLatin1(text));
    EXPECT_EQ(Viewport.XMin, -10.0L);
    EXPECT_EQ(Viewport.XGraduation, 1.0);
    // The button resets the view of the plane but leaves the parameter range to the user.
    EXPECT_EQ(Viewport.TStart, -1.0L);
}

TEST_F(SettingsPanelTest, NumbersAreWrittenWithTheUsersSeparator)
{
    // The separator is shared by the whole process, so it must be put back at the end. Non-fatal
    // EXPECT checks are used in between so that the last line is reached even when one of them
    // fails.
    SetDecimalSeparator(',');
    panel.onStandardViewClicked();
    EXPECT_EQ(panel.tEndBox->text(), QStringLiteral("6,2831853"));
    // What the panel wrote reads back through Enter unchanged.
    Viewport.TEnd = 100;
    char key = 13;
    panel.onTEndBoxKeyPress(key);
    // What comes back is the eight digits shown, not 2 pi in full precision. TEnd was set to 100
    // beforehand so that the entry has something to replace.
    EXPECT_EQ(Viewport.TEnd, 6.2831853L);
    SetDecimalSeparator('.');
}

struct TrigCase {
    // Id of the angle unit's button: 0 for radians, 1 for degrees, 2 for grades. The parsers'
    // Angles member takes the same numbers.
    int item;
    long double xMin, xMax;
    // Graduations are stored as double while the bounds are long double, so the expected values
    // use the same types and compare exactly.
    double xGraduation;
    long double yMin, yMax;
    double yGraduation;
};

class TrigonometricWindow : public SettingsPanelTest, public ::testing::WithParamInterface<TrigCase> {};

TEST_P(TrigonometricWindow, FollowsTheSelectedUnit)
{
    const TrigCase& c = GetParam();
    // Kept aside because the trigonometric window, like the standard one, must not touch the
    // parameter range.
    const long double tEnd = Viewport.TEnd;
    // setChecked selects the unit without emitting clicked, so what is tested is the window chosen
    // for the selected unit.
    panel.angleUnitButtons->button(c.item)->setChecked(true);
    panel.onTrigonometricViewClicked();
    EXPECT_EQ(Viewport.XMin, c.xMin);
    EXPECT_EQ(Viewport.XMax, c.xMax);
    EXPECT_EQ(Viewport.XGraduation, c.xGraduation);
    EXPECT_EQ(Viewport.YMin, c.yMin);
    EXPECT_EQ(Viewport.YMax, c.yMax);
    EXPECT_EQ(Viewport.YGraduation, c.yGraduation);
    EXPECT_EQ(Viewport.TEnd, tEnd);
    EXPECT_EQ(panel.xFactorBox->text(), QStringLiteral("2"));
}

// In radians x spans a full turn on each side of 0. In degrees and grades it spans half a turn on
// each side, 180 and 200 units, and y goes from -2 to 2 in place of -pi/2 to pi/2.
INSTANTIATE_TEST_SUITE_P(
    Units, TrigonometricWindow,
    ::testing::Values(
        // 2 pi and pi / 2 to extended precision; the doubles nearest pi and pi / 3.
        TrigCase{0, -6.283185307179586476925286766559L, 6.283185307179586476925286766559L,
                 3.141592653589793, -1.570796326794896619231321691639751L,
                 1.570796326794896619231321691639751L, 1.0471975511965979},
        TrigCase{1, -180, 180, 10, -2, 2, 1}, TrigCase{2, -200, 200, 50, -2, 2, 1}));

// No unit is selected here, so this also relies on radians being the panel's initial choice.
TEST_F(SettingsPanelTest, RadianGraduationIsNotThePiDoubleDividedByThree)
{
    panel.onTrigonometricViewClicked();
    // The quotient comes out near 1.0471975511965976, while the table above expects
    // 1.0471975511965979. Replacing the stored constant by this division would therefore change
    // the graduation in its last digit.
    EXPECT_NE(Viewport.YGraduation, 3.141592653589793 / 3.0);
    EXPECT_EQ(panel.xMinBox->text(), QStringLiteral("-6.2831853"));
    EXPECT_EQ(panel.yMinBox->text(), QStringLiteral("-1.5707963"));
}

// --- Apply ----------------------------------------------------------------------

void SetBoxTexts(SettingsPanel& panel, const std::vector<std::pair<QLineEdit* SettingsPanel::*, const char*>>& texts)
{
    // setText does not emit returnPressed, so filling the edits stores nothing by itself and the
    // values wait for the button.
    for (const auto& [edit, text] : texts)
        (panel.*edit)->setText(QString::fromUtf8(text));
}

// Mixes commas and points under a comma setting: both must be understood whatever the user's
// separator is. The numbers have exact binary forms, which permits exact comparison afterwards.
TEST_F(SettingsPanelTest, ApplyReadsAllNineEditsInEitherSeparator)
{
    SetDecimalSeparator(',');
    SetBoxTexts(panel, {{&SettingsPanel::xMinBox, "-2,5"}, {&SettingsPanel::xMaxBox, "7.5"},
                     {&SettingsPanel::xGraduationBox, "0,5"}, {&SettingsPanel::yMinBox, "-1"},
                     {&SettingsPanel::yMaxBox, "3"},   {&SettingsPanel::yGraduationBox, "0.25"},
                     {&SettingsPanel::tStartBox, "-1"},  {&SettingsPanel::tEndBox, "1"},
                     {&SettingsPanel::tStepBox, "0,125"}, {&SettingsPanel::xFactorBox, "9"}});
    panel.onApplyClicked();
    SetDecimalSeparator('.');
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Viewport.XMin, -2.5L);
    EXPECT_EQ(Viewport.XMax, 7.5L);
    EXPECT_EQ(Viewport.XGraduation, 0.5);
    EXPECT_EQ(Viewport.YMin, -1.0L);
    EXPECT_EQ(Viewport.YMax, 3.0L);
    EXPECT_EQ(Viewport.YGraduation, 0.25);
    EXPECT_EQ(Viewport.TStart, -1.0L);
    EXPECT_EQ(Viewport.TEnd, 1.0L);
    // This is how a typed step reaches the viewport, since Enter in its edit is ignored.
    EXPECT_EQ(Viewport.TStep, 0.125L);
    EXPECT_EQ(Viewport.XRange, 10.0L) << "the graph is redrawn with the new view";
    EXPECT_EQ(panel.xFactorBox->text(), QStringLiteral("9")) << "the factors are left alone";
    EXPECT_EQ(panel.xMinBox->text(), QStringLiteral("-2,5")) << "the edits are not rewritten";
}

// A row holds one bad entry; the other edits keep valid values, so the expected message can come
// from that entry alone.
struct RefusalCase {
    const char* name;
    QLineEdit* SettingsPanel::*edit;
    const char* typed;
    const char* message;
};

class ApplyRefusal : public SettingsPanelTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ApplyRefusal, WarnsAndLeavesTheViewportAsItWas)
{
    const RefusalCase& c = GetParam();
    // First the valid values, then the one bad text. In the other order the bad text would be
    // overwritten.
    PutViewportInBoxes();
    // A marker in the top row, checked after the click to show that the refused values led to no
    // drawing.
    w.Image().SetPenColor(0x0000FF);
    w.Image().MoveTo(0, 0);
    w.Image().LineTo(5, 0);
    const ViewportState before = Viewport;
    (panel.*c.edit)->setText(QString::fromUtf8(c.typed));
    panel.onApplyClicked();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning), QStringList{QString::fromUtf8(c.message)});
    EXPECT_TRUE(SameViewport(Viewport, before));
    EXPECT_EQ(w.Image().Pixel(2, 0), 0x0000FFu) << "nothing is redrawn";
    // The text stays so that the user can correct it, unlike a refusal after Enter, which empties
    // the edit.
    EXPECT_EQ((panel.*c.edit)->text(), QString::fromUtf8(c.typed));
}

// Equal bounds are refused as well as reversed ones: X minimum 10 against 10 has no width. A
// graduation or step of exactly 0 is refused along with the negative ones.
INSTANTIATE_TEST_SUITE_P(
    Entries, ApplyRefusal,
    ::testing::Values(
        RefusalCase{"XBoundsEqual", &SettingsPanel::xMinBox, "10",
                    "X minimum doit être inférieur à X maximum."},
        RefusalCase{"XBoundsReversed", &SettingsPanel::xMaxBox, "-20",
                    "X minimum doit être inférieur à X maximum."},
        RefusalCase{"YBoundsEqual", &SettingsPanel::yMaxBox, "-10",
                    "Y minimum doit être inférieur à Y maximum."},
        RefusalCase{"XGraduationZero", &SettingsPanel::xGraduationBox, "0",
                    "La graduation en X doit être supérieure à zéro."},
        RefusalCase{"YGraduationNegative", &SettingsPanel::yGraduationBox, "-1",
                    "La graduation en Y doit être supérieure à zéro."},
        RefusalCase{"StepZero", &SettingsPanel::tStepBox, "0",
                    "Le pas de calcul doit être supérieur à zéro."},
        RefusalCase{"StepNegative", &SettingsPanel::tStepBox, "-0.1",
                    "Le pas de calcul doit être supérieur à zéro."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPanelTest, ApplyWithATextThatIsNotANumberReportsItAndChangesNothing)
{
    PutViewportInBoxes();
    const ViewportState before = Viewport;
    // A valid new bound next to an unreadable one. It must not be stored either: Apply takes over
    // the whole set or nothing.
    panel.xMinBox->setText("-3");
    panel.yMaxBox->setText("abc");
    panel.applyButton->click();
    // Fatal, because the next lines index the first dialog, which would be out of range in an
    // empty list.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // An unreadable text is reported as an error, a different kind from the warnings given for
    // readable numbers that break a rule.
    EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::ErrorReport);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("'abc' n'est pas une valeur flottante correcte."));
    EXPECT_TRUE(SameViewport(Viewport, before));
}

// --- Zoom -----------------------------------------------------------------------

struct ZoomCase {
    const char* name;
    bool zoomIn;
    const char* fx;
    const char* fy;
    const char* xMin;
    const char* xMax;
    // Expected bounds after the click: the old ones divided by the factor when zooming in,
    // multiplied by it when zooming out.
    long double xMinAfter, xMaxAfter, yMinAfter, yMaxAfter;
};

class Zoom : public SettingsPanelTest, public ::testing::WithParamInterface<ZoomCase> {};

// Types factors and x bounds, clicks the real button and checks the new bounds. The graduations
// keep their value whatever the factors, and both factor edits return to 2.
TEST_P(Zoom, ScalesAboutTheOrigin)
{
    const ZoomCase& c = GetParam();
    PutViewportInBoxes();
    panel.xFactorBox->setText(c.fx);
    panel.yFactorBox->setText(c.fy);
    panel.xMinBox->setText(c.xMin);
    panel.xMaxBox->setText(c.xMax);
    (c.zoomIn ? panel.zoomInButton : panel.zoomOutButton)->click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Viewport.XMin, c.xMinAfter);
    EXPECT_EQ(Viewport.XMax, c.xMaxAfter);
    EXPECT_EQ(Viewport.YMin, c.yMinAfter);
    EXPECT_EQ(Viewport.YMax, c.yMaxAfter);
    EXPECT_EQ(Viewport.XGraduation, 1.0);
    EXPECT_EQ(Viewport.YGraduation, 1.0);
    EXPECT_EQ(panel.xFactorBox->text(), QStringLiteral("2"));
    EXPECT_EQ(panel.yFactorBox->text(), QStringLiteral("2"));
    // The width is recalculated by the redraw, so it matches the new bounds only if the graph was
    // drawn after they were stored.
    EXPECT_EQ(Viewport.XRange, c.xMaxAfter - c.xMinAfter) << "redrawn";
}

// Scaling is about 0 and not about the middle of the view: 2..6 zoomed in by 2 becomes 1..3, so
// its centre moves from 4 to 2. Zooming out by 2 turns -10..4 into -20..8. A factor below 1
// reverses the effect: zooming out by 0,5 gives -5..5.
INSTANTIATE_TEST_SUITE_P(
    Factors, Zoom,
    ::testing::Values(ZoomCase{"InByTwo", true, "2", "2", "-10", "10", -5, 5, -5, 5},
                      ZoomCase{"InByTwoAndFour", true, "2", "4", "-10", "10", -5, 5, -2.5L, 2.5L},
                      ZoomCase{"InAboutTheOrigin", true, "2", "2", "2", "6", 1, 3, -5, 5},
                      // 4 typed into "X maximum" without Enter counts.
                      ZoomCase{"OutUsesTheTypedBound", false, "2", "2", "-10", "4", -20, 8, -20, 20},
                      ZoomCase{"OutByAHalfWithComma", false, "0,5", "2", "-10", "10", -5, 5, -20, 20}),
    [](const auto& info) { return std::string(info.param.name); });

struct ZoomRefusalCase {
    const char* name;
    const char* fx;
    const char* fy;
    const char* xMax;
    const char* message;
};

class ZoomRefusal : public SettingsPanelTest, public ::testing::WithParamInterface<ZoomRefusalCase> {};

// Tries both directions with the same bad entries. Each must refuse with the same message, and
// since the first changes nothing the second starts from identical values.
TEST_P(ZoomRefusal, WarnsAndLeavesTheViewportAsItWas)
{
    const ZoomRefusalCase& c = GetParam();
    PutViewportInBoxes();
    panel.xFactorBox->setText(c.fx);
    panel.yFactorBox->setText(c.fy);
    panel.xMaxBox->setText(c.xMax);
    const ViewportState before = Viewport;
    panel.onZoomInClicked();
    panel.onZoomOutClicked();
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning), (QStringList{message, message}));
    EXPECT_TRUE(SameViewport(Viewport, before));
    EXPECT_EQ(panel.xFactorBox->text(), QString::fromLatin1(c.fx)) << "the edits are not rewritten";
}

// A factor of 0 would leave no usable width in either direction. In the last row the factors are
// fine, but X maximum -20 lies below X minimum -10.
INSTANTIATE_TEST_SUITE_P(
    Entries, ZoomRefusal,
    ::testing::Values(
        ZoomRefusalCase{"ZeroX", "0", "2", "10", "Le facteur de réduction en X doit être supérieur à zéro."},
        ZoomRefusalCase{"NegativeX", "-2", "2", "10",
                        "Le facteur de réduction en X doit être supérieur à zéro."},
        ZoomRefusalCase{"BoundsReversed", "2", "2", "-20", "X minimum doit être inférieur à X maximum."}),
    [](const auto& info) { return std::string(info.param.name); });

// A text that is not wholly a number was read as 0 (or as its first digits)
// without a word; it is refused with the conversion message and nothing changes.
struct GarbageCase {
    const char* name;
    QLineEdit* SettingsPanel::*edit;
    const char* typed;
    QToolButton* SettingsPanel::*button;  // null: Enter in the edit
};

class PanelRefusesGarbage : public SettingsPanelTest, public ::testing::WithParamInterface<GarbageCase> {};

// Enter and the two zoom buttons must treat an unreadable text alike: one error quoting the text
// as typed, and no change to the viewport.
TEST_P(PanelRefusesGarbage, WithTheConversionMessage)
{
    const GarbageCase& c = GetParam();
    PutViewportInBoxes();
    // Taken before the action, so that a value stored from the leading digits, such as 12 from
    // 12abc, would be noticed.
    const ViewportState before = Viewport;
    (panel.*c.edit)->setText(QString::fromUtf8(c.typed));
    if (c.button != nullptr)
        (panel.*c.button)->click();
    else
        emit(panel.*c.edit)->returnPressed();
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
              QStringList{QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(QString::fromUtf8(c.typed))});
    EXPECT_TRUE(SameViewport(Viewport, before));
}

// 1E5000 is well formed but larger than an extended long double can hold, and it gets the same
// message as letters. A blank inside a number is refused, whereas blanks around one are accepted,
// as the next test shows.
INSTANTIATE_TEST_SUITE_P(
    Entries, PanelRefusesGarbage,
    ::testing::Values(GarbageCase{"XMinimumLetters", &SettingsPanel::xMinBox, "abc", nullptr},
                      GarbageCase{"XMaximumTrailingLetters", &SettingsPanel::xMaxBox, "12abc", nullptr},
                      GarbageCase{"XGraduationTwoPoints", &SettingsPanel::xGraduationBox, "1.2.3", nullptr},
                      GarbageCase{"YMinimumPi", &SettingsPanel::yMinBox, "pi", nullptr},
                      GarbageCase{"YMaximumSignAlone", &SettingsPanel::yMaxBox, "-", nullptr},
                      GarbageCase{"YGraduationInnerBlank", &SettingsPanel::yGraduationBox, "1 5", nullptr},
                      GarbageCase{"TStartLetters", &SettingsPanel::tStartBox, "x", nullptr},
                      GarbageCase{"TEndTooLarge", &SettingsPanel::tEndBox, "1E5000", nullptr},
                      GarbageCase{"ZoomInFactor", &SettingsPanel::xFactorBox, "abc", &SettingsPanel::zoomInButton},
                      GarbageCase{"ZoomOutFactor", &SettingsPanel::yFactorBox, "2x", &SettingsPanel::zoomOutButton}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPanelTest, EnterTakesBlanksAroundANumber)
{
    PutViewportInBoxes();
    panel.xMinBox->setText("  -4,5  ");
    emit panel.xMinBox->returnPressed();
    EXPECT_EQ(Viewport.XMin, -4.5L);
    EXPECT_TRUE(dialogs.shown.empty());
}

// --- Angle unit and first activation, on the whole set of windows -----------------

class SettingsPanelStartupTest : public ::testing::Test {
protected:
    // Builds the whole application for each test. The reset comes first because viewport,
    // separator and draw count are process-wide and may carry values from earlier tests; the point
    // is then set because the expected texts use it.
    void SetUp() override
    {
        ResetProcessState();
        SetDecimalSeparator('.');
        app = CreateApplication(StartupOptions{false});
    }
    // The windows are destroyed before the shared state is reset, so no window of this test is
    // left when the next one starts.
    void TearDown() override
    {
        app.reset();
        ResetProcessState();
    }

    std::unique_ptr<Application> app;
    // Members exist before SetUp runs, so a dialog raised while the application is being created
    // is recorded too.
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

// Nothing is called on the panel here: start-up alone must have shown it, set the default
// parameter range, filled the edits and drawn the graph.
TEST_F(SettingsPanelStartupTest, FirstActivationDrawsTheFirstGraphWithTicks)
{
    Forms& f = app->forms;
    EXPECT_TRUE(f.settingsPanel->isVisible());
    EXPECT_EQ(AxisDrawCount, 5);
    EXPECT_EQ(Viewport.TStart, 0.0L);
    EXPECT_EQ(Viewport.TEnd, 6.283185307179586476925286766559L);
    EXPECT_EQ(Viewport.TStep, 3.141592653589793238462643383279502884L / 100);
    EXPECT_EQ(f.settingsPanel->xMinBox->text(), QStringLiteral("-10"));
    EXPECT_EQ(f.settingsPanel->tStepBox->text(), QStringLiteral("0.031415927"));

    // The tick for y = 1 across the y axis, at the image's own size.
    const GraphImage& image = f.graph->Image;
    // The image has the size the window gave it, not a fixed one. The ticks can be told apart only
    // if it is large enough, so the test stops here otherwise.
    ASSERT_GT(image.Width(), 20);
    ASSERT_GT(image.Height(), 20);
    const int lastRow = image.Height() - 1;
    // y = 1 lies 11 units above the bottom of a 20-unit range, and rows count downwards. With 401
    // rows, for example, lastRow is 400 and the tick is on row 400 - 220 = 180.
    const int tickRow = lastRow - static_cast<int>(std::nearbyint(11.0L * lastRow / 20));
    EXPECT_EQ(image.Pixel(Viewport.AxisColumn - 3, tickRow), kBlackPixel);
    // A tick reaches three columns left of the axis and no further, so the fourth must still be
    // white.
    EXPECT_EQ(image.Pixel(Viewport.AxisColumn - 4, tickRow), kWhitePixel);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Changes two settings behind the panel's back, then activates it directly and by hiding and
// showing it. Had the first-time set-up run again, the step would be back at pi / 100.
TEST_F(SettingsPanelStartupTest, LaterActivationsChangeNothing)
{
    Forms& f = app->forms;
    Viewport.XMin = -3;
    Viewport.TStep = 1;
    f.settingsPanel->onActivated();
    f.settingsPanel->hide();
    f.settingsPanel->show();
    EXPECT_EQ(Viewport.XMin, -3.0L);
    EXPECT_EQ(Viewport.TStep, 1.0L);
}

// The tangent, intersection and root work on the curves as drawn, so they
// follow the unit the curves are drawn in; the calculation zone does not.
TEST_F(SettingsPanelStartupTest, AngleUnitReachesEveryParserOfTheCurvesButTheZone)
{
    Forms& f = app->forms;
    // Start-up leaves radians selected, so beginning with 2 makes each click a real change, and 0
    // comes last to check the way back.
    for (int unit : {2, 1, 0}) {
        f.settingsPanel->angleUnitButtons->button(unit)->click();
        const TMathParser* shared[] = {&f.curveEvaluator->curveParser,     &f.parametricEvaluator->xParser,
                                       &f.parametricEvaluator->yParser, &f.integral->parser,
                                       &f.tableOfValues->parser,      &f.derivative->parser,
                                       &f.tangent->parser,   &f.intersection->parser,
                                       &f.root->parser};
        for (const TMathParser* parser : shared)
            EXPECT_EQ(parser->Angles, unit);
        // The zone's parser must stay at 0 on each pass, including those where the nine above have
        // moved to grades or degrees.
        const TMathParser* radians[] = {&f.calculationZone->parser};
        for (const TMathParser* parser : radians)
            EXPECT_EQ(parser->Angles, 0);
    }
}

// SIN(X) = 0,5 has other answers in degrees: the open solver says which unit
// its answers are computed in, and follows a click on another unit.
TEST_F(SettingsPanelStartupTest, SolverShowsTheAngleUnitOfItsAnswers)
{
    Forms& f = app->forms;
    // Opens the solver through the menu action. It then stays open during the clicks, since the
    // label has to follow a change made while it is visible.
    f.mainWindow->calculateXAction->trigger();
    ASSERT_TRUE(f.solver->isVisible());
    EXPECT_EQ(f.solver->angleUnitLabel->text(), QStringLiteral("Angles en radians"));
    EXPECT_TRUE(f.solver->angleUnitLabel->isVisible());
    // Indexed by button id, so the order radians, degrees, grades must match the ids in the group.
    const char* const expected[] = {"Angles en radians", "Angles en degrés", "Angles en grades"};
    for (int unit : {1, 2, 0}) {
        QAbstractButton* item = f.settingsPanel->angleUnitButtons->button(unit);
        // A real mouse press and release near the left edge at mid-height, which passes through
        // the button's own hit test and event handling; click() would bypass both.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
        EXPECT_EQ(f.solver->angleUnitLabel->text(), QString::fromUtf8(expected[unit]));
    }
    f.solver->hide();
}

TEST_F(SettingsPanelStartupTest, GradesRedrawTheCurvesAndKeepTheWindow)
{
    Forms& f = app->forms;
    const ViewportState before = Viewport;
    // SIN(X * 100) is 1 at x = 1 in grades, about -0.5 in radians.
    f.mainWindow->equationList->addItem(QStringLiteral("SIN(X*100)"));
    f.settingsPanel->angleUnitButtons->button(2)->click();
    EXPECT_TRUE(SameViewport(Viewport, before));
    // The evaluator takes its x from the shared CurveValues and leaves the result there, so
    // CurrentX must be set before the call and ResultY read after it. Index 0 is the equation just
    // added.
    CurveValues.CurrentX = 1;
    f.curveEvaluator->EvaluateCurve(0);
    EXPECT_NEAR(static_cast<double>(CurveValues.ResultY), 1.0, 1e-15);
    f.settingsPanel->angleUnitButtons->button(0)->click();
}

// Uses no fixture, because the one above sets AxisDrawCount to 5 beforehand and this test has to
// see it rise from 1.
TEST(SettingsPanelShowing, FirstShowingActsAsFirstActivation)
{
    // No window manager activates the panel here: showing it is enough.
    GraphTestWindows w;
    w.Image().Resize(40, 32);
    SettingsPanel panel(w.forms);
    // Entered by hand before the panel is shown, so that code reached through the forms during the
    // first drawing finds this panel.
    w.forms.settingsPanel = &panel;
    ASSERT_EQ(AxisDrawCount, 1);
    panel.show();
    EXPECT_EQ(AxisDrawCount, 5);
    EXPECT_EQ(Viewport.XGraduation, 1.0);
    EXPECT_EQ(panel.xMaxBox->text(), QStringLiteral("10"));
    // The tick for y = 5: row 31 - nearest(15 * 31/20) = 8, columns 17 to 22.
    EXPECT_EQ(w.Image().Pixel(17, 8), kBlackPixel);
    // The axis is on column 20, 10 * 40/20, so a tick starting three columns to its left begins at
    // 17 and leaves 16 white.
    EXPECT_EQ(w.Image().Pixel(16, 8), kWhitePixel);
}

} // namespace

namespace {

// In degrees the curves are drawn with X in degrees; the tools that work on
// them must read them the same way, or a tangent is not tangent to what is drawn.
TEST_F(SettingsPanelStartupTest, TangentRootAndIntersectionFollowTheUnitOfTheCurves)
{
    Forms& f = app->forms;
    // One click on degrees before any tool is used; the three tools below must pick it up without
    // being told separately.
    f.settingsPanel->angleUnitButtons->button(1)->click();

    f.tangent->equationBox->setText(QStringLiteral("SIN(X)*5"));
    f.tangent->pointBox->setText(QStringLiteral("30"));
    f.tangent->calculateButton->click();
    // Slope 5 cos(30°) pi/180 per degree, through (30, 2.5).
    EXPECT_TRUE(f.tangent->resultBox->text().startsWith(QStringLiteral("0.075575 * x + 0.23275")))
        << f.tangent->resultBox->text().toStdString();

    f.root->curveBox->setText(QStringLiteral("SIN(X)"));
    f.root->lowBox->setText(QStringLiteral("170"));
    f.root->highBox->setText(QStringLiteral("190"));
    f.root->calculateButton->click();
    EXPECT_NEAR(f.root->resultLabel->text().toDouble(), 180.0, 1e-6) << f.root->resultLabel->text().toStdString();

    f.intersection->firstCurveBox->setText(QStringLiteral("SIN(X)"));
    f.intersection->secondCurveBox->setText(QStringLiteral("0.5"));
    f.intersection->lowBox->setText(QStringLiteral("0"));
    f.intersection->highBox->setText(QStringLiteral("90"));
    f.intersection->calculateButton->click();
    // The sine of 30 degrees is 0.5, and it is the single crossing between 0 and 90 degrees, so
    // the bounds leave no second answer to choose from.
    EXPECT_NEAR(f.intersection->resultLabel->text().toDouble(), 30.0, 1e-6)
        << f.intersection->resultLabel->text().toStdString();
    EXPECT_TRUE(dialogs.shown.empty());
}

// The close box of the panel and the main window's box say the same thing,
// so one click on the box brings the panel back.
TEST_F(SettingsPanelStartupTest, CloseBoxClearsTheMainWindowsBox)
{
    Forms& f = app->forms;
    ASSERT_TRUE(f.settingsPanel->isVisible());
    ASSERT_TRUE(f.mainWindow->settingsPanelCheck->isChecked());
    // close() sends a close event, as the window's close box does; hide() would skip that path.
    f.settingsPanel->close();
    EXPECT_FALSE(f.settingsPanel->isVisible());
    EXPECT_FALSE(f.mainWindow->settingsPanelCheck->isChecked());
    // A click toggles the box. It can bring the panel back at once only because closing had
    // cleared it; a box still checked would have been unchecked instead.
    QTest::mouseClick(f.mainWindow->settingsPanelCheck, Qt::LeftButton);
    EXPECT_TRUE(f.mainWindow->settingsPanelCheck->isChecked());
    EXPECT_TRUE(f.settingsPanel->isVisible());
}

}  // namespace
