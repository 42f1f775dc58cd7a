/*
 * Computes the tangent to a curve at a chosen x and offers it as an expression that can be added
 * to the curves. The typed x and equation go through Calculate, which samples the curve twice by
 * way of TangentX, has TangentThrough turn the two values into a slope and intercept, and writes
 * the text from TangentText into resultBox. A successful click on calculate is remembered in
 * shown_, so that a parameter change can repeat the computation without the boxes. The curve list
 * is a copy, filled again at each showing or activation.
 */
#include "tools/TangentWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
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
    // The line passes through (x0, y0), so the intercept is y0 - slope * x0. For a slope of 2 at
    // x0 = 1 with y0 = 1 this gives -2 * 1 + 1 = -1.
    line.intercept = CheckedAdd(CheckedMultiply(-line.slope, x0), y0);
    return line;
}

std::string TangentText(const TangentLine& line, char decimalSeparator)
{
    const auto format = [decimalSeparator](long double value) {
        return FormatFixed(value, 8, 6, decimalSeparator);
    };
    std::string text = format(line.slope);
    // The sign goes into the operator and the number is printed positive: an intercept of -1 gives
    // " * x - 1.000000", not " * x + -1.000000". A zero intercept leaves the term out.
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

TangentWindow::TangentWindow(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.angleUnits, {&parser}),
      parametersMoved_(forms.angleUnits.SubscribeToParameters([this] { onParametersMoved(); }))
{
    setWindowTitle(QStringLiteral("Tangente"));
    setSizeGripEnabled(false);

    curveListLabel = new QLabel(QStringLiteral("Equation disponible :"), this);
    curveList = new QListWidget(this);
    equationLabel = new QLabel(QStringLiteral("Equation sélectionnée"), this);
    equationBox = new QLineEdit(this);
    pointLabel = new QLabel(QStringLiteral("Au d'abssice X ="), this);
    pointBox = new QLineEdit(this);
    resultLabel = new QLabel(QStringLiteral("Equation de la tangente"), this);
    resultBox = new QLineEdit(this);
    calculateButton = new QPushButton(QStringLiteral("&Calculer"), this);
    drawButton = new QPushButton(QStringLiteral("&Tracer"), this);
    firstValueBox = new QLineEdit(this);
    secondValueBox = new QLineEdit(this);
    // These two boxes stay out of the layout and hidden. They only record which of the two samples
    // failed.
    firstValueBox->hide();
    secondValueBox->hide();
    // Push buttons in a QDialog are auto-default, so Enter in a line edit could press one of them.
    drawButton->setAutoDefault(false);
    calculateButton->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(curveListLabel, 0, 0);
    grid->addWidget(curveList, 1, 0, 6, 1);
    grid->addWidget(equationLabel, 0, 1);
    grid->addWidget(equationBox, 1, 1);
    grid->addWidget(pointLabel, 2, 1);
    grid->addWidget(pointBox, 3, 1);
    grid->addWidget(resultLabel, 4, 1);
    grid->addWidget(resultBox, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculateButton);
    buttons->addWidget(drawButton);
    grid->addLayout(buttons, 6, 1);

    // Bound by address: the parser takes X from TangentX, so every sample has to go through that
    // variable.
    parser.BindVariable("X", &TangentX);
    parser.OnParseError = [this](TMathParser& sender, int error) {
        onParserError(sender, error);
    };

    // Both signals are needed: currentRowChanged follows the keyboard too, but stays silent when
    // the row already current is clicked, which is how the student gets the curve's text back
    // after editing the box.
    connect(curveList, &QListWidget::currentRowChanged, this, guarded([this](int) { onCurveListClicked(); }));
    connect(curveList, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { onCurveListClicked(); }));
    connect(calculateButton, &QPushButton::clicked, this, guarded([this](bool) { onCalculateClicked(); }));
    connect(drawButton, &QPushButton::clicked, this, guarded([this](bool) { onDrawClicked(); }));
    LeaveEnterToDefaultButton(*this);
}

