#include "workspace/CurveEvaluator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"

CurveValuesState CurveValues;

void ResetCurveValues() { CurveValues = CurveValuesState{}; }
const ProcessStateReset registeredCurveValues{ResetCurveValues};

std::string UpperCaseAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

int ParseErrorIndex(const TMathParser& parser)
{
    // Position counts from 1 and may point one past the last character.
    const std::size_t index = parser.Position > 0 ? parser.Position - 1u : 0u;
    return static_cast<int>(std::min(index, parser.ParseString.size()));
}

void SetStatusText(QLineEdit* status, bool failed)
{
    // Rewriting an unchanged edit costs more than the evaluation itself, and
    // the tracer sets the status at every pixel column.
    const bool showsError = !status->text().isEmpty();
    if (showsError != failed)
        status->setText(failed ? QStringLiteral("Error") : QString());
}

CurveEvaluator::CurveEvaluator(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms),
      followsAngleUnit_(forms.angleUnits, {&curveParser})
{
    setWindowTitle(QStringLiteral("calcul"));
    statusBox = new QLineEdit(this);
    calculateButton = new QPushButton(QStringLiteral("Calcule"), this);
    calculateButton->move(0, statusBox->sizeHint().height());

    curveParser.BindVariable("X", &CurveValues.CurrentX);
    curveParser.OnParseError = [this](TMathParser& sender, int code) { onParserError(sender, code); };
}

void CurveEvaluator::EvaluateCurve(int index)
{
    const QString equation =
        forms_.mainWindow != nullptr ? ItemText(*forms_.mainWindow->equationList, index) : QString();
    EvaluateText(ToCp1252(equation));
}

void CurveEvaluator::EvaluateText(const std::string& equation)
{
    curveParser.ParseString = equation;
    curveParser.Evaluate();
    SetStatusText(statusBox, curveParser.Failed);
    CurveValues.ResultY = curveParser.ResultValue;
}

CurveEvaluation CurveEvaluator::EvaluateAt(const std::string& equation, long double x)
{
    CurveTrace trace(*this, equation);
    const CurveTrace::Outcome outcome = trace.At(x);
    return {*outcome.value, outcome.failed, outcome.badEquation};
}

CurveTrace::CurveTrace(CurveEvaluator& evaluator, const std::string& equation) : evaluator_(evaluator)
{
    evaluator_.curveParser.ParseString = equation;
}

CurveTrace::~CurveTrace()
{
    // A trace stopped by a fault keeps the value before it, as the parser does.
    if (evaluated_)
        CurveValues.ResultY = evaluator_.curveParser.ResultValue;
}

void CurveEvaluator::onParserVariable(TMathParser&, const std::string& VarName, long double& Value, bool& Found)
{
    Found = true;
    if (UpperCaseAscii(VarName) == "X")
        Value = CurveValues.CurrentX;
    else
        Found = false;
}

void CurveEvaluator::onParserError(TMathParser& Sender, int ParseError)
{
    // Read while the parser still stands where it stopped; the entry puts
    // the student's cursor there once the box is closed.
    parseErrorIndex_ = ParseErrorIndex(Sender);
    Dialogs().Error(FromCp1252(ParseErrorMessage(ParseError)));
    parseErrorShown_ = true;
    CurveValues.ParseFailed = true;
}
