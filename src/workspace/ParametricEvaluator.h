#pragma once
// ParametricEvaluator: the hidden window that evaluates the two halves of a
// parametric pair, x(t) and y(t), for the tracer. Never shown.
#include <QWidget>

#include "engine/Parser.h"
#include "workspace/Forms.h"

class QLineEdit;

// What the parametric evaluator and its tracer share for the whole run.
struct ParametricValuesState {
    long double CurrentT = 0.0L;  // the value of T during an evaluation
    long double ResultXT = 0.0L;  // the last x(t) value
    long double ResultYT = 0.0L;  // the last y(t) value
    bool XParseFailed = false;    // the x(t) being traced failed to parse
    bool YParseFailed = false;    // the y(t) being traced failed to parse
};
extern ParametricValuesState ParametricValues;
void ResetParametricValues();

// One evaluation of both halves, as values.
struct ParametricEvaluation {
    long double x = 0.0L;
    long double y = 0.0L;
    bool xFailed = false;
    bool yFailed = false;
    // A half that cannot be parsed: its error box has been shown during this
    // evaluation, and the pair is to leave its lists.
    bool xBadText = false;
    bool yBadText = false;
    bool BadPair() const { return xBadText || yBadText; }
};

class ParametricEvaluator : public QWidget {
    Q_OBJECT
public:
    explicit ParametricEvaluator(Forms& forms, QWidget* parent = nullptr);

    TMathParser xParser;
    TMathParser yParser;
    QLineEdit* xStatusBox = nullptr;  // status of the last x(t): "Error" or empty
    QLineEdit* yStatusBox = nullptr;  // status of the last y(t)

    // Evaluates pair `index` of xList / yList at CurrentT; both halves are
    // evaluated even when the first fails.
    void EvaluatePair(int index);
    // Evaluates the two texts (code page 1252) at T = t; CurrentT, ResultXT
    // and ResultYT are set, the status boxes left alone.
    ParametricEvaluation EvaluateTextsAt(const std::string& xText, const std::string& yText, long double t);
    // The status boxes as an evaluation left them.
    void ShowStatus(const ParametricEvaluation& evaluation);

    void onXParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                           bool& Found);
    void onYParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                           bool& Found);
    void onXParserError(TMathParser& Sender, int ParseError);
    void onYParserError(TMathParser& Sender, int ParseError);

    // Where the last x(t) or y(t) text that failed to parse went wrong
    // (ParseErrorIndex).
    int XParseErrorIndex() const { return xParseErrorIndex_; }
    int YParseErrorIndex() const { return yParseErrorIndex_; }

private:
    Forms& forms_;
    bool xParseErrorShown_ = false;
    bool yParseErrorShown_ = false;
    int xParseErrorIndex_ = 0;
    int yParseErrorIndex_ = 0;
    FollowsAngleUnit followsAngleUnit_;
};
