#pragma once
// RootWindow: the first zero, from the left, of one curve.
#include <QDialog>

#include <QString>

#include "engine/Parser.h"
#include "analysis/SignChangeSearch.h"
#include "platform/Forms.h"

// What the root window shows for a search: the sample that ended it (the
// first sample past a change of sign, or the exact zero), shown as it is
// however small, or the text of why there is none.
QString RootOutcomeText(const SignChangeSearchResult& search);

// The values the window's parser and bracket share, for the life of the program.
struct RootWindowState {
    long double RootX = 0.0L;
    long double RootLow = 0.0L;
    long double RootHigh = 0.0L;
};
extern RootWindowState RootState;
void ResetRootState();

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class RootWindow : public QDialog {
    Q_OBJECT
public:
    explicit RootWindow(Forms& forms, QWidget* parent = nullptr);

    QLabel* curveLabel = nullptr;
    QListWidget* curveList = nullptr;
    QLineEdit* curveBox = nullptr;
    QFrame* curveFrame = nullptr;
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
    void onCurveListClicked();
    void onCalculateClicked();
    void FindRoot();
    void onParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void onParserError(TMathParser& Sender, int ParseError);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
};
