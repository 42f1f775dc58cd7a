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

void ResetDerivativeState()
{
    DerivativeX = 0.0L;
}
const ProcessStateReset registeredDerivativeState{ResetDerivativeState};

TNb_dev::TNb_dev(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.AngleUnits, {&calculateur})
{
    setWindowTitle(QStringLiteral("Nombre dérivé"));

    Label2 = new QLabel(QStringLiteral("Equation :"), this);
    Label1 = new QLabel(QStringLiteral("Y ="), this);
    enter = new QLineEdit(this);
    Label3 = new QLabel(QStringLiteral("Dérivée au point d'abscisse :"), this);
    pointx = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("Le nombre dérivé est :"), this);
    Result = new QLineEdit(this);
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit2 = new QLineEdit(QStringLiteral("Edit2"), this);
    Edit1->hide();
    Edit2->hide();
    calcule = new QPushButton(QStringLiteral("&Calculer"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Annuler"), this);
    Aide = new QPushButton(QStringLiteral("&Aide"), this);
    BitBtn2->setAutoDefault(false);
    Aide->setAutoDefault(false);
    calcule->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(enter, 1, 1, 1, 2);
    grid->addWidget(Label3, 2, 0, 1, 2);
    grid->addWidget(pointx, 2, 2);
    grid->addWidget(Label4, 3, 0, 1, 2);
    grid->addWidget(Result, 3, 2);
    grid->addWidget(calcule, 4, 0);
    grid->addWidget(BitBtn2, 4, 1);
    grid->addWidget(Aide, 4, 2);

    calculateur.BindVariable("X", &DerivativeX);
    calculateur.OnParseError = [this](TMathParser& sender, int error) {
        calculateur_error(sender, error);
    };

    connect(pointx, &QLineEdit::textChanged, this, guarded([this](const QString&) { pointxChange(); }));
    connect(calcule, &QPushButton::clicked, this, guarded([this](bool) { calculeClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    // The old help button closed the window with the "abort" result and showed no help.
    constexpr int kAbortResult = 3;
    connect(Aide, &QPushButton::clicked, this, guarded([this](bool) { done(kAbortResult); }));
    LeaveEnterToDefaultButton(*this);
}

void TNb_dev::pointxChange()
{
    // Read at every keystroke: a text not (yet) a number keeps the point as
    // it was, with no box over the typing; "&Calculer" names it.
    try {
        DerivativeX = ReadWholeNumber(ToUtf8(pointx->text()));
    } catch (const ConversionError&) {
    }
}

void TNb_dev::calculeClick()
{
    // A point that is not wholly a number is refused by name before anything
    // is computed or shown; an empty box is the point 0.
    ReadWholeNumber(ToUtf8(pointx->text()));
    const long double x0 = DerivativeX;
    const ForwardDifferenceResult difference =
        ForwardDifference(x0, ParserSampler(calculateur, DerivativeX, ToCp1252(enter->text())));
    DerivativeX = x0;
    // A quotient too large for the type is the overflow fault, reported before
    // any box changes, never an infinity written as a number.
    const QString result = difference.Failed()
                               ? QStringLiteral("#Error")
                               : GeneralText(CheckedMultiply(CheckedSubtract(difference.second, difference.first),
                                                             kDifferenceScale),
                                             6);
    Edit1->setText(GeneralText(difference.first, 15));
    Edit2->setText(GeneralText(difference.second, 6));
    Result->setText(result);
}

void TNb_dev::calculateur_var(TMathParser&, const std::string& VarName, long double& Value,
                              bool& Found)
{
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = DerivativeX;
}

void TNb_dev::calculateur_error(TMathParser& Sender, int ParseError)
{
    ShowPositionedParseError(Sender, ParseError, enter, Result);
}
