// One reset gives back every value the program keeps for its whole run.
#include <gtest/gtest.h>

#include <functional>

#include "algebra/CalculationZoneWindow.h"
#include "platform/ProcessState.h"
#include "tools/RootWindow.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/MainWindow.h"
#include "workspace/Viewport.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/DeletionDialog.h"

namespace {

// Drives a table of global values through reset, change and reset again. Each row pairs a change
// with a test for the start value, so the loops need no knowledge of the types behind it. All rows
// are changed before the second reset, which shows that a single call restores them together. A
// new global needs its own row, since the test sees only what is listed.
TEST(ProcessState, OneResetGivesBackEveryStartValue)
{
    // A change must move at least one value its row tests away from the start, or the check after
    // it fails: Grid starts false and is set true, Radians starts true and is set false. Where a
    // row tests two values, both must be back before isStartValue holds again.
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<bool()> isStartValue;
    } states[] = {
        {"view bounds", [] { Viewport.XMin = 3; Viewport.YMax = 4; },
         [] { return Viewport.XMin == -10.0L && Viewport.YMax == 10.0L; }},
        {"view parameter range", [] { Viewport.TStep = 0.5L; }, [] { return Viewport.TStep == 0.0L; }},
        {"axis drawing count", [] { AxisDrawCount = 5; }, [] { return AxisDrawCount == 1; }},
        {"axis decorations", [] { AxisDecorations.Grid = true; AxisDecorations.Radians = false; },
         [] { return !AxisDecorations.Grid && AxisDecorations.Radians; }},
        {"curve values", [] { CurveValues.CurrentX = 2; CurveValues.ParseFailed = true; },
         [] { return CurveValues.CurrentX == 0.0L && !CurveValues.ParseFailed; }},
        {"pair values", [] { ParametricValues.CurrentT = 2; ParametricValues.YParseFailed = true; },
         [] { return ParametricValues.CurrentT == 0.0L && !ParametricValues.YParseFailed; }},
        {"equation file", [] { EquationFiles.HasFileName = true; }, [] { return !EquationFiles.HasFileName; }},
        {"curve deletion", [] { CurveDeletion.PairIndex = 4; }, [] { return CurveDeletion.PairIndex == 0; }},
        {"table", [] { TableState.TableRow = 7; TableState.TableStep = 0.5L; },
         [] { return TableState.TableRow == 0 && TableState.TableStep == 0.0L; }},
        {"derivative", [] { DerivativeX = 1; }, [] { return DerivativeX == 0.0L; }},
        {"integral", [] { IntegralState.IntegralSum = 1; }, [] { return IntegralState.IntegralSum == 0.0L; }},
        {"tangent", [] { TangentX = 1; }, [] { return TangentX == 0.0L; }},
        {"intersection", [] { IntersectionState.IntersectionHigh = 1; },
         [] { return IntersectionState.IntersectionHigh == 0.0L; }},
        {"root", [] { RootState.RootX = 1; }, [] { return RootState.RootX == 0.0L; }},
        {"calculation zone", [] { Zone.ZoneX = 1; }, [] { return Zone.ZoneX == 0.0L; }},
    };
    ResetProcessState();
    for (const auto& s : states) {
        // Fatal, because a row that is wrong before its change would make the later result
        // meaningless.
        ASSERT_TRUE(s.isStartValue()) << s.name << " starts at its start value";
        s.change();
        ASSERT_FALSE(s.isStartValue()) << s.name << " was changed";
    }
    ResetProcessState();
    // Not fatal, so one run names every row the reset missed.
    for (const auto& s : states)
        EXPECT_TRUE(s.isStartValue()) << s.name << " is back at its start value";
}

} // namespace
