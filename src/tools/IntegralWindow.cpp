/*
 * Computes a definite integral from the typed expression and bounds, writes the outcome in the
 * result box and hands the sampled area to the graph. The values pass through IntegralState: the
 * bounds come in from the boxes, and the parser reads X from IntegralX while the sampler moves it.
 * A calculation reads the bounds, clears the syntax-error flag, runs the sum, then samples the
 * same function again for the picture. The picture comes after the sum because it relies on the
 * flag that the sum's evaluations may have set.
 */
#include "tools/IntegralWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/ArithmeticFault.h"
#include "graph/AreaShading.h"
#include "platform/CurveEquations.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"
#include "platform/ProcessState.h"
#include "tools/ToolTexts.h"

IntegralWindowState IntegralState;

// Assigns into the existing object, so the address of IntegralX that a window gave its parser
// stays valid after a reset.
void ResetIntegralState()
{
    IntegralState = IntegralWindowState{};
}
const ProcessStateReset registeredIntegralState{ResetIntegralState};

// Passes a graph whose two functions are empty; ShadeArea tests shade before using it and then
// returns at once.
IntegralWindow::IntegralWindow(Forms& forms, QWidget* parent) : IntegralWindow(forms, IntegralGraph{}, parent) {}

// Members are built in the header's order: parser is declared before followsAngleUnit_, so it
// already exists when its address is handed over here, and it is destroyed after it. Moving parser
// below would break both.
IntegralWindow::IntegralWindow(Forms& forms, IntegralGraph graph, QWidget* parent)
    : QDialog(parent), forms_(forms), graph_(std::move(graph)), followsAngleUnit_(forms.angleUnits, {&parser})
{
    setWindowTitle(QStringLiteral("Calcul d'intégrale"));

    equationLabel = new QLabel(QStringLiteral("Equation :"), this);
    equationBox = new QLineEdit(this);
    lowLabel = new QLabel(QStringLiteral("Point bas"), this);
    lowBox = new QLineEdit(this);
    highLabel = new QLabel(QStringLiteral("Point Haut"), this);
    highBox = new QLineEdit(this);
    resultLabel = new QLabel(QStringLiteral("L'intégrale de l'équation"), this);
    resultBox = new QLineEdit(this);
    calculateButton = new QPushButton(QStringLiteral("&Calcule"), this);
    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    helpButton = new QPushButton(QStringLiteral("&Aide"), this);
    closeButton = new QPushButton(QStringLiteral("&Fermer"), this);
    // Hidden; "Button1" is the caption it has always had.
    stripWidthButton = new QPushButton(QStringLiteral("Button1"), this);
    stripWidthButton->hide();
    // Push buttons in a QDialog are auto-default, so the one with the focus would take Enter;
    // turning that off keeps Enter on the calculate button.
    for (QPushButton* button : {cancelButton, helpButton, closeButton, stripWidthButton})
        button->setAutoDefault(false);
    calculateButton->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(equationLabel, 0, 0);
    grid->addWidget(equationBox, 0, 1, 1, 3);
    grid->addWidget(lowLabel, 1, 0);
    grid->addWidget(lowBox, 1, 1);
    grid->addWidget(highLabel, 1, 2);
    grid->addWidget(highBox, 1, 3);
    grid->addWidget(resultLabel, 2, 0);
    grid->addWidget(resultBox, 2, 1, 1, 3);
    grid->addWidget(calculateButton, 3, 0);
    grid->addWidget(closeButton, 3, 1);
    grid->addWidget(cancelButton, 3, 2);
    grid->addWidget(helpButton, 3, 3);

    // The parser gets the variable's address, not a value: whatever stands in IntegralX when an
    // expression is evaluated is its X.
    parser.BindVariable("X", &IntegralState.IntegralX);
    parser.OnParseError = [this](TMathParser& sender, int error) {
        onParserError(sender, error);
    };

    connect(lowBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onLowBoxChanged(); }));
    connect(highBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onHighBoxChanged(); }));
    connect(stripWidthButton, &QPushButton::clicked, this, guarded([this](bool) { computeStripWidth(); }));
    connect(calculateButton, &QPushButton::clicked, this, guarded([this](bool) { onCalculateClicked(); }));
    connect(closeButton, &QPushButton::clicked, this, guarded([this](bool) { onCloseClicked(); }));
    connect(cancelButton, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    connect(helpButton, &QPushButton::clicked, this,
            guarded([](bool) { ShowHelpSection(QStringLiteral("integrale")); }));
    LeaveEnterToDefaultButton(*this);
}

void IntegralWindow::onLowBoxChanged()
{
    // A provisional value while the student types: onCalculateClicked reads the box again, more
    // strictly, before the sum uses it.
    IntegralState.IntegralLow = PlainNumberOf(lowBox->text());
}

void IntegralWindow::onHighBoxChanged()
{
    IntegralState.IntegralHigh = PlainNumberOf(highBox->text());
}

void IntegralWindow::computeStripWidth()
{
    // Works from the stored bounds, so both must be up to date before the call. The sum itself is
    // given the bounds, not this step.
    IntegralState.IntegralStep = StripWidth(IntegralState.IntegralLow, IntegralState.IntegralHigh);
}

