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

TSys1::TSys1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Système à deux équations"));

    A_1 = new QLineEdit(this);
    B_1 = new QLineEdit(this);
    C_1 = new QLineEdit(this);
    A_2 = new QLineEdit(this);
    B_2 = new QLineEdit(this);
    C_2 = new QLineEdit(this);
    calcul = new QPushButton(QStringLiteral("calcul"), this);
    Label10 = new QLabel(this);
    Label11 = new QLabel(this);
    Label7 = new QLabel(this);

    auto* equations = new QGridLayout;
    AddGridRow(equations, 0,
               {A_1, NewCaption(QStringLiteral(" * X  +  "), this), B_1,
                NewCaption(QStringLiteral(" * Y  =  "), this), C_1});
    AddGridRow(equations, 1,
               {A_2, NewCaption(QStringLiteral(" * X  +  "), this), B_2,
                NewCaption(QStringLiteral(" * Y  =  "), this), C_2});

    auto* results = new QGridLayout;
    AddGridRow(results, 0, {NewCaption(QStringLiteral(" X  =  "), this), Label10});
    AddGridRow(results, 1, {NewCaption(QStringLiteral(" Y  =  "), this), Label11});
    results->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(equations);
    layout->addWidget(calcul);
    layout->addLayout(results);
    layout->addWidget(Label7);

    connect(calcul, &QPushButton::clicked, this, guarded([this](bool) { calculClick(); }));
    LeaveEnterToDefaultButton(*this);
}

void TSys1::calculClick()
{
    const std::optional<std::array<double, 2>> solution =
        SolveSystem2({{{ReadCoefficient(A_1), ReadCoefficient(B_1), ReadCoefficient(C_1)},
                       {ReadCoefficient(A_2), ReadCoefficient(B_2), ReadCoefficient(C_2)}}});
    if (!solution) {
        Label7->setText(QStringLiteral("résolution de système impossible"));
        Label10->setText(QString());
        Label11->setText(QString());
        return;
    }
    const char separator = DecimalSeparator();
    Label10->setText(FromUtf8(FormatGeneral((*solution)[0], 10, separator)));
    Label11->setText(FromUtf8(FormatGeneral((*solution)[1], 10, separator)));
    Label7->setText(QString());
}
