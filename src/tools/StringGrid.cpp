#include "tools/StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <algorithm>

#include "platform/Locale.h"
#include "platform/NumberFormat.h"

StringGridModel::StringGridModel(int columns, int rows, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), rows_(rows)
{
}

QString StringGridModel::Cell(int column, int row) const
{
    if (column < 0 || row < 0 || std::size_t(column) >= cells_.size())
        return QString();
    std::vector<Content>& cells = cells_[std::size_t(column)];
    if (std::size_t(row) >= cells.size())
        return QString();
    Content& cell = cells[std::size_t(row)];
    if (cell.precision > 0) {
        cell.text = FromUtf8(FormatGeneral(cell.value, cell.precision, cell.separator));
        cell.precision = 0;
    }
    return cell.text;
}

StringGridModel::Content& StringGridModel::At(int column, int row)
{
    if (std::size_t(column) >= cells_.size())
        cells_.resize(std::size_t(column) + 1);
    std::vector<Content>& cells = cells_[std::size_t(column)];
    if (std::size_t(row) >= cells.size())
        cells.resize(std::size_t(row) + 1);
    return cells[std::size_t(row)];
}

void StringGridModel::Changed(int column, int row)
{
    if (column < columns_ && row < rows_) {
        if (holding_) {
            heldChange_ = true;
            return;
        }
        const QModelIndex at = index(row, column);
        emit dataChanged(at, at, {Qt::DisplayRole});
    }
}

void StringGridModel::SetCell(int column, int row, const QString& text)
{
    if (column < 0 || row < 0)
        return;
    Content& cell = At(column, row);
    cell.text = text;
    cell.precision = 0;
    Changed(column, row);
}

void StringGridModel::SetCellNumber(int column, int row, long double value, int precision)
{
    if (column < 0 || row < 0)
        return;
    Content& cell = At(column, row);
    cell.text = QString();
    cell.value = value;
    cell.precision = static_cast<signed char>(std::clamp(precision, 1, 18));
    cell.separator = DecimalSeparator();
    Changed(column, row);
}

void StringGridModel::HoldChanges()
{
    holding_ = true;
}

void StringGridModel::ReleaseChanges()
{
    holding_ = false;
    if (!heldChange_)
        return;
    heldChange_ = false;
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
}

void StringGridModel::SetColCount(int columns)
{
    columns = std::max(columns, 1);
    if (columns > columns_) {
        beginInsertColumns(QModelIndex(), columns_, columns - 1);
        columns_ = columns;
        endInsertColumns();
    } else if (columns < columns_) {
        beginRemoveColumns(QModelIndex(), columns, columns_ - 1);
        columns_ = columns;
        endRemoveColumns();
    }
}

void StringGridModel::SetRowCount(int rows)
{
    rows = std::max(rows, 1);
    if (rows > rows_) {
        // The rows shown are about to be written, column by column.
        for (std::vector<Content>& cells : cells_)
            cells.reserve(std::size_t(rows));
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

int StringGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const bool fixed = index.row() == 0 || index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
        return Cell(index.column(), index.row());
    case Qt::BackgroundRole:
        if (fixed)
            return QApplication::palette().brush(QPalette::Button);
        return QVariant();
    default:
        return QVariant();
    }
}

StringGrid::StringGrid(int columns, int rows, QWidget* parent)
    : QTableView(parent), model_(new StringGridModel(columns, rows, this))
{
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The fixed row and column are cells of the grid, as the student sees them.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}
