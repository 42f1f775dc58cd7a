#include "workspace/Tracing.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/FloatFaults.h"
#include "platform/GraphImage.h"
#include "platform/Locale.h"
#include "workspace/Calculat.h"
#include "workspace/CurveLists.h"
#include "workspace/GraphMarks.h"
#include "workspace/Main.h"
#include "workspace/Viewport.h"
#include "workspace/calculpara.h"
#include "workspace/graphique1.h"

namespace {

// Blue, red, green, yellow, navy, teal, lime, purple, aqua, maroon, fuchsia.
constexpr std::uint32_t kCurveColours[11] = {
    0xFF0000, 0x0000FF, 0x008000, 0x00FFFF, 0x800000, 0x808000,
    0x00FF00, 0x800080, 0xFFFF00, 0x000080, 0xFF00FF,
};

// The pen part every tracer shares: the first drawable point after a gap is
// only a move, the next ones are joined to it.
void PlotPoint(GraphImage& image, int index, std::int32_t column, std::int32_t row)
{
    if (!CurveValues.PenDown) {
        image.MoveTo(column, row);
        CurveValues.PenDown = true;
    } else {
        SetCurveColour(image, index);
        image.LineTo(column, row);
    }
}

bool StrictlyInside(long double value, long double low, long double high)
{
    return low < value && value < high;
}

bool Ready(const Forms& forms)
{
    return forms.MainForm != nullptr && forms.graph != nullptr;
}

} // namespace

std::uint32_t CurveColour(int n) { return kCurveColours[n % 11]; }

void SetCurveColour(GraphImage& image, int n) { image.SetPenColor(CurveColour(n)); }

void TraceCurve(Forms& forms, int index)
{
    if (!Ready(forms) || forms.calcul == nullptr)
        return;
    GraphImage& image = forms.graph->Image;
    Tcalcul& evaluator = *forms.calcul;
    const std::int32_t width = image.Width();
    const std::int32_t height = image.Height();

    // The list cannot change while a curve is traced (a parse error's box is
    // modal, and the removal ends the trace), so the text is taken and
    // converted once rather than at every column.
    const std::string equation = ToCp1252(ItemText(*forms.MainForm->Liste_equation, index));
    CurveValues.CurveError = false;
    CurveValues.PenDown = false;
    for (std::int32_t column = 1; column <= width; ++column) {
        CurveValues.CurrentX = ColumnToX(column);
        evaluator.EvaluateText(equation);
        const bool drawable = StrictlyInside(CurveValues.ResultY, Viewport.YMin, Viewport.YMax) &&
                              evaluator.Edit1->text().isEmpty();
        if (drawable)
            PlotPoint(image, index, column, YToRow(CurveValues.ResultY, height));
        else
            CurveValues.PenDown = false;
        if (CurveValues.CurveError) {
            QComboBox& list = *forms.MainForm->Liste_equation;
            SetBoxText(list, QString());
            RemoveItem(list, index);
            break;
        }
    }
    forms.graph->update();
}

void TraceParametric(Forms& forms, int index)
{
    if (!Ready(forms) || forms.calculateur_para == nullptr)
        return;
    GraphImage& image = forms.graph->Image;
    Tcalculateur_para& evaluator = *forms.calculateur_para;
    const std::int32_t width = image.Width();
    const std::int32_t height = image.Height();

    CurveValues.PenDown = false;
    ParametricValues.ParamXError = false;
    ParametricValues.ParamYError = false;
    // A step that does not move forward would never reach TEnd: such a step
    // evaluates the first point only, like an empty parameter range.
    const bool stepMovesForward = Viewport.TStep > 0.0L;
    long k = 0;
    bool more = true;
    while (more) {
        ParametricValues.CurrentT =
            CheckedAdd(CheckedMultiply(static_cast<long double>(k), Viewport.TStep), Viewport.TStart);
        evaluator.EvaluatePair(index);
        const bool drawable =
            StrictlyInside(ParametricValues.ResultYT, Viewport.YMin, Viewport.YMax) &&
            StrictlyInside(ParametricValues.ResultXT, Viewport.XMin, Viewport.XMax) &&
            evaluator.Edit1->text().isEmpty() && evaluator.Edit2->text().isEmpty();
        if (drawable)
            PlotPoint(image, index, XToColumn(ParametricValues.ResultXT, width),
                      YToRow(ParametricValues.ResultYT, height));
        else
            CurveValues.PenDown = false;
        ++k;
        more = ParametricValues.CurrentT < Viewport.TEnd && !ParametricValues.ParamXError &&
               !ParametricValues.ParamYError && stepMovesForward && k < MaxParametricPoints;
    }
    if (ParametricValues.ParamXError || ParametricValues.ParamYError) {
        RemoveItem(*forms.MainForm->ListeX, index);
        RemoveItem(*forms.MainForm->listeY, index);
    }
    forms.graph->update();
}

void RedrawGraph(Forms& forms)
{
    if (forms.graph == nullptr)
        return;
    GraphImage& image = forms.graph->Image;
    RefreshViewport(image);
    forms.graph->update();
    if (forms.MainForm == nullptr)
        return;

    // A curve that fails to parse leaves its list, and the next one moves
    // into its index: that index is traced again, so every remaining curve is
    // drawn once and nothing is read past the end of the list.
    QComboBox* equations = forms.MainForm->Liste_equation;
    for (int i = 0; i < equations->count();) {
        const int before = equations->count();
        SetCurveColour(image, i);
        TraceCurve(forms, i);
        if (equations->count() == before)
            ++i;
    }
    QComboBox* pairs = forms.MainForm->ListeX;
    for (int i = 0; i < pairs->count();) {
        const int before = pairs->count();
        SetCurveColour(image, i);
        TraceParametric(forms, i);
        if (pairs->count() == before)
            ++i;
    }
    DrawGraphMarks(image);
}
