/*
 * Lets the student put one of five questions to a curve, writes the answer in the window and hands
 * the points found to the graph as marks. Open prepares the window for a tool: curves, interval,
 * visible boxes and focus, in that order. A click on the button gathers the boxes into a Question,
 * and Answer picks the search, builds text and marks side by side, and reports a syntax error
 * last. The main window is reached through the callbacks in graph_, which are tested before use
 * because they may be empty.
 */
#include "tools/SolverWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/CurveEquations.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/GraphImage.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "tools/GraphSolver.h"
#include "tools/ToolTexts.h"

namespace {

// Must keep the order of SolverTool, since the row number and the enumerator are cast into each
// other: row 2 is both "Minimum" and SolverTool::Minimum.
const char* const kToolNames[] = {"Calcul de Y", "Calcul de X", "Minimum", "Maximum", "Ordonnée à l'origine"};

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

}  // namespace

SolverWindow::SolverWindow(Forms& forms, SolverGraph graph, QWidget* parent)
    : QDialog(parent), forms_(forms), graph_(std::move(graph)),
      followsAngleUnit_(forms.angleUnits, {&parser}),
      parametersMoved_(forms.angleUnits.SubscribeToParameters([this] { onParametersMoved(); }))
{
    setObjectName(QStringLiteral("SolverWindow"));
    setWindowTitle(QStringLiteral("Solveur graphique"));
    setModal(false);

    toolLabel = new QLabel(QStringLiteral("Question :"), this);
    toolList = new QComboBox(this);
    for (const char* name : kToolNames)
        toolList->addItem(QString::fromUtf8(name));
    curveLabel = new QLabel(QStringLiteral("Courbe :"), this);
    curveList = new QListWidget(this);
    curveList->setMaximumHeight(110);
    curveBox = new QLineEdit(this);
    xLabel = new QLabel(QStringLiteral("x ="), this);
    xBox = new QLineEdit(this);
    yLabel = new QLabel(QStringLiteral("y ="), this);
    yBox = new QLineEdit(this);
    intervalLabel = new QLabel(QStringLiteral("dans l'intervalle de"), this);
    intervalStartBox = new QLineEdit(this);
    intervalToLabel = new QLabel(QStringLiteral("à"), this);
    intervalEndBox = new QLineEdit(this);
    calculateButton = new QPushButton(QStringLiteral("Calculer"), this);
    // Enter starts the calculation from any box. The close button gives up autoDefault, otherwise
    // it would take over Enter while it has the focus.
    calculateButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("Fermer"), this);
    closeButton->setAutoDefault(false);
    angleUnitLabel = new QLabel(this);
    resultLabel = new QLabel(this);
    resultLabel->setWordWrap(true);
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultLabel->setMinimumWidth(360);
    resultLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* grid = new QGridLayout(this);
    grid->addWidget(toolLabel, 0, 0);
    grid->addWidget(toolList, 0, 1, 1, 3);
    grid->addWidget(curveLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(curveList, 1, 1, 1, 3);
    grid->addWidget(curveBox, 2, 1, 1, 3);
    grid->addWidget(xLabel, 3, 0);
    grid->addWidget(xBox, 3, 1);
    grid->addWidget(yLabel, 4, 0);
    grid->addWidget(yBox, 4, 1);
    grid->addWidget(intervalLabel, 5, 0);
    grid->addWidget(intervalStartBox, 5, 1);
    grid->addWidget(intervalToLabel, 5, 2);
    grid->addWidget(intervalEndBox, 5, 3);
    grid->addWidget(angleUnitLabel, 6, 1, 1, 3);
    grid->addWidget(calculateButton, 7, 0);
    grid->addWidget(closeButton, 7, 3);
    grid->addWidget(resultLabel, 8, 0, 1, 4);
    grid->setRowStretch(8, 1);

    // Connected after the list is filled, because adding the first item already moves the current
    // index from -1 to 0. That change goes unheard here, hence the direct call of ShowFieldsOf
    // below.
    connect(toolList, &QComboBox::currentIndexChanged, this, guarded([this](int) { onToolListChanged(); }));
    connect(curveList, &QListWidget::currentRowChanged, this, guarded([this](int) { onCurveListClicked(); }));
    connect(curveList, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { onCurveListClicked(); }));
    connect(calculateButton, &QPushButton::clicked, this, guarded([this](bool) { onCalculateClicked(); }));
    // Hidden, not destroyed: the typed values and the position are still there at the next Open.
    connect(closeButton, &QPushButton::clicked, this, guarded([this](bool) { hide(); }));
    ShowFieldsOf(SolverTool::ValueAtX);
    ShowAngleUnit();
}

