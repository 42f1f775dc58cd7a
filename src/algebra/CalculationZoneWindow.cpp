#include "algebra/CalculationZoneWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cctype>

#include "platform/AngleUnitParsers.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "platform/NumberReaders.h"
#include "platform/ProcessState.h"

ZoneState Zone;

void ResetZoneState()
{
    Zone = ZoneState{};
}
const ProcessStateReset registeredZoneState{ResetZoneState};

std::string Calculate(TMathParser& parser, const std::string& expression, char decimalSeparator)
{
    parser.ParseString = expression;
    parser.Evaluate();
    if (parser.Failed)
        return "Error";
    // As many digits as an extended value carries.
    return FormatGeneral(parser.ResultValue, 18, decimalSeparator);
}

CalculationZoneWindow::CalculationZoneWindow(QWidget* parent, AngleUnitParsers* expressions) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zone de calcul"));

    expressionLabel = new QLabel(QStringLiteral("Zone de calcul"), this);
    expressionBox = new QLineEdit(this);
    calculateButton = new QPushButton(QStringLiteral("Calculer"), this);
    resultBox = new QLineEdit(this);

    valuesFrame = new QFrame(this);
    valuesFrame->setFrameShape(QFrame::Box);
    valuesFrame->setFrameShadow(QFrame::Sunken);
    auto* rows = new QGridLayout(valuesFrame);

    // "Label2" and "Label3" to "Label11" are the captions this window has
    // always shown, not names.
    xLabel = new QLabel(QStringLiteral("Label2"), valuesFrame);
    xBox = new QLineEdit(valuesFrame);
    rows->addWidget(xLabel, 0, 0);
    rows->addWidget(xBox, 0, 1);

    QLabel** labels[] = {&extraRow1Label, &extraRow2Label, &extraRow3Label, &extraRow4Label, &extraRow5Label, &extraRow6Label, &extraRow7Label, &extraRow8Label, &extraRow9Label};
    QLineEdit** edits[] = {&extraRow1Box, &extraRow2Box, &extraRow3Box, &extraRow4Box, &extraRow5Box, &extraRow6Box, &extraRow7Box, &extraRow8Box, &extraRow9Box};
    for (int row = 0; row < 9; ++row) {
        // The captions carry their own names: nothing ever renames them.
        *labels[row] = new QLabel(QStringLiteral("Label%1").arg(row + 3), valuesFrame);
        *edits[row] = new QLineEdit(valuesFrame);
        rows->addWidget(*labels[row], row + 1, 0);
        rows->addWidget(*edits[row], row + 1, 1);
    }

    auto* expressionRow = new QHBoxLayout;
    expressionRow->addWidget(expressionLabel);
    expressionRow->addWidget(expressionBox, 1);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(calculateButton);
    resultRow->addWidget(resultBox, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(expressionRow);
    layout->addLayout(resultRow);
    layout->addWidget(valuesFrame);

    // PI, E and the parameters as in every other expression; the zone stays
    // in radians, so its parser is in no angle unit's list.
    if (expressions != nullptr)
        readsParameters_.emplace(*expressions, std::initializer_list<TMathParser*>{&parser});
    else
        BindConstants(parser);
    parser.BindVariable("X", &Zone.ZoneX);
    parser.OnParseError = [this](TMathParser& Sender, int ParseError) {
        onParserError(Sender, ParseError);
    };

    connect(calculateButton, &QPushButton::clicked, this, guarded([this](bool) { onCalculateClicked(); }));
    connect(xBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onXBoxChanged(); }));
    LeaveEnterToDefaultButton(*this);
}

void CalculationZoneWindow::onCalculateClicked()
{
    // An X that is not wholly a number is refused by name, and the result
    // stays; an empty box is 0.
    ReadWholeNumber(ToUtf8(xBox->text()));
    resultBox->setText(FromUtf8(Calculate(parser, ToCp1252(expressionBox->text()), DecimalSeparator())));
}

void CalculationZoneWindow::onXBoxChanged()
{
    // Read at every keystroke: a text not (yet) a number keeps X as it was,
    // with no box over the typing; "Calculer" names it.
    try {
        Zone.ZoneX = ReadWholeNumber(ToUtf8(xBox->text()));
    } catch (const ConversionError&) {
    }
}

void CalculationZoneWindow::onParserVariable(TMathParser&, const std::string& VarName, long double& Value, bool& Found)
{
    Found = true;
    std::string name = VarName;
    for (char& character : name)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    if (name == "X")
        Value = Zone.ZoneX;
    else if (name == "PI")
        Value = kExpressionPi;
    else if (name == "E")
        Value = kExpressionE;
    else
        Found = false;
}

void CalculationZoneWindow::onParserError(TMathParser&, int ParseError)
{
    Dialogs().Error(FromUtf8(ParseErrorMessage(ParseError)));
}
