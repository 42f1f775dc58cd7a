#include "tools/TableOfValuesWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "engine/ArithmeticFault.h"
#include "platform/AngleUnitParsers.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "platform/NumberReaders.h"
#include "tools/KeyPressForwarder.h"
#include "tools/StringGrid.h"
#include "tools/ToolTexts.h"

TableOfValuesWindowState TableState;

void ResetTableState()
{
    TableState = TableOfValuesWindowState{};
}
const ProcessStateReset registeredTableState{ResetTableState};

TableXs TableXValues(long double start, long double end, long double step, int maxRows)
{
    TableXs table;
    long double x = start;
    table.xs.push_back(x);
    const long double stop = end + step;
    for (;;) {
        const long double next = x + step;
        // The rows before the fault stay; the caller reports it after them.
        if (!std::isfinite(next) || !std::isfinite(stop)) {
            table.end = TableEnd::Overflow;
            return table;
        }
        if (!(next < stop))
            return table;
        if (next == x) {
            table.end = TableEnd::XStuck;
            return table;
        }
        if (int(table.xs.size()) >= maxRows) {
            table.end = TableEnd::RowLimit;
            return table;
        }
        x = next;
        table.xs.push_back(x);
    }
}

namespace {

constexpr int kInitialColumns = 8;
constexpr int kInitialRows = 12;

}  // namespace

TableOfValuesWindow::TableOfValuesWindow(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.angleUnits, {&parser})
{
    setWindowTitle(QStringLiteral("Tableau de valeurs"));

    equationLabel = new QLabel(QStringLiteral("Equation :"), this);
    equationList = new QComboBox(this);
    equationList->setEditable(true);
    // The list grows only through onEquationListKeyPress, never by Qt's own insert.
    equationList->setInsertPolicy(QComboBox::NoInsert);
    equationList->setDuplicatesEnabled(true);
    // Qt's inline completion would fill "X" out to an item already listed
    // ("X^2-5"), and Enter would add that item instead of what was typed;
    // the drop-down list stays.
    equationList->setCompleter(nullptr);
    clearButton = new QPushButton(QStringLiteral("Nettoyer"), this);
    // Hidden; "Button1" is the caption it has always had.
    recomputeButton = new QPushButton(QStringLiteral("Button1"), this);
    tableGrid = new StringGrid(kInitialColumns, kInitialRows, this);
    storedRows_ = tableGrid->RowCount();
    insertXLabel = new QLabel(QStringLiteral("X ="), this);
    insertXBox = new QLineEdit(this);
    insertButton = new QPushButton(QStringLiteral("&Inserer"), this);
    copyButton = new QPushButton(QStringLiteral("&Copier le tableau"), this);
    evaluateButton = new QPushButton(QStringLiteral("0"), this);
    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    helpButton = new QPushButton(QStringLiteral("&Aide"), this);
    startLabel = new QLabel(QStringLiteral("Valeur de départ"), this);
    startBox = new QLineEdit(this);
    endLabel = new QLabel(QStringLiteral("Valeur de fin"), this);
    endBox = new QLineEdit(this);
    stepLabel = new QLabel(QStringLiteral("Pas"), this);
    stepBox = new QLineEdit(this);
    messageLabel = new QLabel(this);
    // A long text typed must not widen the window: the line shows what fits.
    messageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    recomputeButton->hide();
    evaluateButton->hide();
    // Enter belongs to the boxes' own key handlers, never to a default button.
    for (QPushButton* button :
         {clearButton, recomputeButton, insertButton, copyButton, evaluateButton, cancelButton, helpButton})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(equationLabel, 0, 0);
    grid->addWidget(equationList, 0, 1, 1, 4);
    grid->addWidget(clearButton, 0, 5);
    grid->addWidget(tableGrid, 1, 0, 1, 6);
    grid->addWidget(startLabel, 2, 0);
    grid->addWidget(startBox, 2, 1);
    grid->addWidget(endLabel, 2, 2);
    grid->addWidget(endBox, 2, 3);
    grid->addWidget(stepLabel, 2, 4);
    grid->addWidget(stepBox, 2, 5);
    grid->addWidget(insertXLabel, 3, 0);
    grid->addWidget(insertXBox, 3, 1);
    grid->addWidget(insertButton, 3, 2);
    grid->addWidget(copyButton, 3, 3);
    grid->addWidget(cancelButton, 3, 4);
    grid->addWidget(helpButton, 3, 5);
    grid->addWidget(messageLabel, 4, 0, 1, 6);
    resize(560, 420);

    parser.BindVariable("X", &TableState.TableX);
    parser.OnParseError = [this](TMathParser& sender, int error) { onParserError(sender, error); };

    // The combo box has the focus and hands keys to its line edit directly,
    // past any filter there: its keys are watched on the box itself.
    new KeyPressForwarder(equationList, [this](char& key) { onEquationListKeyPress(key); });
    new KeyPressForwarder(stepBox, [this](char& key) { onStepBoxKeyPress(key); });
    connect(startBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onStartBoxChanged(); }));
    connect(endBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onEndBoxChanged(); }));
    connect(stepBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onStepBoxChanged(); }));
    connect(clearButton, &QPushButton::clicked, this, guarded([this](bool) { onClearClicked(); }));
    connect(recomputeButton, &QPushButton::clicked, this, guarded([this](bool) { recomputeTable(); }));
    connect(insertButton, &QPushButton::clicked, this, guarded([this](bool) { onInsertClicked(); }));
    connect(copyButton, &QPushButton::clicked, this, guarded([this](bool) { onCopyClicked(); }));
    tableGrid->SetCopyAction(guarded([this] { onCopyClicked(); }));
    // However the list changes (Enter, "Nettoyer", an equation that does not
    // parse taken out), each column's header names the equation it shows.
    QAbstractItemModel* equations = equationList->model();
    const auto showEquations = guarded([this] { ShowEquationsInHeaders(); });
    connect(equations, &QAbstractItemModel::rowsInserted, this, [showEquations] { showEquations(); });
    connect(equations, &QAbstractItemModel::rowsRemoved, this, [showEquations] { showEquations(); });
    connect(equations, &QAbstractItemModel::modelReset, this, [showEquations] { showEquations(); });
    connect(equations, &QAbstractItemModel::dataChanged, this, [showEquations] { showEquations(); });
    connect(evaluateButton, &QPushButton::clicked, this, guarded([this](bool) {
        equation_ = evaluateButton->text().toInt();
        equationTextsStale_ = true;
        evaluateEquation();
    }));
    connect(cancelButton, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    connect(helpButton, &QPushButton::clicked, this,
            guarded([](bool) { ShowHelpSection(QStringLiteral("tableau-de-valeurs")); }));
    LeaveEnterToDefaultButton(*this);
}

