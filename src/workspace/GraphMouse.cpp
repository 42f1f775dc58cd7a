// The graph window under the mouse and the keys: the coordinates of the
// pointer, the wheel zooming about it, the left button dragging the view or
// drawing the rectangle of "Zoom F&enêtre", and the keys that move the view.
// Every change goes to NavigateTo, the one way the view changes.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "platform/ErrorReport.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/TraceMode.h"
#include "workspace/ViewCommands.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"

namespace {

// One notch of the wheel zooms by this much, in or out.
constexpr long double kWheelFactor = 1.25L;
constexpr int kNotch = 120;  // angleDelta units of one notch
// The arrow keys move the view by a tenth of its width or height.
constexpr long double kArrowShare = 0.1L;

} // namespace

void GraphWindow::ArmRubberBand()
{
    mouseMode_ = MouseMode::RubberBandArmed;
    setCursor(Qt::CrossCursor);
    setFocus();
}

void GraphWindow::CancelRubberBand()
{
    mouseMode_ = MouseMode::Idle;
    unsetCursor();
    update();
}

void GraphWindow::ShowPointer(QPoint position)
{
    pointerText_ = QString::fromStdString(
        PointerCoordinates(position.x(), position.y(), Image.Width(), Image.Height()));
    if (forms_.mainWindow != nullptr)
        forms_.mainWindow->ShowPointerCoordinates(pointerText_);
    // Only the preview shows the text over the graph.
    if (isWindow())
        update();
}

void GraphWindow::ClearPointer()
{
    pointerText_.clear();
    if (forms_.mainWindow != nullptr)
        forms_.mainWindow->ShowPointerCoordinates(QString());
    if (isWindow())
        update();
}

void GraphWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressPosition_ = currentPosition_ = event->position().toPoint();
    if (mouseMode_ == MouseMode::RubberBandArmed) {
        mouseMode_ = MouseMode::RubberBand;
        return;
    }
    // A graph not drawn yet has no view to drag.
    if (AxisDrawCount <= 1)
        return;
    mouseMode_ = MouseMode::Panning;
    dragStartView_ = CurrentGraphView();
    dragMoved_ = false;
}

void GraphWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    guarded([this, position] {
        switch (mouseMode_) {
        case MouseMode::Panning: {
            const QPoint moved = position - pressPosition_;
            if (moved.isNull() && !dragMoved_)
                break;
            // From the view the drag started with, so a long drag does not
            // gather rounding.
            const GraphView next =
                PanByPixels(dragStartView_, moved.x(), moved.y(), Image.Width(), Image.Height());
            dragMoved_ = true;
            // A step that is refused ends the drag where it got to, so one
            // refusal is told once and the drag still counts for going back.
            mouseMode_ = MouseMode::Idle;
            bool taken = false;
            try {
                taken = NavigateTo(forms_, next, ViewStep::DragStep);
            } catch (...) {
                EndDrag(CurrentGraphView());
                throw;
            }
            if (taken)
                mouseMode_ = MouseMode::Panning;
            else
                EndDrag(CurrentGraphView());
            break;
        }
        case MouseMode::RubberBand:
            currentPosition_ = position;
            update();
            break;
        default:
            break;
        }
        ShowPointer(position);
        traceMode->onPointerMoved(position);
    })();
}

void GraphWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    const MouseMode mode = mouseMode_;
    mouseMode_ = MouseMode::Idle;
    guarded([this, mode, position] {
        if (mode == MouseMode::Panning && dragMoved_) {
            const QPoint moved = position - pressPosition_;
            EndDrag(PanByPixels(dragStartView_, moved.x(), moved.y(), Image.Width(), Image.Height()));
        } else if (mode == MouseMode::RubberBand) {
            unsetCursor();
            update();
            const auto chosen =
                RectangleView(CurrentGraphView(), Image.Width(), Image.Height(), pressPosition_.x(),
                              pressPosition_.y(), position.x(), position.y());
            if (chosen)
                NavigateTo(forms_, *chosen);
        }
    })();
}

void GraphWindow::EndDrag(const GraphView& last)
{
    if (!dragMoved_)
        return;
    dragMoved_ = false;
    NavigateTo(forms_, last, ViewStep::DragEnd, &dragStartView_);
}

