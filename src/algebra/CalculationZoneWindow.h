#pragma once
// CalculationZoneWindow: evaluates one typed expression with X, PI and E, in radians.
#include <QDialog>
#include <optional>
#include <string>

#include "engine/Parser.h"
#include "platform/AngleUnitParsers.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The value bound to X in the calculation zone; only xBox sets it.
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

class CalculationZoneWindow : public QDialog {
    Q_OBJECT
public:
    // With `expressions`, the zone reads the student's parameters too.
    explicit CalculationZoneWindow(QWidget* parent = nullptr, AngleUnitParsers* expressions = nullptr);

    QLabel* expressionLabel = nullptr;
    QLineEdit* expressionBox = nullptr;
    QPushButton* calculateButton = nullptr;
    QLineEdit* resultBox = nullptr;
    QLabel* xLabel = nullptr;
    QLineEdit* xBox = nullptr;
    QLabel* extraRow1Label = nullptr;
    QLabel* extraRow2Label = nullptr;
    QLabel* extraRow3Label = nullptr;
    QLabel* extraRow4Label = nullptr;
    QLabel* extraRow5Label = nullptr;
    QLabel* extraRow6Label = nullptr;
    QLabel* extraRow7Label = nullptr;
    QLabel* extraRow8Label = nullptr;
    QLabel* extraRow9Label = nullptr;
    QLineEdit* extraRow1Box = nullptr;
    QLineEdit* extraRow2Box = nullptr;
    QLineEdit* extraRow3Box = nullptr;
    QLineEdit* extraRow4Box = nullptr;
    QLineEdit* extraRow5Box = nullptr;
    QLineEdit* extraRow6Box = nullptr;
    QLineEdit* extraRow7Box = nullptr;
    QLineEdit* extraRow8Box = nullptr;
    QLineEdit* extraRow9Box = nullptr;
    QFrame* valuesFrame = nullptr;
    TMathParser parser;
    std::optional<ReadsParameters> readsParameters_;

    void onCalculateClicked();
    void onXBoxChanged();
    void onParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value, bool& Found);
    void onParserError(TMathParser& Sender, int ParseError);
};
