#pragma once
// TPresentation: the splash window shown while the program starts.
#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

class TPresentation : public QDialog {
    Q_OBJECT
public:
    explicit TPresentation(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QTimer* Timer1 = nullptr;  // 2000 ms, running from creation

    void Timer1Timer();
};
