#pragma once
// TwoEquationSystemWindow: two linear equations in X and Y.
#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// rows[i] = {A, B, C} for A·X + B·Y = C. Returns {X, Y}, or nothing when the
// system has no unique solution.
std::optional<std::array<double, 2>> SolveSystem2(const std::array<std::array<double, 3>, 2>& rows);

class TwoEquationSystemWindow : public QDialog {
    Q_OBJECT
public:
    explicit TwoEquationSystemWindow(QWidget* parent = nullptr);

    QLineEdit* a1Box = nullptr;
    QLineEdit* b1Box = nullptr;
    QLineEdit* c1Box = nullptr;
    QLineEdit* a2Box = nullptr;
    QLineEdit* b2Box = nullptr;
    QLineEdit* c2Box = nullptr;
    QPushButton* solveButton = nullptr;
    QLabel* xLabel = nullptr;        // X
    QLabel* yLabel = nullptr;        // Y
    QLabel* messageLabel = nullptr;  // message line

    void onSolveClicked();
};
