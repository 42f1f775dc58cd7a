// PI and E in every window where the student types an expression, in the
// windows as the program builds them: typed key by key into the box that has
// the focus, they are pi and e; and a word no window knows is refused with the
// message it always had. The answers are closed forms (sin(pi/6) = 1/2, the
// integral of pi*sin(pi*x) from 0 to 1 is 2, the slope of e^x at 0 is 1...)
// worked out with python3-mpmath to the digits each window shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "algebra/CalculationZoneWindow.h"
#include "app/Startup.h"
#include "engine/Parser.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "tools/DerivativeWindow.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/RootWindow.h"
#include "tools/SolverWindow.h"
#include "tools/StringGrid.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/MainWindow.h"
#include "workspace/ParametricEvaluator.h"

namespace {

class ProgramWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        ResetProcessState();
        ScopedDialogs quiet{startup_};
        app = CreateApplication(StartupOptions{false});
    }

    std::unique_ptr<Application> app;

private:
    RecordingDialogs startup_;
};

// Every parser the windows keep reads PI and E: the ones listed for the angle
// unit (which parsers those are is the angle unit's own test) and the
// calculation zone's.
TEST_F(ProgramWindows, EveryParserOfTheWindowsReadsPiAndE)
{
    std::vector<TMathParser*> parsers = app->forms.angleUnits.Parsers();
    ASSERT_FALSE(parsers.empty());
    parsers.push_back(&app->forms.calculationZone->parser);
    for (TMathParser* parser : parsers) {
        for (const auto& [word, value] : {std::pair{"PI", std::numbers::pi_v<long double>},
                                          std::pair{"e", std::numbers::e_v<long double>}}) {
            parser->ParseString = word;
            parser->Evaluate();
            EXPECT_FALSE(parser->Failed) << word;
            EXPECT_EQ(parser->ResultValue, value) << word;
        }
    }
}

enum class Window { Derivative, Integral, Tangent, Root, Intersection, TableOfValues, Solver, CalculationZone };

struct ConstantCase {
    const char* name;
    Window window;
    // Typed in the order the window asks for them: the expression first,
    // then the point, the ends of the interval, the second curve...
    std::vector<const char*> typed;
    const char* shown;    // the answer the window shows
    const char* message;  // each box shown, or none
    int messages;
};

void PrintTo(const ConstantCase& c, std::ostream* out) { *out << c.name; }

// The window up and active, the box clicked into, its text replaced key by
// key through the widget that then has the focus.
void TypeInto(QWidget* box, const char* text)
{
    QWidget* window = box->window();
    if (!window->isActiveWindow()) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    auto* list = qobject_cast<QComboBox*>(box);
    QTest::mouseClick(list != nullptr ? static_cast<QWidget*>(list->lineEdit()) : box, Qt::LeftButton);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(focus == box || box->isAncestorOf(focus)) << focus->metaObject()->className();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, QString::fromUtf8(text));
}

