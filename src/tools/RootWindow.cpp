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

TRootState RootState;

void ResetRootState()
{
    RootState = TRootState{};
}
const ProcessStateReset registeredRootState{ResetRootState};

QString RootOutcomeText(const SignChangeSearchResult& search)
{
    if (search.end == SearchEnd::Exact || search.end == SearchEnd::Changed)
        return GeneralText(search.candidate, 10);
    return SearchFailureText(search.end);
}

Trracine::Trracine(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.AngleUnits, {&calculateur})
{
    const SearchWindowControls c =
        BuildSearchWindow(this, QStringLiteral("Racine"), {QStringLiteral("première courbe")});
    Label1 = c.curves[0].caption;
    ListBox1 = c.curves[0].list;
    courbe1 = c.curves[0].box;
    Bevel1 = c.curves[0].frame;
    Label3 = c.Label3;
    vxmini = c.vxmini;
    Label4 = c.Label4;
    vxmaxi = c.vxmaxi;
    Label5 = c.Label5;
    Label6 = c.Label6;
    Label8 = c.Label8;
    Label9 = c.Label9;
    Button1 = c.Button1;

    calculateur.BindVariable("X", &RootState.RootX);
    calculateur.OnParseError = [this](TMathParser& sender, int error) { calcul_error(sender, error); };

    connect(ListBox1, &QListWidget::currentRowChanged, this, guarded([this](int) { ListBox1Click(); }));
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
    const Sampler difference = ParserSampler(calculateur, RootState.RootX, ToCp1252(courbe1->text()));
    const SignChangeSearchResult search = SearchSignChange(RootState.RootLow, RootState.RootHigh, difference);
    Label9->setText(RootOutcomeText(search));
}

void Trracine::calcul_var(TMathParser&, const std::string& VarName, long double& Value, bool& Found)
{
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = RootState.RootX;
}

void Trracine::calcul_error(TMathParser&, int ParseError)
{
    Dialogs().Error(ParseErrorText(ParseError));
}
