#include "tools/StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/Locale.h"
#include "platform/NumberFormat.h"

namespace {

// The general format's most significant digits.
constexpr int kMostDigits = 18;

}  // namespace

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
    if (cell.textPending) {
        cell.text = FromUtf8(FormatGeneral(cell.value, cell.digits, cell.separator));
        cell.textPending = false;
    }
    return cell.text;
}

const StringGridModel::Content* StringGridModel::Find(int column, int row) const
{
    if (column < 0 || row < 0 || std::size_t(column) >= cells_.size())
        return nullptr;
    const std::vector<Content>& cells = cells_[std::size_t(column)];
    return std::size_t(row) < cells.size() ? &cells[std::size_t(row)] : nullptr;
}

QString StringGridModel::NumberText(int column, int row, char separator) const
{
    const Content* cell = Find(column, row);
    if (cell == nullptr || cell->digits <= 0)
        return QString();
    return FromUtf8(FormatGeneral(cell->value, cell->digits, separator));
}

QString StringGridModel::ShortenedNumber(int column, int row,
                                         const std::function<bool(const QString&)>& fits) const
{
    const Content* cell = Find(column, row);
    if (cell == nullptr || cell->digits <= 0)
        return QString();
    // One digit fewer at a time: the first text that fits keeps the most
    // digits, even where dropping a digit turns 123456789 into 1.2345679E8.
    QString text;
    for (int digits = cell->digits; digits >= 1; --digits) {
        text = FromUtf8(FormatGeneral(cell->value, digits, cell->separator));
        if (fits(text))
            break;
    }
    return text;
}

void StringGridModel::SetColumnEquation(int column, const QString& equation)
{
    if (column < 0)
        return;
    if (std::size_t(column) >= equations_.size()) {
        if (equation.isEmpty())
            return;
        equations_.resize(std::size_t(column) + 1);
    }
    if (equations_[std::size_t(column)] == equation)
        return;
    equations_[std::size_t(column)] = equation;
    Changed(column, 0);
}

QString StringGridModel::ColumnEquation(int column) const
{
    return column >= 0 && std::size_t(column) < equations_.size() ? equations_[std::size_t(column)] : QString();
}

QString StringGridModel::HeaderText(int column) const
{
    const QString equation = ColumnEquation(column);
    const QString name = Cell(column, 0);
    if (equation.isEmpty())
        return name;
    return name.isEmpty() ? equation : name + QStringLiteral(" = ") + equation;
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
    cell.digits = 0;
    cell.textPending = false;
    Changed(column, row);
}

void StringGridModel::SetCellNumber(int column, int row, long double value, int precision)
{
    if (column < 0 || row < 0)
        return;
    Content& cell = At(column, row);
    cell.text = QString();
    cell.value = value;
    cell.digits = static_cast<signed char>(std::clamp(precision, 1, kMostDigits));
    cell.textPending = true;
    cell.separator = DecimalSeparator();
    Changed(column, row);
}

void StringGridModel::SetCellTypedNumber(int column, int row, const QString& text, long double value)
{
    if (column < 0 || row < 0)
        return;
    Content& cell = At(column, row);
    cell.text = text;
    cell.value = value;
    // As many digits as the general format writes: a typed number of up to
    // 18 digits comes back with the digits typed.
    cell.digits = static_cast<signed char>(kMostDigits);
    cell.textPending = false;
    cell.separator = DecimalSeparator();
    Changed(column, row);
}

void StringGridModel::HoldChanges()
{
    holding_ = true;
}

bool StringGridModel::ReleaseChanges()
{
    holding_ = false;
    if (!heldChange_)
        return false;
    heldChange_ = false;
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
    return true;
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
        return index.row() == 0 ? HeaderText(index.column()) : Cell(index.column(), index.row());
    case Qt::ToolTipRole: {
        // The header may show only the start of a long equation.
        const QString equation = index.row() == 0 ? ColumnEquation(index.column()) : QString();
        return equation.isEmpty() ? QVariant() : QVariant(equation);
    }
    case Qt::BackgroundRole:
        if (fixed)
            return QApplication::palette().brush(QPalette::Button);
        return QVariant();
    default:
        return QVariant();
    }
}


namespace {

// A fitting reads the rows in view and this many past the first of them:
// more than a screenful, far fewer than a table of ten thousand rows. Rows
// further down are read as they come into view.
constexpr int kMeasuredRows = 60;
// The narrowest column holds this many digits, the widest this many: a
// number of 15 significant digits in plain notation fits with its sign and
// point; a longer one (1.23456789012345E-10) is shown with fewer digits
// rather than widen the table without end.
constexpr int kLeastDigitsShown = 7;
constexpr int kMostDigitsShown = 18;
// A text is measured by its start: no glyph of a number or an equation is
// narrow enough for this many to fit in the widest column, and a pasted
// text of ten thousand characters is not measured whole at every fitting.
constexpr int kMeasuredChars = 4 * kMostDigitsShown;

// Draws each cell with the text the grid shows for it at the width it is
// drawn, so that Qt never has to cut a number with "…".
class FittingDelegate : public QStyledItemDelegate {
public:
    explicit FittingDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->rect.width() > 0)
            option->text = grid_->FittedText(index.column(), index.row(), option->rect.width());
    }

