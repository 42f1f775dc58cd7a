/*
 * Evaluates a pair of expressions, x(t) and y(t), with two parsers that both read T from the
 * shared ParametricValues. EvaluatePair takes its texts from the main window's lists and uses the
 * CurrentT set beforehand, while EvaluateTextsAt sets T itself and returns values and flags. Text
 * that cannot be parsed reaches the error handlers while Evaluate runs; they show the message and
 * raise the flags that are read afterwards.
 */
#include "workspace/ParametricEvaluator.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/Dialogs.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"

ParametricValuesState ParametricValues;

void ResetParametricValues() { ParametricValues = ParametricValuesState{}; }
const ProcessStateReset registeredParametricValues{ResetParametricValues};

namespace {

// Matches the name without regard to case, so "t" and "T" both give CurrentT; for another name
// value is left untouched and found ends false.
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
    // Without a list the parser still runs, on an empty text, so the status and the result belong
    // to this call and not to an earlier one.
    parser.ParseString = ToCp1252(list != nullptr ? ItemText(*list, index) : QString());
    parser.Evaluate();
    SetStatusText(status, parser.Failed);
    return parser.ResultValue;
}

} // namespace

// followsAngleUnit_ takes the parsers' addresses: they are declared before it in the class, so
// they are built first and destroyed after it.
ParametricEvaluator::ParametricEvaluator(Forms& forms, QWidget* parent) : QWidget(parent), forms_(forms),
      followsAngleUnit_(forms.angleUnits, {&xParser, &yParser})
{
    setWindowTitle(QStringLiteral("calculateur_para"));
    xStatusBox = new QLineEdit(this);
    yStatusBox = new QLineEdit(this);
    yStatusBox->move(0, xStatusBox->sizeHint().height());

    // Bound by address, so assigning CurrentT is enough before an evaluation.
    // ResetParametricValues assigns to the same object, which keeps this address good.
    xParser.BindVariable("T", &ParametricValues.CurrentT);
    xParser.OnParseError = [this](TMathParser& sender, int code) { onXParserError(sender, code); };
    yParser.BindVariable("T", &ParametricValues.CurrentT);
    yParser.OnParseError = [this](TMathParser& sender, int code) { onYParserError(sender, code); };
}

void ParametricEvaluator::EvaluatePair(int index)
{
    const MainWindow* main = forms_.mainWindow;
    ParametricValues.ResultXT =
        EvaluateHalf(xParser, main != nullptr ? main->xList : nullptr, index, xStatusBox);
    ParametricValues.ResultYT =
        EvaluateHalf(yParser, main != nullptr ? main->yList : nullptr, index, yStatusBox);
}

ParametricEvaluation ParametricEvaluator::EvaluateTextsAt(const std::string& xText, const std::string& yText,
                                                          long double t)
{
    ParametricValues.CurrentT = t;
    ParametricEvaluation e;
    // Both flags are lowered before either parser runs; the handlers may raise them during
    // Evaluate, so xBadText and yBadText speak of this evaluation alone.
    xParseErrorShown_ = false;
    yParseErrorShown_ = false;
    xParser.ParseString = xText;
    xParser.Evaluate();
    e.x = xParser.ResultValue;
    e.xFailed = xParser.Failed;
    yParser.ParseString = yText;
    yParser.Evaluate();
    e.y = yParser.ResultValue;
    e.yFailed = yParser.Failed;
    e.xBadText = xParseErrorShown_;
    e.yBadText = yParseErrorShown_;
    ParametricValues.ResultXT = e.x;
    ParametricValues.ResultYT = e.y;
    return e;
}

void ParametricEvaluator::ShowStatus(const ParametricEvaluation& evaluation)
{
    SetStatusText(xStatusBox, evaluation.xFailed);
    SetStatusText(yStatusBox, evaluation.yFailed);
}

void ParametricEvaluator::onXParserVariable(TMathParser&, const std::string& VarName, long double& Value,
                                            bool& Found)
{
    BindT(VarName, Value, Found);
}

void ParametricEvaluator::onYParserVariable(TMathParser&, const std::string& VarName, long double& Value,
                                            bool& Found)
{
    BindT(VarName, Value, Found);
}

void ParametricEvaluator::onXParserError(TMathParser& Sender, int ParseError)
{
    xParseErrorIndex_ = ParseErrorIndex(Sender);
    Dialogs().Error(FromCp1252(ParseErrorMessage(ParseError)));
    // This flag lasts until the next EvaluateTextsAt lowers it; XParseFailed is not lowered there
    // and stays up across evaluations.
    xParseErrorShown_ = true;
    ParametricValues.XParseFailed = true;
}

void ParametricEvaluator::onYParserError(TMathParser& Sender, int ParseError)
{
    yParseErrorIndex_ = ParseErrorIndex(Sender);
    Dialogs().Error(FromCp1252(ParseErrorMessage(ParseError)));
    yParseErrorShown_ = true;
    ParametricValues.YParseFailed = true;
}