void SolverWindow::ShowAngleUnit()
{
    // SIN(X) = 0,5 has other solutions in degrees than in radians: the unit
    // the answers are computed in is written where the student reads them.
    static const char* const kUnits[] = {"Angles en radians", "Angles en degrés", "Angles en grades"};
    // The unit is used as an index, so a value of 3 or more falls back to the first text instead
    // of reading past the array.
    angleUnitLabel->setText(QString::fromUtf8(kUnits[parser.Angles < 3 ? parser.Angles : 0]));
}

SolverTool SolverWindow::Tool() const
{
    // With no row selected the index is -1, which becomes 0, the value at x.
    return static_cast<SolverTool>(std::max(0, toolList->currentIndex()));
}

void SolverWindow::Open(SolverTool tool)
{
    RefreshCurves();
    ShowAngleUnit();
    // The equation in the main box is the one the student is looking at.
    if (graph_.currentEquation) {
        // The index can serve as a row because RefreshCurves has just filled the list from the
        // same EquationTexts, in the same order.
        const int index = CurveIndexOf(graph_.currentEquation());
        if (index >= 0)
            curveList->setCurrentRow(index);
    }
    // Without a match or an earlier choice the last curve is taken: row 2 of three. An empty list
    // stays without a current row.
    if (curveList->currentRow() < 0 && curveList->count() > 0)
        curveList->setCurrentRow(curveList->count() - 1);
    // Called directly because setCurrentRow emits nothing when the row was already current, and
    // RefreshCurves restores its selection with signals blocked. The box would otherwise keep an
    // older text.
    onCurveListClicked();
    FillDefaultInterval();
    toolList->setCurrentIndex(static_cast<int>(tool));
    // Needed when the same tool is opened again: the index does not change then, so the signal
    // does not come. After a real change it merely sets the same fields twice.
    onToolListChanged();
    // The first time beside the graph's upper left corner, clear of the menus
    // and bars; afterwards where the student left it.
    if (!placed_ && graph_.firstPlace) {
        move(graph_.firstPlace());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    // The box the student types into first.
    switch (tool) {
    case SolverTool::ValueAtX: xBox->setFocus(); break;
    case SolverTool::XForValue: yBox->setFocus(); break;
    case SolverTool::Minimum:
    case SolverTool::Maximum: intervalStartBox->setFocus(); break;
    case SolverTool::Intercept: calculateButton->setFocus(); break;
    }
}

void SolverWindow::onToolListChanged()
{
    ShowFieldsOf(Tool());
    setWindowTitle(QStringLiteral("Solveur graphique - ") + toolList->currentText());
}

void SolverWindow::ShowFieldsOf(SolverTool tool)
{
    const bool x = tool == SolverTool::ValueAtX;
    const bool y = tool == SolverTool::XForValue;
    // Looking for x needs both a y and an interval; the value at x = 0 needs no box at all.
    const bool interval = y || tool == SolverTool::Minimum || tool == SolverTool::Maximum;
    xLabel->setVisible(x);
    xBox->setVisible(x);
    yLabel->setVisible(y);
    yBox->setVisible(y);
    // The casts give the braced list a single element type, which labels and line edits do not
    // share by themselves.
    for (QWidget* w : {static_cast<QWidget*>(intervalLabel), static_cast<QWidget*>(intervalStartBox),
                       static_cast<QWidget*>(intervalToLabel), static_cast<QWidget*>(intervalEndBox)})
        w->setVisible(interval);
}

void SolverWindow::FillDefaultInterval()
{
    // A bound the student typed stays; one that still holds the former view's
    // range follows the view.
    if (!graph_.view)
        return;
    const graph::ViewBounds view = graph_.view().Bounds();
    const QString a = GeneralText(view.xMin, 15);
    const QString b = GeneralText(view.xMax, 15);
    // Compared as text with the former default. If that was -10 and the view now starts at -5, a
    // box still reading -10 becomes -5, while a typed -3 stays.
    if (intervalStartBox->text().isEmpty() || intervalStartBox->text() == defaultA_)
        intervalStartBox->setText(a);
    if (intervalEndBox->text().isEmpty() || intervalEndBox->text() == defaultB_)
        intervalEndBox->setText(b);
    // Stored only after both comparisons, which need the former defaults.
    defaultA_ = a;
    defaultB_ = b;
}

// The subscribed callback captures this, so it has to be withdrawn before the window goes.
SolverWindow::~SolverWindow() { forms_.angleUnits.UnsubscribeFromParameters(parametersMoved_); }

void SolverWindow::RefreshCurves()
{
    // A question about curves that changed is not followed any more.
    answered_.reset();
    // The text is copied out before clear deletes the items; a row number would not do, as curves
    // may have moved.
    const QString chosen = curveList->currentItem() != nullptr ? curveList->currentItem()->text() : QString();
    // Without the blocker, restoring the selection would run onCurveListClicked and overwrite an
    // expression edited by hand.
    const QSignalBlocker blocker(curveList);
    curveList->clear();
    if (forms_.equations == nullptr)
        return;
    const QStringList curves = forms_.equations->EquationTexts();
    for (int i = 0; i < curves.size(); ++i) {
        auto* item = new QListWidgetItem(curves[i], curveList);
        if (graph_.curveColour)
            item->setForeground(QColor(BgrToRgb(graph_.curveColour(i))));
        // When two curves have the same text, the later row ends up current, whereas CurveIndexOf
        // returns the first.
        if (item->text() == chosen)
            curveList->setCurrentItem(item);
    }
}

void SolverWindow::onCurveListClicked()
{
    if (const QListWidgetItem* item = curveList->currentItem())
        curveBox->setText(item->text());
}

int SolverWindow::CurveIndexOf(const QString& expression) const
{
    if (forms_.equations == nullptr || expression.isEmpty())
        return -1;
    // The match is exact: one added space makes it a hand-typed curve, with index -1 and a black
    // mark.
    return static_cast<int>(forms_.equations->EquationTexts().indexOf(expression));
}

graph::Mark SolverWindow::MarkOf(long double x, long double xError, long double y, int curveIndex) const
{
    graph::Mark mark;
    mark.x = x;
    mark.y = y;
    // A curve typed here by hand has no colour of its own.
    mark.colour = curveIndex >= 0 && graph_.curveColour ? graph_.curveColour(curveIndex) : 0x000000;
    // The graph writes the coordinates with the digits its pixels resolve;
    // the full values are in this window's result.
    mark.coordinates = true;
    mark.xError = xError;
    return mark;
}

void SolverWindow::onCalculateClicked()
{
    const QString expression = curveBox->text();
    if (expression.trimmed().isEmpty()) {
        resultLabel->setText(QStringLiteral("Choisissez une courbe dans la liste."));
        return;
    }
    const SolverTool tool = Tool();
    ShowAngleUnit();
    const int curveIndex = CurveIndexOf(expression);
    // The boxes are read before anything is searched: a text that is not a
    // number is reported and nothing changes.
    long double x = 0.0L;
    long double y = 0.0L;
    long double a = 0.0L;
    long double b = 0.0L;
    // Only the boxes that the tool shows are read, so leftover text in a hidden one cannot stop
    // the calculation.
    if (tool == SolverTool::ValueAtX)
        x = LocaleNumberOf(xBox->text());
    if (tool == SolverTool::XForValue)
        y = LocaleNumberOf(yBox->text());
    if (tool == SolverTool::XForValue || tool == SolverTool::Minimum || tool == SolverTool::Maximum) {
        a = LocaleNumberOf(intervalStartBox->text());
        b = LocaleNumberOf(intervalEndBox->text());
    }

    // For the intercept no box was read and x is still 0, which is the very point Answer
    // evaluates.
    Answer({tool, expression, curveIndex, x, y, a, b}, false);
}

void SolverWindow::onParametersMoved()
{
    // The answer on show follows the curve as the parameters move it.
    if (answered_ && isVisible())
        Answer(*answered_, true);
}

void SolverWindow::Answer(const Question& question, bool following)
{
    const auto [tool, expression, curveIndex, x, y, a, b] = question;
    const char separator = DecimalSeparator();
    answered_.reset();
    const SolverCurve curve(ToCp1252(expression), parser.Angles, &forms_.angleUnits);
    std::string text;
    std::vector<graph::Mark> marks;
    // The width of one pixel in x, given to PlanInterval: a view from -10 to 10 on 400 pixels
    // gives 0.05. It stays 0 without a view or with a zero width, which also avoids the division.
    long double unitsPerPixel = 0.0L;
    if (graph_.view) {
        const graph::ViewTransform view = graph_.view();
        if (view.Width() > 0)
            unitsPerPixel = (view.Bounds().xMax - view.Bounds().xMin) / view.Width();
    }
    switch (tool) {
    case SolverTool::ValueAtX:
    case SolverTool::Intercept: {
        const ValueResult result = ValueAt(curve, x);
        text = tool == SolverTool::Intercept ? InterceptResultText(result, separator)
                                             : ValueResultText(result, x, separator);
        // Marked only when a point was found. Its x was given and not searched for, so the error
        // passed is 0.
        if (result.end == SolverEnd::Found)
            marks.push_back(MarkOf(result.point.x, 0.0L, result.point.y, curveIndex));
        break;
    }
    case SolverTool::XForValue: {
        const SolutionsResult result = SolveForX(curve, y, PlanInterval(a, b, unitsPerPixel));
        text = SolutionsResultText(result, y, separator);
        // The limit holds for the marks; the text is built from the whole result.
        const std::size_t shown = std::min(result.solutions.size(), kSolverShownSolutions);
        for (std::size_t k = 0; k < shown; ++k) {
            const SolverPoint& p = result.solutions[k];
            marks.push_back(MarkOf(p.x, p.xError, p.y, curveIndex));
            // A stretch of solutions is marked at both ends.
            if (p.wholeStretch)
                marks.push_back(MarkOf(p.highX, p.highXError, p.y, curveIndex));
        }
        break;
    }
    case SolverTool::Minimum:
    case SolverTool::Maximum: {
        const ExtremumKind kind = tool == SolverTool::Minimum ? ExtremumKind::Minimum : ExtremumKind::Maximum;
        const ExtremumResult result = FindExtremum(curve, kind, PlanInterval(a, b, unitsPerPixel));
        text = ExtremumResultText(result, kind, separator);
        if (result.end == SolverEnd::Found)
            marks.push_back(MarkOf(result.point.x, result.point.xError, result.point.y, curveIndex));
        break;
    }
    }
    // Written before the syntax check, so the label replaces the former answer even when the
    // expression does not parse.
    resultLabel->setText(Utf8(text));
    if (curve.SyntaxError() != 0 && following)
        return;  // its parameter has gone: the result says so, without a box at every move
    if (curve.SyntaxError() != 0) {
        // As the tool windows report it: the message with its position, and
        // the caret put before the faulty character.
        Dialogs().Error(PositionedParseErrorText(curve.SyntaxError(), curve.ErrorPosition()));
        // The position counts from 1 and the cursor from 0: an error at 5 puts the caret at 4, and
        // a position of 0 stays at 0.
        curveBox->setCursorPosition(std::max(0, curve.ErrorPosition() - 1));
        curveBox->setFocus();
        return;
    }
    answered_ = question;
    // An answer without points makes no call to the graph. The marks are moved out, so nothing may
    // use them after this.
    if (!marks.empty() && graph_.mark)
        graph_.mark(std::move(marks));
}
