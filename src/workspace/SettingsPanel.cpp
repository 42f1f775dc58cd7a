#include "workspace/SettingsPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "engine/Parser.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/FloatFaults.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "platform/NumberReaders.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanelPictures.h"
#include "workspace/Tracing.h"
#include "workspace/ViewChange.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"

namespace {

constexpr char kEnter = 13;
constexpr long double kPi = 3.141592653589793238462643383279502884L;

const QString kMustBeLower = QStringLiteral("Ce nombre doit être inférieur au précédent.");
const QString kMustBeHigher = QStringLiteral("Ce nombre doit être supérieur au suivant.");
const QString kMustBePositive = QStringLiteral("Ce nombre doit être supérieur à zéro.");
// The apply and zoom buttons refuse what would divide by zero or turn the
// graph over, and say which value is at fault (ViewRefusal); the factors are
// the zoom's own.
const QString kXFactorNotPositive =
    QStringLiteral("Le facteur de réduction en X doit être supérieur à zéro.");
const QString kYFactorNotPositive =
    QStringLiteral("Le facteur de réduction en Y doit être supérieur à zéro.");

// The Enter key reads "." as the separator, and the comma as well, so what
// the panel wrote in a French locale reads back unchanged. A text that is not
// wholly a number is refused with the conversion message, not read as 0 or as
// its first digits; an empty box is 0.
long double ReadEnterKey(const QLineEdit* edit) { return ReadWholeNumber(ToUtf8(edit->text())); }

// A graduation is kept at double precision. The old run-time trapped a value
// too large for that as it was stored, so nothing changed; an infinite
// graduation would otherwise stay and break every later drawing.
double AsGraduation(long double value)
{
    const double graduation = static_cast<double>(value);
    if (!std::isfinite(graduation))
        ThrowOverflowFault();
    return graduation;
}

// The buttons read with the user's separator; the other one is taken too, so
// a value typed with a point in a French locale is not refused. A text that
// is neither way a number raises the conversion error for the text as typed.
long double ReadCommand(const QLineEdit* edit)
{
    const std::string text = ToUtf8(edit->text());
    const char separator = DecimalSeparator();
    try {
        return ReadLocaleFloat(text, separator);
    } catch (const ConversionError&) {
        try {
            return ReadLocaleFloat(text, separator == ',' ? '.' : ',');
        } catch (const ConversionError&) {
        }
        throw;
    }
}

QString FormatPanelNumber(long double value)
{
    return FromUtf8(FormatGeneral(value, 8, DecimalSeparator()));
}

bool Positive(long double value) { return std::isfinite(value) && value > 0.0L; }

} // namespace