void GraphWindow::wheelEvent(QWheelEvent* event)
{
    // Some systems turn a wheel held with Shift into a sideways one.
    const QPoint delta = event->angleDelta();
    wheelRemainder_ += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = wheelRemainder_ / kNotch;
    wheelRemainder_ -= notches * kNotch;
    event->accept();
    if (notches == 0 || AxisDrawCount <= 1)
        return;
    const QPoint position = event->position().toPoint();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    guarded([this, notches, position, modifiers] {
        const long double factor = std::pow(kWheelFactor, static_cast<long double>(notches));
        const bool xOnly = modifiers & Qt::ControlModifier;
        const bool yOnly = modifiers & Qt::ShiftModifier;
        const auto pointed =
            ViewportTransform(Image.Width(), Image.Height()).TryPixelToWorld(position.x(), position.y());
        if (!pointed)
            return;
        const GraphView next = ZoomAbout(CurrentGraphView(), pointed->x, pointed->y,
                                         yOnly ? 1.0L : factor, xOnly ? 1.0L : factor);
        NavigateTo(forms_, next);
        ShowPointer(position);
    })();
}

void GraphWindow::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    guarded([this] { ClearPointer(); })();
}

bool GraphWindow::NavigationKey(int key, Qt::KeyboardModifiers)
{
    if (AxisDrawCount <= 1)
        return false;
    MainWindow* main = forms_.mainWindow;
    switch (key) {
    case Qt::Key_Plus:
        if (main != nullptr)
            main->zoomInAboutCentre();
        return true;
    case Qt::Key_Minus:
        if (main != nullptr)
            main->zoomOutAboutCentre();
        return true;
    case Qt::Key_Left:
        NavigateTo(forms_, PanByFraction(CurrentGraphView(), -kArrowShare, 0));
        return true;
    case Qt::Key_Right:
        NavigateTo(forms_, PanByFraction(CurrentGraphView(), kArrowShare, 0));
        return true;
    case Qt::Key_Up:
        NavigateTo(forms_, PanByFraction(CurrentGraphView(), 0, kArrowShare));
        return true;
    case Qt::Key_Down:
        NavigateTo(forms_, PanByFraction(CurrentGraphView(), 0, -kArrowShare));
        return true;
    case Qt::Key_Home:
        if (forms_.settingsPanel != nullptr)
            forms_.settingsPanel->onStandardViewClicked();
        return true;
    default:
        return false;
    }
}

void GraphWindow::PaintOverlay(QPainter& painter)
{
    if (mouseMode_ == MouseMode::RubberBand) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(pressPosition_, currentPosition_).normalized());
    }
    if (isWindow() && !pointerText_.isEmpty()) {
        const QRect box = painter.fontMetrics()
                              .boundingRect(pointerText_)
                              .adjusted(-4, -2, 4, 2)
                              .translated(8 - painter.fontMetrics().boundingRect(pointerText_).left(),
                                          height() - 8 - painter.fontMetrics().descent());
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, pointerText_);
    }
}

GraphWindow::ViewStepScope::ViewStepScope(GraphWindow& graph, ViewStep step, const GraphView* dragStart)
    : graph_(graph)
{
    graph_.viewStep_ = step;
    graph_.viewDragStart_ = dragStart;
}

GraphWindow::ViewStepScope::~ViewStepScope()
{
    graph_.viewStep_ = ViewStep::Change;
    graph_.viewDragStart_ = nullptr;
}

namespace {
GraphView SeenView(const ViewportState& v)
{
    return GraphView{v.XMin, v.XMax, v.XGraduation, v.YMin, v.YMax, v.YGraduation};
}
} // namespace

void GraphWindow::RememberView(const ViewportState& before, const ViewportState& after)
{
    switch (viewStep_) {
    case ViewStep::Change:
        // A new parameter range leaves the same view; the state before the
        // first graph (no graduations yet) was never a view at all.
        if (SeenView(before) != SeenView(after) && before.XGraduation > 0 && before.YGraduation > 0)
            ViewsBack.Push(SeenView(before));
        break;
    case ViewStep::DragEnd:
        // The whole drag is one change, from the view it started with.
        if (viewDragStart_ != nullptr && *viewDragStart_ != SeenView(after))
            ViewsBack.Push(*viewDragStart_);
        break;
    case ViewStep::DragStep:
    case ViewStep::Back:
        break;
    }
    if (forms_.mainWindow != nullptr)
        forms_.mainWindow->UpdateZoomBackItem(!ViewsBack.Empty());
}
