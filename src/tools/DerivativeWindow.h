#pragma once
// TNb_dev: the derivative number of an expression of x at one point.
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