bool TangentWindow::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // The list catches up with the curve list at every showing and activation.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        guarded([this] { onShown(); })();
    return handled;
}

void TangentWindow::onShown()
{
    // Refilling drops the selection with the list's signals blocked, so equationBox keeps its
    // text. RefreshCurves is the way that also restores the chosen row.
    CopyCurveList(forms_, curveList);
}

void TangentWindow::RefreshCurves()
{
    // The text is copied before the refill deletes the items. The curve is found again by text and
    // not by row, since a curve added or removed above it shifts the rows; of two equal texts the
    // first is selected.
    const QString chosen = curveList->currentItem() != nullptr ? curveList->currentItem()->text() : QString();
    CopyCurveList(forms_, curveList);
    if (chosen.isEmpty())
        return;
    // Choosing again the curve chosen before is not a click of the
    // student's: the equation box keeps whatever was made of it.
    const QSignalBlocker blocker(curveList);
    for (int row = 0; row < curveList->count(); ++row)
        if (curveList->item(row)->text() == chosen) {
            curveList->setCurrentRow(row);
            break;
        }
}

void TangentWindow::onCurveListClicked()
{
    // There is no current item when the list is empty or nothing is selected yet; the equation box
    // is then left alone.
    const QListWidgetItem* item = curveList->currentItem();
    if (item != nullptr)
        equationBox->setText(item->text());
}

// The subscribed callback holds this, so it must be withdrawn before the window is gone. forms_
// therefore has to outlive the window.
TangentWindow::~TangentWindow() { forms_.angleUnits.UnsubscribeFromParameters(parametersMoved_); }

void TangentWindow::onCalculateClicked()
{
    // Read first, because text that is not a number throws here: shown_ and the boxes then still
    // hold the previous tangent.
    const long double x0 = LocaleNumberOf(pointBox->text());
    shown_.reset();
    if (Calculate(x0, equationBox->text()))
        shown_.emplace(x0, equationBox->text());
}

void TangentWindow::onParametersMoved()
{
    if (!shown_ || !isVisible())
        return;
    // A value the curve does not have at this setting reads "Error" until
    // the parameter moves back.
    following_ = true;
    // Works from the remembered x and equation, since the boxes may have been edited after the
    // click. The outcome is ignored and shown_ kept, so a tangent that fails now is tried again at
    // the next move.
    Calculate(shown_->first, shown_->second);
    following_ = false;
}

bool TangentWindow::Calculate(long double x0, const QString& equation)
{
    TangentX = x0;
    firstValueBox->clear();
    secondValueBox->clear();
    const ForwardDifferenceResult values =
        ForwardDifference(x0, ParserSampler(parser, TangentX, ToCp1252(equation)));
    if (values.firstFailed)
        firstValueBox->setText(QStringLiteral("#Error"));
    if (values.secondFailed)
        secondValueBox->setText(QStringLiteral("#Error"));
    // One failed sample is enough to give up, as the slope needs both values.
    if (values.Failed()) {
        resultBox->setText(QStringLiteral("Error"));
        return false;
    }
    const TangentLine line = TangentThrough(x0, values.first, values.second);
    resultBox->setText(FromUtf8(TangentText(line, DecimalSeparator())));
    return true;
}

void TangentWindow::onDrawClicked()
{
    // Calculates again first, so that changes made in the boxes since the last click count.
    onCalculateClicked();
    if (forms_.equations != nullptr)
        forms_.equations->AddEquation(resultBox->text());
}

void TangentWindow::onParserVariable(TMathParser&, const std::string& VarName, long double& Value,
                                     bool& Found)
{
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = TangentX;
}

void TangentWindow::onParserError(TMathParser& Sender, int ParseError)
{
    // A message box at every parameter move would interrupt the student; Calculate already writes
    // the failure into resultBox.
    if (following_)
        return;
    ShowPositionedParseError(Sender, ParseError, equationBox, resultBox);
}
