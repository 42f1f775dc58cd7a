#pragma once
// QuadraticStudyWindow: the study of Ax² + Bx + C, recomputed as the coefficients are typed.
#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// What the study writes into its labels.
struct QuadraticStudy {
    std::string discriminant;  // discriminantLabel
    std::string sentence;      // sentenceLabel
    std::string firstRoot;     // firstRootLabel
    std::string secondRoot;    // secondRootLabel
    std::string derivative;    // derivativeLabel
};

// The study of A, B, C (double precision), numbers written with the given
// decimal separator. No study when A is 0: the roots would divide by zero.
std::optional<QuadraticStudy> StudyQuadratic(double A, double B, double C, char decimalSeparator);

// What the study says instead when A is 0: the polynomial is not of the
// second degree, and Bx + C = 0 has one root (-C/B, written with the given
// separator), none (B = 0, C != 0), or every x (B = 0, C = 0).
std::string StudyFirstDegree(double B, double C, char decimalSeparator);

class QuadraticStudyWindow : public QDialog {
    Q_OBJECT
public:
    explicit QuadraticStudyWindow(QWidget* parent = nullptr);

    QLabel* headingLabel = nullptr;
    QLabel* aLabel = nullptr;
    QLineEdit* aBox = nullptr;
    QLabel* bLabel = nullptr;
    QLineEdit* bBox = nullptr;
    QLabel* cLabel = nullptr;
    QLineEdit* cBox = nullptr;
    QLabel* discriminantCaptionLabel = nullptr;
    QLabel* discriminantLabel = nullptr;
    QLabel* sentenceLabel = nullptr;
    QLabel* rootsCaptionLabel = nullptr;
    QLabel* firstRootCaptionLabel = nullptr;
    QLabel* firstRootLabel = nullptr;
    QLabel* secondRootCaptionLabel = nullptr;
    QLabel* secondRootLabel = nullptr;
    QLabel* derivativeCaptionLabel = nullptr;
    QLabel* derivativeLabel = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

    // Change of any of the three coefficient edits.
    void onCoefficientChanged();
};
