/*
 * Shows a frameless picture centred on the primary screen and closes itself after a delay. The
 * constructor builds the child widgets and starts the timer, whose timeout ends the dialog; this
 * needs a running event loop, and the delay counts from construction rather than from showing.
 */
#include "workspace/SplashWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/ErrorReport.h"

SplashWindow::SplashWindow(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("splash"));
    setWindowTitle(QStringLiteral("Courbix"));
    setFixedSize(356, 249);
    setCursor(Qt::WaitCursor);

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setGeometry(0, 0, 356, 249);
    pictureLabel->setPixmap(QPixmap(QStringLiteral(":/pictures/splash.png")));
    pictureLabel->setScaledContents(true);

    bevelFrame = new QFrame(this);
    bevelFrame->setObjectName(QStringLiteral("bevelFrame"));
    bevelFrame->setGeometry(0, 0, 356, 249);
    bevelFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevelFrame->setLineWidth(2);
    // The frame covers the whole picture, so mouse events are let through it.
    bevelFrame->setAttribute(Qt::WA_TransparentForMouseEvents);

    // With no screen reported, the position is left to Qt.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    closeTimer = new QTimer(this);
    closeTimer->setObjectName(QStringLiteral("closeTimer"));
    closeTimer->setInterval(2000);
    connect(closeTimer, &QTimer::timeout, this, guarded([this](auto&&...) { onCloseTimerTimeout(); }));
    closeTimer->start();
}

void SplashWindow::onCloseTimerTimeout()
{
    // A QTimer repeats by default; stopping it keeps done from being called again.
    closeTimer->stop();
    // Ends the modal showing when there is one; a plain close otherwise.
    done(QDialog::Accepted);
}
