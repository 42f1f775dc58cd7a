// The settings panel: the Enter-key checks and their refusals, apply and zoom
// with their refusals, the standard and trigonometric windows, the angle unit
// of the six parsers, and the first activation that draws the first graph.
#include <gtest/gtest.h>

#include <QApplication>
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
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Tracing.h"

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

bool SameViewport(const TViewport& a, const TViewport& b)
{
    return a.XMin == b.XMin && a.XMax == b.XMax && a.XGraduation == b.XGraduation &&
           a.YMin == b.YMin && a.YMax == b.YMax && a.YGraduation == b.YGraduation &&
           a.TStart == b.TStart && a.TEnd == b.TEnd && a.TStep == b.TStep;
}

class PagedimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.Image().Resize(40, 32);
        // The state after start-up: standard window, default parameter range.
        Viewport.XGraduation = 1;
        Viewport.YGraduation = 1;
        Viewport.TStart = 0;
        Viewport.TEnd = 2 * kPi;
        Viewport.TStep = kPi / 100;
        AxisDrawCount = 5;
    }

    void PutViewportInEdits()
    {
        panel.ShowViewportValues();
        dialogs.shown.clear();
    }

    GraphTestWindows w;
    TPage_dimension panel{w.forms};
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

// --- Enter in an edit -----------------------------------------------------------

struct EnterCase {
    const char* name;
    QLineEdit* TPage_dimension::*edit;
    void (TPage_dimension::*handler)(char&);
    const char* typed;
    long double TViewport::*member;   // extended members
    double TViewport::*graduation;    // or a graduation
    bool accepted;
    long double stored;               // when accepted
    const char* refusal;              // when refused
};

const char* const kLower = "Ce nombre doit être inférieur au précédent.";
const char* const kHigher = "Ce nombre doit être supérieur au suivant.";
const char* const kPositive = "Ce nombre doit être supérieur à zéro.";

class EnterKey : public PagedimTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, AcceptsOrRefusesAgainstTheCurrentViewport)
{
    const EnterCase& c = GetParam();
    const TViewport before = Viewport;
    QLineEdit* edit = panel.*c.edit;
    edit->setText(QString::fromUtf8(c.typed));
    char key = 13;
    (panel.*c.handler)(key);

    const long double now = c.member != nullptr ? Viewport.*c.member : Viewport.*c.graduation;
    const long double was = c.member != nullptr ? before.*c.member : before.*c.graduation;
    if (c.accepted) {
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(now, c.stored);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed)) << "the edit keeps the text as typed";
    } else {
        EXPECT_EQ(dialogs.Texts(ShownDialog::Warning), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(now, was);
        EXPECT_TRUE(SameViewport(Viewport, before));
        EXPECT_TRUE(edit->text().isEmpty());
    }
}