TableOfValuesWindow::~TableOfValuesWindow() = default;

void TableOfValuesWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Activation comes once the window is up, so the boxes it fills and any
    // message of the first table show over the window, not before it.
    QTimer::singleShot(0, this, [this] {
        guarded([this] {
            if (isVisible())
                onActivated();
        })();
    });
}

void TableOfValuesWindow::onActivated()
{
    static const char* const kHeaders[] = {"X", "Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7"};
    for (int column = 0; column < kInitialColumns; ++column)
        tableGrid->SetCells(column, 0, QString::fromLatin1(kHeaders[column]));
    TableState.TableStart = 0.0L;
    TableState.TableEnd = 5.0L;
    TableState.TableStep = 1.0L;
    startBox->setText(GeneralText(TableState.TableStart, 8));
    endBox->setText(GeneralText(TableState.TableEnd, 8));
    stepBox->setText(GeneralText(TableState.TableStep, 8));
}

void TableOfValuesWindow::onEquationListKeyPress(char& Key)
{
    if (Key == 13) {
        const QString typed = equationList->currentText();
        if (!ReportsSyntaxError(typed)) {
            // Adding an item can make Qt show it in the box; the box keeps what was typed.
            equationList->addItem(typed);
            equationList->setEditText(typed);
        }
    }
    recomputeTable();
    if (equationList->count() >= tableGrid->ColCount()) {
        tableGrid->SetColCount(tableGrid->ColCount() + 1);
        const int last = tableGrid->ColCount() - 1;
        tableGrid->SetCells(last, 0, QStringLiteral("Y") + QString::number(last));
    }
}

// The start, end and step boxes recompute the table at every keystroke, so a
// text that is not (or not yet) a number must not open a box over the typing:
// it changes nothing, and the message line under the boxes names it until
// every box holds a number again. An empty box is 0, as it always was.
std::optional<long double> TableOfValuesWindow::TypedNumber(const QLineEdit* box)
{
    std::optional<long double> value;
    QString refusal;
    for (const QLineEdit* each : {startBox, endBox, stepBox}) {
        try {
            const long double read = ReadWholeNumber(ToUtf8(each->text()));
            if (each == box)
                value = read;
        } catch (const ConversionError& error) {
            if (refusal.isEmpty() || each == box)
                refusal = QString::fromUtf8(error.what());
        }
    }
    messageLabel->setText(refusal);
    return value;
}

void TableOfValuesWindow::onStartBoxChanged()
{
    const std::optional<long double> start = TypedNumber(startBox);
    if (!start)
        return;
    TableState.TableStart = *start;
    recomputeTable();
}

