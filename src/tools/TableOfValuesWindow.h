#pragma once
// TableOfValuesWindow: the table of values of the student's own expressions of x.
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
struct TableOfValuesWindowState {
    long double TableStart = 0.0L;
    long double TableEnd = 0.0L;
    long double TableStep = 0.0L;
    long double TableX = 0.0L;
    int TableRow = 0;
};
extern TableOfValuesWindowState TableState;
void ResetTableState();

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StringGrid;

class TableOfValuesWindow : public QDialog {
    Q_OBJECT
public:
    explicit TableOfValuesWindow(Forms& forms, QWidget* parent = nullptr);
    ~TableOfValuesWindow() override;

    QLabel* equationLabel = nullptr;
    QComboBox* equationList = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* recomputeButton = nullptr;
    StringGrid* tableGrid = nullptr;
    QLabel* insertXLabel = nullptr;
    QLineEdit* insertXBox = nullptr;
    QPushButton* insertButton = nullptr;
    // The whole table, tab-separated, to the clipboard: a spreadsheet takes it as it is.
    QPushButton* copyButton = nullptr;
    QPushButton* evaluateButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;
    QLabel* startLabel = nullptr;
    QLineEdit* startBox = nullptr;
    QLabel* endLabel = nullptr;
    QLineEdit* endBox = nullptr;
    QLabel* stepLabel = nullptr;
    QLineEdit* stepBox = nullptr;
    // Under the boxes: why a start, end or step typed is not taken.
    QLabel* messageLabel = nullptr;
    TMathParser parser;

    void onActivated();
    void onEquationListKeyPress(char& Key);
    void onStartBoxChanged();
    void onEndBoxChanged();
    void onStepBoxChanged();
    void onStepBoxKeyPress(char& Key);
    void recomputeTable();
    void evaluateEquation();
    void onInsertClicked();
    void onClearClicked();
    void onCopyClicked();
    void onParserVariable(TMathParser& Sender, const std::string& VarName, long double& Value,
                          bool& Found);
    void onParserError(TMathParser& Sender, int ParseError);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EvaluateRow();
    std::optional<long double> TypedNumber(const QLineEdit* box);
    bool ReportsSyntaxError(const QString& typed);
    void EmptyColumns(int first, int last);
    void EmptyRowFrom(int row, int column);
    void ShowEquationsInHeaders();
    QString TableText() const;

    Forms& forms_;
    // The index of the equation evaluateEquation evaluates. The hidden evaluateButton's
    // caption says it when that button is clicked; a recomputation counts
    // here, since a caption set at every cell costs more than the cell.
    int equation_ = 0;
    // The equations' texts as the engine reads them, taken from the list
    // again at each recomputation, extra row or click of evaluateButton, and after
    // the error handler has taken one out.
    std::vector<std::string> equationTexts_;
    bool equationTextsStale_ = true;
    bool equationRemoved_ = false;
    // The most rows the grid has had. It keeps the cells of rows it no
    // longer shows and shows them again when it grows, so a column that
    // loses its equation is emptied down to there.
    int storedRows_ = 0;
    FollowsAngleUnit followsAngleUnit_;
};
