#include "tools/DerivativeWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/FloatFaults.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "platform/NumberReaders.h"
#include "tools/ToolTexts.h"

long double DerivativeX = 0.0L;

namespace {

// Shown instead of a number where the chords on the two sides of the point disagree.
QString NotDerivableText()
{
    return QStringLiteral("La fonction n'est pas dérivable en ce point");
}

}  // namespace

void ResetDerivativeState()
{
    DerivativeX = 0.0L;
}
const ProcessStateReset registeredDerivativeState{ResetDerivativeState};

DerivativeWindow::DerivativeWindow(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.angleUnits, {&parser})
{
    setWindowTitle(QStringLiteral("Nombre dérivé"));

    equationLabel = new QLabel(QStringLiteral("Equation :"), this);
    yLabel = new QLabel(QStringLiteral("Y ="), this);
    equationBox = new QLineEdit(this);
    pointLabel = new QLabel(QStringLiteral("Dérivée au point d'abscisse :"), this);
    pointBox = new QLineEdit(this);
    resultLabel = new QLabel(QStringLiteral("Le nombre dérivé est :"), this);
    resultBox = new QLineEdit(this);
    // The hidden value boxes start with the texts "Edit1" and "Edit2".
    firstValueBox = new QLineEdit(QStringLiteral("Edit1"), this);
    secondValueBox = new QLineEdit(QStringLiteral("Edit2"), this);
    firstValueBox->hide();
    secondValueBox->hide();
    calculateButton = new QPushButton(QStringLiteral("&Calculer"), this);
    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    helpButton = new QPushButton(QStringLiteral("&Aide"), this);
    cancelButton->setAutoDefault(false);
    helpButton->setAutoDefault(false);
    calculateButton->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(equationLabel, 0, 0, 1, 2);
    grid->addWidget(yLabel, 1, 0);
    grid->addWidget(equationBox, 1, 1, 1, 2);
    grid->addWidget(pointLabel, 2, 0, 1, 2);
    grid->addWidget(pointBox, 2, 2);
    grid->addWidget(resultLabel, 3, 0, 1, 2);
    grid->addWidget(resultBox, 3, 2);
    grid->addWidget(calculateButton, 4, 0);
    grid->addWidget(cancelButton, 4, 1);
    grid->addWidget(helpButton, 4, 2);

    parser.BindVariable("X", &DerivativeX);
    parser.OnParseError = [this](TMathParser& sender, int error) {
        onParserError(sender, error);
    };

    connect(pointBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onPointBoxChanged(); }));
    connect(calculateButton, &QPushButton::clicked, this, guarded([this](bool) { onCalculateClicked(); }));
    connect(cancelButton, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    connect(helpButton, &QPushButton::clicked, this,
            guarded([](bool) { ShowHelpSection(QStringLiteral("nombre-derive")); }));
    LeaveEnterToDefaultButton(*this);
}

void DerivativeWindow::onPointBoxChanged()
{
    // Read at every keystroke: a text not (yet) a number keeps the point as
    // it was, with no box over the typing; "&Calculer" names it.
    try {
        DerivativeX = ReadWholeNumber(ToUtf8(pointBox->text()));
    } catch (const ConversionError&) {
    }
}

void DerivativeWindow::onCalculateClicked()
{
    // A point that is not wholly a number is refused by name before anything
    // is computed or shown; an empty box is the point 0.
    ReadWholeNumber(ToUtf8(pointBox->text()));
    const long double x0 = DerivativeX;
    // The evaluations move the parser's X; a fault among them must not leave
    // the next "&Calculer" at a point the student never typed.
    struct PointKeeper {
        long double point;
        ~PointKeeper() { DerivativeX = point; }
    } keeper{x0};
    const Sampler f = ParserSampler(parser, DerivativeX, ToCp1252(equationBox->text()));
    const ForwardDifferenceResult difference = ForwardDifference(x0, f);
    DerivativeX = x0;
    QString result;
    if (difference.firstFailed) {
        result = QStringLiteral("#Error");
    } else if (difference.secondFailed) {
        result = NotDerivableText();
    } else {
        // A quotient too large for the type is the overflow fault, reported
        // before any box changes, never an infinity written as a number.
        const long double quotient =
            CheckedMultiply(CheckedSubtract(difference.second, difference.first), kDifferenceScale);
        // The forward difference alone reads a corner (ABS(X) at 0) as the
        // slope on its right and a vertical tangent (SQRT(X) at 0) as a huge
        // number: the chord on the other side must agree before it is shown.
        result = HasDerivative(x0, difference, f) ? GeneralText(quotient, 6) : NotDerivableText();
    }
    firstValueBox->setText(GeneralText(difference.first, 15));
    secondValueBox->setText(GeneralText(difference.second, 6));
    if (result == NotDerivableText())
        ShowSentence(*resultBox, result);
    else
        resultBox->setText(result);
}

void DerivativeWindow::onParserVariable(TMathParser&, const std::string& VarName, long double& Value,
                                        bool& Found)
{
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = DerivativeX;
}

void DerivativeWindow::onParserError(TMathParser& Sender, int ParseError)
{
    ShowPositionedParseError(Sender, ParseError, equationBox, resultBox);
}
