#pragma once
// TangentWindow: the tangent to one of the curves at a chosen x (modeless).
#include <QDialog>

#include <optional>
#include <string>
#include <utility>

#include "engine/Parser.h"
#include "platform/Forms.h"

// The tangent at x0 from the values y0 at x0 and y1 at x0 + 1E-10.
struct TangentLine {
    long double slope = 0.0L;
    long double intercept = 0.0L;
};
TangentLine TangentThrough(long double x0, long double y0, long double y1);

// The tangent as an expression the parser reads: "2.000000 * x - 1.000000",
// "2.000000*x" through the origin; points in place of the locale's commas.
std::string TangentText(const TangentLine& line, char decimalSeparator);

// The value the window's parser receives for X, for the life of the program.
extern long double TangentX;
void ResetTangentState();

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TangentWindow : public QDialog {
    Q_OBJECT
public:
    explicit TangentWindow(Forms& forms, QWidget* parent = nullptr);
    ~TangentWindow() override;

    QLabel* curveListLabel = nullptr;
    QListWidget* curveList = nullptr;
    QLabel* equationLabel = nullptr;
    QLineEdit* equationBox = nullptr;
    QLabel* pointLabel = nullptr;
    QLineEdit* pointBox = nullptr;
    QLabel* resultLabel = nullptr;
    QLineEdit* resultBox = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* drawButton = nullptr;
    QLineEdit* firstValueBox = nullptr;
    QLineEdit* secondValueBox = nullptr;
    TMathParser parser;

    void onShown();
    // The curve list changed while the window may be open beside the graph:
    // the list follows it at once, keeping the chosen curve if it is still
    // there.
    void RefreshCurves();
    void onCurveListClicked();
    void onCalculateClicked();
    void onDrawClicked();
    void onParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void onParserError(TMathParser& Sender, int ParseError);
    // A parameter moved: the tangent on show is computed again, silently.
    void onParametersMoved();

protected:
    bool event(QEvent* event) override;

private:
    // Computes the tangent to `equation` at x0 into the boxes; true when it
    // could be computed.
    bool Calculate(long double x0, const QString& equation);

    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
    int parametersMoved_ = -1;
    // The tangent on show, computed again when a parameter moves.
    std::optional<std::pair<long double, QString>> shown_;
    bool following_ = false;  // computing again: a text that fails says so in the result only
};
