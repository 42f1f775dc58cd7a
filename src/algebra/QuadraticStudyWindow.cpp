#include "algebra/QuadraticStudyWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "algebra/Coefficients.h"
#include "algebra/DoublePrecision.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "platform/NumberReaders.h"

namespace {

// Every number of the study is written as a plain float-to-text conversion.
std::string Text(long double value, char separator)
{
    return FormatGeneral(value, 15, separator);
}

}  // namespace

std::optional<QuadraticStudy> StudyQuadratic(double A, double B, double C, char decimalSeparator)
{
    if (A == 0.0)
        return std::nullopt;

    const long double a = A;
    const long double b = B;
    const double D = StoreDouble(b * b - 4.0L * a * C);
    const long double twoA = 2.0L * a;

    QuadraticStudy study;
    study.discriminant = Text(D, decimalSeparator);
    if (D > 0.0) {
        study.sentence = " Le discrimant est positif, ce polynôme possède deux racines réelles .";
        const long double root = std::sqrt(static_cast<long double>(D));
        study.firstRoot = Text((-b + root) / twoA, decimalSeparator);
        study.secondRoot = Text((-b - root) / twoA, decimalSeparator);
    } else if (D == 0.0) {
        study.sentence = "Le  discrimant est nul , ce polynôme possède une racine réelle .";
        const long double root = std::sqrt(static_cast<long double>(D));
        study.firstRoot = Text((-b + root) / twoA, decimalSeparator);
        study.secondRoot = study.firstRoot;
    } else {
        study.sentence = "Le discrimant est négatif, ce polynôme possède deux racines complexes .";
        const std::string real = Text(-b / twoA, decimalSeparator);
        const std::string imaginary =
            Text(std::sqrt(-static_cast<long double>(D)) / twoA, decimalSeparator);
        study.firstRoot = real + " + " + imaginary + "i";
        study.secondRoot = real + " - " + imaginary + "i";
    }
    study.derivative = Text(twoA, decimalSeparator) + "X" + " + " + Text(b, decimalSeparator);
    return study;
}

Tetudep::Tetudep(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Etude d'un polynôme du seconde degré"));

    Label1 = new QLabel(QStringLiteral("Le polynôme est de la forme   Ax² +Bx +C =0"), this);
    QFont titleFont = Label1->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    Label1->setFont(titleFont);
    Label1->setStyleSheet(QStringLiteral("color: red"));

    Label2 = new QLabel(QStringLiteral("A ="), this);
    valeur_A = new QLineEdit(this);
    Label3 = new QLabel(QStringLiteral("B ="), this);
    Valeur_B = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("C ="), this);
    Valeur_C = new QLineEdit(this);

    Label5 = new QLabel(QStringLiteral("Le discriminant de ce polynôme est égale à :  "), this);
    Label6 = new QLabel(this);
    QFont discriminantFont = Label6->font();
    discriminantFont.setItalic(true);
    Label6->setFont(discriminantFont);
    Label6->setStyleSheet(QStringLiteral("color: blue"));
    Label7 = new QLabel(this);
    Label8 = new QLabel(QStringLiteral("Les racines sont :"), this);
    Label9 = new QLabel(QStringLiteral("X'= "), this);
    Label13 = new QLabel(this);
    Label10 = new QLabel(QStringLiteral("X'' = "), this);
    Label14 = new QLabel(this);
    Label11 = new QLabel(QStringLiteral("La dérivée est : "), this);
    Label12 = new QLabel(this);

    CancelBtn = new QPushButton(QStringLiteral("Annuler"), this);
    Aide = new QPushButton(QStringLiteral("&Aide"), this);

    auto* coefficients = new QHBoxLayout;
    coefficients->addWidget(Label2);
    coefficients->addWidget(valeur_A);
    coefficients->addWidget(Label3);
    coefficients->addWidget(Valeur_B);
    coefficients->addWidget(Label4);
    coefficients->addWidget(Valeur_C);

    auto* results = new QGridLayout;
    results->addWidget(Label5, 0, 0);
    results->addWidget(Label6, 0, 1);
    results->addWidget(Label7, 1, 0, 1, 2);
    results->addWidget(Label8, 2, 0, 1, 2);
    results->addWidget(Label9, 3, 0, Qt::AlignRight);
    results->addWidget(Label13, 3, 1);
    results->addWidget(Label10, 4, 0, Qt::AlignRight);
    results->addWidget(Label14, 4, 1);
    results->addWidget(Label11, 5, 0, Qt::AlignRight);
    results->addWidget(Label12, 5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    buttons->addWidget(Aide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(coefficients);
    layout->addLayout(results);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* edit : {valeur_A, Valeur_B, Valeur_C})
        connect(edit, &QLineEdit::textChanged, this,
                guarded([this](const QString&) { CalculeClick(); }));
    connect(CancelBtn, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    LeaveEnterToDefaultButton(*this);
}

void Tetudep::CalculeClick()
{
    const QString aText = valeur_A->text();
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    try {
        A = ReadCoefficient(valeur_A);
        B = ReadCoefficient(Valeur_B);
        C = ReadCoefficient(Valeur_C);
    } catch (const ConversionError& error) {
        // The study follows every keystroke: a coefficient not yet (or not)
        // a number is named on the sentence line, with no box over the
        // typing, and no result of other coefficients stays beside it.
        for (QLabel* result : {Label6, Label13, Label14, Label12})
            result->clear();
        Label7->setText(QString::fromUtf8(error.what()));
        return;
    }
    if (aText == QStringLiteral("0") || aText.isEmpty())
        return;

    // A text such as "0.0" also reads as 0: the results stay as they were,
    // as for "0", rather than dividing by zero.
    const std::optional<QuadraticStudy> study = StudyQuadratic(A, B, C, DecimalSeparator());
    if (!study)
        return;
    Label6->setText(FromUtf8(study->discriminant));
    Label7->setText(FromUtf8(study->sentence));
    Label13->setText(FromUtf8(study->firstRoot));
    Label14->setText(FromUtf8(study->secondRoot));
    Label12->setText(FromUtf8(study->derivative));
}
