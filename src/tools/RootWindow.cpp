/*
 * Asks for one curve and an interval, then writes the first change of sign met when stepping from
 * the left, or the reason there is none. A click on the button leads to FindRoot, which reads the
 * boxes into RootState, wraps the parser in a sampler and gives both to SearchSignChange. The
 * parser is bound to RootX once, in the constructor, so each new X reaches the expression through
 * that shared variable.
 */
#include "tools/RootWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "tools/SearchWindowLayout.h"
#include "tools/ToolLists.h"
#include "tools/ToolTexts.h"
#include "tools/IntersectionWindow.h"

RootWindowState RootState;

void ResetRootState()
{
    // Assigned in place, because a parser may still hold the address of RootX.
    RootState = RootWindowState{};
}
const ProcessStateReset registeredRootState{ResetRootState};

QString RootOutcomeText(const SignChangeSearchResult& search)
{
    if (search.end == SearchEnd::Exact || search.end == SearchEnd::Changed)
        return GeneralText(search.candidate, 10);
    return SearchFailureText(search.end);
}

RootWindow::RootWindow(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.angleUnits, {&parser})
{
    const SearchWindowControls c =
        BuildSearchWindow(this, QStringLiteral("Racine"), {QStringLiteral("première courbe")});
    curveLabel = c.curves[0].caption;
    curveList = c.curves[0].list;
    curveBox = c.curves[0].box;
    curveFrame = c.curves[0].frame;
    intervalLabel = c.intervalLabel;
    lowBox = c.lowBox;
    intervalToLabel = c.intervalToLabel;
    highBox = c.highBox;
    xAxisLabel = c.xAxisLabel;
    hintLabel = c.hintLabel;
    resultCaptionLabel = c.resultCaptionLabel;
    resultLabel = c.resultLabel;
    calculateButton = c.calculateButton;

    parser.BindVariable("X", &RootState.RootX);
    parser.OnParseError = [this](TMathParser& sender, int error) { onParserError(sender, error); };

    // The row signal serves the keyboard; the click signal also fires on the row already current,
    // which puts a hand-edited expression back.
    connect(curveList, &QListWidget::currentRowChanged, this, guarded([this](int) { onCurveListClicked(); }));
    connect(curveList, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { onCurveListClicked(); }));
    connect(calculateButton, &QPushButton::clicked, this, guarded([this](bool) { onCalculateClicked(); }));
    LeaveEnterToDefaultButton(*this);
}

void RootWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { onShown(); })();
}

void RootWindow::onShown()
{
    CopyCurveList(forms_, curveList);
}

void RootWindow::onCurveListClicked()
{
    if (const QListWidgetItem* item = curveList->currentItem())
        curveBox->setText(item->text());
}

void RootWindow::onCalculateClicked()
{
    FindRoot();
}

void RootWindow::FindRoot()
{
    RootState.RootLow = LocaleNumberOf(lowBox->text());
    RootState.RootHigh = LocaleNumberOf(highBox->text());
    const Sampler difference = ParserSampler(parser, RootState.RootX, ToCp1252(curveBox->text()));
    // The search narrows RootLow and RootHigh in place, so afterwards they may no longer hold the
    // typed bounds. With 5 and 2 typed it stops before taking a sample, and the label gets the
    // text for that end.
    const SignChangeSearchResult search = SearchSignChange(RootState.RootLow, RootState.RootHigh, difference);
    resultLabel->setText(RootOutcomeText(search));
}

void RootWindow::onParserVariable(TMathParser&, const std::string& VarName, long double& Value, bool& Found)
{
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = RootState.RootX;
}

void RootWindow::onParserError(TMathParser&, int ParseError)
{
    Dialogs().Error(ParseErrorText(ParseError));
}
