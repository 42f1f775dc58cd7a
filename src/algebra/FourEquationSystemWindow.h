#pragma once
// TSys4: four linear equations in X, Y, Z and T.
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

class TSys4 : public QDialog {
    Q_OBJECT
public:
    explicit TSys4(QWidget* parent = nullptr);

    QLineEdit* A_1 = nullptr;
    QLineEdit* B_1 = nullptr;
    QLineEdit* C_1 = nullptr;
    QLineEdit* E_1 = nullptr;
    QLineEdit* D_1 = nullptr;
    QLineEdit* A_2 = nullptr;
    QLineEdit* B_2 = nullptr;
    QLineEdit* C_2 = nullptr;
    QLineEdit* E_2 = nullptr;
    QLineEdit* D_2 = nullptr;
    QLineEdit* A_3 = nullptr;
    QLineEdit* B_3 = nullptr;
    QLineEdit* C_3 = nullptr;
    QLineEdit* E_3 = nullptr;
    QLineEdit* D_3 = nullptr;
    QLineEdit* A_4 = nullptr;
    QLineEdit* B_4 = nullptr;
    QLineEdit* C_4 = nullptr;
    QLineEdit* E_4 = nullptr;
    QLineEdit* D_4 = nullptr;
    QPushButton* calcul = nullptr;
    QLabel* Label10 = nullptr;  // X
    QLabel* Label11 = nullptr;  // Y
    QLabel* Label15 = nullptr;  // Z
    QLabel* Label24 = nullptr;  // T
    QLabel* Label25 = nullptr;  // message line
    QPushButton* BitBtn1 = nullptr;  // "Annuler"
    QPushButton* BitBtn2 = nullptr;  // "&Aide", no command

    void calculClick();
};
