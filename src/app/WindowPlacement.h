#pragma once
// Where the floating windows stand beside the main window. The settings panel
// stays on top of everything, so wherever it stands it hides what is under it:
// it goes to the right edge of the main window's client area, the tangent
// window to its bottom-left corner, both inside the screen and never over the
// menus, the toolbar or the equation bars; a modal window that would open under
// the panel opens beside it.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <vector>

class QWidget;
class MainWindow;

// The top-left corner that puts a frame of frameSize at the right edge (or
// the bottom-left corner) of area, moved inside screen.
QPoint PanelPlace(const QRect& area, const QSize& frameSize, const QRect& screen);
QPoint BottomLeftPlace(const QRect& area, const QSize& frameSize, const QRect& screen);
// A frame that would overlap the panel's frame, moved beside it (to its left
// when there is room, otherwise to its right), inside screen.
QRect BesidePanel(const QRect& frame, const QRect& panelFrame, const QRect& screen);

class WindowPlacement : public QObject {
public:
    // Places panel and tangent now and each time the main window changes
    // size, until the student moves one of them; watches the modal windows.
    // A panel already placed by the student (remembered from the last run)
    // is left where it is.
    WindowPlacement(MainWindow* main, QWidget* panel, bool panelAlreadyPlaced, QWidget* tangent,
                    std::vector<QWidget*> modals);

    void PlaceFloatingWindows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(QWidget* window, bool bottomLeft, QPoint& placedAt);
    void KeepBesidePanel(QWidget* modal);

    MainWindow* main_;
    QWidget* panel_;
    QWidget* tangent_;
    QPoint panelPlacedAt_{-1, -1};
    QPoint tangentPlacedAt_{-1, -1};
    bool panelAlreadyPlaced_ = false;
};
