/*
 * Studies the polynomial Ax² + Bx + C as its coefficients are typed: discriminant, roots and
 * derivative, all as text. Each change in a box runs onCoefficientChanged, which reads the three
 * boxes and then takes one of three paths: an unreadable coefficient, A = 0 handled by
 * StudyFirstDegree, or the full study by StudyQuadratic. The two study functions touch no widget
 * and return finished texts. The first two paths clear the four result labels, so that what is
 * shown belongs to the coefficients in the boxes.
 */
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

// Returns nothing for A = 0, since every root is a quotient by 2A. With A = 1, B = -3, C = 2 the
// discriminant is 9 - 8 = 1, and the roots are (3 + 1) / 2 = 2 and (3 - 1) / 2 = 1.
std::optional<QuadraticStudy> StudyQuadratic(double A, double B, double C, char decimalSeparator)
{
    if (A == 0.0)
        return std::nullopt;

    // Widened first, so that the products and the subtraction are done in long double and rounded
    // once, when D is stored.
    const long double a = A;
    const long double b = B;
    // The sign tests below use this rounded value, the same one that is displayed, so the sentence
    // agrees with the discriminant shown. A discriminant beyond a double raises the overflow fault
    // here.
    const double D = StoreDouble(b * b - 4.0L * a * C);
    const long double twoA = 2.0L * a;

    QuadraticStudy study;
    study.discriminant = Text(D, decimalSeparator);
    if (D > 0.0) {
        study.sentence = " Le discrimant est positif, ce polynôme possède deux racines réelles .";
        const long double root = std::sqrt(static_cast<long double>(D));
        // The root with the plus sign comes first, whichever is larger: for A = -1, B = 0, C = 4
        // the first is 4 / -2 = -2 and the second is 2.
        study.firstRoot = Text((-b + root) / twoA, decimalSeparator);
        study.secondRoot = Text((-b - root) / twoA, decimalSeparator);
    } else if (D == 0.0) {
        study.sentence = "Le  discrimant est nul , ce polynôme possède une racine réelle .";
        const long double root = std::sqrt(static_cast<long double>(D));
        // The square root is 0 here, so this is -B / 2A: A = 1, B = -4, C = 4 gives 4 / 2 = 2.
        // Adding that zero still matters when B = 0, because it turns -0 into 0 before the
        // division.
        study.firstRoot = Text((-b + root) / twoA, decimalSeparator);
        study.secondRoot = study.firstRoot;
    } else {
        study.sentence = "Le discrimant est négatif, ce polynôme possède deux racines complexes .";
        const std::string real = Text(-b / twoA, decimalSeparator);
        // D is negated before the square root, which would otherwise be NaN. With A = 1, B = 2, C
        // = 5, D is -16, the real part is -1 and the imaginary part 4 / 2 = 2, so the roots read
        // "-1 + 2i" and "-1 - 2i".
        const std::string imaginary =
            Text(std::sqrt(-static_cast<long double>(D)) / twoA, decimalSeparator);
        study.firstRoot = real + " + " + imaginary + "i";
        study.secondRoot = real + " - " + imaginary + "i";
    }
    study.derivative = Text(twoA, decimalSeparator) + "X" + " + " + Text(b, decimalSeparator);
    return study;
}

// Takes for granted that the caller has found A = 0. B is tested first because the solution -C / B
// divides by it: B = 2, C = -3 gives 1.5. With B = 0 only C decides between no solution and every
// real number.
std::string StudyFirstDegree(double B, double C, char decimalSeparator)
{
    const std::string notQuadratic = "Ce polynôme n'est pas du second degré (A = 0)";
    if (B != 0.0) {
        // Kept at double precision as every result of the calculators; a
        // quotient beyond a double is reported as the discriminant's is.
        double root = StoreDouble(-static_cast<long double>(C) / B);
        if (root == 0.0)
            root = 0.0;  // C = 0 gives -0 for B > 0: the root is written "0"
        return notQuadratic + " : l'équation du premier degré Bx + C = 0 a pour solution x = "
               + Text(root, decimalSeparator) + ".";
    }
    if (C != 0.0)
        return notQuadratic + " : B = 0 et C ≠ 0, l'équation n'a aucune solution.";
    return notQuadratic + " : B = 0 et C = 0, tout réel x est solution.";
}

