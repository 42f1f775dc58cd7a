#include "algebra/CalculationZoneWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cctype>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "platform/NumberReaders.h"
#include "platform/ProcessState.h"

ZoneState Zone;

// The zone's PI, bound to its parser's word PI.
static const long double kZonePi = 3.14159265358979323851L;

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

TZonecalcul::TZonecalcul(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zone de calcul"));

    Label1 = new QLabel(QStringLiteral("Zone de calcul"), this);
    enter = new QLineEdit(this);
    Button1 = new QPushButton(QStringLiteral("Calculer"), this);
    result = new QLineEdit(this);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    auto* rows = new QGridLayout(Bevel1);

    Label2 = new QLabel(QStringLiteral("Label2"), Bevel1);
    vx = new QLineEdit(Bevel1);
    rows->addWidget(Label2, 0, 0);
    rows->addWidget(vx, 0, 1);

    QLabel** labels[] = {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9};
    for (int row = 0; row < 9; ++row) {
        // The captions carry their own names: nothing ever renames them.
        *labels[row] = new QLabel(QStringLiteral("Label%1").arg(row + 3), Bevel1);
        *edits[row] = new QLineEdit(Bevel1);
        rows->addWidget(*labels[row], row + 1, 0);
        rows->addWidget(*edits[row], row + 1, 1);
    }

    auto* expressionRow = new QHBoxLayout;
    expressionRow->addWidget(Label1);
    expressionRow->addWidget(enter, 1);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(Button1);
    resultRow->addWidget(result, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(expressionRow);
    layout->addLayout(resultRow);
    layout->addWidget(Bevel1);

    calculateur.BindVariable("X", &Zone.ZoneX);
    calculateur.BindVariable("PI", &kZonePi);
    calculateur.OnParseError = [this](TMathParser& Sender, int ParseError) {
        calcule_error(Sender, ParseError);
    };

    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    connect(vx, &QLineEdit::textChanged, this, guarded([this](const QString&) { vxChange(); }));
    LeaveEnterToDefaultButton(*this);
}

void TZonecalcul::Button1Click()
{
    // An X that is not wholly a number is refused by name, and the result
    // stays; an empty box is 0.
    ReadWholeNumber(ToUtf8(vx->text()));
    result->setText(FromUtf8(Calculate(calculateur, ToCp1252(enter->text()), DecimalSeparator())));
}

void TZonecalcul::vxChange()
{
    // Read at every keystroke: a text not (yet) a number keeps X as it was,
    // with no box over the typing; "Calculer" names it.
    try {
        Zone.ZoneX = ReadWholeNumber(ToUtf8(vx->text()));
    } catch (const ConversionError&) {
    }
}

void TZonecalcul::calcule_var(TMathParser&, const std::string& VarName, long double& Value, bool& Found)
{
    Found = true;
    std::string name = VarName;
    for (char& character : name)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    if (name == "X")
        Value = Zone.ZoneX;
    else if (name == "PI")
        Value = kZonePi;
    else
        Found = false;
}

void TZonecalcul::calcule_error(TMathParser&, int ParseError)
{
    Dialogs().Error(FromUtf8(ParseErrorMessage(ParseError)));
}
