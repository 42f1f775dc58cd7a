// The grid of the table of values: its texts, and what its view is told.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <stdexcept>
#include <vector>

#include "platform/Locale.h"
#include "tools/StringGrid.h"

namespace {

struct Write {
    int column;
    int row;
    const char* text;
};

struct ChangeCase {
    const char* name;
    bool held;                  // written inside a HeldGridChanges
    bool throwsInside;          // the writing ends by an exception
    std::vector<Write> writes;  // into a grid of 3 columns and 4 rows
    int signalsWhileWriting;
    int signalsAfter;           // in all, once the writing is over
    bool wholeGridAtRelease;    // the last signal covers every cell
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class GridChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(GridChanges, ReachTheViewOncePerCellOrOnceForAHeldWriting)
{
    const ChangeCase& c = GetParam();
    StringGrid grid(3, 4);
    QAbstractItemModel* model = grid.model();
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    int whileWriting = -1;
    const auto write = [&] {
        for (const Write& w : c.writes)
            grid.SetCells(w.column, w.row, QString::fromUtf8(w.text));
        whileWriting = int(changes.count());
        if (c.throwsInside)
            throw std::runtime_error("fault");
    };
    try {
        if (c.held) {
            HeldGridChanges held(grid);
            write();
        } else {
            write();
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(whileWriting, c.signalsWhileWriting);
    ASSERT_EQ(changes.count(), c.signalsAfter);
    if (c.wholeGridAtRelease) {
        const QList<QVariant> last = changes.last();
        EXPECT_EQ(last.at(0).toModelIndex(), model->index(0, 0));
        EXPECT_EQ(last.at(1).toModelIndex(), model->index(3, 2));
    }
    // Whatever the view was told, it reads every text written.
    for (const Write& w : c.writes)
        EXPECT_EQ(grid.Cells(w.column, w.row), QString::fromUtf8(w.text));
    for (const Write& w : c.writes)
        if (w.column < 3 && w.row < 4) {
            EXPECT_EQ(model->data(model->index(w.row, w.column), Qt::DisplayRole).toString(),
                      QString::fromUtf8(w.text));
        }
}

const std::vector<Write> kThreeCells = {{0, 1, "0"}, {1, 1, "4"}, {2, 3, "#Error"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, GridChanges,
    testing::Values(ChangeCase{"EachCellAlone", false, false, kThreeCells, 3, 3, false},
                    ChangeCase{"HeldThenOnce", true, false, kThreeCells, 0, 1, true},
                    ChangeCase{"HeldAndEndedByAFault", true, true, kThreeCells, 0, 1, true},
                    // Texts kept beyond the rows on show tell the view nothing.
                    ChangeCase{"HeldBeyondTheRowsShown", true, false, {{1, 7, "x"}, {5, 0, "Y5"}}, 0, 0, false},
                    ChangeCase{"HeldWithoutWriting", true, false, {}, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A number cell reads as the general format would have written it then:
// the text is made later, when the cell is first read, but with the
// separator of the moment of writing.
struct NumberCase {
    long double value;
    int precision;
    char separator;
    const char* shown;
};

TEST(GridNumbers, ReadInTheGeneralFormatWithTheSeparatorOfTheirWriting)
{
    const NumberCase cases[] = {
        {0.0L, 10, '.', "0"},           {-0.0L, 15, ',', "0"},
        {2.5L, 10, ',', "2,5"},         {1.0L / 3.0L, 15, '.', "0.333333333333333"},
        {12345678901.0L, 10, '.', "1.23456789E10"}, {-1e-5L, 15, ',', "-1E-5"},
        {9999.99999999L, 10, '.', "10000"},
    };
    const char previous = DecimalSeparator();
    StringGrid grid(2, 10);
    int row = 0;
    for (const NumberCase& c : cases) {
        SetDecimalSeparator(c.separator);
        grid.SetCellNumber(1, row++, c.value, c.precision);
    }
    // Read once the student's separator has changed, twice over.
    SetDecimalSeparator(previous == '.' ? ',' : '.');
    row = 0;
    for (const NumberCase& c : cases) {
        EXPECT_EQ(grid.Cells(1, row), QString::fromUtf8(c.shown)) << c.shown;
        EXPECT_EQ(grid.model()->data(grid.model()->index(row, 1), Qt::DisplayRole).toString(),
                  QString::fromUtf8(c.shown));
        ++row;
    }
    // A text written over a number replaces it, and a number over a text.
    grid.SetCellNumber(1, 0, 7.0L, 10);
    grid.SetCells(1, 0, QStringLiteral("#Error"));
    grid.SetCells(1, 1, QStringLiteral("#Error"));
    grid.SetCellNumber(1, 1, 7.5L, 10);
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("#Error"));
    EXPECT_EQ(grid.Cells(1, 1), previous == '.' ? QStringLiteral("7,5") : QStringLiteral("7.5"));
    SetDecimalSeparator(previous);
}

}  // namespace
