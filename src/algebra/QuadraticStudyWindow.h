#pragma once
// Tetudep: the study of Ax² + Bx + C, recomputed as the coefficients are typed.
#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// What the study writes into its labels.
struct QuadraticStudy {
    std::string discriminant;  // Label6
    std::string sentence;      // Label7
    std::string firstRoot;     // Label13
    std::string secondRoot;    // Label14
    std::string derivative;    // Label12
};

// The study of A, B, C (double precision), numbers written with the given
// decimal separator. No study when A is 0: the roots would divide by zero.
std::optional<QuadraticStudy> StudyQuadratic(double A, double B, double C, char decimalSeparator);

class Tetudep : public QDialog {
    Q_OBJECT
public:
    explicit Tetudep(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* valeur_A = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Valeur_B = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Valeur_C = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* Aide = nullptr;

    // Change of any of the three coefficient edits.
    void CalculeClick();
};