TPage_dimension::TPage_dimension(Forms& forms, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      forms_(forms)
{
    setWindowTitle(QStringLiteral("Page de Dimensionnement"));
    BuildControls();
    ConnectHandlers();
}

void TPage_dimension::BuildControls()
{
    auto* column = new QVBoxLayout(this);
    auto* edits = new QGridLayout;
    column->addLayout(edits);
    const struct {
        QLabel** label;
        QLineEdit** edit;
        const char* caption;
    } rows[] = {
        {&Label1, &Edit1, "X minimum"},       {&Label2, &Edit2, "X maximum"},
        {&Label3, &Edit3, "Graduation en X"}, {&Label4, &Edit4, "Y minimum"},
        {&Label5, &Edit5, "Y maximum"},       {&Label6, &Edit6, "Graduation en Y"},
        {&Label7, &Edit9, "T départ"},        {&Label8, &Edit10, "T de fin"},
        {&Label9, &Edit11, "Pas de calcul"},
    };
    int row = 0;
    for (const auto& r : rows) {
        *r.label = new QLabel(QString::fromUtf8(r.caption), this);
        *r.edit = new QLineEdit(this);
        edits->addWidget(*r.label, row, 0);
        edits->addWidget(*r.edit, row, 1);
        ++row;
    }

    GroupBox1 = new QGroupBox(QStringLiteral("Facteur de réduction"), this);
    auto* factors = new QGridLayout(GroupBox1);
    Label10 = new QLabel(QStringLiteral("en X"), GroupBox1);
    Edit7 = new QLineEdit(GroupBox1);
    Label11 = new QLabel(QStringLiteral("en Y"), GroupBox1);
    Edit8 = new QLineEdit(GroupBox1);
    factors->addWidget(Label10, 0, 0);
    factors->addWidget(Edit7, 0, 1);
    factors->addWidget(Label11, 1, 0);
    factors->addWidget(Edit8, 1, 1);
    column->addWidget(GroupBox1);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* buttons = new QGridLayout(Panel1);
    buttons->setSpacing(1);
    QToolButton** speedButtons[] = {
        &SpeedButton1, &SpeedButton2,  &SpeedButton3,  &SpeedButton4,  &SpeedButton5,
        &SpeedButton6, &SpeedButton7,  &SpeedButton8,  &SpeedButton9,  &SpeedButton10,
        &SpeedButton11, &SpeedButton12, &SpeedButton13, &SpeedButton14,
    };
    for (int number = 1; number <= 14; ++number) {
        auto* button = new QToolButton(Panel1);
        button->setAutoRaise(true);
        button->setIcon(PanelButtonPicture(number));
        button->setIconSize(QSize(24, 24));
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
        // Odd numbers on the upper row, even numbers below them.
        buttons->addWidget(button, (number - 1) % 2, (number - 1) / 2);
        *speedButtons[number - 1] = button;
    }
    column->addWidget(Panel1);

    angles = new QGroupBox(QStringLiteral("Les angles sont en :"), this);
    auto* items = new QGridLayout(angles);
    anglesItems = new QButtonGroup(angles);
    const char* units[] = {"   Radians", "   Degrés", "   Grades"};
    for (int id = 0; id < 3; ++id) {
        auto* item = new QRadioButton(QString::fromUtf8(units[id]), angles);
        anglesItems->addButton(item, id);
        items->addWidget(item, id / 2, id % 2);
    }
    anglesItems->button(0)->setChecked(true);
    column->addWidget(angles);
}

void TPage_dimension::ConnectHandlers()
{
    using KeyHandler = void (TPage_dimension::*)(char&);
    const std::pair<QLineEdit*, KeyHandler> keyed[] = {
        {Edit1, &TPage_dimension::Edit1KeyPress},   {Edit2, &TPage_dimension::Edit2KeyPress},
        {Edit3, &TPage_dimension::Edit3KeyPress},   {Edit4, &TPage_dimension::Edit4KeyPress},
        {Edit5, &TPage_dimension::Edit5KeyPress},   {Edit6, &TPage_dimension::Edit6KeyPress},
        {Edit9, &TPage_dimension::Edit9KeyPress},   {Edit10, &TPage_dimension::Edit10KeyPress},
        {Edit11, &TPage_dimension::Edit11KeyPress},
    };
    // Only Enter reaches the handlers: every other key is the edit's own.
    for (const auto& [edit, handler] : keyed)
        connect(edit, &QLineEdit::returnPressed, this, guarded([this, handler = handler] {
                    char key = kEnter;
                    (this->*handler)(key);
                }));

    using ClickHandler = void (TPage_dimension::*)();
    const std::pair<QToolButton*, ClickHandler> clicked[] = {
        {SpeedButton1, &TPage_dimension::SpeedButton1Click},
        {SpeedButton2, &TPage_dimension::SpeedButton2Click},
        {SpeedButton4, &TPage_dimension::SpeedButton4Click},
        {SpeedButton5, &TPage_dimension::SpeedButton5Click},
        {SpeedButton11, &TPage_dimension::SpeedButton11Click},
        {SpeedButton12, &TPage_dimension::SpeedButton12Click},
        {SpeedButton13, &TPage_dimension::SpeedButton13Click},
        {SpeedButton14, &TPage_dimension::SpeedButton14Click},
    };
    for (const auto& [button, handler] : clicked)
        connect(button, &QToolButton::clicked, this,
                guarded([this, handler = handler](bool) { (this->*handler)(); }));

    connect(anglesItems, &QButtonGroup::idClicked, this, guarded([this](int) { anglesClick(); }));
}

int TPage_dimension::anglesItemIndex() const { return anglesItems->checkedId(); }

void TPage_dimension::ShowViewportValues()
{
    WriteViewportValues();
    RedrawGraph(forms_);
}

void TPage_dimension::WriteViewportValues()
{
    Edit2->setText(FormatPanelNumber(Viewport.XMax));
    Edit1->setText(FormatPanelNumber(Viewport.XMin));
    Edit3->setText(FormatPanelNumber(Viewport.XGraduation));
    Edit5->setText(FormatPanelNumber(Viewport.YMax));
    Edit4->setText(FormatPanelNumber(Viewport.YMin));
    Edit6->setText(FormatPanelNumber(Viewport.YGraduation));
    Edit9->setText(FormatPanelNumber(Viewport.TStart));
    Edit10->setText(FormatPanelNumber(Viewport.TEnd));
    Edit11->setText(FormatPanelNumber(Viewport.TStep));
    Edit7->setText(FormatPanelNumber(2));
    Edit8->setText(FormatPanelNumber(2));
}

// Only while no axis has been drawn since start-up: the parameter range and
// the standard view, then the first graph. The old start-up went on to draw
// the axes until their ticks were due; the extra redraws here make sure the
// first graph the student sees is graduated whatever events the window
// system sends.
void TPage_dimension::FormActivate()
{
    if (AxisDrawCount != 1)
        return;
    Viewport.TStart = 0.0L;
    Viewport.TEnd = 2.0L * kPi;
    Viewport.TStep = kPi / 100.0L;
    SpeedButton1Click();
    // Ticks come with a drawing that starts with the counter at 5. Each pass
    // must raise the counter, so a view without axes cannot loop.
    std::uint8_t countAtLastDrawing = 1;
    while (countAtLastDrawing < 5 && AxisDrawCount > countAtLastDrawing) {
        countAtLastDrawing = AxisDrawCount;
        RedrawGraph(forms_);
    }
}

void TPage_dimension::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // An X server without a window manager never activates the panel, so its
    // first showing counts as its first activation.
    guarded([this] { FormActivate(); })();
}