private:
    const StringGrid* grid_;
};

}  // namespace

StringGrid::StringGrid(int columns, int rows, QWidget* parent)
    : QTableView(parent), model_(new StringGridModel(columns, rows, this))
{
    setModel(model_);
    setItemDelegate(new FittingDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The fixed row and column are cells of the grid, as the student sees them.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultSectionSize(MinColumnWidth());
    // A cell written on its own widens its column if it needs to; a held
    // writing fits the columns once, at its release.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        if (first == last && first.isValid())
            GrowColumn(first.column(), first.row(), first.row());
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        const auto [first, last] = RowsInView();
        GrowColumns(first, last);
    });
    FitColumns();
}

void StringGrid::ReleaseChanges()
{
    if (model_->ReleaseChanges())
        FitColumns();
}

// The style draws an item's text this far in from each side of its cell.
int StringGrid::TextMargins() const
{
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
}

// A column this wide shows the whole text: its margins, the grid line the
// view takes from the cell, and a spare pixel.
int StringGrid::ColumnWidthFor(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text.left(kMeasuredChars)) + TextMargins() + 1 + (showGrid() ? 1 : 0);
}

int StringGrid::MinColumnWidth() const
{
    // Any number fits with one digit: the longest is -1E-4951.
    return std::max(ColumnWidthFor(QString(kLeastDigitsShown, QLatin1Char('0'))),
                    ColumnWidthFor(QStringLiteral("-8E-4951")));
}

int StringGrid::MaxColumnWidth() const
{
    return std::max(ColumnWidthFor(QString(kMostDigitsShown, QLatin1Char('0'))), MinColumnWidth());
}

QString StringGrid::FittedText(int column, int row, int cellWidth) const
{
    const QString text = row == 0 ? model_->HeaderText(column) : model_->Cell(column, row);
    const QFontMetrics metrics = fontMetrics();
    const int room = cellWidth - TextMargins() - 1;
    const auto fits = [&metrics, room](const QString& shown) {
        return shown.size() <= kMeasuredChars && metrics.horizontalAdvance(shown) <= room;
    };
    if (fits(text))
        return text;
    const QString shorter = model_->ShortenedNumber(column, row, fits);
    return shorter.isEmpty() ? text : shorter;
}

QString StringGrid::ShownText(int column, int row) const
{
    const QModelIndex index = model_->index(row, column);
    if (!index.isValid())
        return Cells(column, row);
    return FittedText(column, row, visualRect(index).width());
}

std::pair<int, int> StringGrid::RowsInView() const
{
    const int rows = model_->RowCount();
    const int first = std::max(rowAt(0), 0);
    const int lastInView = rowAt(viewport()->height() - 1);
    const int last = std::max(lastInView, first + kMeasuredRows);
    return {first, std::min(last, rows - 1)};
}

// Every column as wide as the widest text of the rows read, its header
// included, within the bounds; narrower than before if need be.
void StringGrid::FitColumns()
{
    const auto [first, last] = RowsInView();
    const int least = MinColumnWidth();
    const int most = MaxColumnWidth();
    for (int column = 0; column < model_->ColCount(); ++column) {
        // A long equation in the header widens its column only up to the
        // bound: past it the header is cut, and its tooltip has it whole.
        int width = std::max(least, std::min(most, ColumnWidthFor(model_->HeaderText(column))));
        for (int row = std::max(first, 1); row <= last && width < most; ++row)
            width = std::max(width, ColumnWidthFor(model_->Cell(column, row)));
        setColumnWidth(column, std::min(width, most));
    }
}

void StringGrid::GrowColumns(int firstRow, int lastRow)
{
    for (int column = 0; column < model_->ColCount(); ++column)
        GrowColumn(column, firstRow, lastRow);
}

// Wider if a text of these rows needs it, never narrower: columns do not
// jump back and forth as the student scrolls.
void StringGrid::GrowColumn(int column, int firstRow, int lastRow)
{
    if (column < 0 || column >= model_->ColCount())
        return;
    const int most = MaxColumnWidth();
    const int before = columnWidth(column);
    int width = before;
    lastRow = std::min(lastRow, model_->RowCount() - 1);
    for (int row = std::max(firstRow, 0); row <= lastRow && width < most; ++row) {
        const QString text = row == 0 ? model_->HeaderText(column) : model_->Cell(column, row);
        width = std::max(width, std::min(most, ColumnWidthFor(text)));
    }
    if (width > before)
        setColumnWidth(column, width);
}

bool StringGrid::event(QEvent* event)
{
    // Ctrl+C is the grid's own while it has the focus: no shortcut of the
    // window takes it first.
    if (event->type() == QEvent::ShortcutOverride && copy_ && state() != EditingState &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    if (copy_ && state() != EditingState && event->matches(QKeySequence::Copy)) {
        copy_();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void StringGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        horizontalHeader()->setDefaultSectionSize(MinColumnWidth());
        FitColumns();
    }
}

void StringGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // A taller grid shows rows no fitting has read yet.
    const auto [first, last] = RowsInView();
    GrowColumns(first, last);
}
