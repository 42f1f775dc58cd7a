#pragma once
// ThreeEquationSystemWindow: three linear equations in X, Y and Z.
#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// rows[i] = {A, B, C, D} for A·X + B·Y + C·Z = D. Returns {X, Y, Z}, or
// nothing when the system has no unique solution.
std::optional<std::array<double, 3>> SolveSystem3(const std::array<std::array<double, 4>, 3>& rows);

class ThreeEquationSystemWindow : public QDialog {
    Q_OBJECT
public:
    explicit ThreeEquationSystemWindow(QWidget* parent = nullptr);

    QLineEdit* a1Box = nullptr;
    QLineEdit* b1Box = nullptr;
    QLineEdit* c1Box = nullptr;
    QLineEdit* d1Box = nullptr;
    QLineEdit* a2Box = nullptr;
    QLineEdit* b2Box = nullptr;
    QLineEdit* c2Box = nullptr;
    QLineEdit* d2Box = nullptr;
    QLineEdit* a3Box = nullptr;
    QLineEdit* b3Box = nullptr;
    QLineEdit* c3Box = nullptr;
    QLineEdit* d3Box = nullptr;
    QPushButton* solveButton = nullptr;
    QLabel* xLabel = nullptr;        // X
    QLabel* yLabel = nullptr;        // Y
    QLabel* zLabel = nullptr;        // Z
    QLabel* messageLabel = nullptr;  // message line

    void onSolveClicked();
};
