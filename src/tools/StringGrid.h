#pragma once
// A read-only grid of texts with one fixed header row and one fixed first
// column. Its texts are kept per (column, row) whatever the size on show:
// shrinking the grid hides cells without erasing them, and growing it shows
// again whatever was written there.
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <utility>
#include <vector>

class StringGridModel : public QAbstractTableModel {
public:
    StringGridModel(int columns, int rows, QObject* parent);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    // The cell reads value in the general number format with precision
    // significant digits and the decimal separator of the moment of writing.
    // The text is made when the cell is first read: a table writes tens of
    // thousands of numbers, and the student sees a screenful.
    void SetCellNumber(int column, int row, long double value, int precision);
    // A number the student typed: the cell reads the text as typed, and keeps
    // the value it was read as for a copy or a column too narrow for the text.
    void SetCellTypedNumber(int column, int row, const QString& text, long double value);
    // The number the cell holds in the general format, with the digits it was
    // written with and the separator given; an empty text for a cell that
    // holds no number.
    QString NumberText(int column, int row, char separator) const;
    // The number the cell holds with the most digits fits accepts, down to
    // one digit; an empty text for a cell that holds no number.
    QString ShortenedNumber(int column, int row, const std::function<bool(const QString&)>& fits) const;

    // The equation a column shows in its header cell after the cell's own
    // text ("Y1 = X^2-5"); the cell's text itself stays what was written.
    void SetColumnEquation(int column, const QString& equation);
    QString ColumnEquation(int column) const;
    // The header cell as it is shown.
    QString HeaderText(int column) const;

    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }
    void SetColCount(int columns);
    void SetRowCount(int rows);

    // While held, writing a cell tells the views nothing; releasing tells
    // them once that every cell may have changed. A table of ten thousand
    // rows is written in one piece, not announced cell by cell. Releasing
    // says whether anything was written while held.
    void HoldChanges();
    bool ReleaseChanges();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Content {
        QString text;               // what the cell reads, once made
        long double value = 0.0L;
        signed char digits = 0;     // above 0: the cell holds value, written with that many digits
        bool textPending = false;   // the text is still to be made from value
        char separator = '.';
    };
    Content& At(int column, int row);
    const Content* Find(int column, int row) const;
    void Changed(int column, int row);

    int columns_;
    int rows_;
    bool holding_ = false;
    bool heldChange_ = false;
    // [column][row], grown on write; a number's text is made on first reading.
    mutable std::vector<std::vector<Content>> cells_;
    std::vector<QString> equations_;  // [column], grown on write
};

class StringGrid : public QTableView {
public:
    StringGrid(int columns, int rows, QWidget* parent = nullptr);

    QString Cells(int column, int row) const { return model_->Cell(column, row); }
    void SetCells(int column, int row, const QString& text) { model_->SetCell(column, row, text); }
    void SetCellNumber(int column, int row, long double value, int precision)
    {
        model_->SetCellNumber(column, row, value, precision);
    }
    void SetCellTypedNumber(int column, int row, const QString& text, long double value)
    {
        model_->SetCellTypedNumber(column, row, text, value);
    }
    QString NumberText(int column, int row, char separator) const
    {
        return model_->NumberText(column, row, separator);
    }
    void SetColumnEquation(int column, const QString& equation) { model_->SetColumnEquation(column, equation); }
    QString ColumnEquation(int column) const { return model_->ColumnEquation(column); }
    int ColCount() const { return model_->ColCount(); }
    int RowCount() const { return model_->RowCount(); }
    void SetColCount(int columns) { model_->SetColCount(columns); }
    void SetRowCount(int rows) { model_->SetRowCount(rows); }
    void HoldChanges() { model_->HoldChanges(); }
    // A whole table written: the columns take the width of what they now hold.
    void ReleaseChanges();

    // The text a cell shows in its column as wide as it is now: what it
    // reads, or for a number too wide for the column, the same number with
    // fewer digits. Never a number cut short by "…"; a header too long for
    // its column is.
    QString ShownText(int column, int row) const;
    // The same for a cell drawn cellWidth pixels wide.
    QString FittedText(int column, int row, int cellWidth) const;
    // Ctrl+C with the grid in focus runs copy instead of copying one cell.
    void SetCopyAction(std::function<void()> copy) { copy_ = std::move(copy); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int TextMargins() const;
    int ColumnWidthFor(const QString& text) const;
    int MinColumnWidth() const;
    int MaxColumnWidth() const;
    std::pair<int, int> RowsInView() const;
    void FitColumns();
    void GrowColumns(int firstRow, int lastRow);
    void GrowColumn(int column, int firstRow, int lastRow);

    StringGridModel* model_;
    std::function<void()> copy_;
};

// Holds a grid's changes for as long as it lives, however the writing ends.
class HeldGridChanges {
public:
    explicit HeldGridChanges(StringGrid& grid) : grid_(grid) { grid_.HoldChanges(); }
    ~HeldGridChanges() { grid_.ReleaseChanges(); }
    HeldGridChanges(const HeldGridChanges&) = delete;
    HeldGridChanges& operator=(const HeldGridChanges&) = delete;

private:
    StringGrid& grid_;
};
