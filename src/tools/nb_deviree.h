#pragma once
// TNb_dev: the derivative number of an expression of x at one point.
#include <QDialog>

#include "engine/Parser.h"
#include "tools/Sampler.h"
#include "platform/Forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The forward difference step, the extended value nearest to 1E-10, and the
// factor the difference is multiplied by (exact even in single precision).
inline constexpr long double kDifferenceStep = 1e-10L;
inline constexpr long double kDifferenceScale = 1e10L;

// f at x0 and at x0 + step. A failed evaluation gives 0, as the parser's result does.
struct ForwardDifferenceResult {
    long double first = 0.0L;
    long double second = 0.0L;
    bool firstFailed = false;
    bool secondFailed = false;

    bool Failed() const { return firstFailed || secondFailed; }
    // (f(x0 + h) - f(x0)) * 1E10: the subtraction first, so the nine digits
    // the 64-bit mantissa keeps are not lost in a division.
    long double Quotient() const { return (second - first) * kDifferenceScale; }
};

// Both evaluations always run, the first at x0, the second at x0 + 1E-10.
ForwardDifferenceResult ForwardDifference(long double x0, const Sampler& f);

// The value the window's parser receives for X, for the life of the program.
extern long double DerivativeX;
void ResetDerivativeState();

class TNb_dev : public QDialog {
    Q_OBJECT
public:
    explicit TNb_dev(Forms& forms, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* enter = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* pointx = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Result = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* calcule = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* Aide = nullptr;
    TMathParser calculateur;

    void pointxChange();
    void calculeClick();
    void calculateur_var(TMathParser& Sender, const std::string& VarName, long double& Value,
                         bool& Found);
    void calculateur_error(TMathParser& Sender, int ParseError);

private:
    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
};
