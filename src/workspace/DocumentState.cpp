/*
 * Moves the work between the windows and a document, in both directions. Capturing gathers the
 * curve lists, the declared parameters, the global Viewport and AxisDecorations and the angle
 * unit, then fills in from the previous document what the windows do not hold. Applying writes to
 * the same places, parameters before curves and the redraw last, since drawing reads all the rest.
 * The view is applied as it comes, so a caller with a document from outside runs ViewProblem
 * first.
 */
#include "workspace/DocumentState.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <cmath>

#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"

namespace {

std::string Utf8Of(const QString& text) { return text.toUtf8().toStdString(); }

// The length is passed explicitly, so a null character inside the text does not cut it short.
QString TextOf(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

document::Object NewObject(document::ObjectKind kind, std::vector<std::string> texts)
{
    document::Object object;
    object.kind = kind;
    object.texts = std::move(texts);
    return object;
}

// An object of the windows takes what only the document knows of it from the
// first unused object of `previous` with the same kind and texts.
void KeepWhatOnlyTheDocumentKnows(std::vector<document::Object>& objects, const document::Document& previous)
{
    // Each old object is matched at most once, so duplicates pair up in order: with two equations
    // of the same text, one red and then one blue, the first keeps red and the second blue. An
    // object whose text was edited finds no match and keeps the defaults.
    std::vector<bool> used(previous.objects.size(), false);
    for (document::Object& object : objects) {
        for (std::size_t i = 0; i < previous.objects.size(); ++i) {
            const document::Object& old = previous.objects[i];
            if (used[i] || old.kind != object.kind || old.texts != object.texts)
                continue;
            used[i] = true;
            object.colour = old.colour;
            // A parameter's slider was just read from the declared parameters, and the old one
            // would undo the changes made since.
            if (object.kind != document::ObjectKind::Parameter)
                object.slider = old.slider;
            object.visible = old.visible;
            object.lineWidth = old.lineWidth;
            object.unknown = old.unknown;
            break;
        }
    }
}

} // namespace

std::vector<document::Object> ParameterObjects(const Forms& forms)
{
    std::vector<document::Object> objects;
    for (const ParameterSettings& parameter : forms.angleUnits.Parameters()) {
        document::Object object = NewObject(document::ObjectKind::Parameter, {parameter.name});
        object.slider = {parameter.value, parameter.minimum, parameter.maximum, parameter.step};
        objects.push_back(std::move(object));
    }
    return objects;
}

void ApplyParameters(Forms& forms, const std::vector<document::Object>& objects)
{
    // The list is built whole and handed over once at the end, so a document without parameters
    // passes on an empty list.
    std::vector<ParameterSettings> parameters;
    std::vector<std::string> names;
    for (const document::Object& object : objects) {
        if (object.kind != document::ObjectKind::Parameter || object.texts.empty())
            continue;
        const std::string& name = object.texts[0];
        // Only names already accepted are in the list given to the check, so the first use of a
        // name wins and a refused one blocks nothing after it.
        if (!ParameterNameProblem(name, names).empty())
            continue;
        // A slider that cannot move (a file edited by hand) gets the one a new
        // parameter has, around the value: the curves that read it still draw.
        ParameterSettings parameter{name, object.slider.value, object.slider.minimum, object.slider.maximum,
                                    object.slider.step};
        // Must come before the widening below, which would otherwise carry an infinite value into
        // a bound.
        if (!std::isfinite(parameter.value))
            parameter.value = ParameterSettings{}.value;
        // The three are replaced together, since a bound or step kept from a refused range might
        // not suit the new ones.
        if (!ParameterRangeProblem(parameter.minimum, parameter.maximum, parameter.step).empty()) {
            parameter.minimum = ParameterSettings{}.minimum;
            parameter.maximum = ParameterSettings{}.maximum;
            parameter.step = ParameterSettings{}.step;
        }
        // Widens the range to reach the value: with bounds -5 to 5 and a value of 12, the maximum
        // becomes 12 and the minimum stays -5.
        parameter.minimum = std::min(parameter.minimum, parameter.value);
        parameter.maximum = std::max(parameter.maximum, parameter.value);
        names.push_back(name);
        parameters.push_back(parameter);
    }
    forms.angleUnits.SetParameters(parameters);
}

document::Document CaptureDocument(const Forms& forms, const document::Document& previous)
{
    document::Document captured;
    captured.unknown = previous.unknown;
    if (forms.mainWindow != nullptr) {
        const MainWindow& main = *forms.mainWindow;
        for (const QString& equation : Items(*main.equationList))
            captured.objects.push_back(NewObject(document::ObjectKind::Equation, {Utf8Of(equation)}));
        const QStringList xs = Items(*main.xList);
        const QStringList ys = Items(*main.yList);
        // The X list sets the number of pairs; value(i) gives an empty text when the Y list is
        // shorter, where ys[i] would read out of range.
        for (qsizetype i = 0; i < xs.size(); ++i)
            captured.objects.push_back(
                NewObject(document::ObjectKind::ParametricPair, {Utf8Of(xs[i]), Utf8Of(ys.value(i))}));
        // The parameters after the curves: the curves keep their places.
        for (document::Object& parameter : ParameterObjects(forms))
            captured.objects.push_back(std::move(parameter));
        // Runs once all the objects are gathered, so that curves and parameters alike find their
        // old counterparts.
        KeepWhatOnlyTheDocumentKnows(captured.objects, previous);
    }

    document::View& view = captured.view;
    view.xMin = Viewport.XMin;
    view.xMax = Viewport.XMax;
    view.yMin = Viewport.YMin;
    view.yMax = Viewport.YMax;
    view.xGraduation = Viewport.XGraduation;
    view.yGraduation = Viewport.YGraduation;
    view.tStart = Viewport.TStart;
    view.tEnd = Viewport.TEnd;
    view.tStep = Viewport.TStep;
    view.unknown = previous.view.unknown;

    // Without a settings panel, or with an index outside 0 to 2 such as -1 for no choice, the unit
    // saved is 0, radians.
    const int unit = forms.settingsPanel != nullptr ? forms.settingsPanel->AngleUnitIndex() : 0;
    captured.angleUnit = static_cast<document::AngleUnit>(unit >= 0 && unit <= 2 ? unit : 0);
    captured.display.grid = AxisDecorations.Grid;
    captured.display.numberedTicks = AxisDecorations.NumberedTicks;
    captured.display.unknown = previous.display.unknown;
    return captured;
}

QString ViewProblem(const document::View& view)
{
    const long double values[] = {view.xMin,        view.xMax,        view.yMin,   view.yMax, view.xGraduation,
                                  view.yGraduation, view.tStart, view.tEnd, view.tStep};
    // Finiteness is tested first, so the comparisons below never meet a NaN or an infinity.
    for (long double value : values)
        if (!std::isfinite(value))
            return QStringLiteral("sa fenêtre contient une valeur qui n'est pas un nombre fini.");
    // Equal bounds are refused too: a window from 2 to 2 has no width.
    if (!(view.xMin < view.xMax))
        return QStringLiteral("son X minimum n'est pas inférieur à son X maximum.");
    if (!(view.yMin < view.yMax))
        return QStringLiteral("son Y minimum n'est pas inférieur à son Y maximum.");
    if (!(view.tStart < view.tEnd))
        return QStringLiteral("son T de départ n'est pas inférieur à son T de fin.");
    if (view.xGraduation < 0.0 || view.yGraduation < 0.0)
        return QStringLiteral("une de ses graduations est négative.");
    return QString();
}

void ApplyDocument(Forms& forms, const document::Document& document)
{
    // Without a main window nothing is applied, not even the view.
    if (forms.mainWindow == nullptr)
        return;
    MainWindow& main = *forms.mainWindow;
    QStringList equations;
    QStringList xs;
    QStringList ys;
    for (const document::Object& object : document.objects) {
        if (object.kind == document::ObjectKind::Equation) {
            equations.append(TextOf(object.texts.empty() ? std::string() : object.texts[0]));
        } else if (object.kind == document::ObjectKind::ParametricPair) {
            // A missing text becomes an empty one, so both lists grow together and each index
            // still names one pair.
            xs.append(TextOf(object.texts.size() > 0 ? object.texts[0] : std::string()));
            ys.append(TextOf(object.texts.size() > 1 ? object.texts[1] : std::string()));
        }
    }
    // Declared before the curves are drawn, which read them.
    ApplyParameters(forms, document.objects);
    SetItems(*main.equationList, equations);
    SetItems(*main.xList, xs);
    SetItems(*main.yList, ys);

    const document::View& view = document.view;
    Viewport.XMin = view.xMin;
    Viewport.XMax = view.xMax;
    Viewport.YMin = view.yMin;
    Viewport.YMax = view.yMax;
    Viewport.XGraduation = view.xGraduation;
    Viewport.YGraduation = view.yGraduation;
    Viewport.TStart = view.tStart;
    Viewport.TEnd = view.tEnd;
    Viewport.TStep = view.tStep;

    main.gridAction->setChecked(document.display.grid);
    main.numberedTicksAction->setChecked(document.display.numberedTicks);
    // Set directly as well, because setChecked signals nothing when the action is already in that
    // state.
    AxisDecorations.Grid = document.display.grid;
    AxisDecorations.NumberedTicks = document.display.numberedTicks;

    const int unit = static_cast<int>(document.angleUnit);
    if (forms.settingsPanel != nullptr) {
        // Follows the Viewport assignments above, so that the panel shows the new view and not the
        // former one.
        forms.settingsPanel->WriteViewportValues();
        // button() returns null for an id the group does not have; the unit already checked then
        // stays and is the one applied.
        if (QAbstractButton* item = forms.settingsPanel->angleUnitButtons->button(unit))
            item->setChecked(true);
        forms.settingsPanel->ApplyAngleUnit();
    } else {
        // With no panel to apply the unit, both places that hold it are set here; they must agree,
        // 0 being radians.
        forms.angleUnits.SetUnit(static_cast<std::uint16_t>(unit));
        AxisDecorations.Radians = unit == 0;
    }
    // The curves that do not parse leave their lists here, as at any redraw.
    RedrawGraph(forms);
}
