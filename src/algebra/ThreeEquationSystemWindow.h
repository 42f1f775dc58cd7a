#pragma once
// Tsys3: three linear equations in X, Y and Z.
#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// rows[i] = {A, B, C, D} for A·X + B·Y + C·Z = D. Returns {X, Y, Z}, or
// nothing when the system has no unique solution.
std::optional<std::array<double, 3>> SolveSystem3(const std::array<std::array<double, 4>, 3>& rows);

class Tsys3 : public QDialog {
    Q_OBJECT
public:
    explicit Tsys3(QWidget* parent = nullptr);

    QLineEdit* A_1 = nullptr;
    QLineEdit* B_1 = nullptr;
    QLineEdit* C_1 = nullptr;
    QLineEdit* D_1 = nullptr;
    QLineEdit* A_2 = nullptr;
    QLineEdit* B_2 = nullptr;
    QLineEdit* C_2 = nullptr;
    QLineEdit* D_2 = nullptr;
    QLineEdit* A_3 = nullptr;
    QLineEdit* B_3 = nullptr;
    QLineEdit* C_3 = nullptr;
    QLineEdit* D_3 = nullptr;
    QPushButton* calcul = nullptr;
    QLabel* Label10 = nullptr;  // X
    QLabel* Label11 = nullptr;  // Y
    QLabel* Label15 = nullptr;  // Z
    QLabel* Label16 = nullptr;  // message line

    void calculClick();
};
