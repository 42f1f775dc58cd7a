#include "tools/TangentWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "platform/CurveEquations.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/FloatFaults.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "platform/ProcessState.h"
#include "tools/ToolLists.h"
#include "tools/ToolTexts.h"
#include "tools/DerivativeWindow.h"

long double TangentX = 0.0L;

void ResetTangentState()
{
    TangentX = 0.0L;
}
const ProcessStateReset registeredTangentState{ResetTangentState};

TangentLine TangentThrough(long double x0, long double y0, long double y1)
{
    TangentLine line;
    // The old unit trapped what overflows here; an infinite slope or intercept
    // must not become the text of a curve.
    line.slope = CheckedMultiply(CheckedSubtract(y1, y0), kDifferenceScale);
    line.intercept = CheckedAdd(CheckedMultiply(-line.slope, x0), y0);
    return line;
}

std::string TangentText(const TangentLine& line, char decimalSeparator)
{
    const auto format = [decimalSeparator](long double value) {
        return FormatFixed(value, 8, 6, decimalSeparator);
    };
    std::string text = format(line.slope);
    if (line.intercept > 0.0L)
        text += " * x + " + format(line.intercept);
    else if (line.intercept < 0.0L)
        text += " * x - " + format(-line.intercept);
    else
        text += "*x";
    // The formats write the locale's separator; the parser wants a point.
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

Ttangente::Ttangente(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.AngleUnits, {&Calculateur})
{
    setWindowTitle(QStringLiteral("Tangente"));
    setSizeGripEnabled(false);

    Label1 = new QLabel(QStringLiteral("Equation disponible :"), this);
    ListBox1 = new QListWidget(this);
    Label3 = new QLabel(QStringLiteral("Equation sélectionnée"), this);
    equation = new QLineEdit(this);
    Label2 = new QLabel(QStringLiteral("Au d'abssice X ="), this);
    pointx = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("Equation de la tangente"), this);
    result = new QLineEdit(this);
    Button2 = new QPushButton(QStringLiteral("&Calculer"), this);
    Button1 = new QPushButton(QStringLiteral("&Tracer"), this);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit1->hide();
    Edit2->hide();
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ListBox1, 1, 0, 6, 1);
    grid->addWidget(Label3, 0, 1);
    grid->addWidget(equation, 1, 1);
    grid->addWidget(Label2, 2, 1);
    grid->addWidget(pointx, 3, 1);
    grid->addWidget(Label4, 4, 1);
    grid->addWidget(result, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    grid->addLayout(buttons, 6, 1);

    Calculateur.BindVariable("X", &TangentX);
    Calculateur.OnParseError = [this](TMathParser& sender, int error) {
        CalculateurParseError(sender, error);
    };

    connect(ListBox1, &QListWidget::currentRowChanged, this, guarded([this](int) { ListBox1Click(); }));
    connect(ListBox1, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { ListBox1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this](bool) { Button2Click(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    LeaveEnterToDefaultButton(*this);
}

bool Ttangente::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // The list catches up with the curve list at every showing and activation.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        guarded([this] { FormShow(); })();
    return handled;
}

void Ttangente::FormShow()
{
    CopyCurveList(forms_, ListBox1);
}

void Ttangente::ListBox1Click()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    if (item != nullptr)
        equation->setText(item->text());
}

void Ttangente::Button2Click()
{
    const long double x0 = LocaleNumberOf(pointx->text());
    TangentX = x0;
    Edit1->clear();
    Edit2->clear();
    const ForwardDifferenceResult values =
        ForwardDifference(x0, ParserSampler(Calculateur, TangentX, ToCp1252(equation->text())));
    if (values.firstFailed)
        Edit1->setText(QStringLiteral("#Error"));
    if (values.secondFailed)
        Edit2->setText(QStringLiteral("#Error"));
    if (values.Failed()) {
        result->setText(QStringLiteral("Error"));
        return;
    }
    const TangentLine line = TangentThrough(x0, values.first, values.second);
    result->setText(FromUtf8(TangentText(line, DecimalSeparator())));
}

void Ttangente::Button1Click()
{
    Button2Click();
    if (forms_.Equations != nullptr)
        forms_.Equations->AddEquation(result->text());
}

void Ttangente::CalculateurGetVar(TMathParser&, const std::string& VarName, long double& Value,
                                  bool& Found)
{
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = TangentX;
}

void Ttangente::CalculateurParseError(TMathParser& Sender, int ParseError)
{
    ShowPositionedParseError(Sender, ParseError, equation, result);
}
