#pragma once
// Ttab_val: the table of values of the student's own expressions of x.
#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Parser.h"
#include "platform/Forms.h"

// A table longer than this would freeze the window for nothing a student reads.
inline constexpr int kMaxTableRows = 10000;

enum class TableEnd {
    Complete,  // every x up to the first one not below the end value
    RowLimit,  // stopped at kMaxTableRows rows
    XStuck,    // adding the step no longer changes x
    Overflow,  // the next x, or the end plus the step, is too large for the type
};

struct TableXs {
    std::vector<long double> xs;
    TableEnd end = TableEnd::Complete;
};

// The x of each row: from start by repeated additions of step, up to and
// including the first x that is not below end (start 0, end 5, step 2 gives
// 0, 2, 4, 6). The first row is always there. step must be above zero.
TableXs TableXValues(long double start, long double end, long double step,
                     int maxRows = kMaxTableRows);

// The window's range and step, its parser's X and the row being filled, for
// the life of the program.
struct TTableState {
    long double TableStart = 0.0L;
    long double TableEnd = 0.0L;
    long double TableStep = 0.0L;
    long double TableX = 0.0L;
    int TableRow = 0;
};
extern TTableState TableState;
void ResetTableState();

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StringGrid;

class Ttab_val : public QDialog {
    Q_OBJECT
public:
    explicit Ttab_val(Forms& forms, QWidget* parent = nullptr);
    ~Ttab_val() override;

    QLabel* Label2 = nullptr;
    QComboBox* liste_equa = nullptr;
    QPushButton* Nettoyer = nullptr;
    QPushButton* Button1 = nullptr;
    StringGrid* StringGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Inserer = nullptr;
    QPushButton* B_Cal = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit4 = nullptr;
    // Under the boxes: why a start, end or step typed is not taken.
    QLabel* Label6 = nullptr;
    TMathParser Compteur1;

    void FormActivate();
    void liste_equaKeyPress(char& Key);
    void Edit1Change();
    void Edit3Change();
    void Edit4Change();
    void Edit4KeyPress(char& Key);
    void Button1Click();
    void B_CalClick();
    void InsererClick();
    void NettoyerClick();
    void compteur1_var(TMathParser& Sender, const std::string& VarName, long double& Value,
                       bool& Found);
    void Compteur1_error(TMathParser& Sender, int ParseError);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EvaluateRow();
    std::optional<long double> TypedNumber(const QLineEdit* box);

    Forms& forms_;
    // The index of the equation B_CalClick evaluates. The hidden B_Cal's
    // caption says it when that button is clicked; a recomputation counts
    // here, since a caption set at every cell costs more than the cell.
    int equation_ = 0;
    // The equations' texts as the engine reads them, taken from the list
    // again at each recomputation, extra row or click of B_Cal, and after
    // the error handler has taken one out.
    std::vector<std::string> equationTexts_;
    bool equationTextsStale_ = true;
    bool equationRemoved_ = false;
    FollowsAngleUnit followsAngleUnit_;
};
