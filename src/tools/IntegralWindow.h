#pragma once
// Tintegrateur: the definite integral of an expression of x by trapezoids.
#include <QDialog>

#include "engine/Parser.h"
#include "analysis/TrapezoidSum.h"
#include "platform/Forms.h"

// The values the window's parser and boxes share, for the life of the program.
struct TIntegralState {
    long double IntegralLow = 0.0L;
    long double IntegralHigh = 0.0L;
    long double IntegralStep = 0.0L;
    long double IntegralSum = 0.0L;
    long double IntegralX = 0.0L;
};
extern TIntegralState IntegralState;
void ResetIntegralState();

class QLabel;
class QLineEdit;
class QPushButton;

class Tintegrateur : public QDialog {
    Q_OBJECT
public:
    explicit Tintegrateur(Forms& forms, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Equation = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* PointBas = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* PointHaut = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Resultat = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* Button1 = nullptr;
    TMathParser calculateur2;

    void PointBasChange();
    void PointHautChange();
    void Button1Click();
    void BitBtn1Click();
    void BitBtn4Click();
    void calculateur2_var(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void calculateur2_error(TMathParser& Sender, int ParseError);

private:
    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
};
