#pragma once
// CurveEvaluator: the hidden window that evaluates y = f(x) equations for the
// tracer, one pixel column at a time. Never shown; it exists for its parser.
#include <QWidget>
#include <cstring>
#include <string>

#include "engine/Parser.h"
#include "workspace/Forms.h"

class QLineEdit;
class QPushButton;

// What the y = f(x) evaluator and the tracers share for the whole run.
struct CurveValuesState {
    long double CurrentX = 0.0L;  // the value of X during an evaluation
    long double ResultY = 0.0L;   // the last y = f(x) value
    bool ParseFailed = false;     // the equation being traced failed to parse
};
extern CurveValuesState CurveValues;
void ResetCurveValues();

// One evaluation's outcome, as a value: no box has to be read back.
struct CurveEvaluation {
    long double value = 0.0L;
    bool failed = false;
    // The text cannot be parsed: its error box has been shown during this
    // evaluation, and the equation is to leave its list.
    bool badEquation = false;
};

class CurveEvaluator : public QWidget {
    Q_OBJECT
public:
    explicit CurveEvaluator(Forms& forms, QWidget* parent = nullptr);

    TMathParser curveParser;
    QLineEdit* statusBox = nullptr;          // "Error" after a failed evaluation, else empty
    QPushButton* calculateButton = nullptr;  // part of the window's design; does nothing

    // Evaluates the equation at `index` of the main window's equationList at
    // CurrentX; the value goes to ResultY and the status to statusBox.
    void EvaluateCurve(int index);
    // Evaluates `equation` (code page 1252) the same way.
    void EvaluateText(const std::string& equation);
    // Evaluates `equation` at X = x: CurrentX and ResultY are set, the status
    // box is left alone (the tracer sets it once, after its last column).
    // A text that cannot be parsed shows its error box and says so in the result.
    CurveEvaluation EvaluateAt(const std::string& equation, long double x);

    void onParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void onParserError(TMathParser& Sender, int ParseError);

    // Where the last text that failed to parse went wrong (ParseErrorIndex).
    int LastParseErrorIndex() const { return parseErrorIndex_; }

private:
    friend class CurveTrace;
    Forms& forms_;
    bool parseErrorShown_ = false;
    int parseErrorIndex_ = 0;
    FollowsAngleUnit followsAngleUnit_;
};

// One equation evaluated at x after x, as the tracer does at every pixel
// column of every curve. The text goes to the parser once; X and the values
// are copied as they lie in memory, because an 80-bit store costs more than
// a short equation's whole evaluation. CurrentX is X during each evaluation,
// as with EvaluateAt; ResultY is set when the trace ends, to the value of its
// last evaluation, which is what EvaluateAt leaves after each one.
class CurveTrace {
public:
    CurveTrace(CurveEvaluator& evaluator, const std::string& equation);
    ~CurveTrace();
    CurveTrace(const CurveTrace&) = delete;
    CurveTrace& operator=(const CurveTrace&) = delete;

    struct Outcome {
        const long double* value;  // the parser's result, kept until the next evaluation
        bool failed;
        bool badEquation;  // see CurveEvaluation
    };
    // Inline: called at every pixel column.
    Outcome At(const long double& x)
    {
        std::memcpy(&CurveValues.CurrentX, &x, sizeof x);
        evaluator_.parseErrorShown_ = false;
        TMathParser& parser = evaluator_.curveParser;
        parser.Evaluate();
        evaluated_ = true;
        return {&parser.ResultValue, parser.Failed, evaluator_.parseErrorShown_};
    }

private:
    CurveEvaluator& evaluator_;
    bool evaluated_ = false;
};

// Sets an evaluator's status box: "Error" after a failure, else empty.
void SetStatusText(QLineEdit* status, bool failed);

// Where the parser found its syntax error, as an index from 0 into its text:
// the character it stopped at, or the text's length when the text ended too
// soon. Read in an OnParseError handler.
int ParseErrorIndex(const TMathParser& parser);

// Upper-cases a-z only, as the evaluators compare variable names.
std::string UpperCaseAscii(std::string text);
