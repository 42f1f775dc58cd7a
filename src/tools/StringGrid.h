#pragma once
// A read-only grid of texts with one fixed header row and one fixed first
// column. Its texts are kept per (column, row) whatever the size on show:
// shrinking the grid hides cells without erasing them, and growing it shows
// again whatever was written there.
#include <QAbstractTableModel>
#include <QTableView>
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
    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }
    void SetColCount(int columns);
    void SetRowCount(int rows);

    // While held, writing a cell tells the views nothing; releasing tells
    // them once that every cell may have changed. A table of ten thousand
    // rows is written in one piece, not announced cell by cell.
    void HoldChanges();
    void ReleaseChanges();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Content {
        QString text;             // what the cell reads, once made
        long double value = 0.0L;
        signed char precision = 0;  // above 0: text not made yet from value
        char separator = '.';
    };
    Content& At(int column, int row);
    void Changed(int column, int row);

    int columns_;
    int rows_;
    bool holding_ = false;
    bool heldChange_ = false;
    // [column][row], grown on write; a number's text is made on first reading.
    mutable std::vector<std::vector<Content>> cells_;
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
    int ColCount() const { return model_->ColCount(); }
    int RowCount() const { return model_->RowCount(); }
    void SetColCount(int columns) { model_->SetColCount(columns); }
    void SetRowCount(int rows) { model_->SetRowCount(rows); }
    void HoldChanges() { model_->HoldChanges(); }
    void ReleaseChanges() { model_->ReleaseChanges(); }

private:
    StringGridModel* model_;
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
