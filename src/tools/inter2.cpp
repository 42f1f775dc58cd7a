/*
 * Looks for a point where two expressions of X take the same value inside an interval the student
 * types. The search works on one function, the first expression minus the second, and
 * SearchSignChange looks for the place where that difference is zero or changes sign. Both
 * expressions go through the same parser, whose X is bound to a field of the shared
 * IntersectionState, so the bounds and X outlive a single click. Showing the dialog refills both
 * curve lists, choosing a row copies its text into the box below, and the button runs the search
 * and writes its outcome in Label9.
 */
#include "tools/inter2.h"

#include <QFrame>
#include <QGridLayout>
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
#include "tools/ToolLists.h"
#include "tools/ToolTexts.h"

TIntersectionState IntersectionState;

void ResetIntersectionState()
{
    // Assigned over in place, so the address of IntersectionX that the constructor gives to the
    // parser stays valid after a reset.
    IntersectionState = TIntersectionState{};
}
const ProcessStateReset registeredIntersectionState{ResetIntersectionState};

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
    // These two ends carry a result, so they have no failure text and fall through to the empty
    // string.
    case SearchEnd::Exact:
    case SearchEnd::Changed:
        break;
    }
    return QString();
}

// Exact gives the candidate itself, while Changed steps back once, to the sample before the sign
// changed: a candidate of 2.5 with a step of 0.5 is reported as 2.0. The other ends give their
// failure text instead of a number.
QString IntersectionOutcomeText(const SignChangeSearchResult& search)
{
    long double value = 0.0L;
    if (search.end == SearchEnd::Exact)
        value = search.candidate;
    else if (search.end == SearchEnd::Changed)
        value = search.candidate - search.step;
    else
        return SearchFailureText(search.end);
    // A magnitude below the finest step is rounding residue of the search, so it is written as a
    // plain 0.
    if (std::fabs(value) < kSearchFinestStep)
        value = 0.0L;
    return GeneralText(value, 10);
}

namespace {

// Builds one list with its caption and its expression box, framed together.
QFrame* CurveGroup(QWidget* parent, QLabel* caption, QListWidget* list, QLineEdit* box)
{
    // The three widgets arrive without a parent; adding them to the frame's layout makes the frame
    // their parent, and the frame belongs to the dialog.
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(caption);
    layout->addWidget(list);
    layout->addWidget(box);
    return frame;
}

}  // namespace

TIntersection::TIntersection(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms)
{
    setWindowTitle(QStringLiteral("Intersection"));

    Label1 = new QLabel(QStringLiteral("première courbe"));
    ListBox1 = new QListWidget;
    courbe1 = new QLineEdit;
    Bevel1 = CurveGroup(this, Label1, ListBox1, courbe1);
    Label2 = new QLabel(QStringLiteral("deuxième courbe"));
    ListBox2 = new QListWidget;
    courbe2 = new QLineEdit;
    Bevel2 = CurveGroup(this, Label2, ListBox2, courbe2);
    Label3 = new QLabel(QStringLiteral("dans l'interval  :"), this);
    vxmini = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("à"), this);
    vxmaxi = new QLineEdit(this);
    Label5 = new QLabel(QStringLiteral("sur X"), this);
    Label6 = new QLabel(QStringLiteral("nombre entier s.v.p"), this);
    Label8 = new QLabel(QStringLiteral("La première intersection trouvée est :"), this);
    Label9 = new QLabel(this);
    Button1 = new QPushButton(QStringLiteral("calcul"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
    // would then press this one.
    Button1->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Bevel1, 0, 0, 1, 3);
    grid->addWidget(Bevel2, 0, 3, 1, 3);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(vxmini, 1, 1);
    grid->addWidget(Label4, 1, 2);
    grid->addWidget(vxmaxi, 1, 3);
    grid->addWidget(Label5, 1, 4);
    grid->addWidget(Label6, 2, 0, 1, 6);
    grid->addWidget(Label8, 3, 0, 1, 3);
    grid->addWidget(Label9, 3, 3, 1, 3);
    grid->addWidget(Button1, 4, 0);

    calculateur.BindVariable("X", &IntersectionState.IntersectionX);
    calculateur.OnParseError = [this](TMathParser& sender, int error) { calcul_error(sender, error); };

    // Two signals per list: the row change also covers the keyboard, and the click covers a row
    // that is already current, so clicking it again restores a text edited in the box.
    connect(ListBox1, &QListWidget::currentRowChanged, this, guarded([this](int) { ListBox1Click(); }));
    connect(ListBox1, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { ListBox1Click(); }));
    connect(ListBox2, &QListWidget::currentRowChanged, this, guarded([this](int) { ListBox2Click(); }));
    connect(ListBox2, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem*) { ListBox2Click(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    LeaveEnterToDefaultButton(*this);
}

void TIntersection::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Wraps and calls at once, so the refill runs under the same guard as the button and list
    // slots.
    guarded([this] { FormShow(); })();
}

void TIntersection::FormShow()
{
    CopyCurveList(forms_, ListBox1);
    CopyCurveList(forms_, ListBox2);
}

void TIntersection::ListBox1Click()
{
    // No row is current while the list is empty or being refilled; the box then keeps its text.
    if (const QListWidgetItem* item = ListBox1->currentItem())
        courbe1->setText(item->text());
}

void TIntersection::ListBox2Click()
{
    if (const QListWidgetItem* item = ListBox2->currentItem())
        courbe2->setText(item->text());
}

void TIntersection::Button1Click()
{
    FindIntersection();
}

void TIntersection::FindIntersection()
{
    IntersectionState.IntersectionLow = LocaleNumberOf(vxmini->text());
    IntersectionState.IntersectionHigh = LocaleNumberOf(vxmaxi->text());
    const std::string first = ToCp1252(courbe1->text());
    const std::string second = ToCp1252(courbe2->text());
    // A reference to the variable the parser is bound to; with a copy, the parser would go on
    // reading the old X.
    long double& x = IntersectionState.IntersectionX;
    // Captures the texts and X by reference, so it must not outlive this call. For X*X and X+2 it
    // gives 1 - 3 = -2 at 1 and 9 - 5 = 4 at 3, a change of sign around the solution 2. If the
    // first expression fails, the second is not evaluated.
    const Sampler difference = [this, &first, &second, &x](long double at) -> std::optional<long double> {
        const std::optional<long double> a = EvaluateAt(calculateur, x, first, at);
        if (!a)
            return std::nullopt;
        const std::optional<long double> b = EvaluateAt(calculateur, x, second, at);
        if (!b)
            return std::nullopt;
        // An infinite difference has no sign to compare: it is the overflow fault.
        return CheckedSubtract(*a, *b);
    };
    const SignChangeSearchResult search = SearchSignChange(
        IntersectionState.IntersectionLow, IntersectionState.IntersectionHigh, difference);
    Label9->setText(IntersectionOutcomeText(search));
}

void TIntersection::calcul_var(TMathParser&, const std::string& VarName, long double& Value,
                               bool& Found)
{
    // Value is written only when the name matches; for another name the caller's number is left as
    // it was.
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = IntersectionState.IntersectionX;
}

void TIntersection::calcul_error(TMathParser&, int ParseError)
{
    Dialogs().Error(ParseErrorText(ParseError));
}