#define EDIT(n) &TPage_dimension::Edit##n, &TPage_dimension::Edit##n##KeyPress
INSTANTIATE_TEST_SUITE_P(
    Edits, EnterKey,
    ::testing::Values(
        EnterCase{"XMinBelowXMax", EDIT(1), "5", &TViewport::XMin, nullptr, true, 5, nullptr},
        EnterCase{"XMinEqualToXMax", EDIT(1), "10", &TViewport::XMin, nullptr, false, 0, kLower},
        EnterCase{"XMinAboveXMax", EDIT(1), "12", &TViewport::XMin, nullptr, false, 0, kLower},
        // An empty edit reads as 0, below XMax.
        EnterCase{"XMinEmpty", EDIT(1), "", &TViewport::XMin, nullptr, true, 0, nullptr},
        EnterCase{"XMinWithComma", EDIT(1), "-2,5", &TViewport::XMin, nullptr, true, -2.5L, nullptr},
        EnterCase{"XMinWithPoint", EDIT(1), "-2.5", &TViewport::XMin, nullptr, true, -2.5L, nullptr},
        EnterCase{"XMinExponent", EDIT(1), " -25E-1", &TViewport::XMin, nullptr, true, -2.5L, nullptr},
        EnterCase{"XMaxAboveXMin", EDIT(2), "20", &TViewport::XMax, nullptr, true, 20, nullptr},
        EnterCase{"XMaxEqualToXMin", EDIT(2), "-10", &TViewport::XMax, nullptr, false, 0, kHigher},
        EnterCase{"YMinBelowYMax", EDIT(4), "-3", &TViewport::YMin, nullptr, true, -3, nullptr},
        EnterCase{"YMinAboveYMax", EDIT(4), "11", &TViewport::YMin, nullptr, false, 0, kLower},
        EnterCase{"YMaxAboveYMin", EDIT(5), "0.5", &TViewport::YMax, nullptr, true, 0.5L, nullptr},
        EnterCase{"YMaxBelowYMin", EDIT(5), "-11", &TViewport::YMax, nullptr, false, 0, kHigher},
        EnterCase{"TStartBelowTEnd", EDIT(9), "1", &TViewport::TStart, nullptr, true, 1, nullptr},
        EnterCase{"TStartAboveTEnd", EDIT(9), "7", &TViewport::TStart, nullptr, false, 0, kLower},
        EnterCase{"TEndAboveTStart", EDIT(10), "3", &TViewport::TEnd, nullptr, true, 3, nullptr},
        EnterCase{"TEndAtTStart", EDIT(10), "0", &TViewport::TEnd, nullptr, false, 0, kHigher},
        EnterCase{"XGraduationPositive", EDIT(3), "0,5", nullptr, &TViewport::XGraduation, true, 0.5L,
                  nullptr},
        EnterCase{"XGraduationZero", EDIT(3), "0", nullptr, &TViewport::XGraduation, false, 0, kPositive},
        EnterCase{"YGraduationNegative", EDIT(6), "-1", nullptr, &TViewport::YGraduation, false, 0,
                  kPositive},
        // Below the smallest double it is 0 once stored, and refused.
        EnterCase{"YGraduationUnderflows", EDIT(6), "1E-400", nullptr, &TViewport::YGraduation, false,
                  0, kPositive},
        EnterCase{"YGraduationPositive", EDIT(6), "2", nullptr, &TViewport::YGraduation, true, 2,
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
#undef EDIT

TEST_F(PagedimTest, AcceptedBoundRedrawsTheCurves)
{
    GraphTestWindows::Fill(w.main.Liste_equation, {"5"});
    panel.Edit2->setText("20");
    char key = 13;
    panel.Edit2KeyPress(key);
    // x now -10..20, y -10..10: y = 5 on row 31 - nearest(15 * 31/20) = 8.
    EXPECT_EQ(Viewport.XRange, 30.0L);
    EXPECT_EQ(w.Image().Pixel(3, 8), Bgr(0, 0, 255));
}

// Once the axes only were drawn again and every curve vanished while still in
// the list; the whole graph is drawn again, as for a bound.
TEST_F(PagedimTest, AcceptedGraduationRedrawsTheAxesAndTheCurves)
{
    GraphTestWindows::Fill(w.main.Liste_equation, {"5"});
    RedrawGraph(w.forms);
    ASSERT_EQ(w.Image().Pixel(3, 8), Bgr(0, 0, 255));
    for (QLineEdit* graduation : {panel.Edit6, panel.Edit3}) {
        graduation->setText("2");
        emit graduation->returnPressed();
        EXPECT_EQ(w.Image().Pixel(3, 8), Bgr(0, 0, 255)) << "the curve is drawn again";
    }
    EXPECT_EQ(Viewport.XGraduation, 2.0);
    EXPECT_EQ(Viewport.YGraduation, 2.0);
    EXPECT_EQ(w.Image().Pixel(Viewport.AxisColumn, 3), kBlackPixel);
    // x ticks every 2 from -10: the one at x = 4 on column nearest(14 * 40/20) = 28,
    // none at x = 3 (column 26), right of the y ticks' columns 17..23.
    EXPECT_EQ(w.Image().Pixel(28, Viewport.AxisRow - 3), kBlackPixel);
    EXPECT_EQ(w.Image().Pixel(26, Viewport.AxisRow - 3), kWhitePixel);
}

TEST_F(PagedimTest, RefusedEntryDoesNotRedraw)
{
    w.Image().SetPenColor(0x0000FF);
    w.Image().MoveTo(0, 0);
    w.Image().LineTo(5, 0);
    panel.Edit1->setText("99");
    char key = 13;
    panel.Edit1KeyPress(key);
    EXPECT_EQ(w.Image().Pixel(2, 0), 0x0000FFu);
}

TEST_F(PagedimTest, OnlyEnterActsAndTheStepIgnoresIt)
{
    const TViewport before = Viewport;
    panel.Edit1->setText("3");
    char other = 'a';
    panel.Edit1KeyPress(other);
    EXPECT_TRUE(SameViewport(Viewport, before));
    panel.Edit11->setText("0.5");
    char enter = 13;
    panel.Edit11KeyPress(enter);
    EXPECT_TRUE(SameViewport(Viewport, before));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PagedimTest, ReturnInTheEditReachesItsHandler)
{
    panel.Edit4->setText("-4");
    emit panel.Edit4->returnPressed();
    EXPECT_EQ(Viewport.YMin, -4.0L);
    panel.Edit5->setText("-20");
    emit panel.Edit5->returnPressed();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning), QStringList{QString::fromUtf8(kHigher)});
}

// --- Writing values ---------------------------------------------------------------

TEST_F(PagedimTest, StandardWindowFillsTheEditsAndKeepsTheParameterRange)
{
    Viewport.XMin = 1;
    Viewport.XMax = 3;
    Viewport.XGraduation = 0.5;
    Viewport.TStart = -1;
    panel.Edit7->setText("5");
    panel.SpeedButton1Click();
    const std::pair<QLineEdit*, const char*> expected[] = {
        {panel.Edit1, "-10"}, {panel.Edit2, "10"}, {panel.Edit3, "1"},      {panel.Edit4, "-10"},
        {panel.Edit5, "10"},  {panel.Edit6, "1"},  {panel.Edit9, "-1"},     {panel.Edit10, "6.2831853"},
        {panel.Edit11, "0.031415927"}, {panel.Edit7, "2"}, {panel.Edit8, "2"},
    };
    for (const auto& [edit, text] : expected)
        EXPECT_EQ(edit->text(), QString::fromLatin1(text));
    EXPECT_EQ(Viewport.XMin, -10.0L);
    EXPECT_EQ(Viewport.XGraduation, 1.0);
    EXPECT_EQ(Viewport.TStart, -1.0L);
}

TEST_F(PagedimTest, NumbersAreWrittenWithTheUsersSeparator)
{
    SetDecimalSeparator(',');
    panel.SpeedButton1Click();
    EXPECT_EQ(panel.Edit10->text(), QStringLiteral("6,2831853"));
    // What the panel wrote reads back through Enter unchanged.
    Viewport.TEnd = 100;
    char key = 13;
    panel.Edit10KeyPress(key);
    EXPECT_EQ(Viewport.TEnd, 6.2831853L);
    SetDecimalSeparator('.');
}

struct TrigCase {
    int item;
    long double xMin, xMax;
    double xGraduation;
    long double yMin, yMax;
    double yGraduation;
};

class TrigonometricWindow : public PagedimTest, public ::testing::WithParamInterface<TrigCase> {};

TEST_P(TrigonometricWindow, FollowsTheSelectedUnit)
{
    const TrigCase& c = GetParam();
    const long double tEnd = Viewport.TEnd;
    panel.anglesItems->button(c.item)->setChecked(true);
    panel.SpeedButton2Click();
    EXPECT_EQ(Viewport.XMin, c.xMin);
    EXPECT_EQ(Viewport.XMax, c.xMax);
    EXPECT_EQ(Viewport.XGraduation, c.xGraduation);
    EXPECT_EQ(Viewport.YMin, c.yMin);
    EXPECT_EQ(Viewport.YMax, c.yMax);
    EXPECT_EQ(Viewport.YGraduation, c.yGraduation);
    EXPECT_EQ(Viewport.TEnd, tEnd);
    EXPECT_EQ(panel.Edit7->text(), QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(
    Units, TrigonometricWindow,
    ::testing::Values(
        // 2 pi and pi / 2 to extended precision; the doubles nearest pi and pi / 3.
        TrigCase{0, -6.283185307179586476925286766559L, 6.283185307179586476925286766559L,
                 3.141592653589793, -1.570796326794896619231321691639751L,
                 1.570796326794896619231321691639751L, 1.0471975511965979},
        TrigCase{1, -180, 180, 10, -2, 2, 1}, TrigCase{2, -200, 200, 50, -2, 2, 1}));

TEST_F(PagedimTest, RadianGraduationIsNotThePiDoubleDividedByThree)
{
    panel.SpeedButton2Click();
    EXPECT_NE(Viewport.YGraduation, 3.141592653589793 / 3.0);
    EXPECT_EQ(panel.Edit1->text(), QStringLiteral("-6.2831853"));
    EXPECT_EQ(panel.Edit4->text(), QStringLiteral("-1.5707963"));
}

// --- Apply ----------------------------------------------------------------------

void SetEdits(TPage_dimension& panel, const std::vector<std::pair<QLineEdit* TPage_dimension::*, const char*>>& texts)
{
    for (const auto& [edit, text] : texts)
        (panel.*edit)->setText(QString::fromUtf8(text));
}

TEST_F(PagedimTest, ApplyReadsAllNineEditsInEitherSeparator)
{
    SetDecimalSeparator(',');
    SetEdits(panel, {{&TPage_dimension::Edit1, "-2,5"}, {&TPage_dimension::Edit2, "7.5"},
                     {&TPage_dimension::Edit3, "0,5"}, {&TPage_dimension::Edit4, "-1"},
                     {&TPage_dimension::Edit5, "3"},   {&TPage_dimension::Edit6, "0.25"},
                     {&TPage_dimension::Edit9, "-1"},  {&TPage_dimension::Edit10, "1"},
                     {&TPage_dimension::Edit11, "0,125"}, {&TPage_dimension::Edit7, "9"}});
    panel.SpeedButton4Click();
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
    EXPECT_EQ(Viewport.TStep, 0.125L);
    EXPECT_EQ(Viewport.XRange, 10.0L) << "the graph is redrawn with the new view";
    EXPECT_EQ(panel.Edit7->text(), QStringLiteral("9")) << "the factors are left alone";
    EXPECT_EQ(panel.Edit1->text(), QStringLiteral("-2,5")) << "the edits are not rewritten";
}

struct RefusalCase {
    const char* name;
    QLineEdit* TPage_dimension::*edit;
    const char* typed;
    const char* message;
};

class ApplyRefusal : public PagedimTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ApplyRefusal, WarnsAndLeavesTheViewportAsItWas)
{
    const RefusalCase& c = GetParam();
    PutViewportInEdits();
    w.Image().SetPenColor(0x0000FF);
    w.Image().MoveTo(0, 0);
    w.Image().LineTo(5, 0);
    const TViewport before = Viewport;
    (panel.*c.edit)->setText(QString::fromUtf8(c.typed));
    panel.SpeedButton4Click();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning), QStringList{QString::fromUtf8(c.message)});
    EXPECT_TRUE(SameViewport(Viewport, before));
    EXPECT_EQ(w.Image().Pixel(2, 0), 0x0000FFu) << "nothing is redrawn";
    EXPECT_EQ((panel.*c.edit)->text(), QString::fromUtf8(c.typed));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ApplyRefusal,
    ::testing::Values(
        RefusalCase{"XBoundsEqual", &TPage_dimension::Edit1, "10",
                    "X minimum doit être inférieur à X maximum."},
        RefusalCase{"XBoundsReversed", &TPage_dimension::Edit2, "-20",
                    "X minimum doit être inférieur à X maximum."},
        RefusalCase{"YBoundsEqual", &TPage_dimension::Edit5, "-10",
                    "Y minimum doit être inférieur à Y maximum."},
        RefusalCase{"XGraduationZero", &TPage_dimension::Edit3, "0",
                    "La graduation en X doit être supérieure à zéro."},
        RefusalCase{"YGraduationNegative", &TPage_dimension::Edit6, "-1",
                    "La graduation en Y doit être supérieure à zéro."},
        RefusalCase{"StepZero", &TPage_dimension::Edit11, "0",
                    "Le pas de calcul doit être supérieur à zéro."},
        RefusalCase{"StepNegative", &TPage_dimension::Edit11, "-0.1",
                    "Le pas de calcul doit être supérieur à zéro."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagedimTest, ApplyWithATextThatIsNotANumberReportsItAndChangesNothing)
{
    PutViewportInEdits();
    const TViewport before = Viewport;
    panel.Edit1->setText("-3");
    panel.Edit5->setText("abc");
    panel.SpeedButton4->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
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
    long double xMinAfter, xMaxAfter, yMinAfter, yMaxAfter;
};

class Zoom : public PagedimTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(Zoom, ScalesAboutTheOrigin)
{
    const ZoomCase& c = GetParam();
    PutViewportInEdits();
    panel.Edit7->setText(c.fx);
    panel.Edit8->setText(c.fy);
    panel.Edit1->setText(c.xMin);
    panel.Edit2->setText(c.xMax);
    (c.zoomIn ? panel.SpeedButton11 : panel.SpeedButton12)->click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Viewport.XMin, c.xMinAfter);
    EXPECT_EQ(Viewport.XMax, c.xMaxAfter);
    EXPECT_EQ(Viewport.YMin, c.yMinAfter);
    EXPECT_EQ(Viewport.YMax, c.yMaxAfter);
    EXPECT_EQ(Viewport.XGraduation, 1.0);
    EXPECT_EQ(Viewport.YGraduation, 1.0);
    EXPECT_EQ(panel.Edit7->text(), QStringLiteral("2"));
    EXPECT_EQ(panel.Edit8->text(), QStringLiteral("2"));
    EXPECT_EQ(Viewport.XRange, c.xMaxAfter - c.xMinAfter) << "redrawn";
}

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

class ZoomRefusal : public PagedimTest, public ::testing::WithParamInterface<ZoomRefusalCase> {};

TEST_P(ZoomRefusal, WarnsAndLeavesTheViewportAsItWas)
{
    const ZoomRefusalCase& c = GetParam();
    PutViewportInEdits();
    panel.Edit7->setText(c.fx);
    panel.Edit8->setText(c.fy);
    panel.Edit2->setText(c.xMax);
    const TViewport before = Viewport;
    panel.SpeedButton11Click();
    panel.SpeedButton12Click();
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning), (QStringList{message, message}));
    EXPECT_TRUE(SameViewport(Viewport, before));
    EXPECT_EQ(panel.Edit7->text(), QString::fromLatin1(c.fx)) << "the edits are not rewritten";
}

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
    QLineEdit* TPage_dimension::*edit;
    const char* typed;
    QToolButton* TPage_dimension::*button;  // null: Enter in the edit
};

