#include "workspace/ParametricEvaluator.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/Dialogs.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"

TParametricValues ParametricValues;

void ResetParametricValues() { ParametricValues = TParametricValues{}; }
const ProcessStateReset registeredParametricValues{ResetParametricValues};

namespace {

void BindT(const std::string& name, long double& value, bool& found)
{
    found = true;
    if (UpperCaseAscii(name) == "T")
        value = ParametricValues.CurrentT;
    else
        found = false;
}

// One half of the pair: its text into the parser, the status into its box.
long double EvaluateHalf(TMathParser& parser, const QComboBox* list, int index, QLineEdit* status)
{
    parser.ParseString = ToCp1252(list != nullptr ? ItemText(*list, index) : QString());
    parser.Evaluate();
    SetStatusText(status, parser.Failed);
    return parser.ResultValue;
}

} // namespace

Tcalculateur_para::Tcalculateur_para(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms),
      followsAngleUnit_(forms.AngleUnits, {&calculX, &CalculY})
{
    setWindowTitle(QStringLiteral("calculateur_para"));
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit2->move(0, Edit1->sizeHint().height());

    calculX.BindVariable("T", &ParametricValues.CurrentT);
    calculX.OnParseError = [this](TMathParser& sender, int code) { calculXParseError(sender, code); };
    CalculY.BindVariable("T", &ParametricValues.CurrentT);
    CalculY.OnParseError = [this](TMathParser& sender, int code) { CalculYParseError(sender, code); };
}

void Tcalculateur_para::EvaluatePair(int index)
{
    const TMainForm* main = forms_.MainForm;
    ParametricValues.ResultXT =
        EvaluateHalf(calculX, main != nullptr ? main->ListeX : nullptr, index, Edit1);
    ParametricValues.ResultYT =
        EvaluateHalf(CalculY, main != nullptr ? main->listeY : nullptr, index, Edit2);
}

ParametricEvaluation Tcalculateur_para::EvaluateTextsAt(const std::string& xText, const std::string& yText,
                                                        long double t)
{
    ParametricValues.CurrentT = t;
    ParametricEvaluation e;
    xParseErrorShown_ = false;
    yParseErrorShown_ = false;
    calculX.ParseString = xText;
    calculX.Evaluate();
    e.x = calculX.ResultValue;
    e.xFailed = calculX.Failed;
    CalculY.ParseString = yText;
    CalculY.Evaluate();
    e.y = CalculY.ResultValue;
    e.yFailed = CalculY.Failed;
    e.xBadText = xParseErrorShown_;
    e.yBadText = yParseErrorShown_;
    ParametricValues.ResultXT = e.x;
    ParametricValues.ResultYT = e.y;
    return e;
}

void Tcalculateur_para::ShowStatus(const ParametricEvaluation& evaluation)
{
    SetStatusText(Edit1, evaluation.xFailed);
    SetStatusText(Edit2, evaluation.yFailed);
}

void Tcalculateur_para::calculXGetVar(TMathParser&, const std::string& VarName, long double& Value,
                                      bool& Found)
{
    BindT(VarName, Value, Found);
}

void Tcalculateur_para::CalculYGetVar(TMathParser&, const std::string& VarName, long double& Value,
                                      bool& Found)
{
    BindT(VarName, Value, Found);
}

void Tcalculateur_para::calculXParseError(TMathParser&, int ParseError)
{
    Dialogs().Error(FromCp1252(ParseErrorMessage(ParseError)));
    xParseErrorShown_ = true;
    ParametricValues.ParamXError = true;
}

void Tcalculateur_para::CalculYParseError(TMathParser&, int ParseError)
{
    Dialogs().Error(FromCp1252(ParseErrorMessage(ParseError)));
    yParseErrorShown_ = true;
    ParametricValues.ParamYError = true;
}
