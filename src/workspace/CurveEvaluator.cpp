#include "workspace/CurveEvaluator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Dialogs.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"

TCurveValues CurveValues;

void ResetCurveValues() { CurveValues = TCurveValues{}; }
const ProcessStateReset registeredCurveValues{ResetCurveValues};

std::string UpperCaseAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void SetStatusText(QLineEdit* status, bool failed)
{
    // Rewriting an unchanged edit costs more than the evaluation itself, and
    // the tracer sets the status at every pixel column.
    const bool showsError = !status->text().isEmpty();
    if (showsError != failed)
        status->setText(failed ? QStringLiteral("Error") : QString());
}

Tcalcul::Tcalcul(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms),
      followsAngleUnit_(forms.AngleUnits, {&Calculateur})
{
    setWindowTitle(QStringLiteral("calcul"));
    Edit1 = new QLineEdit(this);
    Calcule = new QPushButton(QStringLiteral("Calcule"), this);
    Calcule->move(0, Edit1->sizeHint().height());

    Calculateur.BindVariable("X", &CurveValues.CurrentX);
    Calculateur.OnParseError = [this](TMathParser& sender, int code) { Calcule_error(sender, code); };
}

void Tcalcul::EvaluateCurve(int index)
{
    const QString equation =
        forms_.MainForm != nullptr ? ItemText(*forms_.MainForm->Liste_equation, index) : QString();
    EvaluateText(ToCp1252(equation));
}

void Tcalcul::EvaluateText(const std::string& equation)
{
    Calculateur.ParseString = equation;
    Calculateur.Evaluate();
    SetStatusText(Edit1, Calculateur.Failed);
    CurveValues.ResultY = Calculateur.ResultValue;
}

CurveEvaluation Tcalcul::EvaluateAt(const std::string& equation, long double x)
{
    CurveTrace trace(*this, equation);
    const CurveTrace::Outcome outcome = trace.At(x);
    return {*outcome.value, outcome.failed, outcome.badEquation};
}

CurveTrace::CurveTrace(Tcalcul& evaluator, const std::string& equation) : evaluator_(evaluator)
{
    evaluator_.Calculateur.ParseString = equation;
}

CurveTrace::~CurveTrace()
{
    // A trace stopped by a fault keeps the value before it, as the parser does.
    if (evaluated_)
        CurveValues.ResultY = evaluator_.Calculateur.ResultValue;
}

void Tcalcul::Calcule_var(TMathParser&, const std::string& VarName, long double& Value, bool& Found)
{
    Found = true;
    if (UpperCaseAscii(VarName) == "X")
        Value = CurveValues.CurrentX;
    else
        Found = false;
}

void Tcalcul::Calcule_error(TMathParser&, int ParseError)
{
    Dialogs().Error(FromCp1252(ParseErrorMessage(ParseError)));
    parseErrorShown_ = true;
    CurveValues.CurveError = true;
}