class PanelRefusesGarbage : public PagedimTest, public ::testing::WithParamInterface<GarbageCase> {};

TEST_P(PanelRefusesGarbage, WithTheConversionMessage)
{
    const GarbageCase& c = GetParam();
    PutViewportInEdits();
    const TViewport before = Viewport;
    (panel.*c.edit)->setText(QString::fromUtf8(c.typed));
    if (c.button != nullptr)
        (panel.*c.button)->click();
    else
        emit(panel.*c.edit)->returnPressed();
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
              QStringList{QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(QString::fromUtf8(c.typed))});
    EXPECT_TRUE(SameViewport(Viewport, before));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PanelRefusesGarbage,
    ::testing::Values(GarbageCase{"XMinimumLetters", &TPage_dimension::Edit1, "abc", nullptr},
                      GarbageCase{"XMaximumTrailingLetters", &TPage_dimension::Edit2, "12abc", nullptr},
                      GarbageCase{"XGraduationTwoPoints", &TPage_dimension::Edit3, "1.2.3", nullptr},
                      GarbageCase{"YMinimumPi", &TPage_dimension::Edit4, "pi", nullptr},
                      GarbageCase{"YMaximumSignAlone", &TPage_dimension::Edit5, "-", nullptr},
                      GarbageCase{"YGraduationInnerBlank", &TPage_dimension::Edit6, "1 5", nullptr},
                      GarbageCase{"TStartLetters", &TPage_dimension::Edit9, "x", nullptr},
                      GarbageCase{"TEndTooLarge", &TPage_dimension::Edit10, "1E5000", nullptr},
                      GarbageCase{"ZoomInFactor", &TPage_dimension::Edit7, "abc", &TPage_dimension::SpeedButton11},
                      GarbageCase{"ZoomOutFactor", &TPage_dimension::Edit8, "2x", &TPage_dimension::SpeedButton12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagedimTest, EnterTakesBlanksAroundANumber)
{
    PutViewportInEdits();
    panel.Edit1->setText("  -4,5  ");
    emit panel.Edit1->returnPressed();
    EXPECT_EQ(Viewport.XMin, -4.5L);
    EXPECT_TRUE(dialogs.shown.empty());
}

// --- Angle unit and first activation, on the whole set of windows -----------------

class PagedimStartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        SetDecimalSeparator('.');
        app = CreateApplication(StartupOptions{false});
    }
    void TearDown() override
    {
        app.reset();
        ResetProcessState();
    }

    std::unique_ptr<Application> app;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

