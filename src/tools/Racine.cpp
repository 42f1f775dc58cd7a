/*
 * Looks for the first zero of one curve between two typed bounds, through the same sign-change
 * search as the intersection window. The curve's text comes from the list or is typed in the box,
 * and only the box is read when calculating. The parser and the sampler share RootState.RootX,
 * which holds the x being evaluated. The list is refilled at each show event.
 */
#include "tools/Racine.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "tools/ToolLists.h"
#include "tools/ToolTexts.h"
#include "tools/inter2.h"

TRootState RootState;

void ResetRootState()
{
    RootState = TRootState{};
}
const ProcessStateReset registeredRootState{ResetRootState};

// Shows the candidate itself for both successful ends. After a change of sign that is the far end
// of the bracket: candidate 1.5 with step 0.1 shows 1.5, where IntersectionOutcomeText would show
// 1.4.
QString RootOutcomeText(const SignChangeSearchResult& search)
{
    if (search.end == SearchEnd::Exact || search.end == SearchEnd::Changed)
        return GeneralText(search.candidate, 10);
    return SearchFailureText(search.end);
}

Trracine::Trracine(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms)
{
    setWindowTitle(QStringLiteral("Racine"));

    // These three widgets are created without a parent; adding them to the layout installed on
    // Bevel1 makes them its children, and so they are deleted with it.
    Label1 = new QLabel(QStringLiteral("première courbe"));
    ListBox1 = new QListWidget;
    courbe1 = new QLineEdit;
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    auto* group = new QVBoxLayout(Bevel1);
    group->addWidget(Label1);
    group->addWidget(ListBox1);
    group->addWidget(courbe1);
    Label3 = new QLabel(QStringLiteral("dans l'interval  :"), this);
    vxmini = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("à"), this);
    vxmaxi = new QLineEdit(this);
    Label5 = new QLabel(QStringLiteral("sur X"), this);
    Label6 = new QLabel(QStringLiteral("nombre entier s.v.p"), this);
    Label8 = new QLabel(QStringLiteral("La première intersection trouvée est :"), this);
    Label9 = new QLabel(this);
    Button1 = new QPushButton(QStringLiteral("calcul"), this);
    Button1->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Bevel1, 0, 0, 1, 5);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(vxmini, 1, 1);
    grid->addWidget(Label4, 1, 2);
    grid->addWidget(vxmaxi, 1, 3);
    grid->addWidget(Label5, 1, 4);
    grid->addWidget(Label6, 2, 0, 1, 5);
    grid->addWidget(Label8, 3, 0, 1, 3);
    grid->addWidget(Label9, 3, 3, 1, 2);
    grid->addWidget(Button1, 4, 0);

    // RootX must be the variable given to the sampler in FindRoot as well, or the expression would
    // not follow the search.
    calculateur.BindVariable("X", &RootState.RootX);
    calculateur.OnParseError = [this](TMathParser& sender, int error) { calcul_error(sender, error); };

    connect(ListBox1, &QListWidget::currentRowChanged, this, guarded([this](int) { ListBox1Click(); }));
    // Clicking the row that is already current does not change the row, so this second signal is
    // what restores the list's text after an edit in the box.
    connect(ListBox1, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { ListBox1Click(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    LeaveEnterToDefaultButton(*this);
}

void Trracine::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { FormShow(); })();
}

void Trracine::FormShow()
{
    CopyCurveList(forms_, ListBox1);
}

void Trracine::ListBox1Click()
{
    // An empty list has no current item, and the box is then left alone.
    if (const QListWidgetItem* item = ListBox1->currentItem())
        courbe1->setText(item->text());
}

void Trracine::Button1Click()
{
    FindRoot();
}

void Trracine::FindRoot()
{
    RootState.RootLow = LocaleNumberOf(vxmini->text());
    RootState.RootHigh = LocaleNumberOf(vxmaxi->text());
    // The curve's own value serves as the difference, since the other side is the x axis: X^2 - 4
    // gives -3 at x = 1 and 5 at x = 3, so the sign changes around the root 2.
    const Sampler difference = ParserSampler(calculateur, RootState.RootX, ToCp1252(courbe1->text()));
    const SignChangeSearchResult search = SearchSignChange(RootState.RootLow, RootState.RootHigh, difference);
    Label9->setText(RootOutcomeText(search));
}

void Trracine::calcul_var(TMathParser&, const std::string& VarName, long double& Value, bool& Found)
{
    // Value is assigned only when the name is X.
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = RootState.RootX;
}

void Trracine::calcul_error(TMathParser&, int ParseError)
{
    Dialogs().Error(ParseErrorText(ParseError));
}
