#pragma once
// IntegralWindow: the definite integral of an expression of x by trapezoids,
// its area shaded on the graph.
#include <QDialog>
#include <cstdint>
#include <functional>

#include "engine/Parser.h"
#include "analysis/TrapezoidSum.h"
#include "graph/Scene.h"
#include "graph/ViewTransform.h"
#include "platform/Forms.h"

// The values the window's parser and boxes share, for the life of the program.
struct IntegralWindowState {
    long double IntegralLow = 0.0L;
    long double IntegralHigh = 0.0L;
    long double IntegralStep = 0.0L;
    long double IntegralSum = 0.0L;
    long double IntegralX = 0.0L;
};
extern IntegralWindowState IntegralState;
void ResetIntegralState();

class QLabel;
class QLineEdit;
class QPushButton;
class QString;

// What the window needs of the graph, handed over by the workspace when it
// creates the window: the tools never see the graph window.
struct IntegralGraph {
    std::function<graph::ViewTransform()> view;  // the graph as shown
    std::function<void(graph::Area)> shade;      // drawn with the graph from now on
};

class IntegralWindow : public QDialog {
    Q_OBJECT
public:
    // Without a graph: the integral is computed and shaded nowhere.
    explicit IntegralWindow(Forms& forms, QWidget* parent = nullptr);
    IntegralWindow(Forms& forms, IntegralGraph graph, QWidget* parent = nullptr);

    QLabel* equationLabel = nullptr;
    QLineEdit* equationBox = nullptr;
    QLabel* lowLabel = nullptr;
    QLineEdit* lowBox = nullptr;
    QLabel* highLabel = nullptr;
    QLineEdit* highBox = nullptr;
    QLabel* resultLabel = nullptr;
    QLineEdit* resultBox = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* stripWidthButton = nullptr;
    TMathParser parser;

    void onLowBoxChanged();
    void onHighBoxChanged();
    void computeStripWidth();
    void onCalculateClicked();
    void onCloseClicked();
    void onParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void onParserError(TMathParser& Sender, int ParseError);

private:
    // The area between the curve and the x axis over the two points, on the
    // graph in the curve's colour; where f has no value, none.
    void ShadeArea(const Sampler& f);
    // The colour of the student's curve with the text typed here; black
    // (shaded grey) for a text that is none of them.
    std::uint32_t CurveColourOf(const QString& typed) const;

    Forms& forms_;
    IntegralGraph graph_;
    FollowsAngleUnit followsAngleUnit_;
    bool syntaxErrorShown_ = false;  // during one "&Calcule"
};
