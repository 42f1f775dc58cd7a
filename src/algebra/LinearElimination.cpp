#include "algebra/LinearElimination.h"

#include <cstddef>
#include <utility>

#include "algebra/DoublePrecision.h"

namespace {

using Matrix = std::vector<std::vector<long double>>;

// A zero pivot would divide by zero; any later row with a non-zero coefficient
// in the pivot's column can lead instead. When none has one, that column of the
// remaining equations is all zeros and the system has no unique solution.
bool EnsureNonZeroPivot(const Matrix& m, std::vector<PivotStep>& order, std::size_t step)
{
    const int column = order[step].column;
    if (m[order[step].row][column] != 0.0L)
        return true;
    for (std::size_t later = step + 1; later < order.size(); ++later) {
        if (m[order[later].row][column] != 0.0L) {
            std::swap(order[step].row, order[later].row);
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::vector<double>> SolveInPivotOrder(const std::vector<std::vector<double>>& rows,
                                                     std::vector<PivotStep> order,
                                                     bool roundEliminated)
{
    const std::size_t n = order.size();
    const std::size_t constant = n;
    Matrix m;
    for (const std::vector<double>& row : rows)
        m.emplace_back(row.begin(), row.end());

    for (std::size_t step = 0; step + 1 < n; ++step) {
        if (!EnsureNonZeroPivot(m, order, step))
            return std::nullopt;
        const std::vector<long double>& pivotRow = m[order[step].row];
        const int pivotColumn = order[step].column;
        const long double pivot = pivotRow[pivotColumn];
        for (std::size_t later = step + 1; later < n; ++later) {
            std::vector<long double>& row = m[order[later].row];
            const long double factor = row[pivotColumn];
            auto eliminate = [&](std::size_t column) {
                // The product first, then the quotient, then the difference.
                const long double value = row[column] - (factor * pivotRow[column]) / pivot;
                row[column] = roundEliminated ? StoreDouble(value) : value;
            };
            for (std::size_t remaining = step + 1; remaining < n; ++remaining)
                eliminate(order[remaining].column);
            eliminate(constant);
            row[pivotColumn] = 0.0L;
        }
    }

    const PivotStep last = order[n - 1];
    if (m[last.row][last.column] == 0.0L)
        return std::nullopt;

    std::vector<double> values(n, 0.0);
    std::vector<bool> solved(n, false);
    values[last.column] = StoreDouble(m[last.row][constant] / m[last.row][last.column]);
    solved[last.column] = true;
    for (std::size_t step = n - 1; step-- > 0;) {
        const std::vector<long double>& row = m[order[step].row];
        const int column = order[step].column;
        // The known values are taken off in the order of the variables, X first.
        long double sum = row[constant];
        for (std::size_t known = 0; known < n; ++known)
            if (solved[known])
                sum = sum - row[known] * values[known];
        values[column] = StoreDouble(sum / row[column]);
        solved[column] = true;
    }
    return values;
}
