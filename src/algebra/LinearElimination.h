#pragma once
// Gaussian elimination in a fixed order of pivots, shared by the three system
// dialogs. Each dialog names its own order; the rows are exchanged only when a
// pivot before the last is exactly zero.
#include <optional>
#include <vector>

// One elimination step: the variable of `column` is eliminated from the rows
// that come later in the order, with `row` as the pivot row.
struct PivotStep {
    int row;
    int column;
};

// rows: n rows of n coefficients followed by the constant term.
// order: n steps; the last step's pivot is the one that solves the first value.
// roundEliminated: store each eliminated coefficient at double precision.
// Returns the n values indexed by column, or nothing when the system is singular
// (a pivot is exactly zero and no later row can take its place).
// A value too large for a double raises the overflow fault.
std::optional<std::vector<double>> SolveInPivotOrder(const std::vector<std::vector<double>>& rows,
                                                     std::vector<PivotStep> order,
                                                     bool roundEliminated);