void TypeAll(const std::vector<QWidget*>& boxes, const std::vector<const char*>& typed)
{
    ASSERT_EQ(boxes.size(), typed.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        TypeInto(boxes[i], typed[i]);
}

void PressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

class ConstantsInEveryWindow : public ProgramWindows, public ::testing::WithParamInterface<ConstantCase> {
protected:
    // Types the case into its window, asks, and gives back the answer shown.
    QString Ask(const ConstantCase& c)
    {
        Forms& f = app->forms;
        switch (c.window) {
        case Window::Derivative: {
            DerivativeWindow& w = *f.derivative;
            TypeAll({w.equationBox, w.pointBox}, c.typed);
            PressEnter();
            return w.resultBox->text();
        }
        case Window::Integral: {
            IntegralWindow& w = *f.integral;
            TypeAll({w.equationBox, w.lowBox, w.highBox}, c.typed);
            PressEnter();
            return w.resultBox->text();
        }
        case Window::Tangent: {
            TangentWindow& w = *f.tangent;
            TypeAll({w.equationBox, w.pointBox}, c.typed);
            QTest::mouseClick(w.calculateButton, Qt::LeftButton);
            return w.resultBox->text();
        }
        case Window::Root: {
            RootWindow& w = *f.root;
            TypeAll({w.curveBox, w.lowBox, w.highBox}, c.typed);
            QTest::mouseClick(w.calculateButton, Qt::LeftButton);
            return w.resultLabel->text();
        }
        case Window::Intersection: {
            IntersectionWindow& w = *f.intersection;
            TypeAll({w.firstCurveBox, w.secondCurveBox, w.lowBox, w.highBox}, c.typed);
            QTest::mouseClick(w.calculateButton, Qt::LeftButton);
            return w.resultLabel->text();
        }
        case Window::TableOfValues: {
            // Shown, the table runs from 0 to 5 by 1: the row of X = 1.
            TableOfValuesWindow& w = *f.tableOfValues;
            TypeAll({w.equationList}, c.typed);
            PressEnter();
            EXPECT_EQ(w.tableGrid->Cells(0, 2), QStringLiteral("1"));
            return w.tableGrid->Cells(1, 2);
        }
        case Window::Solver: {
            // "Calcul de Y" from the menu, the curve typed over by hand.
            f.mainWindow->calculateYAction->trigger();
            SolverWindow& w = *f.solver;
            EXPECT_EQ(w.Tool(), SolverTool::ValueAtX);
            TypeAll({w.curveBox, w.xBox}, c.typed);
            PressEnter();
            return w.resultLabel->text();
        }
        case Window::CalculationZone: {
            CalculationZoneWindow& w = *f.calculationZone;
            TypeAll({w.expressionBox}, c.typed);
            QTest::mouseClick(w.calculateButton, Qt::LeftButton);
            return w.resultBox->text();
        }
        }
        return {};
    }
};

TEST_P(ConstantsInEveryWindow, TypedAndAsked)
{
    const ConstantCase& c = GetParam();
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    EXPECT_EQ(Ask(c), QString::fromUtf8(c.shown));
    const QStringList expected(c.messages, QString::fromUtf8(c.message != nullptr ? c.message : ""));
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error), expected);
    EXPECT_EQ(dialogs.shown.size(), static_cast<std::size_t>(c.messages));
}

// An unknown word where the scanner stops after it: "Q" of "Q*X" at 2.
const char* const kUnknown = "Expected expression.";
const char* const kUnknownAt2 = "Expected expression. Position in string: 2";

