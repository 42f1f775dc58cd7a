/*
 * Gates and applies each change to the global Viewport. A refused request leaves everything as it
 * was. An accepted one is stored first, because the redraw reads Viewport rather than the request,
 * and the signal goes out last, once the scene has been rebuilt.
 */
#include "workspace/ViewChange.h"

#include <cmath>

#include "platform/Dialogs.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Tracing.h"
#include "workspace/GraphWindow.h"

namespace {

bool InOrder(long double low, long double high)
{
    // The finite tests matter for infinities: minus infinity to 5 would pass the comparison alone.
    // Equal bounds, such as 3 and 3, fail too.
    return std::isfinite(low) && std::isfinite(high) && low < high;
}

bool Positive(long double value) { return std::isfinite(value) && value > 0.0L; }

} // namespace

std::optional<QString> ViewRefusal(const ViewportState& view, ViewCheck check)
{
    if (check == ViewCheck::None)
        return std::nullopt;
    const bool everything = check == ViewCheck::Everything;
    if (!InOrder(view.XMin, view.XMax))
        return QStringLiteral("X minimum doit être inférieur à X maximum.");
    if (everything && !Positive(view.XGraduation))
        return QStringLiteral("La graduation en X doit être supérieure à zéro.");
    if (!InOrder(view.YMin, view.YMax))
        return QStringLiteral("Y minimum doit être inférieur à Y maximum.");
    if (everything && !Positive(view.YGraduation))
        return QStringLiteral("La graduation en Y doit être supérieure à zéro.");
    if (everything && !Positive(view.TStep))
        return QStringLiteral("Le pas de calcul doit être supérieur à zéro.");
    return std::nullopt;
}

bool ChangeView(Forms& forms, const ViewChangeRequest& request)
{
    if (const auto refusal = ViewRefusal(request.view, request.check)) {
        Dialogs().Warning(*refusal);
        return false;
    }
    // Copied before the assignment below, since the signal needs the old view.
    const ViewportState before = Viewport;
    Viewport = request.view;
    SettingsPanel* panel = request.panel != nullptr ? request.panel : forms.settingsPanel;
    if (request.showInPanel && panel != nullptr)
        panel->WriteViewportValues();
    if (request.redraw == ViewRedraw::Everything) {
        RedrawGraph(forms);
    } else if (forms.graph != nullptr) {
        // Curves sampled for the old view are dropped; marks and areas stay in the scene.
        forms.graph->Scene.curves.clear();
        forms.graph->Scene.pairs.clear();
        forms.graph->Scene.axes = RefreshViewport(forms.graph->Image);
        forms.graph->update();
    }
    if (forms.graph != nullptr)
        emit forms.graph->ViewChanged(before, Viewport);
    return true;
}

ViewChangeRequest BoundsChange(const graph::ViewBounds& bounds, ViewCheck check)
{
    ViewChangeRequest request;
    // Graduations and parameter range are copied now, so a request held across another change
    // would put the older ones back.
    request.view = Viewport;
    SetViewBounds(request.view, bounds);
    request.check = check;
    return request;
}
