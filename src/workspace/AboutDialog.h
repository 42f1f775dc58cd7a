#pragma once
// TAboutBox1: the about box.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox1 : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox1(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;  // the authors' line
    QLabel* Comments = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* OKButton = nullptr;

    void OKButtonClick();
};