INSTANTIATE_TEST_SUITE_P(
    Windows, ConstantsInEveryWindow,
    ::testing::Values(
        // Forward difference, six digits: e^x at 1 has slope e, at 0 slope 1.
        ConstantCase{"DerivativeOfEToTheXAtOne", Window::Derivative, {"E^X", "1"}, "2.71828", nullptr, 0},
        ConstantCase{"DerivativeOfEToTheXAtZero", Window::Derivative, {"e^x", "0"}, "1", nullptr, 0},
        ConstantCase{"DerivativeOfSinPiX", Window::Derivative, {"SIN(PI*X)", "0"}, "3.14159", nullptr, 0},
        ConstantCase{"DerivativeOfAnUnknownWord", Window::Derivative, {"Q*X", "1"}, "#Error", kUnknownAt2, 2},
        // Three decimals. The sum stops at the first x past the end, which
        // may be a strip (a 12000th of the interval) beyond it: integrals
        // whose three decimals that strip cannot change.
        ConstantCase{"IntegralOfPiSinPiX", Window::Integral, {"PI*SIN(PI*X)", "0", "1"}, "2.000", nullptr, 0},
        ConstantCase{"IntegralOfEToTheX", Window::Integral, {"E^X", "-1", "0"}, "0.632", nullptr, 0},
        ConstantCase{"IntegralOfAnUnknownWord", Window::Integral, {"Q*X", "0", "1"}, "#Error", kUnknownAt2, 1},
        // y = x + 1 at 0 for e^x; y = pi x for sin(pi x).
        ConstantCase{"TangentToEToTheX", Window::Tangent, {"E^X", "0"}, "1.000000 * x + 1.000000", nullptr, 0},
        ConstantCase{"TangentToSinPiX", Window::Tangent, {"SIN(PI*X)", "0"}, "3.141593*x", nullptr, 0},
        ConstantCase{"TangentToAnUnknownWord", Window::Tangent, {"Q*X", "0"}, "Error", kUnknownAt2, 2},
        // Ten digits.
        ConstantCase{"RootOfXMinusPi", Window::Root, {"X-PI", "3", "4"}, "3.141592654", nullptr, 0},
        ConstantCase{"RootOfXMinusE", Window::Root, {"X-E", "2", "3"}, "2.718281828", nullptr, 0},
        ConstantCase{"RootOfAnUnknownWord", Window::Root, {"Q*X", "3", "4"}, "Error", kUnknown, 1},
        // x^2 = pi at sqrt(pi); e^x = 2 at ln 2.
        ConstantCase{"IntersectionWithPi", Window::Intersection, {"X*X", "PI", "0", "2"}, "1.772453851", nullptr, 0},
        ConstantCase{"IntersectionOfEToTheX", Window::Intersection, {"E^X", "2", "0", "1"}, "0.6931471806", nullptr, 0},
        ConstantCase{"IntersectionWithAnUnknownWord", Window::Intersection, {"Q*X", "0", "0", "2"}, "Error", kUnknown,
                     1},
        // Fifteen digits, at X = 1.
        ConstantCase{"TableOfPiX", Window::TableOfValues, {"PI*X"}, "3.14159265358979", nullptr, 0},
        ConstantCase{"TableOfEToTheX", Window::TableOfValues, {"e^x"}, "2.71828182845905", nullptr, 0},
        // The table takes "Expected expression." for an empty line and lets
        // the equation go without a word, an unknown word included.
        ConstantCase{"TableOfAnUnknownWord", Window::TableOfValues, {"Q*X"}, "", nullptr, 0},
        // Fifteen digits.
        ConstantCase{"SolverValueOfEToTheX", Window::Solver, {"E^X", "1"}, "Pour x = 1 : y = 2.71828182845905",
                     nullptr, 0},
        ConstantCase{"SolverValueOfTwoPiX", Window::Solver, {"2*PI*X", "0.5"}, "Pour x = 0.5 : y = 3.14159265358979",
                     nullptr, 0},
        ConstantCase{"SolverValueOfAnUnknownWord", Window::Solver, {"Q*X", "1"}, "Error", kUnknownAt2, 1},
        // Eighteen digits.
        ConstantCase{"ZoneSinPiOverSix", Window::CalculationZone, {"SIN(PI/6)"}, "0.5", nullptr, 0},
        ConstantCase{"ZonePi", Window::CalculationZone, {"pi"}, "3.14159265358979324", nullptr, 0},
        ConstantCase{"ZoneE", Window::CalculationZone, {"E"}, "2.71828182845904524", nullptr, 0},
        ConstantCase{"ZoneESquared", Window::CalculationZone, {"E^2"}, "7.38905609893065023", nullptr, 0},
        // A literal's exponent stays the literal's.
        ConstantCase{"ZoneLiteralWithExponent", Window::CalculationZone, {"1E5+2E-3"}, "100000.002", nullptr, 0},
        ConstantCase{"ZoneWordBeginningWithE", Window::CalculationZone, {"EX"}, "Error", kUnknown, 1},
        ConstantCase{"ZoneWordBeginningWithPi", Window::CalculationZone, {"PIX"}, "Error", kUnknown, 1},
        ConstantCase{"ZoneUnknownWord", Window::CalculationZone, {"Q*X"}, "Error", kUnknown, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
