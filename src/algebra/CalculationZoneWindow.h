#pragma once
// TZonecalcul: evaluates one typed expression with X and PI, in radians.
#include <QDialog>
#include <string>

#include "engine/Parser.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The value bound to X in the calculation zone; only the vx box sets it.
struct ZoneState {
    long double ZoneX = 0.0L;
};
extern ZoneState Zone;
void ResetZoneState();

// Evaluates the expression (code page 1252) with parser and returns the text
// for the result box: "Error" after a syntax or calculation error, otherwise
// the value with 18 significant digits and the given decimal separator.
// Arithmetic faults the engine does not check leave by exception.
std::string Calculate(TMathParser& parser, const std::string& expression, char decimalSeparator);

class TZonecalcul : public QDialog {
    Q_OBJECT
public:
    explicit TZonecalcul(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* enter = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* result = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* vx = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QFrame* Bevel1 = nullptr;
    TMathParser calculateur;

    void Button1Click();
    void vxChange();
    void calcule_var(TMathParser& Sender, const std::string& VarName, long double& Value, bool& Found);
    void calcule_error(TMathParser& Sender, int ParseError);
};
