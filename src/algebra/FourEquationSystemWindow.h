#pragma once
// FourEquationSystemWindow: four linear equations in X, Y, Z and T.
#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// rows[i] = {A, B, C, E, D} for A·X + B·Y + C·Z + E·T = D (the constant term
// last, as on screen). Returns {X, Y, Z, T}, or nothing when the system has no
// unique solution.
std::optional<std::array<double, 4>> SolveSystem4(const std::array<std::array<double, 5>, 4>& rows);

class FourEquationSystemWindow : public QDialog {
    Q_OBJECT
public:
    explicit FourEquationSystemWindow(QWidget* parent = nullptr);

    QLineEdit* a1Box = nullptr;
    QLineEdit* b1Box = nullptr;
    QLineEdit* c1Box = nullptr;
    QLineEdit* e1Box = nullptr;
    QLineEdit* d1Box = nullptr;
    QLineEdit* a2Box = nullptr;
    QLineEdit* b2Box = nullptr;
    QLineEdit* c2Box = nullptr;
    QLineEdit* e2Box = nullptr;
    QLineEdit* d2Box = nullptr;
    QLineEdit* a3Box = nullptr;
    QLineEdit* b3Box = nullptr;
    QLineEdit* c3Box = nullptr;
    QLineEdit* e3Box = nullptr;
    QLineEdit* d3Box = nullptr;
    QLineEdit* a4Box = nullptr;
    QLineEdit* b4Box = nullptr;
    QLineEdit* c4Box = nullptr;
    QLineEdit* e4Box = nullptr;
    QLineEdit* d4Box = nullptr;
    QPushButton* solveButton = nullptr;
    QLabel* xLabel = nullptr;             // X
    QLabel* yLabel = nullptr;             // Y
    QLabel* zLabel = nullptr;             // Z
    QLabel* tLabel = nullptr;             // T
    QLabel* messageLabel = nullptr;       // message line
    QPushButton* cancelButton = nullptr;  // "Annuler"
    QPushButton* helpButton = nullptr;    // "&Aide": the help at the systems

    void onSolveClicked();
};
