/*
 * Solves four linear equations typed into a grid of boxes. A click on the solve button reads the
 * twenty boxes into rows, passes them to SolveSystem4, and writes either the four values or a
 * refusal on the message line. SolveSystem4 only chooses the pivot order and converts between
 * fixed arrays and vectors; the elimination itself is SolveInPivotOrder's. The column order X, Y,
 * Z, T, constant is shared by the boxes, the rows and the pivot steps, so it must change in all of
 * them together.
 */
#include "algebra/FourEquationSystemWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "algebra/Coefficients.h"
#include "algebra/LinearElimination.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"

std::optional<std::array<double, 4>> SolveSystem4(const std::array<std::array<double, 5>, 4>& rows)
{
    // Columns 0..3 are X, Y, Z, T. T leaves rows 2 to 4 through the first, Z
    // leaves rows 2 and 3 through the fourth, X leaves row 3 through the
    // second; Y is solved first.
    std::vector<std::vector<double>> matrix;
    for (const auto& row : rows)
        matrix.emplace_back(row.begin(), row.end());
    // Each pair is a zero-based {row, column}: {3, 2} takes Z from the fourth equation. If a pivot
    // is zero, a later row of the list takes its place; with E = 0 in the first equation, the
    // fourth leads for T if its own E is not zero. The final true rounds every eliminated
    // coefficient to a double, so changing the order can change the last digits of a result.
    const std::optional<std::vector<double>> values =
        SolveInPivotOrder(matrix, {{0, 3}, {3, 2}, {1, 0}, {2, 1}}, true);
    if (!values)
        return std::nullopt;
    // The values come back indexed by column, not in the order they were solved, so they are
    // already X, Y, Z, T.
    return std::array<double, 4>{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

FourEquationSystemWindow::FourEquationSystemWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Système à quatre équations"));

    // Addresses of the members, so that the loop below can both create each box and store it in
    // its field. The e boxes come before the d boxes because column 4 must be the constant term.
    QLineEdit** edits[4][5] = {{&a1Box, &b1Box, &c1Box, &e1Box, &d1Box},
                               {&a2Box, &b2Box, &c2Box, &e2Box, &d2Box},
                               {&a3Box, &b3Box, &c3Box, &e3Box, &d3Box},
                               {&a4Box, &b4Box, &c4Box, &e4Box, &d4Box}};
    auto* equations = new QGridLayout;
    for (int row = 0; row < 4; ++row) {
        // The five boxes of a row must exist before AddGridRow dereferences their pointers.
        // Creating them from left to right also gives the Tab key that order.
        for (QLineEdit** edit : edits[row])
            *edit = new QLineEdit(this);
        // The third row was drawn with one blank fewer before its plus sign.
        const QString afterY = row == 2 ? QStringLiteral(" * Y +  ") : QStringLiteral(" * Y  +  ");
        AddGridRow(equations, row,
                   {*edits[row][0], NewCaption(QStringLiteral(" * X  +  "), this), *edits[row][1],
                    NewCaption(afterY, this), *edits[row][2],
                    NewCaption(QStringLiteral(" * Z  +  "), this), *edits[row][3],
                    NewCaption(QStringLiteral(" * T  =  "), this), *edits[row][4]});
    }

    solveButton = new QPushButton(QStringLiteral("calcul"), this);
    xLabel = new QLabel(this);
    yLabel = new QLabel(this);
    zLabel = new QLabel(this);
    tLabel = new QLabel(this);
    messageLabel = new QLabel(this);
    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    helpButton = new QPushButton(QStringLiteral("&Aide"), this);

    auto* results = new QGridLayout;
    AddGridRow(results, 0, {NewCaption(QStringLiteral(" X  =  "), this), xLabel});
    AddGridRow(results, 1, {NewCaption(QStringLiteral(" Y  =  "), this), yLabel});
    AddGridRow(results, 2, {NewCaption(QStringLiteral(" Z  =  "), this), zLabel});
    AddGridRow(results, 3, {NewCaption(QStringLiteral(" T  =  "), this), tLabel});
    results->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(equations);
    layout->addWidget(solveButton);
    layout->addLayout(results);
    layout->addWidget(messageLabel);
    layout->addLayout(buttons);

    connect(solveButton, &QPushButton::clicked, this, guarded([this](bool) { onSolveClicked(); }));
    connect(cancelButton, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    connect(helpButton, &QPushButton::clicked, this,
            guarded([](bool) { ShowHelpSection(QStringLiteral("systemes")); }));
    LeaveEnterToDefaultButton(*this);
}

void FourEquationSystemWindow::onSolveClicked()
{
    std::array<std::array<double, 5>, 4> rows{};
    QLineEdit* const edits[4][5] = {{a1Box, b1Box, c1Box, e1Box, d1Box},
                                    {a2Box, b2Box, c2Box, e2Box, d2Box},
                                    {a3Box, b3Box, c3Box, e3Box, d3Box},
                                    {a4Box, b4Box, c4Box, e4Box, d4Box}};
    // All the boxes are read before any label changes: a text that is not a number raises its
    // error from here and leaves the display as it was. An empty box is 0, so an equation left
    // wholly empty is a row of zeros and the system is refused as having no unique solution.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            rows[row][column] = ReadCoefficient(edits[row][column]);

    const std::optional<std::array<double, 4>> solution = SolveSystem4(rows);
    if (!solution) {
        messageLabel->setText(QStringLiteral("impossible de calculer ce système"));
        return;
    }
    const char separator = DecimalSeparator();
    // Ten significant digits, fewer than a double holds, keep the last rounding errors of the
    // elimination out of sight.
    xLabel->setText(FromUtf8(FormatGeneral((*solution)[0], 10, separator)));
    yLabel->setText(FromUtf8(FormatGeneral((*solution)[1], 10, separator)));
    zLabel->setText(FromUtf8(FormatGeneral((*solution)[2], 10, separator)));
    tLabel->setText(FromUtf8(FormatGeneral((*solution)[3], 10, separator)));
    messageLabel->setText(QStringLiteral("résultats"));
}