void IntegralWindow::onCalculateClicked()
{
    // The boxes are read as the student types; a bound that is not wholly a
    // number ("pi", "abc") is refused here rather than taken as 0 or as its
    // first digits. An empty box is 0, as it always was.
    IntegralState.IntegralLow = ReadWholeNumber(ToUtf8(lowBox->text()));
    IntegralState.IntegralHigh = ReadWholeNumber(ToUtf8(highBox->text()));
    // Cleared before the work starts, so that an exception on the way leaves 0 here and not the
    // previous sum.
    IntegralState.IntegralSum = 0.0L;
    computeStripWidth();
    // A syntax error fails every evaluation and shows its box at each: after
    // the first, the closer look at a failed sample has nothing to learn.
    syntaxErrorShown_ = false;
    // The text is converted once here, and the sampler shares IntegralX with the parser's binding
    // of X.
    const Sampler expression = ParserSampler(parser, IntegralState.IntegralX, ToCp1252(equationBox->text()));
    // The parser reports a syntax error from inside expression(x), which sets the flag through
    // onParserError; later calls then return no value without evaluating, and the message appears
    // once. The lambda holds references to locals and must not be kept beyond this function.
    const Sampler f = [this, &expression](long double x) -> std::optional<long double> {
        if (syntaxErrorShown_)
            return std::nullopt;
        return expression(x);
    };
    const IntegralResult result = DefiniteIntegral(IntegralState.IntegralLow, IntegralState.IntegralHigh, f);
    IntegralState.IntegralSum = result.sum;
    // A sum that failed somewhere still has its area where f has values; an
    // unbounded one has none to show, nor one interrupted.
    if (result.end == IntegralEnd::Done || result.end == IntegralEnd::Failed)
        ShadeArea(f);
    switch (result.end) {
    case IntegralEnd::Done:
        resultBox->setText(FixedText(result.sum, 5, 3));
        break;
    case IntegralEnd::Failed:
        resultBox->setText(QStringLiteral("#Error"));
        break;
    // An x stops advancing when the step is lost in rounding: at 1E20 neighbouring extended values
    // are 8 apart, so adding 0.1 gives 1E20 again.
    case IntegralEnd::XStuck:
        resultBox->setText(QStringLiteral("Calcul interrompu : X n'avance plus"));
        break;
    case IntegralEnd::StripLimit:
        resultBox->setText(QStringLiteral("Calcul interrompu : trop de pas"));
        break;
    case IntegralEnd::Unbounded:
        ShowSentence(*resultBox,
                     QStringLiteral("L'intégrale n'existe pas sur cet intervalle : la fonction n'y est pas bornée"));
        break;
    }
}

void IntegralWindow::ShadeArea(const Sampler& f)
{
    // After a syntax error every evaluation would fail again.
    if (!graph_.shade || syntaxErrorShown_)
        return;
    // The sum was given the bounds as typed, but the picture needs them in order: 5 and 2 become
    // low 2 and high 5.
    const long double low = std::min(IntegralState.IntegralLow, IntegralState.IntegralHigh);
    const long double high = std::max(IntegralState.IntegralLow, IntegralState.IntegralHigh);
    // Written as a negation so that NaN bounds leave here too, along with equal bounds, which
    // enclose no area.
    if (!(low < high))
        return;
    std::optional<graph::ViewTransform> view;
    if (graph_.view)
        view = graph_.view();
    graph::Area area;
    area.colour = CurveColourOf(equationBox->text());
    area.low = low;
    area.high = high;
    bool anyValue = false;
    // The sum's last x stays what it was: the samples are the picture's.
    const long double sumX = IntegralState.IntegralX;
    for (const long double x : graph::AreaSampleXs(low, high, view ? &*view : nullptr)) {
        // Each x is stored, with defined false until a finite value is found. For 1/X a sample at
        // 0 therefore stays in the list as a gap, instead of vanishing and letting its two
        // neighbours be joined.
        graph::AreaSample sample{x, 0.0L, false};
        try {
            if (const std::optional<long double> y = f(x); y && std::isfinite(*y)) {
                sample.y = *y;
                sample.defined = true;
                anyValue = true;
            }
        } catch (const ArithmeticFault&) {
            // A value beyond the extended range at that x: no shading there.
        }
        area.samples.push_back(sample);
    }
    IntegralState.IntegralX = sumX;
    // With no finite value at any sample the graph is not called at all.
    if (anyValue)
        graph_.shade(std::move(area));
}

// Both sides are reduced to the same form before comparing, so "sin( x )" matches "SIN(X)". When
// two curves have the same text the first one gives the colour. The index found in the texts is
// used for the colour, so both lists must keep the same order.
std::uint32_t IntegralWindow::CurveColourOf(const QString& typed) const
{
    if (forms_.equations == nullptr)
        return 0x000000;
    // The list holds the texts as the equation box takes them: without
    // spaces, in capitals.
    const auto plain = [](QString text) { return text.remove(QLatin1Char(' ')).toUpper(); };
    const QString wanted = plain(typed);
    const QStringList texts = forms_.equations->EquationTexts();
    for (int i = 0; i < texts.size(); ++i)
        if (plain(texts[i]) == wanted)
            return forms_.equations->EquationColour(i);
    return 0x000000;
}

void IntegralWindow::onCloseClicked()
{
    close();
}

void IntegralWindow::onParserVariable(TMathParser&, const std::string& VarName, long double& Value,
                                      bool& Found)
{
    // Value is written only for X; for another name the caller's value is left untouched.
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = IntegralState.IntegralX;
}

void IntegralWindow::onParserError(TMathParser& Sender, int ParseError)
{
    // Set before the message is shown, so the flag holds even if showing it throws.
    syntaxErrorShown_ = true;
    ShowPositionedParseError(Sender, ParseError, equationBox, resultBox);
}
