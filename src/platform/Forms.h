#pragma once
// The one reference to each window of the program. The start-up block fills it
// in creation order; a window that needs another reads it here when a handler
// runs (never in its constructor: later windows do not exist yet then).
// Every layer may hold it: it only names the windows, and lists the parsers
// that follow the settings panel's angle unit.
#include "platform/AngleUnitParsers.h"

class CurveEquations;
class MainWindow;
class AboutDialog;
class SplashWindow;
class IntersectionWindow;
class RootWindow;
class DeletionDialog;
class GraphWindow;
class BinaryHexWindow;
class SettingsPanel;
class QuadraticStudyWindow;
class TableOfValuesWindow;
class DerivativeWindow;
class IntegralWindow;
class CurveEvaluator;
class HexDecimalWindow;
class ThreeEquationSystemWindow;
class BinaryDecimalWindow;
class TwoEquationSystemWindow;
class FourEquationSystemWindow;
class ParametricEvaluator;
class CalculationZoneWindow;
class TangentWindow;
class SolverWindow;

struct Forms {
    // The student's y = f(x) equations, for the windows below the main one;
    // the main window puts itself here.
    CurveEquations* equations = nullptr;
    MainWindow* mainWindow = nullptr;
    AboutDialog* about = nullptr;
    SplashWindow* splash = nullptr;
    IntersectionWindow* intersection = nullptr;
    RootWindow* root = nullptr;
    DeletionDialog* deletion = nullptr;
    GraphWindow* graph = nullptr;
    BinaryHexWindow* binaryHex = nullptr;  // the second instance; the first is never shown
    SettingsPanel* settingsPanel = nullptr;
    QuadraticStudyWindow* quadraticStudy = nullptr;
    TableOfValuesWindow* tableOfValues = nullptr;
    DerivativeWindow* derivative = nullptr;
    IntegralWindow* integral = nullptr;
    CurveEvaluator* curveEvaluator = nullptr;
    HexDecimalWindow* hexDecimal = nullptr;
    ThreeEquationSystemWindow* threeEquationSystem = nullptr;
    BinaryDecimalWindow* binaryDecimal = nullptr;
    TwoEquationSystemWindow* twoEquationSystem = nullptr;
    FourEquationSystemWindow* fourEquationSystem = nullptr;
    ParametricEvaluator* parametricEvaluator = nullptr;
    CalculationZoneWindow* calculationZone = nullptr;
    TangentWindow* tangent = nullptr;
    SolverWindow* solver = nullptr;  // the graphical solver, modeless

    // Filled by the windows as they are built: the curve evaluators and the
    // tools that read the curves as drawn. The calculation zone, a calculator
    // of its own, stays in radians and is not listed.
    AngleUnitParsers angleUnits;
};
