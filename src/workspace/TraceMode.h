#pragma once
// TraceMode: "Trace" on the graph window, as on a student's calculator. A
// cross in the curve's colour sits on one of the curves shown and follows the
// pointer's column; Left and Right move it by one pixel column (by one step
// of the parameter on a parametric pair), Up and Down go to the previous and
// next curve (the y = f(x) equations, then the pairs), Enter asks for the x
// (or t) to go to, Escape leaves. The readout "f1 : x = 0,5 ; y = 0,25"
// stands in the main window's status line and beside the cross.
//
// The cross and its label are painted over the graph image at every paint,
// never into it: the picture the exports and printing draw stays the same.
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/Document.h"
#include "engine/Parser.h"
#include "graph/CurveSampler.h"
#include "graph/ViewTransform.h"
#include "platform/AngleUnitParsers.h"
#include "workspace/Forms.h"

class GraphWindow;
class QIcon;
class QPainter;
class QPoint;
class QPointF;

class TraceMode : public QObject {
    Q_OBJECT
public:
    // A child of graph, painting over it from now on.
    TraceMode(Forms& forms, GraphWindow& graph);

    bool Active() const { return active_; }
    // On: the cross on the first curve shown, in the middle of the graph, and
    // the focus on the graph for the keys. Off: no cross, no readout. The
    // menu item and the toolbar button take the state.
    void SetActive(bool active);
    void Toggle() { SetActive(!active_); }

    // A key over the graph: T turns the mode on or off; in the mode, the
    // arrows, Enter and Escape are its own. True when the key was taken.
    bool onKeyPress(int key, Qt::KeyboardModifiers modifiers);
    // The pointer over the graph: the cross goes to its column, or on a pair
    // to the sampled point nearest to it.
    void onPointerMoved(const QPoint& position);

    // What the status line shows in the mode: the readout, or "Aucune courbe
    // à suivre" when no curve is shown; empty outside the mode.
    const QString& Readout() const { return readout_; }

    // The parsers it evaluates the curves with; they follow the angle unit
    // and read the parameters like the hidden evaluators'.
    std::vector<const TMathParser*> Parsers() const { return {&equationParser_, &xParser_, &yParser_}; }

private:
    // A curve that can be followed: shown, at its place in its list.
    struct Curve {
        document::ObjectKind kind = document::ObjectKind::Equation;
        int index = 0;
        QStringList texts;  // the equation, or x(t) and y(t)
        bool operator==(const Curve&) const = default;
    };
    // What the point shown was worked out from. When the graph is painted
    // with any of it changed (a curve hidden, edited or removed, the view, the
    // angle unit, the parameter range, the separator), it is worked out again.
    struct Basis {
        std::vector<Curve> curves;
        std::uint32_t colour = 0;
        graph::ViewBounds bounds;
        std::int32_t width = 0;
        std::int32_t height = 0;
        long double tStart = 0.0L;
        long double tEnd = 0.0L;
        long double tStep = 0.0L;
        std::uint16_t angles = 0;
        char separator = '.';
        std::vector<ParameterSettings> parameters;  // a slider moves the curve under the cross
        bool operator==(const Basis&) const = default;
    };
    // What the points of a pair under the mouse were sampled from.
    struct SamplesBasis {
        QStringList texts;
        long double tStart = 0.0L;
        long double tEnd = 0.0L;
        long double tStep = 0.0L;
        std::uint16_t angles = 0;
        std::vector<ParameterSettings> parameters;
        bool operator==(const SamplesBasis&) const = default;
    };
    struct Sample {
        long double x = 0.0L;
        long double y = 0.0L;
        long index = 0;  // t = start + index * step
    };
    struct Point {
        std::optional<long double> x;
        std::optional<long double> y;
    };

    std::vector<Curve> Curves() const;
    Basis CurrentBasis() const;
    // Keeps the cross on its curve while that is shown (following it if it
    // moved in its list), else puts it on the first curve shown.
    void FindCurve();
    // The cross onto another curve, near where it stood.
    void MoveTo(const Curve& next);
    // Works out the point, the readout and the status line, and repaints.
    void Update();
    void Refresh();
    void QueueRefresh();

    void StepColumn(int step);
    void StepParameter(int step);
    void SwitchCurve(int step);
    void GoTo();
    // The readout into the main window's status line.
    void ShowReadout();
    void SyncChecks();

    std::optional<long double> ValueOf(TMathParser& parser, const QString& text);
    Point PairAt(long double t);
    static graph::ParameterRange PairRange();
    // The sampled point of the current pair nearest to pixel `target`.
    std::optional<long> NearestSample(const QPointF& target);
    void Paint(QPainter& painter, const graph::ViewTransform& transform);

    Forms& forms_;
    GraphWindow& graph_;
    bool active_ = false;
    std::optional<Curve> curve_;
    long double x_ = 0.0L;        // on an equation: the cross's x
    long double t_ = 0.0L;        // on a pair: the parameter
    std::optional<long> sample_;  // on a pair: t's index, when t is one of the sampled ones
    Point point_;
    std::uint32_t colour_ = 0;
    QString readout_;
    Basis basis_;
    bool refreshQueued_ = false;
    std::vector<Sample> samples_;
    std::optional<SamplesBasis> samplesBasis_;

    // The trace's own parsers, with X and T bound as the tracer binds them:
    // the trace evaluates at any moment (a queued refresh may run while an
    // error box of the tracer's parser is open, inside that parser's own
    // evaluation, where it cannot be called again).
    long double boundX_ = 0.0L;
    long double boundT_ = 0.0L;
    TMathParser equationParser_;
    TMathParser xParser_;
    TMathParser yParser_;
    FollowsAngleUnit followsAngleUnit_;
};

// The toolbar button's picture: a curve with the trace's cross on it.
QIcon TraceModeIcon();
