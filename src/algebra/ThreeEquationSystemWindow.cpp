/*
 * Solves three linear equations in X, Y and Z typed into a dialog. The constructor builds a grid
 * of twelve edits, and a click on the button reads them all into rows of A, B, C, D. SolveSystem3
 * passes those rows to the shared elimination with a fixed pivot order, and the click handler
 * writes either the three values or a refusal message. Nothing is kept between clicks except the
 * widgets' own texts.
 */
#include "algebra/ThreeEquationSystemWindow.h"

#include <QGridLayout>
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

std::optional<std::array<double, 3>> SolveSystem3(const std::array<std::array<double, 4>, 3>& rows)
{
    // Z leaves the first two equations through the third, then X leaves the
    // second through the first; Y is solved first.
    std::vector<std::vector<double>> matrix;
    for (const auto& row : rows)
        matrix.emplace_back(row.begin(), row.end());
    // Each pair is a pivot's row and column, counted from 0. With 2X + Y + Z = 7, X + Y + Z = 6
    // and Z = 3, removing Z leaves 2X + Y = 4 and X + Y = 3; removing X then leaves 0.5Y = 1, so Y
    // = 2, X = 1 and Z = 3.
    const std::optional<std::vector<double>> values =
        SolveInPivotOrder(matrix, {{2, 2}, {0, 0}, {1, 1}}, true);
    if (!values)
        return std::nullopt;
    return std::array<double, 3>{(*values)[0], (*values)[1], (*values)[2]};
}

ThreeEquationSystemWindow::ThreeEquationSystemWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Système à trois équations"));

    // The table holds the addresses of the members, so the loop below sets the fields themselves;
    // its columns must stay in A, B, C, D order to match the captions.
    QLineEdit** edits[3][4] = {{&a1Box, &b1Box, &c1Box, &d1Box}, {&a2Box, &b2Box, &c2Box, &d2Box}, {&a3Box, &b3Box, &c3Box, &d3Box}};
    auto* equations = new QGridLayout;
    for (int row = 0; row < 3; ++row) {
        for (QLineEdit** edit : edits[row])
            *edit = new QLineEdit(this);
        // The third row was drawn with one blank fewer before its plus sign.
        const QString afterY = row == 2 ? QStringLiteral(" * Y +  ") : QStringLiteral(" * Y  +  ");
        AddGridRow(equations, row,
                   {*edits[row][0], NewCaption(QStringLiteral(" * X  +  "), this), *edits[row][1],
                    NewCaption(afterY, this), *edits[row][2],
                    NewCaption(QStringLiteral(" * Z  =  "), this), *edits[row][3]});
    }

    solveButton = new QPushButton(QStringLiteral("calcul"), this);
    xLabel = new QLabel(this);
    yLabel = new QLabel(this);
    zLabel = new QLabel(this);
    messageLabel = new QLabel(this);

    auto* results = new QGridLayout;
    AddGridRow(results, 0, {NewCaption(QStringLiteral(" X  =  "), this), xLabel});
    AddGridRow(results, 1, {NewCaption(QStringLiteral(" Y  =  "), this), yLabel});
    AddGridRow(results, 2, {NewCaption(QStringLiteral(" Z  =  "), this), zLabel});
    results->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(equations);
    layout->addWidget(solveButton);
    layout->addLayout(results);
    layout->addWidget(messageLabel);

    // The lambda drops the checked flag that clicked sends, since the handler takes no argument.
    connect(solveButton, &QPushButton::clicked, this, guarded([this](bool) { onSolveClicked(); }));
    LeaveEnterToDefaultButton(*this);
}

void ThreeEquationSystemWindow::onSolveClicked()
{
    const std::optional<std::array<double, 3>> solution = SolveSystem3(
        {{{ReadCoefficient(a1Box), ReadCoefficient(b1Box), ReadCoefficient(c1Box), ReadCoefficient(d1Box)},
          {ReadCoefficient(a2Box), ReadCoefficient(b2Box), ReadCoefficient(c2Box), ReadCoefficient(d2Box)},
          {ReadCoefficient(a3Box), ReadCoefficient(b3Box), ReadCoefficient(c3Box), ReadCoefficient(d3Box)}}});
    if (!solution) {
        messageLabel->setText(QStringLiteral("impossible de calculer ce système"));
        return;
    }
    // Read at each click, so the three results share one separator.
    const char separator = DecimalSeparator();
    // Indices follow the unknowns (0 for X, 1 for Y, 2 for Z), not the order of solving.
    yLabel->setText(FromUtf8(FormatGeneral((*solution)[1], 10, separator)));
    xLabel->setText(FromUtf8(FormatGeneral((*solution)[0], 10, separator)));
    zLabel->setText(FromUtf8(FormatGeneral((*solution)[2], 10, separator)));
    messageLabel->setText(QStringLiteral("Résultats"));
}
