#include "workspace/ViewCommands.h"

#include <QComboBox>
#include <cmath>
#include <vector>

#include "graph/ViewArithmetic.h"
#include "platform/Locale.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/ViewChange.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"

GraphView CurrentGraphView()
{
    return GraphView{Viewport.XMin, Viewport.XMax, Viewport.XGraduation,
                     Viewport.YMin, Viewport.YMax, Viewport.YGraduation};
}

bool NavigateTo(Forms& forms, const GraphView& next, ViewStep step, const GraphView* dragStart)
{
    if (forms.graph == nullptr)
        return false;
    const GraphImage& image = forms.graph->Image;
    // Ticks closer than a few pixels would blur into a bar.
    const GraphView readable = WithReadableGraduations(next, image.Width(), image.Height());
    ViewChangeRequest request =
        BoundsChange({readable.XMin, readable.XMax, readable.YMin, readable.YMax}, ViewCheck::Bounds);
    request.view.XGraduation = readable.XGraduation;
    request.view.YGraduation = readable.YGraduation;
    const ViewportState shown = Viewport;
    try {
        // The graph window keeps the views to go back to as ChangeView
        // reports each change; it must know how this one counts.
        GraphWindow::ViewStepScope counting(*forms.graph, step, dragStart);
        return ChangeView(forms, request);
    } catch (...) {
        // A view that cannot be drawn (a scale or a pixel beyond what the
        // type holds) is refused like any other: the one shown before comes
        // back, through the same door, and the fault is reported.
        GraphWindow::ViewStepScope restoring(*forms.graph, ViewStep::Back, nullptr);
        ViewChangeRequest back{shown, ViewCheck::None};
        ChangeView(forms, back);
        throw;
    }
}

bool NavigateBack(Forms& forms)
{
    if (forms.graph == nullptr)
        return false;
    const std::optional<GraphView> previous = forms.graph->ViewsBack.Pop();
    if (!previous)
        return false;
    if (NavigateTo(forms, *previous, ViewStep::Back))
        return true;
    // Only drawn views are kept, so this does not happen; if it did, the
    // view stays where it can be gone back to.
    forms.graph->ViewsBack.Push(*previous);
    return false;
}

bool ReadZoomFactors(Forms& forms, long double& fx, long double& fy)
{
    return forms.settingsPanel != nullptr && forms.settingsPanel->ReadZoomFactors(fx, fy);
}

GraphView FitAllCurves(Forms& forms)
{
    const graph::GraduatedView standard = graph::StandardView();
    GraphView fitted{standard.bounds.xMin, standard.bounds.xMax, standard.xGraduation,
                     standard.bounds.yMin, standard.bounds.yMax, standard.yGraduation};
    if (forms.graph == nullptr || forms.curveEvaluator == nullptr || forms.mainWindow == nullptr)
        return fitted;
    const GraphImage& image = forms.graph->Image;
    const graph::ViewTransform transform = ViewportTransform(image.Width(), image.Height());
    const QComboBox& list = *forms.mainWindow->equationList;

    // Every value the tracer would compute, in or out of the y range.
    std::vector<std::vector<long double>> curves;
    for (int index = 0; index < list.count(); ++index) {
        const std::string equation = ToCp1252(list.itemText(index));
        std::vector<long double> values;
        for (int column = 1; column <= image.Width(); ++column) {
            const CurveEvaluation e = forms.curveEvaluator->EvaluateAt(equation, transform.ColumnToX(column));
            // A text that cannot be parsed has said so once; it has no values.
            if (e.badEquation)
                break;
            if (!e.failed)
                values.push_back(e.value);
        }
        CurveValues.ParseFailed = false;
        curves.push_back(std::move(values));
    }
    const std::optional<YInterval> range = FitYRange(curves);
    if (!range)
        return fitted;
    fitted = CurrentGraphView();
    fitted.YMin = range->low;
    fitted.YMax = range->high;
    return fitted;
}

std::string PointerCoordinates(std::int32_t column, std::int32_t row, std::int32_t width,
                               std::int32_t height)
{
    const long double xRange = Viewport.XMax - Viewport.XMin;
    const long double yRange = Viewport.YMax - Viewport.YMin;
    if (width < 1 || height < 2 || !(xRange > 0.0L) || !(yRange > 0.0L) || !std::isfinite(xRange) ||
        !std::isfinite(yRange))
        return {};
    const graph::ViewTransform transform = ViewportTransform(width, height);
    const std::optional<graph::WorldPoint> point = transform.TryPixelToWorld(column, row);
    if (!point)
        return {};
    return PointerCoordinatesText(point->x, point->y, xRange / width, yRange / (height - 1),
                                  DecimalSeparator());
}
