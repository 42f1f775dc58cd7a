// The angle unit chosen on the settings panel, with the mouse, reaches every
// parser that reads the student's curves, and only those.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QTest>
#include <set>

#include "algebra/CalculationZoneWindow.h"
#include "app/Startup.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "tools/RootWindow.h"
#include "tools/SolverWindow.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/GraphWindow.h"
#include "workspace/TraceMode.h"
#include "workspace/SettingsPanel.h"
#include "workspace/ParametricEvaluator.h"

namespace {

// Builds the whole application, clicks each angle unit on the settings panel and reads the Angles
// value of the parsers behind it. The shared list of parsers is first compared with the expected
// ones, then every unit is clicked in turn and must reach them all, while the calculation zone's
// parser keeps 0. Process state is reset before and after each test.
class AngleUnitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        SetDecimalSeparator('.');
        app = CreateApplication(StartupOptions{false});
    }
    void TearDown() override
    {
        // The windows go before the state is reset, and while the dialog recorder, a member
        // declared later, is still in place.
        app.reset();
        ResetProcessState();
    }

    // A click on the round mark of the unit's item, where the student clicks.
    void ClickUnit(int unit)
    {
        // The group's button ids are the same numbers as the parsers' Angles values, so one
        // integer serves for both the click and the check.
        QAbstractButton* item = app->forms.settingsPanel->angleUnitButtons->button(unit);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(6, item->height() / 2));
        QApplication::processEvents();
        // A fatal check leaves only this helper; the calling test goes on.
        ASSERT_TRUE(item->isChecked());
    }

    std::unique_ptr<Application> app;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
};

TEST_F(AngleUnitTest, EveryToolParserFollowsTheUnitClickedOnThePanel)
{
    Forms& f = app->forms;
    const struct {
        const char* name;
        const TMathParser* parser;
    } following[] = {
        {"curves", &f.curveEvaluator->curveParser},
        {"pairs x(t)", &f.parametricEvaluator->xParser},
        {"pairs y(t)", &f.parametricEvaluator->yParser},
        {"integral", &f.integral->parser},
        {"table of values", &f.tableOfValues->parser},
        {"derivative", &f.derivative->parser},
        {"tangent", &f.tangent->parser},
        {"intersection", &f.intersection->parser},
        {"root", &f.root->parser},
        {"graphical solver", &f.solver->parser},
        {"trace y = f(x)", f.graph->traceMode->Parsers()[0]},
        {"trace x(t)", f.graph->traceMode->Parsers()[1]},
        {"trace y(t)", f.graph->traceMode->Parsers()[2]},
    };
    // The list holds these parsers and no other: the zone is not among them.
    std::set<const TMathParser*> expected;
    // Pointers are compared, so a parser counts by identity and not by its settings.
    for (const auto& p : following)
        expected.insert(p.parser);
    const std::set<const TMathParser*> listed(f.angleUnits.Parsers().begin(), f.angleUnits.Parsers().end());
    EXPECT_EQ(listed, expected);
    // A set hides duplicates: with one of the 13 parsers listed twice the sets would still match,
    // but the sizes would be 14 and 13.
    EXPECT_EQ(f.angleUnits.Parsers().size(), expected.size()) << "a parser is listed twice";

    // Unit 0 comes last so that it is a real change back from 2, not just the value the parsers
    // may have started with.
    for (int unit : {1, 2, 0}) {
        SCOPED_TRACE(unit);
        ClickUnit(unit);
        for (const auto& p : following)
            EXPECT_EQ(p.parser->Angles, unit) << p.name;
        // Units 1 and 2 make this check count, as a zone that followed the panel would differ from
        // 0 there.
        EXPECT_EQ(f.calculationZone->parser.Angles, 0) << "the calculation zone stays in radians";
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