TEST_F(PagedimStartupTest, FirstActivationDrawsTheFirstGraphWithTicks)
{
    Forms& f = app->forms;
    EXPECT_TRUE(f.Page_dimension->isVisible());
    EXPECT_EQ(AxisDrawCount, 5);
    EXPECT_EQ(Viewport.TStart, 0.0L);
    EXPECT_EQ(Viewport.TEnd, 6.283185307179586476925286766559L);
    EXPECT_EQ(Viewport.TStep, 3.141592653589793238462643383279502884L / 100);
    EXPECT_EQ(f.Page_dimension->Edit1->text(), QStringLiteral("-10"));
    EXPECT_EQ(f.Page_dimension->Edit11->text(), QStringLiteral("0.031415927"));

    // The tick for y = 1 across the y axis, at the image's own size.
    const GraphImage& image = f.graph->Image;
    ASSERT_GT(image.Width(), 20);
    ASSERT_GT(image.Height(), 20);
    const int lastRow = image.Height() - 1;
    const int tickRow = lastRow - static_cast<int>(std::nearbyint(11.0L * lastRow / 20));
    EXPECT_EQ(image.Pixel(Viewport.AxisColumn - 3, tickRow), kBlackPixel);
    EXPECT_EQ(image.Pixel(Viewport.AxisColumn - 4, tickRow), kWhitePixel);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PagedimStartupTest, LaterActivationsChangeNothing)
{
    Forms& f = app->forms;
    Viewport.XMin = -3;
    Viewport.TStep = 1;
    f.Page_dimension->FormActivate();
    f.Page_dimension->hide();
    f.Page_dimension->show();
    EXPECT_EQ(Viewport.XMin, -3.0L);
    EXPECT_EQ(Viewport.TStep, 1.0L);
}

