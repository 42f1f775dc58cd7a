#pragma once
// Trracine: the first zero, from the left, of one curve.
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
struct TRootState {
    long double RootX = 0.0L;
    long double RootLow = 0.0L;
    long double RootHigh = 0.0L;
};
extern TRootState RootState;
void ResetRootState();

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Trracine : public QDialog {
    Q_OBJECT
public:
    explicit Trracine(Forms& forms, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLineEdit* courbe1 = nullptr;
    QFrame* Bevel1 = nullptr;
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
    void Button1Click();
    void FindRoot();
    void calcul_var(TMathParser& Sender, const std::string& VarName, long double& Value,
                    bool& Found);
    void calcul_error(TMathParser& Sender, int ParseError);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Forms& forms_;
    FollowsAngleUnit followsAngleUnit_;
};