QuadraticStudyWindow::QuadraticStudyWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Etude d'un polynôme du seconde degré"));

    headingLabel = new QLabel(QStringLiteral("Le polynôme est de la forme   Ax² +Bx +C =0"), this);
    QFont titleFont = headingLabel->font();
    titleFont.setBold(true);
    // The heading is scaled from the default font, so it follows the user's settings: 10 points
    // become 15.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    headingLabel->setFont(titleFont);
    headingLabel->setStyleSheet(QStringLiteral("color: red"));

    aLabel = new QLabel(QStringLiteral("A ="), this);
    aBox = new QLineEdit(this);
    bLabel = new QLabel(QStringLiteral("B ="), this);
    bBox = new QLineEdit(this);
    cLabel = new QLabel(QStringLiteral("C ="), this);
    cBox = new QLineEdit(this);

    discriminantCaptionLabel = new QLabel(QStringLiteral("Le discriminant de ce polynôme est égale à :  "), this);
    discriminantLabel = new QLabel(this);
    QFont discriminantFont = discriminantLabel->font();
    discriminantFont.setItalic(true);
    discriminantLabel->setFont(discriminantFont);
    discriminantLabel->setStyleSheet(QStringLiteral("color: blue"));
    sentenceLabel = new QLabel(this);
    rootsCaptionLabel = new QLabel(QStringLiteral("Les racines sont :"), this);
    firstRootCaptionLabel = new QLabel(QStringLiteral("X'= "), this);
    firstRootLabel = new QLabel(this);
    secondRootCaptionLabel = new QLabel(QStringLiteral("X'' = "), this);
    secondRootLabel = new QLabel(this);
    derivativeCaptionLabel = new QLabel(QStringLiteral("La dérivée est : "), this);
    derivativeLabel = new QLabel(this);

    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    helpButton = new QPushButton(QStringLiteral("&Aide"), this);

    auto* coefficients = new QHBoxLayout;
    coefficients->addWidget(aLabel);
    coefficients->addWidget(aBox);
    coefficients->addWidget(bLabel);
    coefficients->addWidget(bBox);
    coefficients->addWidget(cLabel);
    coefficients->addWidget(cBox);

    auto* results = new QGridLayout;
    results->addWidget(discriminantCaptionLabel, 0, 0);
    results->addWidget(discriminantLabel, 0, 1);
    results->addWidget(sentenceLabel, 1, 0, 1, 2);
    results->addWidget(rootsCaptionLabel, 2, 0, 1, 2);
    results->addWidget(firstRootCaptionLabel, 3, 0, Qt::AlignRight);
    results->addWidget(firstRootLabel, 3, 1);
    results->addWidget(secondRootCaptionLabel, 4, 0, Qt::AlignRight);
    results->addWidget(secondRootLabel, 4, 1);
    results->addWidget(derivativeCaptionLabel, 5, 0, Qt::AlignRight);
    results->addWidget(derivativeLabel, 5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel);
    layout->addLayout(coefficients);
    layout->addLayout(results);
    layout->addLayout(buttons);
    // The window follows the length of the sentence and the results, and cannot be resized by
    // hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The three boxes share one handler, since each result but the derivative depends on all of A,
    // B and C. Nothing calls it at construction, so the results stay blank until the first change.
    for (QLineEdit* edit : {aBox, bBox, cBox})
        connect(edit, &QLineEdit::textChanged, this,
                guarded([this](const QString&) { onCoefficientChanged(); }));
    connect(cancelButton, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    connect(helpButton, &QPushButton::clicked, this,
            guarded([](bool) { ShowHelpSection(QStringLiteral("second-degre")); }));
    LeaveEnterToDefaultButton(*this);
}

void QuadraticStudyWindow::onCoefficientChanged()
{
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    try {
        // Read in the order A, B, C, so when several texts are refused, the message is that of the
        // first one.
        A = ReadCoefficient(aBox);
        B = ReadCoefficient(bBox);
        C = ReadCoefficient(cBox);
    } catch (const ConversionError& error) {
        // The study follows every keystroke: a coefficient not yet (or not)
        // a number is named on the sentence line, with no box over the
        // typing, and no result of other coefficients stays beside it.
        for (QLabel* result : {discriminantLabel, firstRootLabel, secondRootLabel, derivativeLabel})
            result->clear();
        sentenceLabel->setText(QString::fromUtf8(error.what()));
        return;
    }
    // Every text that reads as 0 ("0", "0,0", "-0", an empty box, as B and C
    // read it too): no second degree, so nothing of the last study may stay
    // beside these coefficients, and the sentence says what Bx + C = 0 gives.
    if (A == 0.0) {
        const std::string firstDegree = StudyFirstDegree(B, C, DecimalSeparator());
        for (QLabel* result : {discriminantLabel, firstRootLabel, secondRootLabel, derivativeLabel})
            result->clear();
        sentenceLabel->setText(FromUtf8(firstDegree));
        return;
    }

    // The whole study is computed before any label changes, so a fault raised inside it cannot
    // leave a mixture of old and new results.
    const std::optional<QuadraticStudy> study = StudyQuadratic(A, B, C, DecimalSeparator());
    // A = 0 has already returned above; this test keeps the dereferences below valid if that ever
    // changes.
    if (!study)
        return;
    discriminantLabel->setText(FromUtf8(study->discriminant));
    sentenceLabel->setText(FromUtf8(study->sentence));
    firstRootLabel->setText(FromUtf8(study->firstRoot));
    secondRootLabel->setText(FromUtf8(study->secondRoot));
    derivativeLabel->setText(FromUtf8(study->derivative));
}
