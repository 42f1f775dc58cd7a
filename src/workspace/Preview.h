#pragma once
// The states of the graph window and the commands that move it between them:
// a document of the main window's frame (maximised, normal or minimised) or
// the full-screen preview, a frameless top-level window of its own.
#include "workspace/Forms.h"

class QMdiSubWindow;

enum class GraphWindowState { ChildMaximised, ChildNormal, ChildMinimised, Preview };

GraphWindowState CurrentGraphWindowState(const GraphWindow& graph);

// The preview: the main window minimised, the settings panel hidden, the graph
// window out of the frame, filling the screen; the frame, hidden meanwhile,
// keeps its state and geometry and loses its title-bar buttons until the
// window comes back.
void EnterPreview(Forms& forms);

// "&Fermer la fenêtre" and Escape: from the preview, back to the document as
// it was before it (maximised, normal or minimised, with its geometry and
// its title-bar buttons); from a maximised document, back to normal size.
// Either way the main window is maximised and the settings panel shown.
// Otherwise the frame's active document is closed.
void LeavePreviewOrCloseDocument(Forms& forms);

// "&Fermer": closes the frame's active document, if there is one.
void CloseActiveDocument(Forms& forms);

// The document the frame treats as active: the current one, or else the one
// it holds (the graph window is its only document). Null when it holds none.
QMdiSubWindow* ActiveDocument(const Forms& forms);
