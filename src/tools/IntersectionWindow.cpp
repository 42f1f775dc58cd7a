/*
 * Finds where two curves meet by searching for a change of sign in their difference between two
 * typed bounds. The lists only copy a curve's text into the boxes, and the calculation reads the
 * boxes, so a text typed by hand works as well. Both expressions go through one parser and read X
 * from IntersectionState.IntersectionX, so they are evaluated one after the other at each x. The
 * search result is then turned into text by functions that need no window, and the root window
 * uses the failure texts too.
 */
#include "tools/IntersectionWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/FloatFaults.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "tools/SearchWindowLayout.h"
#include "tools/ToolLists.h"
#include "tools/ToolTexts.h"

IntersectionWindowState IntersectionState;

void ResetIntersectionState()
{
    IntersectionState = IntersectionWindowState{};
}
const ProcessStateReset registeredIntersectionState{ResetIntersectionState};

// Gives an empty text for the two successful ends; callers deal with those first and come here for
// the others.
QString SearchFailureText(SearchEnd end)
{
    switch (end) {
    case SearchEnd::BadInterval:
        return QStringLiteral("erreur d'interval");
    case SearchEnd::NoChange:
        return QStringLiteral("Il n'y a pas de solution");
    case SearchEnd::Failed:
        return QStringLiteral("Error");
    case SearchEnd::SampleLimit:
        return QStringLiteral("Intervalle trop large : recherche interrompue");
    case SearchEnd::XStuck:
        return QStringLiteral("Valeurs trop grandes : recherche interrompue");
    // Named instead of covered by a default, so that a compiler can warn when a new SearchEnd has
    // no text.
    case SearchEnd::Exact:
    case SearchEnd::Changed:
        break;
    }
    return QString();
}

// After a change of sign the candidate is the upper end of the bracket, so one step is taken off:
// candidate 1.5 with step 0.1 shows 1.4. An exact zero is shown as it stands.
QString IntersectionOutcomeText(const SignChangeSearchResult& search)
{
    long double value = 0.0L;
    if (search.end == SearchEnd::Exact)
        value = search.candidate;
    else if (search.end == SearchEnd::Changed)
        value = search.candidate - search.step;
    else
        return SearchFailureText(search.end);
    // Repeated steps leave rounding residue around zero: a value such as -3E-20 is shown as 0.
    // This also removes the sign of a negative zero.
    if (std::fabs(value) < kSearchFinestStep)
        value = 0.0L;
    return GeneralText(value, 10);
}

IntersectionWindow::IntersectionWindow(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.angleUnits, {&parser})
{
    // The order of the captions decides which entry is which: curves[0] is the first curve,
    // curves[1] the second.
    const SearchWindowControls c = BuildSearchWindow(
        this, QStringLiteral("Intersection"),
        {QStringLiteral("première courbe"), QStringLiteral("deuxième courbe")});
    firstCurveLabel = c.curves[0].caption;
    firstCurveList = c.curves[0].list;
    firstCurveBox = c.curves[0].box;
    firstCurveFrame = c.curves[0].frame;
    secondCurveLabel = c.curves[1].caption;
    secondCurveList = c.curves[1].list;
    secondCurveBox = c.curves[1].box;
    secondCurveFrame = c.curves[1].frame;
    intervalLabel = c.intervalLabel;
    lowBox = c.lowBox;
    intervalToLabel = c.intervalToLabel;
    highBox = c.highBox;
    xAxisLabel = c.xAxisLabel;
    hintLabel = c.hintLabel;
    resultCaptionLabel = c.resultCaptionLabel;
    resultLabel = c.resultLabel;
    calculateButton = c.calculateButton;

    parser.BindVariable("X", &IntersectionState.IntersectionX);
    parser.OnParseError = [this](TMathParser& sender, int error) { onParserError(sender, error); };

    // Both signals are needed: currentRowChanged follows the keyboard, while itemClicked also
    // comes when the row clicked is already current, which puts back a text the student has
    // edited. When both arrive, the second sets the same text again.
    connect(firstCurveList, &QListWidget::currentRowChanged, this, guarded([this](int) { onFirstCurveListClicked(); }));
    connect(firstCurveList, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { onFirstCurveListClicked(); }));
    connect(secondCurveList, &QListWidget::currentRowChanged, this, guarded([this](int) { onSecondCurveListClicked(); }));
    connect(secondCurveList, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { onSecondCurveListClicked(); }));
    connect(calculateButton, &QPushButton::clicked, this, guarded([this](bool) { onCalculateClicked(); }));
    LeaveEnterToDefaultButton(*this);
}

void IntersectionWindow::showEvent(QShowEvent* event)
{
    // The lists are filled at each show event, not in the constructor, so they follow curves
    // changed while the window was hidden.
    QDialog::showEvent(event);
    guarded([this] { onShown(); })();
}

void IntersectionWindow::onShown()
{
    CopyCurveList(forms_, firstCurveList);
    CopyCurveList(forms_, secondCurveList);
}

void IntersectionWindow::onFirstCurveListClicked()
{
    // There is no current item while the list is empty, for instance when it is being refilled;
    // the box then keeps its text.
    if (const QListWidgetItem* item = firstCurveList->currentItem())
        firstCurveBox->setText(item->text());
}

void IntersectionWindow::onSecondCurveListClicked()
{
    if (const QListWidgetItem* item = secondCurveList->currentItem())
        secondCurveBox->setText(item->text());
}

void IntersectionWindow::onCalculateClicked()
{
    FindIntersection();
}

void IntersectionWindow::FindIntersection()
{
    IntersectionState.IntersectionLow = LocaleNumberOf(lowBox->text());
    IntersectionState.IntersectionHigh = LocaleNumberOf(highBox->text());
    const std::string first = ToCp1252(firstCurveBox->text());
    const std::string second = ToCp1252(secondCurveBox->text());
    // This is the variable bound to X in the constructor; evaluating with another one would leave
    // both curves at a stale x.
    long double& x = IntersectionState.IntersectionX;
    // For X^2 and X+2 the difference is 1 - 3 = -2 at x = 1 and 9 - 5 = 4 at x = 3: the sign
    // changes between them, at the crossing x = 2. If the first curve has no value, the second is
    // not evaluated at that x. The references to locals are good only during this call.
    const Sampler difference = [this, &first, &second, &x](long double at) -> std::optional<long double> {
        const std::optional<long double> a = EvaluateAt(parser, x, first, at);
        if (!a)
            return std::nullopt;
        const std::optional<long double> b = EvaluateAt(parser, x, second, at);
        if (!b)
            return std::nullopt;
        // An infinite difference has no sign to compare: it is the overflow fault.
        return CheckedSubtract(*a, *b);
    };
    const SignChangeSearchResult search = SearchSignChange(
        IntersectionState.IntersectionLow, IntersectionState.IntersectionHigh, difference);
    resultLabel->setText(IntersectionOutcomeText(search));
}

void IntersectionWindow::onParserVariable(TMathParser&, const std::string& VarName, long double& Value,
                                          bool& Found)
{
    // For a name other than X only Found is set, and Value keeps what the caller had.
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = IntersectionState.IntersectionX;
}

void IntersectionWindow::onParserError(TMathParser&, int ParseError)
{
    Dialogs().Error(ParseErrorText(ParseError));
}
