#include "workspace/Preview.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/GraphWindow.h"

GraphWindowState CurrentGraphWindowState(const GraphWindow& graph)
{
    const QMdiSubWindow* document = graph.Document();
    if (graph.isWindow() || document == nullptr)
        return GraphWindowState::Preview;
    if (document->isMinimized())
        return GraphWindowState::ChildMinimised;
    if (document->isMaximized())
        return GraphWindowState::ChildMaximised;
    return GraphWindowState::ChildNormal;
}

QMdiSubWindow* ActiveDocument(const Forms& forms)
{
    if (forms.mainWindow == nullptr)
        return nullptr;
    QMdiArea* area = forms.mainWindow->clientArea;
    // The old frame kept its active document while another application had
    // the focus; Qt's notion follows the focus, so fall back on the one we hold.
    if (QMdiSubWindow* current = area->currentSubWindow(); current != nullptr && current->widget() != nullptr)
        return current;
    for (QMdiSubWindow* document : area->subWindowList())
        if (document->widget() != nullptr)
            return document;
    return nullptr;
}

void EnterPreview(Forms& forms)
{
    GraphWindow* graph = forms.graph;
    if (graph == nullptr)
        return;
    if (forms.mainWindow != nullptr)
        forms.mainWindow->showMinimized();
    if (forms.settingsPanel != nullptr && forms.settingsPanel->isVisible())
        forms.settingsPanel->hide();

    if (!graph->isWindow()) {
        QMdiSubWindow* document = graph->Document();
        // The empty frame stays in the document area, hidden, to take the
        // window back; meanwhile the main window counts no document.
        document->setWidget(nullptr);
        document->hide();
        graph->setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    }
    graph->RemoveTitleBarButtons();
    // The preview is not a main window: closing the real one still quits.
    graph->setAttribute(Qt::WA_QuitOnClose, false);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        graph->setGeometry(screen->geometry());
    graph->showFullScreen();
    graph->raise();
    graph->activateWindow();
    graph->setFocus(Qt::OtherFocusReason);
    if (forms.mainWindow != nullptr)
        forms.mainWindow->UpdateMenuItems();
}

namespace {

// Back into the frame: from the preview the frame is shown as it was left,
// otherwise (a maximised document) at normal size.
void BackToTheFrame(Forms& forms, bool fromPreview)
{
    GraphWindow* graph = forms.graph;
    QMdiSubWindow* document = graph->Document();
    if (document == nullptr) {
        // A graph window that never was a document has no frame to go back to.
        if (fromPreview)
            graph->RestoreTitleBarButtons();
        graph->showNormal();
        return;
    }
    if (graph->isWindow()) {
        graph->hide();
        graph->setParent(document, Qt::Widget);
        document->setWidget(graph);
        graph->show();
    }
    if (fromPreview)
        graph->RestoreTitleBarButtons();
    else
        document->showNormal();
    document->show();
    if (forms.mainWindow != nullptr) {
        forms.mainWindow->showMaximized();
        forms.mainWindow->clientArea->setActiveSubWindow(document);
        forms.mainWindow->UpdateMenuItems();
    }
    // Shown whatever the state of the check box that usually governs it.
    if (forms.settingsPanel != nullptr) {
        forms.settingsPanel->show();
        forms.settingsPanel->raise();
    }
}

}  // namespace

void LeavePreviewOrCloseDocument(Forms& forms)
{
    if (forms.graph == nullptr)
        return;
    const GraphWindowState state = CurrentGraphWindowState(*forms.graph);
    if (state == GraphWindowState::Preview || state == GraphWindowState::ChildMaximised)
        BackToTheFrame(forms, state == GraphWindowState::Preview);
    else
        CloseActiveDocument(forms);
}

void CloseActiveDocument(Forms& forms)
{
    // The graph window's frame answers a close by minimising or by nothing
    // (GraphWindow watches it); it is never destroyed.
    if (QMdiSubWindow* document = ActiveDocument(forms))
        document->close();
}
