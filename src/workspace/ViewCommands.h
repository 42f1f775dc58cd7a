#pragma once
// The mouse, the keys and the "Affichage" commands as view changes: each
// works out the view the student asked for and hands it to the one function
// that changes the view, which refuses, applies, writes the settings panel,
// redraws and keeps the views to go back to.
#include <cstdint>
#include <string>

#include "workspace/Forms.h"
#include "workspace/ViewNavigation.h"

// The view the stored viewport shows.
GraphView CurrentGraphView();

// How a change counts for "Zoom précedent".
enum class ViewStep {
    Change,     // an ordinary change: the view left can be gone back to
    DragStep,   // part of a drag: drawn, but the drag counts once, at its end
    DragEnd,    // the end of a drag that started from `dragStart`
    Back,       // "Zoom précedent" itself
};

// True when the view was taken and drawn; false when it was refused (the
// student has been told why) and the viewport is as it was.
bool NavigateTo(Forms& forms, const GraphView& next, ViewStep step = ViewStep::Change,
                const GraphView* dragStart = nullptr);

// "Zoom précedent": back to the view before the last change, if any.
bool NavigateBack(Forms& forms);

// "Zoom &Tout": the x range kept, the y range fitted to the finite values of
// every y = f(x) curve over it; the standard window when nothing is drawable.
GraphView FitAllCurves(Forms& forms);

// The zoom factors of the settings panel, read as its Enter key reads them;
// a factor that is not above zero is refused with the panel's message.
bool ReadZoomFactors(Forms& forms, long double& fx, long double& fy);

// "x = ...  y = ..." for pixel (column, row) of the graph image, or empty
// when the view has no scale yet.
std::string PointerCoordinates(std::int32_t column, std::int32_t row, std::int32_t width,
                               std::int32_t height);