void TableOfValuesWindow::onEndBoxChanged()
{
    const std::optional<long double> end = TypedNumber(endBox);
    if (!end)
        return;
    TableState.TableEnd = *end;
    recomputeTable();
}

void TableOfValuesWindow::onStepBoxChanged()
{
    const std::optional<long double> step = TypedNumber(stepBox);
    if (!step)
        return;
    TableState.TableStep = *step;
    if (TableState.TableStep > 0.0L)
        recomputeTable();
}

void TableOfValuesWindow::onStepBoxKeyPress(char& Key)
{
    if (Key != 13 || TableState.TableStep > 0.0L)
        return;
    Dialogs().Warning(QStringLiteral("Ce nombre doit être supérieur à zéro."));
    stepBox->clear();
}

void TableOfValuesWindow::recomputeTable()
{
    if (!(TableState.TableStep > 0.0L))
        return;
    const TableXs table =
        TableXValues(TableState.TableStart, TableState.TableEnd, TableState.TableStep);
    equationTextsStale_ = true;
    {
        // The grid is sized once for the whole table and hears of its cells
        // once, at the end. A fault in a row leaves the rows up to that one,
        // as when the grid grew a row at a time.
        HeldGridChanges held(*tableGrid);
        const int rows = int(table.xs.size());
        tableGrid->SetRowCount(rows + 1);
        storedRows_ = std::max(storedRows_, rows + 1);
        int row = 1;
        try {
            for (; row <= rows; ++row) {
                const long double x = table.xs[std::size_t(row - 1)];
                tableGrid->SetCellNumber(0, row, x, 10);
                TableState.TableX = x;
                TableState.TableRow = row;
                EvaluateRow();
            }
        } catch (...) {
            tableGrid->SetRowCount(row + 1);
            EmptyRowFrom(row, equation_ + 1);
            throw;
        }
    }
    if (table.end == TableEnd::RowLimit)
        Dialogs().Warning(QStringLiteral("Le tableau est limité à %1 lignes : les valeurs suivantes ne sont pas calculées.")
                              .arg(kMaxTableRows));
    else if (table.end == TableEnd::XStuck)
        Dialogs().Warning(QStringLiteral("Le pas est trop petit pour ces valeurs : X n'avance plus, le tableau s'arrête là."));
    else if (table.end == TableEnd::Overflow)
        ThrowOverflowFault();
}

void TableOfValuesWindow::EvaluateRow()
{
    int n = 0;
    int count = equationList->count();
    while (n < count) {
        equation_ = n;
        evaluateEquation();
        // An equation removed by the error handler hands its index to the next one.
        if (equationRemoved_)
            count = equationList->count();
        else
            ++n;
    }
}

void TableOfValuesWindow::evaluateEquation()
{
    const int n = equation_;
    if (equationTextsStale_) {
        equationTexts_.clear();
        for (int i = 0; i < equationList->count(); ++i)
            equationTexts_.push_back(ToCp1252(equationList->itemText(i)));
        equationTextsStale_ = false;
    }
    parser.ParseString = n >= 0 && n < int(equationTexts_.size()) ? equationTexts_[std::size_t(n)]
                                                                     : std::string();
    equationRemoved_ = false;
    parser.Evaluate();
    // Taken out of the list by the error handler, which emptied its column.
    if (equationRemoved_)
        return;
    if (parser.Failed)
        tableGrid->SetCells(n + 1, TableState.TableRow, QStringLiteral("#Error"));
    else
        tableGrid->SetCellNumber(n + 1, TableState.TableRow, parser.ResultValue, 15);
}

void TableOfValuesWindow::onInsertClicked()
{
    // A click, not typing: a text that is not a number is reported and no
    // row is added.
    const long double x = ReadWholeNumber(ToUtf8(insertXBox->text()));
    equationTextsStale_ = true;
    tableGrid->SetRowCount(tableGrid->RowCount() + 1);
    const int row = tableGrid->RowCount() - 1;
    storedRows_ = std::max(storedRows_, row + 1);
    tableGrid->SetCellTypedNumber(0, row, insertXBox->text(), x);
    TableState.TableRow = row;
    TableState.TableX = x;
    try {
        EvaluateRow();
    } catch (...) {
        EmptyRowFrom(row, equation_ + 1);
        throw;
    }
}

void TableOfValuesWindow::onClearClicked()
{
    const int equations = equationList->count();
    const QString typed = equationList->currentText();
    equationList->clear();
    equationList->setEditText(typed);
    {
        // The columns stay, empty: with no equation there is no value to
        // show, and no later table or inserted row may bring one back.
        HeldGridChanges held(*tableGrid);
        EmptyColumns(1, equations);
    }
    recomputeTable();
}

