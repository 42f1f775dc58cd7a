#pragma once
// The one way the stored view changes once the program runs: a command
// (the settings panel's boxes and buttons today, the mouse and the menus
// next) builds the view it wants and hands it to ChangeView, which checks
// it, stores it, shows it in the panel and redraws, then tells the graph
// window (GraphWindow::ViewChanged) what the view was and what it is now.
#include <QString>
#include <optional>

#include "workspace/Forms.h"
#include "workspace/Viewport.h"

class SettingsPanel;

// What a command has already checked, and what ChangeView still must.
enum class ViewCheck {
    None,        // a single box, checked by its own rule
    Bounds,      // X minimum < X maximum, then Y minimum < Y maximum
    Everything,  // the bounds, both graduations and the step, box by box
};

enum class ViewRedraw {
    Everything,  // axes and every curve
    AxesOnly,    // fresh axes; the curves come back at the next redraw
};

struct ViewChangeRequest {
    ViewportState view;  // bounds, graduations and parameter range to store
    ViewCheck check = ViewCheck::Everything;
    // The panel's boxes show the stored view and both zoom factors go back to 2.
    bool showInPanel = true;
    ViewRedraw redraw = ViewRedraw::Everything;
    // The panel whose boxes show the view; null for the program's own.
    SettingsPanel* panel = nullptr;
};

// The warning a view gets from the check, in the order the apply button has
// always checked; empty when it passes. Pure.
std::optional<QString> ViewRefusal(const ViewportState& view, ViewCheck check);

// Checks the view (a refusal is shown as a warning and changes nothing),
// stores it, writes the panel's boxes when asked, redraws, and signals the
// change. Returns false when refused.
bool ChangeView(Forms& forms, const ViewChangeRequest& request);

// A request that keeps the stored view but for its bounds.
ViewChangeRequest BoundsChange(const graph::ViewBounds& bounds, ViewCheck check = ViewCheck::Bounds);
