#pragma once
// SolverWindow: the graphical solver. One modeless window for the questions a
// student asks a graph: the value at x, every x for a value, the smallest and
// largest value on an interval, the value at x = 0. Each answer is written in
// the window and marked on the graph.
#include <QDialog>
#include <optional>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Parser.h"
#include "graph/Scene.h"
#include "graph/ViewTransform.h"
#include "platform/Forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the solver needs of the main window and of the graph, handed over by
// the workspace when it creates the window: the tools never see those windows.
struct SolverGraph {
    std::function<QString()> currentEquation;            // the main box's text
    std::function<std::uint32_t(int)> curveColour;       // of the n-th y = f(x) curve
    std::function<graph::ViewTransform()> view;          // the graph as shown
    std::function<void(std::vector<graph::Mark>)> mark;  // drawn with the graph from now on
    std::function<QPoint()> firstPlace;                  // beside the graph, in screen pixels
};

// The tools in the order of the window's choice box.
enum class SolverTool { ValueAtX, XForValue, Minimum, Maximum, Intercept };

class SolverWindow : public QDialog {
    Q_OBJECT
public:
    SolverWindow(Forms& forms, SolverGraph graph, QWidget* parent = nullptr);
    ~SolverWindow() override;

    QLabel* toolLabel = nullptr;
    QComboBox* toolList = nullptr;
    QLabel* curveLabel = nullptr;
    QListWidget* curveList = nullptr;  // the y = f(x) equations, each in its colour
    QLineEdit* curveBox = nullptr;     // the expression searched (editable by hand)
    QLabel* xLabel = nullptr;
    QLineEdit* xBox = nullptr;
    QLabel* yLabel = nullptr;
    QLineEdit* yBox = nullptr;
    QLabel* intervalLabel = nullptr;
    QLineEdit* intervalStartBox = nullptr;
    QLabel* intervalToLabel = nullptr;
    QLineEdit* intervalEndBox = nullptr;
    QLabel* angleUnitLabel = nullptr;  // the unit every answer is computed in
    QPushButton* calculateButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* resultLabel = nullptr;
    // Only its angle unit is used: the settings panel sets it as for the
    // other tools, and every search evaluates with it.
    TMathParser parser;

    // A command of the menu or the toolbar: this tool, the curve of the main
    // box, the view's x range where the boxes still hold a former default.
    void Open(SolverTool tool);
    SolverTool Tool() const;
    void onToolListChanged();
    void onCurveListClicked();
    void onCalculateClicked();
    // The main window's curve list changed: the list here follows it.
    void RefreshCurves();
    // The angle unit changed: the window says which one its answers use.
    void ShowAngleUnit();
    // A parameter moved: the last answer is computed again, silently.
    void onParametersMoved();

private:
    struct Question {
        SolverTool tool = SolverTool::ValueAtX;
        QString expression;
        int curveIndex = -1;
        long double x = 0.0L;
        long double y = 0.0L;
        long double a = 0.0L;
        long double b = 0.0L;
    };
    // Searches and shows the answer; following: asked again after a
    // parameter moved, so a text that no longer parses gives no box.
    void Answer(const Question& question, bool following);
    std::optional<Question> answered_;
    void ShowFieldsOf(SolverTool tool);
    void FillDefaultInterval();
    // Index of the expression in the main window's list, or -1 (typed by hand).
    int CurveIndexOf(const QString& expression) const;
    graph::Mark MarkOf(long double x, long double xError, long double y, int curveIndex) const;

    Forms& forms_;
    SolverGraph graph_;
    QString defaultA_;
    QString defaultB_;
    bool placed_ = false;
    FollowsAngleUnit followsAngleUnit_;
    int parametersMoved_ = -1;
};
