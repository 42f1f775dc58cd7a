#include "tools/IntegralWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"
#include "platform/ProcessState.h"
#include "tools/ToolTexts.h"

TIntegralState IntegralState;

void ResetIntegralState()
{
    IntegralState = TIntegralState{};
}
const ProcessStateReset registeredIntegralState{ResetIntegralState};

Tintegrateur::Tintegrateur(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.AngleUnits, {&calculateur2})
{
    setWindowTitle(QStringLiteral("Calcul d'intégrale"));

    Label1 = new QLabel(QStringLiteral("Equation :"), this);
    Equation = new QLineEdit(this);
    Label2 = new QLabel(QStringLiteral("Point bas"), this);
    PointBas = new QLineEdit(this);
    Label3 = new QLabel(QStringLiteral("Point Haut"), this);
    PointHaut = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("L'intégrale de l'équation"), this);
    Resultat = new QLineEdit(this);
    BitBtn1 = new QPushButton(QStringLiteral("&Calcule"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Annuler"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Aide"), this);
    BitBtn4 = new QPushButton(QStringLiteral("&Fermer"), this);
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->hide();
    for (QPushButton* button : {BitBtn2, BitBtn3, BitBtn4, Button1})
        button->setAutoDefault(false);
    BitBtn1->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Equation, 0, 1, 1, 3);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(PointBas, 1, 1);
    grid->addWidget(Label3, 1, 2);
    grid->addWidget(PointHaut, 1, 3);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Resultat, 2, 1, 1, 3);
    grid->addWidget(BitBtn1, 3, 0);
    grid->addWidget(BitBtn4, 3, 1);
    grid->addWidget(BitBtn2, 3, 2);
    grid->addWidget(BitBtn3, 3, 3);

    calculateur2.BindVariable("X", &IntegralState.IntegralX);
    calculateur2.OnParseError = [this](TMathParser& sender, int error) {
        calculateur2_error(sender, error);
    };

    connect(PointBas, &QLineEdit::textChanged, this, guarded([this](const QString&) { PointBasChange(); }));
    connect(PointHaut, &QLineEdit::textChanged, this, guarded([this](const QString&) { PointHautChange(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this](bool) { BitBtn1Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, guarded([this](bool) { BitBtn4Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    LeaveEnterToDefaultButton(*this);
}

void Tintegrateur::PointBasChange()
{
    IntegralState.IntegralLow = PlainNumberOf(PointBas->text());
}

void Tintegrateur::PointHautChange()
{
    IntegralState.IntegralHigh = PlainNumberOf(PointHaut->text());
}

void Tintegrateur::Button1Click()
{
    IntegralState.IntegralStep = StripWidth(IntegralState.IntegralLow, IntegralState.IntegralHigh);
}

void Tintegrateur::BitBtn1Click()
{
    // The boxes are read as the student types; a bound that is not wholly a
    // number ("pi", "abc") is refused here rather than taken as 0 or as its
    // first digits. An empty box is 0, as it always was.
    IntegralState.IntegralLow = ReadWholeNumber(ToUtf8(PointBas->text()));
    IntegralState.IntegralHigh = ReadWholeNumber(ToUtf8(PointHaut->text()));
    IntegralState.IntegralSum = 0.0L;
    Button1Click();
    const IntegralResult result =
        TrapezoidSum(IntegralState.IntegralLow, IntegralState.IntegralHigh,
                     ParserSampler(calculateur2, IntegralState.IntegralX, ToCp1252(Equation->text())));
    IntegralState.IntegralSum = result.sum;
    switch (result.end) {
    case IntegralEnd::Done:
        Resultat->setText(FixedText(result.sum, 5, 3));
        break;
    case IntegralEnd::Failed:
        Resultat->setText(QStringLiteral("#Error"));
        break;
    case IntegralEnd::XStuck:
        Resultat->setText(QStringLiteral("Calcul interrompu : X n'avance plus"));
        break;
    case IntegralEnd::StripLimit:
        Resultat->setText(QStringLiteral("Calcul interrompu : trop de pas"));
        break;
    }
}

void Tintegrateur::BitBtn4Click()
{
    close();
}

void Tintegrateur::calculateur2_var(TMathParser&, const std::string& VarName, long double& Value,
                                    bool& Found)
{
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = IntegralState.IntegralX;
}

void Tintegrateur::calculateur2_error(TMathParser& Sender, int ParseError)
{
    ShowPositionedParseError(Sender, ParseError, Equation, Resultat);
}