void TPage_dimension::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The close box hides the panel as clearing the main window's box does;
    // the box must say so, or it takes two clicks to bring the panel back.
    if (forms_.MainForm != nullptr)
        forms_.MainForm->CheckBox1->setChecked(false);
}

void TPage_dimension::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guarded([this] { FormActivate(); })();
}

// A box's own value, checked by the box's own rule, goes through the same
// change as any other; the boxes are not rewritten.
void TPage_dimension::EnterLowerBound(QLineEdit* edit, char key, long double TViewport::*member,
                                      long double upper)
{
    if (key != kEnter)
        return;
    const long double value = ReadEnterKey(edit);
    if (!(value < upper)) {
        Dialogs().Warning(kMustBeLower);
        edit->clear();
        return;
    }
    ViewChangeRequest request{Viewport, ViewCheck::None, false, ViewRedraw::Everything, this};
    request.view.*member = value;
    ChangeView(forms_, request);
}

void TPage_dimension::EnterUpperBound(QLineEdit* edit, char key, long double TViewport::*member,
                                      long double lower)
{
    if (key != kEnter)
        return;
    const long double value = ReadEnterKey(edit);
    if (!(lower < value)) {
        Dialogs().Warning(kMustBeHigher);
        edit->clear();
        return;
    }
    ViewChangeRequest request{Viewport, ViewCheck::None, false, ViewRedraw::Everything, this};
    request.view.*member = value;
    ChangeView(forms_, request);
}

// A new graduation redraws the axes alone.
void TPage_dimension::EnterGraduation(QLineEdit* edit, char key, double TViewport::*member)
{
    if (key != kEnter)
        return;
    // Stored, and therefore tested, at double precision.
    const double value = AsGraduation(ReadEnterKey(edit));
    if (!(value > 0.0)) {
        Dialogs().Warning(kMustBePositive);
        edit->clear();
        return;
    }
    // The ticks move under every curve: the curves are drawn again with them.
    ViewChangeRequest request{Viewport, ViewCheck::None, false, ViewRedraw::Everything, this};
    request.view.*member = value;
    ChangeView(forms_, request);
}

