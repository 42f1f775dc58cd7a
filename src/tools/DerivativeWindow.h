#pragma once
// DerivativeWindow: the derivative number of an expression of x at one point.
#include <QDialog>

#include "engine/Parser.h"
#include "analysis/ForwardDifference.h"
#include "platform/Forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The value the window's parser receives for X, for the life of the program.
extern long double DerivativeX;
void ResetDerivativeState();

class DerivativeWindow : public QDialog {
    Q_OBJECT
public:
    explicit DerivativeWindow(Forms& forms, QWidget* parent = nullptr);

    QLabel* equationLabel = nullptr;
    QLabel* yLabel = nullptr;
    QLineEdit* equationBox = nullptr;
    QLabel* pointLabel = nullptr;
    QLineEdit* pointBox = nullptr;
    QLabel* resultLabel = nullptr;
    QLineEdit* resultBox = nullptr;
    QLineEdit* firstValueBox = nullptr;
    QLineEdit* secondValueBox = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    TMathParser parser;

    void onPointBoxChanged();
    void onCalculateClicked();
    void onParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void onParserError(TMathParser& Sender, int ParseError);

private:
    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
};
