#include "tools/TableOfValuesWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "engine/ArithmeticFault.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "platform/NumberReaders.h"
#include "tools/KeyPressForwarder.h"
#include "tools/StringGrid.h"
#include "tools/ToolTexts.h"

TTableState TableState;

void ResetTableState()
{
    TableState = TTableState{};
}
const ProcessStateReset registeredTableState{ResetTableState};

TableXs TableXValues(long double start, long double end, long double step, int maxRows)
{
    TableXs table;
    long double x = start;
    table.xs.push_back(x);
    const long double stop = end + step;
    for (;;) {
        const long double next = x + step;
        // The rows before the fault stay; the caller reports it after them.
        if (!std::isfinite(next) || !std::isfinite(stop)) {
            table.end = TableEnd::Overflow;
            return table;
        }
        if (!(next < stop))
            return table;
        if (next == x) {
            table.end = TableEnd::XStuck;
            return table;
        }
        if (int(table.xs.size()) >= maxRows) {
            table.end = TableEnd::RowLimit;
            return table;
        }
        x = next;
        table.xs.push_back(x);
    }
}

namespace {

constexpr int kInitialColumns = 8;
constexpr int kInitialRows = 12;

}  // namespace

Ttab_val::Ttab_val(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms),
      followsAngleUnit_(forms.AngleUnits, {&Compteur1})
{
    setWindowTitle(QStringLiteral("Tableau de valeurs"));

    Label2 = new QLabel(QStringLiteral("Equation :"), this);
    liste_equa = new QComboBox(this);
    liste_equa->setEditable(true);
    // The list grows only through liste_equaKeyPress, never by Qt's own insert.
    liste_equa->setInsertPolicy(QComboBox::NoInsert);
    liste_equa->setDuplicatesEnabled(true);
    Nettoyer = new QPushButton(QStringLiteral("Nettoyer"), this);
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    StringGrid1 = new StringGrid(kInitialColumns, kInitialRows, this);
    Label1 = new QLabel(QStringLiteral("X ="), this);
    Edit2 = new QLineEdit(this);
    Inserer = new QPushButton(QStringLiteral("&Inserer"), this);
    B_Cal = new QPushButton(QStringLiteral("0"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Annuler"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Aide"), this);
    Label3 = new QLabel(QStringLiteral("Valeur de départ"), this);
    Edit1 = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("Valeur de fin"), this);
    Edit3 = new QLineEdit(this);
    Label5 = new QLabel(QStringLiteral("Pas"), this);
    Edit4 = new QLineEdit(this);
    Label6 = new QLabel(this);
    // A long text typed must not widen the window: the line shows what fits.
    Label6->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Button1->hide();
    B_Cal->hide();
    // Enter belongs to the boxes' own key handlers, never to a default button.
    for (QPushButton* button : {Nettoyer, Button1, Inserer, B_Cal, BitBtn1, BitBtn2})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(liste_equa, 0, 1, 1, 4);
    grid->addWidget(Nettoyer, 0, 5);
    grid->addWidget(StringGrid1, 1, 0, 1, 6);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Edit1, 2, 1);
    grid->addWidget(Label4, 2, 2);
    grid->addWidget(Edit3, 2, 3);
    grid->addWidget(Label5, 2, 4);
    grid->addWidget(Edit4, 2, 5);
    grid->addWidget(Label1, 3, 0);
    grid->addWidget(Edit2, 3, 1);
    grid->addWidget(Inserer, 3, 2);
    grid->addWidget(BitBtn1, 3, 4);
    grid->addWidget(BitBtn2, 3, 5);
    grid->addWidget(Label6, 4, 0, 1, 6);
    resize(560, 420);

    Compteur1.BindVariable("X", &TableState.TableX);
    Compteur1.OnParseError = [this](TMathParser& sender, int error) { Compteur1_error(sender, error); };

    // The combo box has the focus and hands keys to its line edit directly,
    // past any filter there: its keys are watched on the box itself.
    new KeyPressForwarder(liste_equa, [this](char& key) { liste_equaKeyPress(key); });
    new KeyPressForwarder(Edit4, [this](char& key) { Edit4KeyPress(key); });
    connect(Edit1, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit1Change(); }));
    connect(Edit3, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit3Change(); }));
    connect(Edit4, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit4Change(); }));
    connect(Nettoyer, &QPushButton::clicked, this, guarded([this](bool) { NettoyerClick(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    connect(Inserer, &QPushButton::clicked, this, guarded([this](bool) { InsererClick(); }));
    connect(B_Cal, &QPushButton::clicked, this, guarded([this](bool) {
        equation_ = B_Cal->text().toInt();
        equationTextsStale_ = true;
        B_CalClick();
    }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    LeaveEnterToDefaultButton(*this);
}

Ttab_val::~Ttab_val() = default;

void Ttab_val::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Activation comes once the window is up, so the boxes it fills and any
    // message of the first table show over the window, not before it.
    QTimer::singleShot(0, this, [this] {
        guarded([this] {
            if (isVisible())
                FormActivate();
        })();
    });
}

void Ttab_val::FormActivate()
{
    static const char* const kHeaders[] = {"X", "Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7"};
    for (int column = 0; column < kInitialColumns; ++column)
        StringGrid1->SetCells(column, 0, QString::fromLatin1(kHeaders[column]));
    TableState.TableStart = 0.0L;
    TableState.TableEnd = 5.0L;
    TableState.TableStep = 1.0L;
    Edit1->setText(GeneralText(TableState.TableStart, 8));
    Edit3->setText(GeneralText(TableState.TableEnd, 8));
    Edit4->setText(GeneralText(TableState.TableStep, 8));
}

void Ttab_val::liste_equaKeyPress(char& Key)
{
    if (Key == 13) {
        // Adding an item can make Qt show it in the box; the box keeps what was typed.
        const QString typed = liste_equa->currentText();
        liste_equa->addItem(typed);
        liste_equa->setEditText(typed);
    }
    Button1Click();
    if (liste_equa->count() >= StringGrid1->ColCount()) {
        StringGrid1->SetColCount(StringGrid1->ColCount() + 1);
        const int last = StringGrid1->ColCount() - 1;
        StringGrid1->SetCells(last, 0, QStringLiteral("Y") + QString::number(last));
    }
}

// The start, end and step boxes recompute the table at every keystroke, so a
// text that is not (or not yet) a number must not open a box over the typing:
// it changes nothing, and the message line under the boxes names it until
// every box holds a number again. An empty box is 0, as it always was.
std::optional<long double> Ttab_val::TypedNumber(const QLineEdit* box)
{
    std::optional<long double> value;
    QString refusal;
    for (const QLineEdit* each : {Edit1, Edit3, Edit4}) {
        try {
            const long double read = ReadWholeNumber(ToUtf8(each->text()));
            if (each == box)
                value = read;
        } catch (const ConversionError& error) {
            if (refusal.isEmpty() || each == box)
                refusal = QString::fromUtf8(error.what());
        }
    }
    Label6->setText(refusal);
    return value;
}

void Ttab_val::Edit1Change()
{
    const std::optional<long double> start = TypedNumber(Edit1);
    if (!start)
        return;
    TableState.TableStart = *start;
    Button1Click();
}

void Ttab_val::Edit3Change()
{
    const std::optional<long double> end = TypedNumber(Edit3);
    if (!end)
        return;
    TableState.TableEnd = *end;
    Button1Click();
}

void Ttab_val::Edit4Change()
{
    const std::optional<long double> step = TypedNumber(Edit4);
    if (!step)
        return;
    TableState.TableStep = *step;
    if (TableState.TableStep > 0.0L)
        Button1Click();
}

void Ttab_val::Edit4KeyPress(char& Key)
{
    if (Key != 13 || TableState.TableStep > 0.0L)
        return;
    Dialogs().Warning(QStringLiteral("Ce nombre doit être supérieur à zéro."));
    Edit4->clear();
}

void Ttab_val::Button1Click()
{
    if (!(TableState.TableStep > 0.0L))
        return;
    const TableXs table =
        TableXValues(TableState.TableStart, TableState.TableEnd, TableState.TableStep);
    equationTextsStale_ = true;
    {
        // The grid is sized once for the whole table and hears of its cells
        // once, at the end. A fault in a row leaves the rows up to that one,
        // as when the grid grew a row at a time.
        HeldGridChanges held(*StringGrid1);
        const int rows = int(table.xs.size());
        StringGrid1->SetRowCount(rows + 1);
        int row = 1;
        try {
            for (; row <= rows; ++row) {
                const long double x = table.xs[std::size_t(row - 1)];
                StringGrid1->SetCellNumber(0, row, x, 10);
                TableState.TableX = x;
                TableState.TableRow = row;
                EvaluateRow();
            }
        } catch (...) {
            StringGrid1->SetRowCount(row + 1);
            throw;
        }
    }
    if (table.end == TableEnd::RowLimit)
        Dialogs().Warning(QStringLiteral("Le tableau est limité à %1 lignes : les valeurs suivantes ne sont pas calculées.")
                              .arg(kMaxTableRows));
    else if (table.end == TableEnd::XStuck)
        Dialogs().Warning(QStringLiteral("Le pas est trop petit pour ces valeurs : X n'avance plus, le tableau s'arrête là."));
    else if (table.end == TableEnd::Overflow)
        ThrowOverflowFault();
}

void Ttab_val::EvaluateRow()
{
    int n = 0;
    int count = liste_equa->count();
    while (n < count) {
        equation_ = n;
        equationRemoved_ = false;
        B_CalClick();
        // An equation removed by the error handler hands its index to the next one.
        if (equationRemoved_)
            count = liste_equa->count();
        else
            ++n;
    }
}

void Ttab_val::B_CalClick()
{
    const int n = equation_;
    if (equationTextsStale_) {
        equationTexts_.clear();
        for (int i = 0; i < liste_equa->count(); ++i)
            equationTexts_.push_back(ToCp1252(liste_equa->itemText(i)));
        equationTextsStale_ = false;
    }
    Compteur1.ParseString = n >= 0 && n < int(equationTexts_.size()) ? equationTexts_[std::size_t(n)]
                                                                     : std::string();
    Compteur1.Evaluate();
    if (Compteur1.Failed)
        StringGrid1->SetCells(n + 1, TableState.TableRow, QStringLiteral("#Error"));
    else
        StringGrid1->SetCellNumber(n + 1, TableState.TableRow, Compteur1.ResultValue, 15);
}

void Ttab_val::InsererClick()
{
    // A click, not typing: a text that is not a number is reported and no
    // row is added.
    const long double x = ReadWholeNumber(ToUtf8(Edit2->text()));
    equationTextsStale_ = true;
    StringGrid1->SetRowCount(StringGrid1->RowCount() + 1);
    const int row = StringGrid1->RowCount() - 1;
    StringGrid1->SetCells(0, row, Edit2->text());
    TableState.TableRow = row;
    TableState.TableX = x;
    EvaluateRow();
}

void Ttab_val::NettoyerClick()
{
    const QString typed = liste_equa->currentText();
    liste_equa->clear();
    liste_equa->setEditText(typed);
    Button1Click();
}

void Ttab_val::compteur1_var(TMathParser&, const std::string& VarName, long double& Value,
                             bool& Found)
{
    Found = NamesVariable(VarName, "X");
    if (Found)
        Value = TableState.TableX;
}

void Ttab_val::Compteur1_error(TMathParser& Sender, int ParseError)
{
    constexpr int kExpectedExpression = 3;
    if (ParseError == kExpectedExpression) {
        // An empty line confirmed with Enter leaves the list again, silently.
        const QString typed = liste_equa->currentText();
        liste_equa->removeItem(equation_);
        liste_equa->setEditText(typed);
        equationRemoved_ = true;
        equationTextsStale_ = true;
        return;
    }
    Dialogs().Error(PositionedParseErrorText(ParseError, Sender.Position));
}
