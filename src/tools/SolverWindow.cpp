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

const char* const kToolNames[] = {"Calcul de Y", "Calcul de X", "Minimum", "Maximum", "Ordonnée à l'origine"};

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

}  // namespace

TSolveur::TSolveur(Forms& forms, SolverGraph graph, QWidget* parent)
    : QDialog(parent), forms_(forms), graph_(std::move(graph)),
      followsAngleUnit_(forms.AngleUnits, {&calculateur})
{
    setObjectName(QStringLiteral("Solveur"));
    setWindowTitle(QStringLiteral("Solveur graphique"));
    setModal(false);

    LabelOutil = new QLabel(QStringLiteral("Question :"), this);
    Outil = new QComboBox(this);
    for (const char* name : kToolNames)
        Outil->addItem(QString::fromUtf8(name));
    LabelCourbe = new QLabel(QStringLiteral("Courbe :"), this);
    ListeCourbes = new QListWidget(this);
    ListeCourbes->setMaximumHeight(110);
    Courbe = new QLineEdit(this);
    LabelX = new QLabel(QStringLiteral("x ="), this);
    ValeurX = new QLineEdit(this);
    LabelY = new QLabel(QStringLiteral("y ="), this);
    ValeurY = new QLineEdit(this);
    LabelIntervalle = new QLabel(QStringLiteral("dans l'intervalle de"), this);
    BorneA = new QLineEdit(this);
    LabelA = new QLabel(QStringLiteral("à"), this);
    BorneB = new QLineEdit(this);
    Calculer = new QPushButton(QStringLiteral("Calculer"), this);
    Calculer->setDefault(true);
    Fermer = new QPushButton(QStringLiteral("Fermer"), this);
    Fermer->setAutoDefault(false);
    Resultat = new QLabel(this);
    Resultat->setWordWrap(true);
    Resultat->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Resultat->setMinimumWidth(360);
    Resultat->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelOutil, 0, 0);
    grid->addWidget(Outil, 0, 1, 1, 3);
    grid->addWidget(LabelCourbe, 1, 0, Qt::AlignTop);
    grid->addWidget(ListeCourbes, 1, 1, 1, 3);
    grid->addWidget(Courbe, 2, 1, 1, 3);
    grid->addWidget(LabelX, 3, 0);
    grid->addWidget(ValeurX, 3, 1);
    grid->addWidget(LabelY, 4, 0);
    grid->addWidget(ValeurY, 4, 1);
    grid->addWidget(LabelIntervalle, 5, 0);
    grid->addWidget(BorneA, 5, 1);
    grid->addWidget(LabelA, 5, 2);
    grid->addWidget(BorneB, 5, 3);
    grid->addWidget(Calculer, 6, 0);
    grid->addWidget(Fermer, 6, 3);
    grid->addWidget(Resultat, 7, 0, 1, 4);
    grid->setRowStretch(7, 1);

    connect(Outil, &QComboBox::currentIndexChanged, this, guarded([this](int) { OutilChange(); }));
    connect(ListeCourbes, &QListWidget::currentRowChanged, this, guarded([this](int) { ListeCourbesClick(); }));
    connect(ListeCourbes, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { ListeCourbesClick(); }));
    connect(Calculer, &QPushButton::clicked, this, guarded([this](bool) { CalculerClick(); }));
    connect(Fermer, &QPushButton::clicked, this, guarded([this](bool) { hide(); }));
    ShowFieldsOf(SolverTool::ValueAtX);
}

SolverTool TSolveur::Tool() const
{
    return static_cast<SolverTool>(std::max(0, Outil->currentIndex()));
}

void TSolveur::Open(SolverTool tool)
{
    RefreshCurves();
    // The equation in the main box is the one the student is looking at.
    if (graph_.currentEquation) {
        const int index = CurveIndexOf(graph_.currentEquation());
        if (index >= 0)
            ListeCourbes->setCurrentRow(index);
    }
    if (ListeCourbes->currentRow() < 0 && ListeCourbes->count() > 0)
        ListeCourbes->setCurrentRow(ListeCourbes->count() - 1);
    ListeCourbesClick();
    FillDefaultInterval();
    Outil->setCurrentIndex(static_cast<int>(tool));
    OutilChange();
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
    case SolverTool::ValueAtX: ValeurX->setFocus(); break;
    case SolverTool::XForValue: ValeurY->setFocus(); break;
    case SolverTool::Minimum:
    case SolverTool::Maximum: BorneA->setFocus(); break;
    case SolverTool::Intercept: Calculer->setFocus(); break;
    }
}

void TSolveur::OutilChange()
{
    ShowFieldsOf(Tool());
    setWindowTitle(QStringLiteral("Solveur graphique - ") + Outil->currentText());
}