// The tangent, intersection and root work on the curves as drawn, so they
// follow the unit the curves are drawn in; the calculation zone does not.
TEST_F(PagedimStartupTest, AngleUnitReachesEveryParserOfTheCurvesButTheZone)
{
    Forms& f = app->forms;
    for (int unit : {2, 1, 0}) {
        f.Page_dimension->anglesItems->button(unit)->click();
        const TMathParser* shared[] = {&f.calcul->Calculateur,     &f.calculateur_para->calculX,
                                       &f.calculateur_para->CalculY, &f.integrateur->calculateur2,
                                       &f.tab_val->Compteur1,      &f.Nb_dev->calculateur,
                                       &f.tangente->Calculateur,   &f.Intersection->calculateur,
                                       &f.racine->calculateur};
        for (const TMathParser* parser : shared)
            EXPECT_EQ(parser->Angles, unit);
        const TMathParser* radians[] = {&f.Zonecalcul->calculateur};
        for (const TMathParser* parser : radians)
            EXPECT_EQ(parser->Angles, 0);
    }
}

TEST_F(PagedimStartupTest, GradesRedrawTheCurvesAndKeepTheWindow)
{
    Forms& f = app->forms;
    const TViewport before = Viewport;
    // SIN(X * 100) is 1 at x = 1 in grades, about -0.5 in radians.
    f.MainForm->Liste_equation->addItem(QStringLiteral("SIN(X*100)"));
    f.Page_dimension->anglesItems->button(2)->click();
    EXPECT_TRUE(SameViewport(Viewport, before));
    CurveValues.CurrentX = 1;
    f.calcul->EvaluateCurve(0);
    EXPECT_NEAR(static_cast<double>(CurveValues.ResultY), 1.0, 1e-15);
    f.Page_dimension->anglesItems->button(0)->click();
}

