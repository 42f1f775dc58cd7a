#pragma once
// SplashWindow: the splash window shown while the program starts.
#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    QLabel* pictureLabel = nullptr;
    QFrame* bevelFrame = nullptr;
    QTimer* closeTimer = nullptr;  // 2000 ms, running from creation

    void onCloseTimerTimeout();
};
