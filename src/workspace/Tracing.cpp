#include "workspace/Tracing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <iterator>
#include <optional>

#include "graph/AreaShading.h"
#include "graph/CurveSampler.h"
#include "graph/Legend.h"
#include "graph/RenderGraph.h"
#include "graph/qt/ImageCanvas.h"
#include "platform/GraphImage.h"
#include "platform/Locale.h"
#include "tools/IntegralWindow.h"
#include "tools/SolverWindow.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"
#include "workspace/Viewport.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/GraphWindow.h"
#include "workspace/SettingsPanel.h"

namespace {

// Blue, red, green, yellow, navy, teal, lime, purple, aqua, maroon, fuchsia.
constexpr std::uint32_t kCurveColours[11] = {
    0xFF0000, 0x0000FF, 0x008000, 0x00FFFF, 0x800000, 0x808000,
    0x00FF00, 0x800080, 0xFFFF00, 0x000080, 0xFF00FF,
};

bool Ready(const Forms& forms)
{
    return forms.mainWindow != nullptr && forms.graph != nullptr;
}

// Keeps the sampled curve in the scene at its list index.
void Keep(std::vector<graph::SampledCurve>& list, int index, graph::SampledCurve curve)
{
    if (list.size() <= static_cast<std::size_t>(index))
        list.resize(static_cast<std::size_t>(index) + 1);
    list[static_cast<std::size_t>(index)] = std::move(curve);
}

// Samples with `sample`, then draws what was sampled, even when the sampling
// stopped on a fault: the columns before it were on the graph before.
template <class Sample>
graph::SampledCurve SampleAndDraw(GraphImage& image, const graph::ViewTransform& transform,
                                  const MainWindow::ObjectLook& look, Sample sample)
{
    graph::SampledCurve curve;
    curve.colour = look.colour;
    curve.width = look.lineWidth;
    graph::ImageCanvas canvas(image);
    try {
        sample(curve);
    } catch (...) {
        graph::RenderCurve(canvas, transform, curve, true);
        throw;
    }
    graph::RenderCurve(canvas, transform, curve, true);
    return curve;
}

} // namespace

std::vector<graph::LabelBox> CoveredOnScreen(const Forms& forms)
{
    if (forms.settingsPanel == nullptr || forms.graph == nullptr || !forms.settingsPanel->isVisible())
        return {};
    const QRect frame = forms.settingsPanel->frameGeometry();
    const QPoint topLeft = forms.graph->mapFromGlobal(frame.topLeft());
    return {{topLeft.x(), topLeft.y(), topLeft.x() + frame.width(), topLeft.y() + frame.height()}};
}

std::uint32_t CurveColour(int n) { return kCurveColours[n % 11]; }

void SetCurveColour(GraphImage& image, int n) { image.SetPenColor(CurveColour(n)); }

std::optional<int> TraceCurve(Forms& forms, int index)
{
    if (!Ready(forms) || forms.curveEvaluator == nullptr)
        return std::nullopt;
    GraphImage& image = forms.graph->Image;
    CurveEvaluator& evaluator = *forms.curveEvaluator;
    const graph::ViewTransform transform = ViewportTransform(image.Width(), image.Height());
    // A curve the student hid keeps its place in the list and its colour,
    // and is neither evaluated nor drawn.
    const MainWindow::ObjectLook look = forms.mainWindow->LookOf(document::ObjectKind::Equation, index);
    if (!look.visible) {
        Keep(forms.graph->Scene.curves, index, graph::SampledCurve{look.colour, {}, look.lineWidth});
        return std::nullopt;
    }

    // The list cannot change while a curve is traced (a parse error's box is
    // modal, and the removal ends the trace), so the text is taken and
    // converted once rather than at every column.
    const std::string equation = ToCp1252(ItemText(*forms.mainWindow->equationList, index));
    CurveValues.ParseFailed = false;
    std::optional<bool> lastFailed;
    bool badEquation = false;
    auto sample = [&](graph::SampledCurve& curve) {
        CurveTrace trace(evaluator, equation);
        graph::SampleFunction(
            transform,
            [&](const long double& x) {
                const CurveTrace::Outcome e = trace.At(x);
                lastFailed = e.failed;
                badEquation = e.badEquation;
                return graph::EvaluationIn{!e.failed, e.value, e.badEquation};
            },
            curve);
    };
    graph::SampledCurve curve;
    try {
        curve = SampleAndDraw(image, transform, look, sample);
    } catch (...) {
        if (lastFailed)
            SetStatusText(evaluator.statusBox, *lastFailed);
        throw;
    }
    if (lastFailed)
        SetStatusText(evaluator.statusBox, *lastFailed);
    std::optional<int> syntaxError;
    if (badEquation) {
        // The box keeps whatever the student has in it: a typed equation that
        // does not parse is to be mended there, not typed again.
        syntaxError = evaluator.LastParseErrorIndex();
        RemoveItem(*forms.mainWindow->equationList, index);
    } else {
        Keep(forms.graph->Scene.curves, index, std::move(curve));
    }
    forms.graph->update();
    return syntaxError;
}

