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

TIntersectionState IntersectionState;

void ResetIntersectionState()
{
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
    case SearchEnd::Exact:
    case SearchEnd::Changed:
        break;
    }
    return QString();
}

QString IntersectionOutcomeText(const SignChangeSearchResult& search)
{
    long double value = 0.0L;
    if (search.end == SearchEnd::Exact)
        value = search.candidate;
    else if (search.end == SearchEnd::Changed)
        value = search.candidate - search.step;
    else
        return SearchFailureText(search.end);
    if (std::fabs(value) < kSearchFinestStep)
        value = 0.0L;
    return GeneralText(value, 10);
}

TIntersection::TIntersection(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.AngleUnits, {&calculateur})
{
    const SearchWindowControls c = BuildSearchWindow(
        this, QStringLiteral("Intersection"),
        {QStringLiteral("première courbe"), QStringLiteral("deuxième courbe")});
    Label1 = c.curves[0].caption;
    ListBox1 = c.curves[0].list;
    courbe1 = c.curves[0].box;
    Bevel1 = c.curves[0].frame;
    Label2 = c.curves[1].caption;
    ListBox2 = c.curves[1].list;
    courbe2 = c.curves[1].box;
    Bevel2 = c.curves[1].frame;
    Label3 = c.Label3;
    vxmini = c.vxmini;
    Label4 = c.Label4;
    vxmaxi = c.vxmaxi;
    Label5 = c.Label5;
    Label6 = c.Label6;
    Label8 = c.Label8;
    Label9 = c.Label9;
    Button1 = c.Button1;

    calculateur.BindVariable("X", &IntersectionState.IntersectionX);
    calculateur.OnParseError = [this](TMathParser& sender, int error) { calcul_error(sender, error); };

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
    guarded([this] { FormShow(); })();
}

void TIntersection::FormShow()
{
    CopyCurveList(forms_, ListBox1);
    CopyCurveList(forms_, ListBox2);
}

void TIntersection::ListBox1Click()
{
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
    long double& x = IntersectionState.IntersectionX;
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
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = IntersectionState.IntersectionX;
}

void TIntersection::calcul_error(TMathParser&, int ParseError)
{
    Dialogs().Error(ParseErrorText(ParseError));
}
