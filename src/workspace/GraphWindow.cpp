#include "workspace/GraphWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

#include "platform/ErrorReport.h"
#include "workspace/MainWindow.h"
#include "workspace/Preview.h"
#include "workspace/TraceMode.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"

namespace {
constexpr char kEscape = 27;
}

GraphWindow::GraphWindow(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms)
{
    setObjectName(QStringLiteral("graph"));
    setWindowTitle(QStringLiteral("Graphique"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    // Escape must reach the window, which has no control to hold the focus.
    setFocusPolicy(Qt::StrongFocus);
    // The coordinates follow the pointer without a button held.
    setMouseTracking(true);
    // The rectangle being dragged and, in the preview, the coordinates.
    AddOverlay([this](QPainter& painter, const graph::ViewTransform&) { PaintOverlay(painter); });
    connect(this, &GraphWindow::ViewChanged, this, &GraphWindow::RememberView);
    Image.Resize(width(), height());
    // Its cross is painted over the rectangle and the coordinates.
    traceMode = new TraceMode(forms_, *this);
}

bool GraphWindow::Minimised() const
{
    if (isMinimized())
        return true;
    // Inside the document area it is the frame around the window that
    // minimises; it hides us first and then shrinks us to nothing, before
    // it reports the new state.
    const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
    return frame != nullptr && (frame->isMinimized() || isHidden());
}

void GraphWindow::onResized()
{
    if (Minimised())
        return;
    if (Image.Width() != width() || Image.Height() != height())
        Image.Resize(width(), height());
    // A window squeezed to nothing has no scale to compute; it is redrawn when
    // it gets a size again.
    if (AxisDrawCount > 1 && width() > 0 && height() > 0)
        RedrawGraph(forms_);
    update();
}

void GraphWindow::onKeyPress(char& Key)
{
    if (Key == kEscape)
        LeavePreviewOrCloseDocument(forms_);
}

QSize GraphWindow::sizeHint() const
{
    return {480, 360};
}

QMdiSubWindow* GraphWindow::Document() const
{
    return document_;
}

void GraphWindow::RemoveTitleBarButtons()
{
    // A preview entered from the preview must not take its own bare title
    // bar for the one to go back to.
    if (!titleBarRemoved_) {
        titleBarRemoved_ = true;
        minimiseAllowedBeforePreview_ = minimiseAllowed_;
        flagsBeforePreview_ = document_ != nullptr ? document_->windowFlags() : Qt::WindowFlags();
    }
    minimiseAllowed_ = false;
    if (document_ != nullptr)
        document_->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void GraphWindow::RestoreTitleBarButtons()
{
    if (!titleBarRemoved_)
        return;
    titleBarRemoved_ = false;
    minimiseAllowed_ = minimiseAllowedBeforePreview_;
    // The frame keeps its maximised, normal or minimised state and its
    // geometry through the change of flags.
    if (document_ != nullptr && flagsBeforePreview_ != Qt::WindowFlags())
        document_->setWindowFlags(flagsBeforePreview_);
}

void GraphWindow::CloseDocument()
{
    if (minimiseAllowed_ && document_ != nullptr)
        document_->showMinimized();
}

bool GraphWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        // Watch the frame that takes us in: its close box must minimise, not
        // destroy. Leaving the frame for the preview keeps it as our way back.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame != nullptr && frame != document_) {
            if (document_ != nullptr)
                document_->removeEventFilter(this);
            document_ = frame;
            document_->installEventFilter(this);
        }
    }
    return QWidget::event(event);
}

bool GraphWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == document_ && event->type() == QEvent::Close) {
        event->ignore();
        guarded([this] { CloseDocument(); })();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GraphWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, ShownPicture());
    if (overlays_.empty())
        return;
    const graph::ViewTransform transform = Transform();
    for (const auto& [id, overlay] : overlays_) {
        painter.save();
        overlay(painter, transform);
        painter.restore();
    }
}

bool GraphWindow::SmoothRendering() const
{
    const MainWindow* main = forms_.mainWindow;
    return main != nullptr && main->smoothRenderingAction != nullptr && main->smoothRenderingAction->isChecked();
}

const QImage& GraphWindow::ShownPicture()
{
    if (!SmoothRendering() || Image.Width() <= 0 || Image.Height() <= 0)
        return Image.Image();
    return smoothPicture_.Picture(Image, Scene, Transform(), devicePixelRatioF(), CoveredOnScreen(forms_));
}

graph::ViewTransform GraphWindow::Transform() const
{
    return ViewportTransform(Image.Width(), Image.Height());
}

int GraphWindow::AddOverlay(Overlay overlay)
{
    const int id = nextOverlay_++;
    overlays_.emplace(id, std::move(overlay));
    update();
    return id;
}

void GraphWindow::RemoveOverlay(int id)
{
    if (overlays_.erase(id) > 0)
        update();
}

void GraphWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    guarded([this] { onResized(); })();
}

void GraphWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The frame hides us while minimised and shows us again on restoring,
    // possibly at the size we already had: no resize then, so redraw here.
    if (!event->spontaneous())
        guarded([this] { onResized(); })();
}

void GraphWindow::keyPressEvent(QKeyEvent* event)
{
    // The main window's Ctrl+C does not reach the full-screen preview, a
    // window of its own: the graph copies itself there.
    if (event->matches(QKeySequence::Copy) && forms_.mainWindow != nullptr) {
        guarded([this] { forms_.mainWindow->copyToClipboard(); })();
        return;
    }
    if (event->key() == Qt::Key_Escape && RubberBandArmed()) {
        CancelRubberBand();
        return;
    }
    // T, and in trace mode the arrows, Enter and Escape, are the trace's.
    bool traced = false;
    guarded([this, event, &traced] { traced = traceMode->onKeyPress(event->key(), event->modifiers()); })();
    if (traced)
        return;
    bool handled = false;
    guarded([this, event, &handled] { handled = NavigationKey(event->key(), event->modifiers()); })();
    if (handled)
        return;
    const QString text = event->text();
    if (event->key() == Qt::Key_Escape || (!text.isEmpty() && text.front().unicode() < 256)) {
        char key = event->key() == Qt::Key_Escape ? kEscape : static_cast<char>(text.front().unicode());
        guarded([this, &key] { onKeyPress(key); })();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GraphWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (forms_.mainWindow != nullptr && forms_.mainWindow->graphPopupMenu != nullptr)
        forms_.mainWindow->graphPopupMenu->popup(event->globalPos());
}

void GraphWindow::closeEvent(QCloseEvent* event)
{
    // The preview has no close box, but the window system may still ask it
    // to close (a key of its own): that leaves the preview, as Escape does,
    // instead of losing the graph window.
    if (isWindow() && document_ != nullptr) {
        event->ignore();
        guarded([this] { LeavePreviewOrCloseDocument(forms_); })();
        return;
    }
    QWidget::closeEvent(event);
}