void TPage_dimension::Edit1KeyPress(char& Key) { EnterLowerBound(Edit1, Key, &TViewport::XMin, Viewport.XMax); }
void TPage_dimension::Edit2KeyPress(char& Key) { EnterUpperBound(Edit2, Key, &TViewport::XMax, Viewport.XMin); }
void TPage_dimension::Edit3KeyPress(char& Key) { EnterGraduation(Edit3, Key, &TViewport::XGraduation); }
void TPage_dimension::Edit4KeyPress(char& Key) { EnterLowerBound(Edit4, Key, &TViewport::YMin, Viewport.YMax); }
void TPage_dimension::Edit5KeyPress(char& Key) { EnterUpperBound(Edit5, Key, &TViewport::YMax, Viewport.YMin); }
void TPage_dimension::Edit6KeyPress(char& Key) { EnterGraduation(Edit6, Key, &TViewport::YGraduation); }
void TPage_dimension::Edit9KeyPress(char& Key) { EnterLowerBound(Edit9, Key, &TViewport::TStart, Viewport.TEnd); }
void TPage_dimension::Edit10KeyPress(char& Key) { EnterUpperBound(Edit10, Key, &TViewport::TEnd, Viewport.TStart); }
// The step is taken by the apply button only.
void TPage_dimension::Edit11KeyPress(char&) {}

// Every value is read and checked before any is stored, so a refused or
// unreadable entry leaves the viewport exactly as it was.
void TPage_dimension::SpeedButton4Click()
{
    ViewChangeRequest request{Viewport, ViewCheck::Everything, false, ViewRedraw::Everything, this};
    TViewport& next = request.view;
    next.XMin = ReadCommand(Edit1);
    next.XMax = ReadCommand(Edit2);
    next.XGraduation = AsGraduation(ReadCommand(Edit3));
    next.YMin = ReadCommand(Edit4);
    next.YMax = ReadCommand(Edit5);
    next.YGraduation = AsGraduation(ReadCommand(Edit6));
    next.TStart = ReadCommand(Edit9);
    next.TEnd = ReadCommand(Edit10);
    next.TStep = ReadCommand(Edit11);
    ChangeView(forms_, request);
}

bool TPage_dimension::ReadZoomFactors(long double& fx, long double& fy)
{
    fx = ReadEnterKey(Edit7);
    fy = ReadEnterKey(Edit8);
    if (!Positive(fx)) {
        Dialogs().Warning(kXFactorNotPositive);
        return false;
    }
    if (!Positive(fy)) {
        Dialogs().Warning(kYFactorNotPositive);
        return false;
    }
    return true;
}

void TPage_dimension::Zoom(bool zoomIn)
{
    long double fx = 0.0L;
    long double fy = 0.0L;
    if (!ReadZoomFactors(fx, fy))
        return;
    const graph::ViewBounds typed{ReadCommand(Edit1), ReadCommand(Edit2), ReadCommand(Edit4),
                                  ReadCommand(Edit5)};
    ViewChangeRequest request = BoundsChange(graph::ZoomAboutOrigin(typed, fx, fy, zoomIn), ViewCheck::Bounds);
    request.panel = this;
    ChangeView(forms_, request);
}

void TPage_dimension::SpeedButton11Click() { Zoom(true); }
void TPage_dimension::SpeedButton12Click() { Zoom(false); }

void TPage_dimension::ShowView(const graph::GraduatedView& view)
{
    ViewChangeRequest request = BoundsChange(view.bounds, ViewCheck::None);
    request.view.XGraduation = view.xGraduation;
    request.view.YGraduation = view.yGraduation;
    request.panel = this;
    ChangeView(forms_, request);
}

void TPage_dimension::SpeedButton1Click() { ShowView(graph::StandardView()); }

void TPage_dimension::SpeedButton2Click() { ShowView(graph::TrigonometricView(anglesItemIndex())); }

void TPage_dimension::SpeedButton5Click() { RedrawGraph(forms_); }

// The printer and the preview belong to the main window; these buttons run
// its commands.
void TPage_dimension::SpeedButton13Click()
{
    if (forms_.MainForm != nullptr)
        forms_.MainForm->Imprimerlafentre3Click();
}

void TPage_dimension::SpeedButton14Click()
{
    if (forms_.MainForm != nullptr)
        forms_.MainForm->Aperuavantimpression2Click();
}

void TPage_dimension::anglesClick()
{
    SetAngleUnit(anglesItemIndex());
    RedrawGraph(forms_);
}

// The curve evaluators and every tool that works on the curves as drawn
// (the graphical solver among them) share the panel's unit: each put its
// parsers in the registry's list when it was built.
void TPage_dimension::SetAngleUnit(int unit)
{
    const auto angles = static_cast<std::uint16_t>(unit);
    // The axes' numbers read as fractions of π only when the curves are in radians.
    AxisDecorations.Radians = angles == 0;
    forms_.AngleUnits.SetUnit(angles);
}
