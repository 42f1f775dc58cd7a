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
    const std::optional<std::vector<double>> values =
        SolveInPivotOrder(matrix, {{0, 3}, {3, 2}, {1, 0}, {2, 1}}, true);
    if (!values)
        return std::nullopt;
    return std::array<double, 4>{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

TSys4::TSys4(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Système à quatre équations"));

    QLineEdit** edits[4][5] = {{&A_1, &B_1, &C_1, &E_1, &D_1},
                               {&A_2, &B_2, &C_2, &E_2, &D_2},
                               {&A_3, &B_3, &C_3, &E_3, &D_3},
                               {&A_4, &B_4, &C_4, &E_4, &D_4}};
    auto* equations = new QGridLayout;
    for (int row = 0; row < 4; ++row) {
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

    calcul = new QPushButton(QStringLiteral("calcul"), this);
    Label10 = new QLabel(this);
    Label11 = new QLabel(this);
    Label15 = new QLabel(this);
    Label24 = new QLabel(this);
    Label25 = new QLabel(this);
    BitBtn1 = new QPushButton(QStringLiteral("Annuler"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Aide"), this);

    auto* results = new QGridLayout;
    AddGridRow(results, 0, {NewCaption(QStringLiteral(" X  =  "), this), Label10});
    AddGridRow(results, 1, {NewCaption(QStringLiteral(" Y  =  "), this), Label11});
    AddGridRow(results, 2, {NewCaption(QStringLiteral(" Z  =  "), this), Label15});
    AddGridRow(results, 3, {NewCaption(QStringLiteral(" T  =  "), this), Label24});
    results->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(equations);
    layout->addWidget(calcul);
    layout->addLayout(results);
    layout->addWidget(Label25);
    layout->addLayout(buttons);

    connect(calcul, &QPushButton::clicked, this, guarded([this](bool) { calculClick(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    LeaveEnterToDefaultButton(*this);
}

void TSys4::calculClick()
{
    std::array<std::array<double, 5>, 4> rows{};
    QLineEdit* const edits[4][5] = {{A_1, B_1, C_1, E_1, D_1},
                                    {A_2, B_2, C_2, E_2, D_2},
                                    {A_3, B_3, C_3, E_3, D_3},
                                    {A_4, B_4, C_4, E_4, D_4}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            rows[row][column] = ReadCoefficient(edits[row][column]);

    const std::optional<std::array<double, 4>> solution = SolveSystem4(rows);
    if (!solution) {
        Label25->setText(QStringLiteral("impossible de calculer ce système"));
        return;
    }
    const char separator = DecimalSeparator();
    Label10->setText(FromUtf8(FormatGeneral((*solution)[0], 10, separator)));
    Label11->setText(FromUtf8(FormatGeneral((*solution)[1], 10, separator)));
    Label15->setText(FromUtf8(FormatGeneral((*solution)[2], 10, separator)));
    Label24->setText(FromUtf8(FormatGeneral((*solution)[3], 10, separator)));
    Label25->setText(QStringLiteral("résultats"));
}