void TSolveur::ShowFieldsOf(SolverTool tool)
{
    const bool x = tool == SolverTool::ValueAtX;
    const bool y = tool == SolverTool::XForValue;
    const bool interval = y || tool == SolverTool::Minimum || tool == SolverTool::Maximum;
    LabelX->setVisible(x);
    ValeurX->setVisible(x);
    LabelY->setVisible(y);
    ValeurY->setVisible(y);
    for (QWidget* w : {static_cast<QWidget*>(LabelIntervalle), static_cast<QWidget*>(BorneA),
                       static_cast<QWidget*>(LabelA), static_cast<QWidget*>(BorneB)})
        w->setVisible(interval);
}

void TSolveur::FillDefaultInterval()
{
    // A bound the student typed stays; one that still holds the former view's
    // range follows the view.
    if (!graph_.view)
        return;
    const graph::ViewBounds view = graph_.view().Bounds();
    const QString a = GeneralText(view.xMin, 15);
    const QString b = GeneralText(view.xMax, 15);
    if (BorneA->text().isEmpty() || BorneA->text() == defaultA_)
        BorneA->setText(a);
    if (BorneB->text().isEmpty() || BorneB->text() == defaultB_)
        BorneB->setText(b);
    defaultA_ = a;
    defaultB_ = b;
}

void TSolveur::RefreshCurves()
{
    const QString chosen = ListeCourbes->currentItem() != nullptr ? ListeCourbes->currentItem()->text() : QString();
    const QSignalBlocker blocker(ListeCourbes);
    ListeCourbes->clear();
    if (forms_.Equations == nullptr)
        return;
    const QStringList curves = forms_.Equations->EquationTexts();
    for (int i = 0; i < curves.size(); ++i) {
        auto* item = new QListWidgetItem(curves[i], ListeCourbes);
        if (graph_.curveColour)
            item->setForeground(QColor(BgrToRgb(graph_.curveColour(i))));
        if (item->text() == chosen)
            ListeCourbes->setCurrentItem(item);
    }
}

void TSolveur::ListeCourbesClick()
{
    if (const QListWidgetItem* item = ListeCourbes->currentItem())
        Courbe->setText(item->text());
}

int TSolveur::CurveIndexOf(const QString& expression) const
{
    if (forms_.Equations == nullptr || expression.isEmpty())
        return -1;
    return static_cast<int>(forms_.Equations->EquationTexts().indexOf(expression));
}

graph::Mark TSolveur::MarkOf(long double x, long double xError, long double y, int curveIndex) const
{
    graph::Mark mark;
    mark.x = x;
    mark.y = y;
    // A curve typed here by hand has no colour of its own.
    mark.colour = curveIndex >= 0 && graph_.curveColour ? graph_.curveColour(curveIndex) : 0x000000;
    mark.label = "(" + SolverNumberText(x, xError, DecimalSeparator()) + " ; " +
                 FormatGeneral(y, 10, DecimalSeparator()) + ")";
    return mark;
}

void TSolveur::CalculerClick()
{
    const QString expression = Courbe->text();
    if (expression.trimmed().isEmpty()) {
        Resultat->setText(QStringLiteral("Choisissez une courbe dans la liste."));
        return;
    }
    const SolverTool tool = Tool();
    const char separator = DecimalSeparator();
    const int curveIndex = CurveIndexOf(expression);
    // The boxes are read before anything is searched: a text that is not a
    // number is reported and nothing changes.
    long double x = 0.0L;
    long double y = 0.0L;
    long double a = 0.0L;
    long double b = 0.0L;
    if (tool == SolverTool::ValueAtX)
        x = LocaleNumberOf(ValeurX->text());
    if (tool == SolverTool::XForValue)
        y = LocaleNumberOf(ValeurY->text());
    if (tool == SolverTool::XForValue || tool == SolverTool::Minimum || tool == SolverTool::Maximum) {
        a = LocaleNumberOf(BorneA->text());
        b = LocaleNumberOf(BorneB->text());
    }

    const SolverCurve curve(ToCp1252(expression), calculateur.Angles);
    std::string text;
    std::vector<graph::Mark> marks;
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
        if (result.end == SolverEnd::Found)
            marks.push_back(MarkOf(result.point.x, 0.0L, result.point.y, curveIndex));
        break;
    }
    case SolverTool::XForValue: {
        const SolutionsResult result = SolveForX(curve, y, PlanInterval(a, b, unitsPerPixel));
        text = SolutionsResultText(result, y, separator);
        const std::size_t shown = std::min(result.solutions.size(), kSolverShownSolutions);
        for (std::size_t k = 0; k < shown; ++k)
            marks.push_back(MarkOf(result.solutions[k].x, result.solutions[k].xError, result.solutions[k].y, curveIndex));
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
    Resultat->setText(Utf8(text));
    if (curve.SyntaxError() != 0) {
        // As the tool windows report it: the message with its position, and
        // the caret put before the faulty character.
        Dialogs().Error(PositionedParseErrorText(curve.SyntaxError(), curve.ErrorPosition()));
        Courbe->setCursorPosition(std::max(0, curve.ErrorPosition() - 1));
        Courbe->setFocus();
        return;
    }
    if (!marks.empty() && graph_.mark)
        graph_.mark(std::move(marks));
}
