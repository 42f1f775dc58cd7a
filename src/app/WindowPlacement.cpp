#include "app/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "workspace/MainWindow.h"

namespace {

QPoint Inside(QPoint topLeft, const QSize& size, const QRect& screen)
{
    topLeft.setX(std::max(screen.left(), std::min(topLeft.x(), screen.right() + 1 - size.width())));
    topLeft.setY(std::max(screen.top(), std::min(topLeft.y(), screen.bottom() + 1 - size.height())));
    return topLeft;
}

QRect ScreenOf(const QWidget* window)
{
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The client area in screen coordinates: what lies below the menus, the
// toolbar and the equation bars, and above the status line.
QRect ClientAreaOnScreen(const MainWindow* main)
{
    const QWidget* area = main->clientArea;
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}

}  // namespace

QPoint PanelPlace(const QRect& area, const QSize& frameSize, const QRect& screen)
{
    return Inside(QPoint(area.right() + 1 - frameSize.width(), area.top()), frameSize, screen);
}

QPoint BottomLeftPlace(const QRect& area, const QSize& frameSize, const QRect& screen)
{
    return Inside(QPoint(area.left(), area.bottom() + 1 - frameSize.height()), frameSize, screen);
}

QRect BesidePanel(const QRect& frame, const QRect& panelFrame, const QRect& screen)
{
    if (!frame.intersects(panelFrame))
        return frame;
    QRect moved = frame;
    if (panelFrame.left() - frame.width() >= screen.left())
        moved.moveRight(panelFrame.left() - 1);
    else
        moved.moveLeft(panelFrame.right() + 1);
    moved.moveTopLeft(Inside(moved.topLeft(), moved.size(), screen));
    return moved;
}

WindowPlacement::WindowPlacement(MainWindow* main, QWidget* panel, bool panelAlreadyPlaced,
                                 QWidget* tangent, std::vector<QWidget*> modals)
    : QObject(main), main_(main), panel_(panel), tangent_(tangent), panelAlreadyPlaced_(panelAlreadyPlaced)
{
    main_->installEventFilter(this);
    for (QWidget* modal : modals)
        modal->installEventFilter(this);
    PlaceFloatingWindows();
    // A window manager frames the windows after they are shown, which moves
    // them by their title bar: once framed they are placed again, frame and all.
    QTimer::singleShot(500, this, [this] {
        panelPlacedAt_ = panel_ != nullptr ? panel_->pos() : panelPlacedAt_;
        tangentPlacedAt_ = tangent_ != nullptr ? tangent_->pos() : tangentPlacedAt_;
        PlaceFloatingWindows();
    });
}

void WindowPlacement::PlaceFloatingWindows()
{
    if (!panelAlreadyPlaced_)
        Place(panel_, false, panelPlacedAt_);
    Place(tangent_, true, tangentPlacedAt_);
}

// A window the student has moved stays where it was put.
void WindowPlacement::Place(QWidget* window, bool bottomLeft, QPoint& placedAt)
{
    if (window == nullptr)
        return;
    if (placedAt != QPoint(-1, -1) && window->pos() != placedAt)
        return;
    const QRect area = ClientAreaOnScreen(main_);
    // The frame's size once the window manager has framed it; its content
    // size until then.
    const QSize frame = window->frameGeometry().size();
    const QRect screen = ScreenOf(main_);
    window->move(bottomLeft ? BottomLeftPlace(area, frame, screen) : PanelPlace(area, frame, screen));
    placedAt = window->pos();
}

void WindowPlacement::KeepBesidePanel(QWidget* modal)
{
    if (panel_ == nullptr || !panel_->isVisible())
        return;
    const QRect moved = BesidePanel(modal->frameGeometry(), panel_->frameGeometry(), ScreenOf(modal));
    if (moved.topLeft() != modal->frameGeometry().topLeft())
        modal->move(moved.topLeft());
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == main_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            PlaceFloatingWindows();
    } else if (event->type() == QEvent::Show) {
        // After Qt has centred the window over its parent.
        auto* modal = static_cast<QWidget*>(watched);
        QTimer::singleShot(0, modal, [this, modal] { KeepBesidePanel(modal); });
    }
    return QObject::eventFilter(watched, event);
}
