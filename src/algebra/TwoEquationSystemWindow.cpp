/*
 * Solves two linear equations in X and Y typed into a dialog. The constructor creates the six
 * edits and lays them out as equations; a click gathers them into two rows of A, B, C for
 * SolveSystem2, which leaves the arithmetic to the shared elimination. The handler then shows
 * either both values or a message, never the two together.
 */
#include "algebra/TwoEquationSystemWindow.h"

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

// With 2X + Y = 5 and X + 3Y = 10, taking half the first from the second leaves 2.5Y = 7.5, so Y =
// 3 and then X = 1. With X + Y = 1 and 2X + 2Y = 2 the second becomes 0 = 0, and the result is
// empty.
std::optional<std::array<double, 2>> SolveSystem2(const std::array<std::array<double, 3>, 2>& rows)
{
    // X leaves the second equation through the first; the eliminated
    // coefficients stay at extended precision for the test and for Y.
    const std::optional<std::vector<double>> values =
        SolveInPivotOrder({{rows[0].begin(), rows[0].end()}, {rows[1].begin(), rows[1].end()}},
                          {{0, 0}, {1, 1}}, false);
    if (!values)
        return std::nullopt;
    return std::array<double, 2>{(*values)[0], (*values)[1]};
}

TwoEquationSystemWindow::TwoEquationSystemWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Système à deux équations"));

    // Qt's default tab order follows creation order, so Tab goes through one equation before the
    // next.
    a1Box = new QLineEdit(this);
    b1Box = new QLineEdit(this);
    c1Box = new QLineEdit(this);
    a2Box = new QLineEdit(this);
    b2Box = new QLineEdit(this);
    c2Box = new QLineEdit(this);
    solveButton = new QPushButton(QStringLiteral("calcul"), this);
    xLabel = new QLabel(this);
    yLabel = new QLabel(this);
    messageLabel = new QLabel(this);

    auto* equations = new QGridLayout;
    AddGridRow(equations, 0,
               {a1Box, NewCaption(QStringLiteral(" * X  +  "), this), b1Box,
                NewCaption(QStringLiteral(" * Y  =  "), this), c1Box});
    AddGridRow(equations, 1,
               {a2Box, NewCaption(QStringLiteral(" * X  +  "), this), b2Box,
                NewCaption(QStringLiteral(" * Y  =  "), this), c2Box});

    auto* results = new QGridLayout;
    AddGridRow(results, 0, {NewCaption(QStringLiteral(" X  =  "), this), xLabel});
    AddGridRow(results, 1, {NewCaption(QStringLiteral(" Y  =  "), this), yLabel});
    // The value column takes the spare width, which keeps the captions next to their numbers.
    results->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(equations);
    layout->addWidget(solveButton);
    layout->addLayout(results);
    layout->addWidget(messageLabel);

    connect(solveButton, &QPushButton::clicked, this, guarded([this](bool) { onSolveClicked(); }));
    LeaveEnterToDefaultButton(*this);
}

void TwoEquationSystemWindow::onSolveClicked()
{
    // The constant C is the third entry of its row, on the right of the equals sign as in the
    // grid.
    const std::optional<std::array<double, 2>> solution =
        SolveSystem2({{{ReadCoefficient(a1Box), ReadCoefficient(b1Box), ReadCoefficient(c1Box)},
                       {ReadCoefficient(a2Box), ReadCoefficient(b2Box), ReadCoefficient(c2Box)}}});
    if (!solution) {
        messageLabel->setText(QStringLiteral("résolution de système impossible"));
        // Both values are cleared so that an earlier solution does not stay beside the refusal.
        xLabel->setText(QString());
        yLabel->setText(QString());
        return;
    }
    const char separator = DecimalSeparator();
    xLabel->setText(FromUtf8(FormatGeneral((*solution)[0], 10, separator)));
    yLabel->setText(FromUtf8(FormatGeneral((*solution)[1], 10, separator)));
    // Clears a refusal left by an earlier click.
    messageLabel->setText(QString());
}
