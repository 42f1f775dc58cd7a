#pragma once
// IntegralWindow: the definite integral of an expression of x by trapezoids.
#include <QDialog>

#include "engine/Parser.h"
#include "analysis/TrapezoidSum.h"
#include "platform/Forms.h"

// The values the window's parser and boxes share, for the life of the program.
struct IntegralWindowState {
    long double IntegralLow = 0.0L;
    long double IntegralHigh = 0.0L;
    long double IntegralStep = 0.0L;
    long double IntegralSum = 0.0L;
    long double IntegralX = 0.0L;
};
extern IntegralWindowState IntegralState;
void ResetIntegralState();

class QLabel;
class QLineEdit;
class QPushButton;

class IntegralWindow : public QDialog {
    Q_OBJECT
public:
    explicit IntegralWindow(Forms& forms, QWidget* parent = nullptr);

    QLabel* equationLabel = nullptr;
    QLineEdit* equationBox = nullptr;
    QLabel* lowLabel = nullptr;
    QLineEdit* lowBox = nullptr;
    QLabel* highLabel = nullptr;
    QLineEdit* highBox = nullptr;
    QLabel* resultLabel = nullptr;
    QLineEdit* resultBox = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* stripWidthButton = nullptr;
    TMathParser parser;

    void onLowBoxChanged();
    void onHighBoxChanged();
    void computeStripWidth();
    void onCalculateClicked();
    void onCloseClicked();
    void onParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void onParserError(TMathParser& Sender, int ParseError);

private:
    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
    bool syntaxErrorShown_ = false;  // during one "&Calcule"
};
