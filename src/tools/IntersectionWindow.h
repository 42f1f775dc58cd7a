#pragma once
// TIntersection: the first crossing, from the left, of two curves.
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
struct TIntersectionState {
    long double IntersectionX = 0.0L;
    long double IntersectionLow = 0.0L;
    long double IntersectionHigh = 0.0L;
};
extern TIntersectionState IntersectionState;
void ResetIntersectionState();

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TIntersection : public QDialog {
    Q_OBJECT
public:
    explicit TIntersection(Forms& forms, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLineEdit* courbe1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QLineEdit* courbe2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* vxmini = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* vxmaxi = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Button1 = nullptr;
    TMathParser calculateur;

    void FormShow();
    void ListBox1Click();
    void ListBox2Click();
    void Button1Click();
    void FindIntersection();
    void calcul_var(TMathParser& Sender, const std::string& VarName, long double& Value,
                    bool& Found);
    void calcul_error(TMathParser& Sender, int ParseError);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
};