void TableOfValuesWindow::onCopyClicked()
{
    QGuiApplication::clipboard()->setText(TableText());
}

// The table as a spreadsheet pastes it: a line of headers, X then the
// equations as typed, and a line per row, cells parted by tabs. Each number
// is written in full, with the digits the grid has for it and the student's
// decimal separator of now, whatever the width of its column; a cell with no
// value (an error, a column emptied) is empty. The columns past the last
// equation hold nothing and are left out.
QString TableOfValuesWindow::TableText() const
{
    const char separator = DecimalSeparator();
    const int equations = std::min(equationList->count(), tableGrid->ColCount() - 1);
    QString text = QStringLiteral("X");
    for (int n = 0; n < equations; ++n) {
        // A tab or a line break pasted into an equation would shift the cells.
        QString equation = equationList->itemText(n);
        equation.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        equation.remove(QLatin1Char('\r'));
        text += QLatin1Char('\t') + equation;
    }
    text += QLatin1Char('\n');
    for (int row = 1; row < tableGrid->RowCount(); ++row) {
        for (int column = 0; column <= equations; ++column) {
            if (column > 0)
                text += QLatin1Char('\t');
            text += tableGrid->NumberText(column, row, separator);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void TableOfValuesWindow::ShowEquationsInHeaders()
{
    const int equations = equationList->count();
    // The column of the next equation too: the eighth equation's column is
    // made just after the equation enters the list.
    const int columns = std::max(tableGrid->ColCount(), equations + 1);
    for (int column = 1; column < columns; ++column)
        tableGrid->SetColumnEquation(column, column <= equations ? equationList->itemText(column - 1) : QString());
}

// Column n + 1 holds the values of equation n. A column past the last
// equation holds nothing in any row, shown or kept: the grid shows its kept
// cells again when it grows, and only the equations' columns are written
// then. So a column is emptied once, when it loses its equation, and a
// table whose equations stay pays nothing for it.
void TableOfValuesWindow::EmptyColumns(int first, int last)
{
    for (int column = std::max(first, 1); column <= last; ++column)
        for (int row = 1; row < storedRows_; ++row)
            tableGrid->SetCells(column, row, QString());
}

// A fault stops a row at the equation of the given column: that cell and
// those after it were not written, and must not show what an earlier table
// left in that row.
void TableOfValuesWindow::EmptyRowFrom(int row, int column)
{
    for (; column <= equationList->count(); ++column)
        tableGrid->SetCells(column, row, QString());
}

// A text that does not parse is named once, as it is entered, and stays in
// the box with the caret at the fault for the student to mend; it does not
// enter the list, so it has no column and no row ever names it again. A
// syntax error depends on the text alone, never on x, so one evaluation
// finds it. An empty line (and any text cut short, "Expected expression")
// still enters and leaves the list silently at its first evaluation.
bool TableOfValuesWindow::ReportsSyntaxError(const QString& typed)
{
    constexpr int kExpectedExpression = 3;
    TMathParser check;
    long double x = 0.0L;
    check.BindVariable("X", &x);
    forms_.angleUnits.BindParameters(check);
    bool reported = false;
    check.OnParseError = [this, &reported](TMathParser& sender, int code) {
        if (code == kExpectedExpression)
            return;
        ShowPositionedParseError(sender, code, equationList->lineEdit(), nullptr);
        reported = true;
    };
    check.ParseString = ToCp1252(typed);
    try {
        check.Evaluate();
    } catch (const ArithmeticFault&) {
        // A fault is the table's to report, in the row where it happens.
        return false;
    }
    return reported;
}

void TableOfValuesWindow::onParserVariable(TMathParser&, const std::string& VarName, long double& Value,
                                           bool& Found)
{
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = TableState.TableX;
}

void TableOfValuesWindow::onParserError(TMathParser& Sender, int ParseError)
{
    // An equation that does not parse has no value at any x: it leaves the
    // list at its first evaluation, and the equations after it each move one
    // column to the left, so the columns from its own on are emptied. An
    // empty line confirmed with Enter leaves silently; any other text is
    // named this once, not at every row of every table.
    constexpr int kExpectedExpression = 3;
    const int columns = equationList->count();
    const QString typed = equationList->currentText();
    equationList->removeItem(equation_);
    equationList->setEditText(typed);
    equationRemoved_ = true;
    equationTextsStale_ = true;
    EmptyColumns(equation_ + 1, columns);
    if (ParseError != kExpectedExpression)
        Dialogs().Error(PositionedParseErrorText(ParseError, Sender.Position));
}
