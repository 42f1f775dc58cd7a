#pragma once
// TSys1: two linear equations in X and Y.
#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// rows[i] = {A, B, C} for A·X + B·Y = C. Returns {X, Y}, or nothing when the
// system has no unique solution.
std::optional<std::array<double, 2>> SolveSystem2(const std::array<std::array<double, 3>, 2>& rows);

class TSys1 : public QDialog {
    Q_OBJECT
public:
    explicit TSys1(QWidget* parent = nullptr);

    QLineEdit* A_1 = nullptr;
    QLineEdit* B_1 = nullptr;
    QLineEdit* C_1 = nullptr;
    QLineEdit* A_2 = nullptr;
    QLineEdit* B_2 = nullptr;
    QLineEdit* C_2 = nullptr;
    QPushButton* calcul = nullptr;
    QLabel* Label10 = nullptr;  // X
    QLabel* Label11 = nullptr;  // Y
    QLabel* Label7 = nullptr;   // message line

    void calculClick();
};
