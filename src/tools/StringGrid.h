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
    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }
    void SetColCount(int columns);
    void SetRowCount(int rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int columns_;
    int rows_;
    std::vector<std::vector<QString>> cells_;  // [column][row], grown on write
};

class StringGrid : public QTableView {
public:
    StringGrid(int columns, int rows, QWidget* parent = nullptr);

    QString Cells(int column, int row) const { return model_->Cell(column, row); }
    void SetCells(int column, int row, const QString& text) { model_->SetCell(column, row, text); }
    int ColCount() const { return model_->ColCount(); }
    int RowCount() const { return model_->RowCount(); }
    void SetColCount(int columns) { model_->SetColCount(columns); }
    void SetRowCount(int rows) { model_->SetRowCount(rows); }

private:
    StringGridModel* model_;
};