TEST(PagedimShowing, FirstShowingActsAsFirstActivation)
{
    // No window manager activates the panel here: showing it is enough.
    GraphTestWindows w;
    w.Image().Resize(40, 32);
    TPage_dimension panel(w.forms);
    w.forms.Page_dimension = &panel;
    ASSERT_EQ(AxisDrawCount, 1);
    panel.show();
    EXPECT_EQ(AxisDrawCount, 5);
    EXPECT_EQ(Viewport.XGraduation, 1.0);
    EXPECT_EQ(panel.Edit2->text(), QStringLiteral("10"));
    // The tick for y = 5: row 31 - nearest(15 * 31/20) = 8, columns 17 to 22.
    EXPECT_EQ(w.Image().Pixel(17, 8), kBlackPixel);
    EXPECT_EQ(w.Image().Pixel(16, 8), kWhitePixel);
}

} // namespace

namespace {

// In degrees the curves are drawn with X in degrees; the tools that work on
// them must read them the same way, or a tangent is not tangent to what is drawn.
TEST_F(PagedimStartupTest, TangentRootAndIntersectionFollowTheUnitOfTheCurves)
{
    Forms& f = app->forms;
    f.Page_dimension->anglesItems->button(1)->click();

    f.tangente->equation->setText(QStringLiteral("SIN(X)*5"));
    f.tangente->pointx->setText(QStringLiteral("30"));
    f.tangente->Button2->click();
    // Slope 5 cos(30°) pi/180 per degree, through (30, 2.5).
    EXPECT_TRUE(f.tangente->result->text().startsWith(QStringLiteral("0.075575 * x + 0.23275")))
        << f.tangente->result->text().toStdString();

    f.racine->courbe1->setText(QStringLiteral("SIN(X)"));
    f.racine->vxmini->setText(QStringLiteral("170"));
    f.racine->vxmaxi->setText(QStringLiteral("190"));
    f.racine->Button1->click();
    EXPECT_NEAR(f.racine->Label9->text().toDouble(), 180.0, 1e-6) << f.racine->Label9->text().toStdString();

    f.Intersection->courbe1->setText(QStringLiteral("SIN(X)"));
    f.Intersection->courbe2->setText(QStringLiteral("0.5"));
    f.Intersection->vxmini->setText(QStringLiteral("0"));
    f.Intersection->vxmaxi->setText(QStringLiteral("90"));
    f.Intersection->Button1->click();
    EXPECT_NEAR(f.Intersection->Label9->text().toDouble(), 30.0, 1e-6)
        << f.Intersection->Label9->text().toStdString();
    EXPECT_TRUE(dialogs.shown.empty());
}

// The close box of the panel and the main window's box say the same thing,
// so one click on the box brings the panel back.
TEST_F(PagedimStartupTest, CloseBoxClearsTheMainWindowsBox)
{
    Forms& f = app->forms;
    ASSERT_TRUE(f.Page_dimension->isVisible());
    ASSERT_TRUE(f.MainForm->CheckBox1->isChecked());
    f.Page_dimension->close();
    EXPECT_FALSE(f.Page_dimension->isVisible());
    EXPECT_FALSE(f.MainForm->CheckBox1->isChecked());
    QTest::mouseClick(f.MainForm->CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(f.MainForm->CheckBox1->isChecked());
    EXPECT_TRUE(f.Page_dimension->isVisible());
}

}  // namespace