PairSyntaxErrors TraceParametric(Forms& forms, int index)
{
    if (!Ready(forms) || forms.parametricEvaluator == nullptr)
        return {};
    GraphImage& image = forms.graph->Image;
    ParametricEvaluator& evaluator = *forms.parametricEvaluator;
    const graph::ViewTransform transform = ViewportTransform(image.Width(), image.Height());
    const MainWindow::ObjectLook look = forms.mainWindow->LookOf(document::ObjectKind::ParametricPair, index);
    if (!look.visible) {
        Keep(forms.graph->Scene.pairs, index, graph::SampledCurve{look.colour, {}, look.lineWidth});
        return {};
    }

    ParametricValues.XParseFailed = false;
    ParametricValues.YParseFailed = false;
    const std::string xText = ToCp1252(ItemText(*forms.mainWindow->xList, index));
    const std::string yText = ToCp1252(ItemText(*forms.mainWindow->yList, index));
    graph::ParameterRange range{Viewport.TStart, Viewport.TEnd, Viewport.TStep, kMaxParametricPoints};
    ParametricEvaluation last;
    bool badPair = false;
    auto sample = [&](graph::SampledCurve& curve) {
        graph::SampleParametric(
            transform, range,
            [&](long double t) {
                last = evaluator.EvaluateTextsAt(xText, yText, t);
                badPair = last.BadPair();
                return graph::PairEvaluation{!last.xFailed && !last.yFailed, last.x, last.y, badPair};
            },
            curve);
    };
    graph::SampledCurve curve;
    try {
        curve = SampleAndDraw(image, transform, look, sample);
    } catch (...) {
        evaluator.ShowStatus(last);
        throw;
    }
    evaluator.ShowStatus(last);
    PairSyntaxErrors syntaxErrors;
    if (badPair) {
        if (last.xBadText)
            syntaxErrors.x = evaluator.XParseErrorIndex();
        if (last.yBadText)
            syntaxErrors.y = evaluator.YParseErrorIndex();
        RemoveItem(*forms.mainWindow->xList, index);
        RemoveItem(*forms.mainWindow->yList, index);
    } else {
        Keep(forms.graph->Scene.pairs, index, std::move(curve));
    }
    forms.graph->update();
    return syntaxErrors;
}

void RedrawGraph(Forms& forms)
{
    if (forms.graph == nullptr)
        return;
    GraphImage& image = forms.graph->Image;
    graph::Scene& scene = forms.graph->Scene;
    scene.curves.clear();
    scene.pairs.clear();
    scene.legend.clear();
    scene.axes = RefreshViewport(image);
    {
        // The integrals' areas over the axes, under the curves to come.
        graph::ImageCanvas canvas(image);
        graph::RenderAreas(canvas, ViewportTransform(image.Width(), image.Height()), scene.areas);
    }
    forms.graph->update();
    if (forms.mainWindow == nullptr)
        return;
    // How each curve is drawn is read from the document as the lists now
    // stand; what the redraw takes out of them is in it afterwards.
    forms.mainWindow->SyncDocument();

    // A curve that fails to parse leaves its list, and the next one moves
    // into its index: that index is traced again, so every remaining curve is
    // drawn once and nothing is read past the end of the list.
    QComboBox* equations = forms.mainWindow->equationList;
    for (int i = 0; i < equations->count();) {
        const int before = equations->count();
        TraceCurve(forms, i);
        if (equations->count() == before)
            ++i;
    }
    QComboBox* pairs = forms.mainWindow->xList;
    for (int i = 0; i < pairs->count();) {
        const int before = pairs->count();
        TraceParametric(forms, i);
        if (pairs->count() == before)
            ++i;
    }
    forms.mainWindow->SyncDocument();
    graph::ImageCanvas canvas(image);
    const graph::ViewTransform transform = ViewportTransform(image.Width(), image.Height());
    const std::vector<graph::LabelBox> covered = CoveredOnScreen(forms);
    graph::RenderMarks(canvas, transform, scene.marks, scene.axes, covered);
    // The legend last, over everything, where the curves just drawn cross
    // least and no window of the program hides it.
    scene.legend = forms.mainWindow->LegendEntries();
    graph::RenderLegend(canvas, transform, scene, true, covered);
}

SolverGraph SolverGraphOf(Forms& forms)
{
    SolverGraph link;
    link.currentEquation = [&forms] {
        return forms.mainWindow != nullptr ? forms.mainWindow->equationList->currentText() : QString();
    };
    link.curveColour = [&forms](int n) {
        return forms.equations != nullptr ? forms.equations->EquationColour(n) : CurveColour(n);
    };
    link.view = [&forms] {
        // Without a graph window the view still has its bounds, on one pixel.
        return forms.graph != nullptr ? forms.graph->Transform() : ViewportTransform(1, 1);
    };
    link.mark = [&forms](std::vector<graph::Mark> marks) {
        if (forms.graph == nullptr)
            return;
        auto& kept = forms.graph->Scene.marks;
        kept.insert(kept.end(), std::make_move_iterator(marks.begin()), std::make_move_iterator(marks.end()));
        RedrawGraph(forms);
    };
    link.firstPlace = [&forms] {
        // Beside the graph's upper left corner, clear of the menus and bars.
        return forms.mainWindow != nullptr ? forms.mainWindow->clientArea->mapToGlobal(QPoint(12, 12)) : QPoint();
    };
    return link;
}

IntegralGraph IntegralGraphOf(Forms& forms)
{
    IntegralGraph link;
    link.view = [&forms] {
        return forms.graph != nullptr ? forms.graph->Transform() : ViewportTransform(1, 1);
    };
    link.shade = [&forms](graph::Area area) {
        if (forms.graph == nullptr)
            return;
        // Asked again, the same integral of the same curve is not shaded
        // twice over, darker each time.
        auto& kept = forms.graph->Scene.areas;
        std::erase_if(kept, [&area](const graph::Area& old) {
            return old.colour == area.colour && old.low == area.low && old.high == area.high;
        });
        kept.push_back(std::move(area));
        RedrawGraph(forms);
    };
    return link;
}
