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
    const std::optional<std::vector<double>> values =
        SolveInPivotOrder(matrix, {{2, 2}, {0, 0}, {1, 1}}, true);
    if (!values)
        return std::nullopt;
    return std::array<double, 3>{(*values)[0], (*values)[1], (*values)[2]};
}

Tsys3::Tsys3(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Système à trois équations"));

    QLineEdit** edits[3][4] = {{&A_1, &B_1, &C_1, &D_1}, {&A_2, &B_2, &C_2, &D_2}, {&A_3, &B_3, &C_3, &D_3}};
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

    calcul = new QPushButton(QStringLiteral("calcul"), this);
    Label10 = new QLabel(this);
    Label11 = new QLabel(this);
    Label15 = new QLabel(this);
    Label16 = new QLabel(this);

    auto* results = new QGridLayout;
    AddGridRow(results, 0, {NewCaption(QStringLiteral(" X  =  "), this), Label10});
    AddGridRow(results, 1, {NewCaption(QStringLiteral(" Y  =  "), this), Label11});
    AddGridRow(results, 2, {NewCaption(QStringLiteral(" Z  =  "), this), Label15});
    results->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(equations);
    layout->addWidget(calcul);
    layout->addLayout(results);
    layout->addWidget(Label16);

    connect(calcul, &QPushButton::clicked, this, guarded([this](bool) { calculClick(); }));
    LeaveEnterToDefaultButton(*this);
}

void Tsys3::calculClick()
{
    const std::optional<std::array<double, 3>> solution = SolveSystem3(
        {{{ReadCoefficient(A_1), ReadCoefficient(B_1), ReadCoefficient(C_1), ReadCoefficient(D_1)},
          {ReadCoefficient(A_2), ReadCoefficient(B_2), ReadCoefficient(C_2), ReadCoefficient(D_2)},
          {ReadCoefficient(A_3), ReadCoefficient(B_3), ReadCoefficient(C_3), ReadCoefficient(D_3)}}});
    if (!solution) {
        Label16->setText(QStringLiteral("impossible de calculer ce système"));
        return;
    }
    const char separator = DecimalSeparator();
    Label11->setText(FromUtf8(FormatGeneral((*solution)[1], 10, separator)));
    Label10->setText(FromUtf8(FormatGeneral((*solution)[0], 10, separator)));
    Label15->setText(FromUtf8(FormatGeneral((*solution)[2], 10, separator)));
    Label16->setText(QStringLiteral("Résultats"));
}
