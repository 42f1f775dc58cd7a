#pragma once
// IntersectionWindow: the first crossing, from the left, of two curves.
#include <QDialog>

#include <QString>

#include "engine/Parser.h"
#include "analysis/SignChangeSearch.h"
#include "platform/Forms.h"

// What the intersection window shows for a search: the crossing (the lower
// end of the last bracket, or the exact zero; below 1E-10 in size it is 0),
// or the text of why there is none.
QString IntersectionOutcomeText(const SignChangeSearchResult& search);

// The result texts the intersection and root windows share.
QString SearchFailureText(SearchEnd end);

// The values the window's parser and bracket share, for the life of the program.
struct IntersectionWindowState {
    long double IntersectionX = 0.0L;
    long double IntersectionLow = 0.0L;
    long double IntersectionHigh = 0.0L;
};
extern IntersectionWindowState IntersectionState;
void ResetIntersectionState();

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class IntersectionWindow : public QDialog {
    Q_OBJECT
public:
    explicit IntersectionWindow(Forms& forms, QWidget* parent = nullptr);

    QLabel* firstCurveLabel = nullptr;
    QListWidget* firstCurveList = nullptr;
    QLineEdit* firstCurveBox = nullptr;
    QLabel* secondCurveLabel = nullptr;
    QListWidget* secondCurveList = nullptr;
    QLineEdit* secondCurveBox = nullptr;
    QFrame* firstCurveFrame = nullptr;
    QFrame* secondCurveFrame = nullptr;
    QLabel* intervalLabel = nullptr;
    QLineEdit* lowBox = nullptr;
    QLabel* intervalToLabel = nullptr;
    QLineEdit* highBox = nullptr;
    QLabel* xAxisLabel = nullptr;
    QLabel* hintLabel = nullptr;
    QLabel* resultCaptionLabel = nullptr;
    QLabel* resultLabel = nullptr;
    QPushButton* calculateButton = nullptr;
    TMathParser parser;

    void onShown();
    void onFirstCurveListClicked();
    void onSecondCurveListClicked();
    void onCalculateClicked();
    void FindIntersection();
    void onParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void onParserError(TMathParser& Sender, int ParseError);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
};
