#pragma once
// GraphWindow: the graph window. It holds nothing but the graph image, keeps the
// image the size of its client area and redraws the graph when resized. A
// plain QWidget, so it can live inside the main window's document area or
// stand alone as the full-screen preview.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "graph/Scene.h"
#include "graph/ViewTransform.h"
#include "platform/GraphImage.h"
#include "workspace/Forms.h"
#include "workspace/SmoothPicture.h"
#include "workspace/ViewCommands.h"
#include "workspace/ViewNavigation.h"
#include "workspace/Viewport.h"

class QMdiSubWindow;
class QPainter;
class TraceMode;

class GraphWindow : public QWidget {
    Q_OBJECT
public:
    explicit GraphWindow(Forms& forms, QWidget* parent = nullptr);

    // The one drawing surface of the program, shown 1:1 at the top-left
    // corner: the cache of Scene drawn on Transform(), redrawn only when the
    // scene or the view changes.
    GraphImage Image;
    // What the image shows, in the student's coordinates; printing and the
    // exports draw it again with graph::RenderGraph.
    graph::Scene Scene;
    // The stored view on the image's size.
    graph::ViewTransform Transform() const;

    // Things painted over the image at every paint and never into it: a
    // rubber band, a crosshair, a readout under the pointer. Returns the id
    // RemoveOverlay takes; call update() when what an overlay paints changes.
    using Overlay = std::function<void(QPainter& painter, const graph::ViewTransform& transform)>;
    int AddOverlay(Overlay overlay);
    void RemoveOverlay(int id);

    // "Tracé lissé" checked in the main window's "Affichage" menu.
    bool SmoothRendering() const;
    // What paint shows under the overlays: the image, or with "Tracé lissé"
    // the scene drawn smooth at the screen's pixel density (SmoothPicture.h),
    // kept until the image, its size or the density changes.
    const QImage& ShownPicture();

    // The window's size changed: the image takes the client size, and once
    // start-up has drawn its first axes the whole graph is redrawn.
    void onResized();
    // A character typed in the window: Escape (27) runs "&Fermer la fenêtre".
    void onKeyPress(char& Key);

    // The frame that holds the window in the document area, kept while the
    // preview has taken the window out of it. Null before the first one.
    QMdiSubWindow* Document() const;
    // Closing the document minimises it; while the preview has taken the
    // window out of its frame, a close does nothing.
    bool MinimiseAllowed() const { return minimiseAllowed_; }
    // The preview's doing: no system menu, no minimise, maximise or close box
    // on the frame while the window is out of it. The buttons and the answer
    // to a close that the frame had before are kept for the way back.
    void RemoveTitleBarButtons();
    // Leaving the preview: the frame's title bar and its answer to a close
    // are again what they were before it. Nothing when none were removed.
    void RestoreTitleBarButtons();

    // The size the frame gives the window at normal size: the student must
    // see a graph after "&Fermer la fenêtre", not a bare title bar.
    QSize sizeHint() const override;

    // "Zoom F&enêtre": the next left-button drag draws a rectangle that
    // becomes the view; Escape cancels it.
    void ArmRubberBand();
    bool RubberBandArmed() const { return mouseMode_ == MouseMode::RubberBandArmed || mouseMode_ == MouseMode::RubberBand; }
    // What the pointer reads while over the graph: shown in the main window's
    // coordinatesLabel, and over the graph itself in the preview, whose status line is
    // out of sight.
    const QString& PointerText() const { return pointerText_; }
    // "Trace": a cross that follows a curve under the mouse and the arrow
    // keys, painted over the image (TraceMode.h). A child of the window.
    TraceMode* traceMode = nullptr;

    // The views "Zoom précedent" goes back to, kept as each change of the
    // view is reported (ViewChanged): only views that were drawn.
    ViewHistory ViewsBack;
    // How the changes reported while it lives count: NavigateTo's doing. A
    // change made elsewhere (the settings panel) is an ordinary one.
    class ViewStepScope {
    public:
        ViewStepScope(GraphWindow& graph, ViewStep step, const GraphView* dragStart);
        ~ViewStepScope();
        ViewStepScope(const ViewStepScope&) = delete;
        ViewStepScope& operator=(const ViewStepScope&) = delete;

    private:
        GraphWindow& graph_;
    };

signals:
    // The stored view was changed by a command (ChangeView), after the
    // redraw: the place to keep a history of views.
    void ViewChanged(const ViewportState& before, const ViewportState& after);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The mouse and the keys that move the view (GraphMouse.cpp).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class MouseMode { Idle, Panning, RubberBandArmed, RubberBand };
    // Arrows, Home, + and -: true when the key was one of them.
    bool NavigationKey(int key, Qt::KeyboardModifiers modifiers);
    void ShowPointer(QPoint position);
    void ClearPointer();
    void CancelRubberBand();
    // The drag's last view, counted as one change from where it started.
    void EndDrag(const GraphView& last);
    void PaintOverlay(QPainter& painter);
    void RememberView(const ViewportState& before, const ViewportState& after);

    bool Minimised() const;
    void CloseDocument();

    Forms& forms_;
    QPointer<QMdiSubWindow> document_;
    bool minimiseAllowed_ = true;
    // What RemoveTitleBarButtons took away, until RestoreTitleBarButtons.
    bool titleBarRemoved_ = false;
    Qt::WindowFlags flagsBeforePreview_;
    bool minimiseAllowedBeforePreview_ = true;
    std::map<int, Overlay> overlays_;
    int nextOverlay_ = 1;
    SmoothPictureCache smoothPicture_;

    MouseMode mouseMode_ = MouseMode::Idle;
    QPoint pressPosition_;
    QPoint currentPosition_;
    GraphView dragStartView_;
    bool dragMoved_ = false;
    // Wheel turns finer than a notch add up until they make one.
    int wheelRemainder_ = 0;
    QString pointerText_;
    ViewStep viewStep_ = ViewStep::Change;
    const GraphView* viewDragStart_ = nullptr;
};
