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
#include "tools/SolverWindow.h"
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

SettingsPanel::SettingsPanel(Forms& forms, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      forms_(forms)
{
    setWindowTitle(QStringLiteral("Page de Dimensionnement"));
    BuildControls();
    ConnectHandlers();
}

void SettingsPanel::BuildControls()
{
    auto* column = new QVBoxLayout(this);
    auto* edits = new QGridLayout;
    column->addLayout(edits);
    const struct {
        QLabel** label;
        QLineEdit** edit;
        const char* caption;
    } rows[] = {
        {&xMinLabel, &xMinBox, "X minimum"},       {&xMaxLabel, &xMaxBox, "X maximum"},
        {&xGraduationLabel, &xGraduationBox, "Graduation en X"}, {&yMinLabel, &yMinBox, "Y minimum"},
        {&yMaxLabel, &yMaxBox, "Y maximum"},       {&yGraduationLabel, &yGraduationBox, "Graduation en Y"},
        {&tStartLabel, &tStartBox, "T départ"},        {&tEndLabel, &tEndBox, "T de fin"},
        {&tStepLabel, &tStepBox, "Pas de calcul"},
    };
    int row = 0;
    for (const auto& r : rows) {
        *r.label = new QLabel(QString::fromUtf8(r.caption), this);
        *r.edit = new QLineEdit(this);
        edits->addWidget(*r.label, row, 0);
        edits->addWidget(*r.edit, row, 1);
        ++row;
    }

    zoomFactorGroup = new QGroupBox(QStringLiteral("Facteur de réduction"), this);
    auto* factors = new QGridLayout(zoomFactorGroup);
    xFactorLabel = new QLabel(QStringLiteral("en X"), zoomFactorGroup);
    xFactorBox = new QLineEdit(zoomFactorGroup);
    yFactorLabel = new QLabel(QStringLiteral("en Y"), zoomFactorGroup);
    yFactorBox = new QLineEdit(zoomFactorGroup);
    factors->addWidget(xFactorLabel, 0, 0);
    factors->addWidget(xFactorBox, 0, 1);
    factors->addWidget(yFactorLabel, 1, 0);
    factors->addWidget(yFactorBox, 1, 1);
    column->addWidget(zoomFactorGroup);

    buttonPanel = new QFrame(this);
    buttonPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* buttons = new QGridLayout(buttonPanel);
    buttons->setSpacing(1);
    // In the order of their pictures, each with its object name.
    const struct {
        QToolButton** member;
        const char* name;
    } panelButtons[] = {
        {&standardViewButton, "standardViewButton"},   {&trigonometricViewButton, "trigonometricViewButton"},   {&axesButton, "axesButton"},
        {&applyButton, "applyButton"},   {&redrawButton, "redrawButton"},   {&blankButton, "blankButton"},
        {&zoomLeftButton, "zoomLeftButton"},   {&zoomRightButton, "zoomRightButton"},   {&zoomWindowButton, "zoomWindowButton"},
        {&zoomBackButton, "zoomBackButton"}, {&zoomInButton, "zoomInButton"}, {&zoomOutButton, "zoomOutButton"},
        {&printButton, "printButton"}, {&previewButton, "previewButton"},
    };
    for (int number = 1; number <= 14; ++number) {
        auto* button = new QToolButton(buttonPanel);
        button->setAutoRaise(true);
        button->setIcon(PanelButtonPicture(number));
        button->setIconSize(QSize(24, 24));
        button->setObjectName(QString::fromLatin1(panelButtons[number - 1].name));
        // Odd numbers on the upper row, even numbers below them.
        buttons->addWidget(button, (number - 1) % 2, (number - 1) / 2);
        *panelButtons[number - 1].member = button;
    }
    column->addWidget(buttonPanel);

    angleUnitGroup = new QGroupBox(QStringLiteral("Les angles sont en :"), this);
    auto* items = new QGridLayout(angleUnitGroup);
    angleUnitButtons = new QButtonGroup(angleUnitGroup);
    const char* units[] = {"   Radians", "   Degrés", "   Grades"};
    for (int id = 0; id < 3; ++id) {
        auto* item = new QRadioButton(QString::fromUtf8(units[id]), angleUnitGroup);
        angleUnitButtons->addButton(item, id);
        items->addWidget(item, id / 2, id % 2);
    }
    angleUnitButtons->button(0)->setChecked(true);
    column->addWidget(angleUnitGroup);
}

void SettingsPanel::ConnectHandlers()
{
    using KeyHandler = void (SettingsPanel::*)(char&);
    const std::pair<QLineEdit*, KeyHandler> keyed[] = {
        {xMinBox, &SettingsPanel::onXMinBoxKeyPress},   {xMaxBox, &SettingsPanel::onXMaxBoxKeyPress},
        {xGraduationBox, &SettingsPanel::onXGraduationBoxKeyPress},   {yMinBox, &SettingsPanel::onYMinBoxKeyPress},
        {yMaxBox, &SettingsPanel::onYMaxBoxKeyPress},   {yGraduationBox, &SettingsPanel::onYGraduationBoxKeyPress},
        {tStartBox, &SettingsPanel::onTStartBoxKeyPress},   {tEndBox, &SettingsPanel::onTEndBoxKeyPress},
        {tStepBox, &SettingsPanel::onTStepBoxKeyPress},
    };
    // Only Enter reaches the handlers: every other key is the edit's own.
    for (const auto& [edit, handler] : keyed)
        connect(edit, &QLineEdit::returnPressed, this, guarded([this, handler = handler] {
                    char key = kEnter;
                    (this->*handler)(key);
                }));

    using ClickHandler = void (SettingsPanel::*)();
    const std::pair<QToolButton*, ClickHandler> clicked[] = {
        {standardViewButton, &SettingsPanel::onStandardViewClicked},
        {trigonometricViewButton, &SettingsPanel::onTrigonometricViewClicked},
        {applyButton, &SettingsPanel::onApplyClicked},
        {redrawButton, &SettingsPanel::onRedrawClicked},
        {zoomInButton, &SettingsPanel::onZoomInClicked},
        {zoomOutButton, &SettingsPanel::onZoomOutClicked},
        {printButton, &SettingsPanel::onPrintClicked},
        {previewButton, &SettingsPanel::onPreviewClicked},
    };
    for (const auto& [button, handler] : clicked)
        connect(button, &QToolButton::clicked, this,
                guarded([this, handler = handler](bool) { (this->*handler)(); }));

    connect(angleUnitButtons, &QButtonGroup::idClicked, this, guarded([this](int) { onAngleUnitClicked(); }));
}

int SettingsPanel::AngleUnitIndex() const { return angleUnitButtons->checkedId(); }

void SettingsPanel::ShowViewportValues()
{
    WriteViewportValues();
    RedrawGraph(forms_);
}

void SettingsPanel::WriteViewportValues()
{
    xMaxBox->setText(FormatPanelNumber(Viewport.XMax));
    xMinBox->setText(FormatPanelNumber(Viewport.XMin));
    xGraduationBox->setText(FormatPanelNumber(Viewport.XGraduation));
    yMaxBox->setText(FormatPanelNumber(Viewport.YMax));
    yMinBox->setText(FormatPanelNumber(Viewport.YMin));
    yGraduationBox->setText(FormatPanelNumber(Viewport.YGraduation));
    tStartBox->setText(FormatPanelNumber(Viewport.TStart));
    tEndBox->setText(FormatPanelNumber(Viewport.TEnd));
    tStepBox->setText(FormatPanelNumber(Viewport.TStep));
    xFactorBox->setText(FormatPanelNumber(2));
    yFactorBox->setText(FormatPanelNumber(2));
}

// Only while no axis has been drawn since start-up: the parameter range and
// the standard view, then the first graph. The old start-up went on to draw
// the axes until their ticks were due; the extra redraws here make sure the
// first graph the student sees is graduated whatever events the window
// system sends.
void SettingsPanel::onActivated()
{
    if (AxisDrawCount != 1)
        return;
    Viewport.TStart = 0.0L;
    Viewport.TEnd = 2.0L * kPi;
    Viewport.TStep = kPi / 100.0L;
    onStandardViewClicked();
    // Ticks come with a drawing that starts with the counter at 5. Each pass
    // must raise the counter, so a view without axes cannot loop.
    std::uint8_t countAtLastDrawing = 1;
    while (countAtLastDrawing < 5 && AxisDrawCount > countAtLastDrawing) {
        countAtLastDrawing = AxisDrawCount;
        RedrawGraph(forms_);
    }
}

void SettingsPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // An X server without a window manager never activates the panel, so its
    // first showing counts as its first activation.
    guarded([this] { onActivated(); })();
}

void SettingsPanel::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The close box hides the panel as clearing the main window's box does;
    // the box must say so, or it takes two clicks to bring the panel back.
    if (forms_.mainWindow != nullptr)
        forms_.mainWindow->settingsPanelCheck->setChecked(false);
}

void SettingsPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guarded([this] { onActivated(); })();
}

// A box's own value, checked by the box's own rule, goes through the same
// change as any other; the boxes are not rewritten.
void SettingsPanel::EnterLowerBound(QLineEdit* edit, char key, long double ViewportState::*member,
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

void SettingsPanel::EnterUpperBound(QLineEdit* edit, char key, long double ViewportState::*member,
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
void SettingsPanel::EnterGraduation(QLineEdit* edit, char key, double ViewportState::*member)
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

void SettingsPanel::onXMinBoxKeyPress(char& Key) { EnterLowerBound(xMinBox, Key, &ViewportState::XMin, Viewport.XMax); }
void SettingsPanel::onXMaxBoxKeyPress(char& Key) { EnterUpperBound(xMaxBox, Key, &ViewportState::XMax, Viewport.XMin); }
void SettingsPanel::onXGraduationBoxKeyPress(char& Key) { EnterGraduation(xGraduationBox, Key, &ViewportState::XGraduation); }
void SettingsPanel::onYMinBoxKeyPress(char& Key) { EnterLowerBound(yMinBox, Key, &ViewportState::YMin, Viewport.YMax); }
void SettingsPanel::onYMaxBoxKeyPress(char& Key) { EnterUpperBound(yMaxBox, Key, &ViewportState::YMax, Viewport.YMin); }
void SettingsPanel::onYGraduationBoxKeyPress(char& Key) { EnterGraduation(yGraduationBox, Key, &ViewportState::YGraduation); }
void SettingsPanel::onTStartBoxKeyPress(char& Key) { EnterLowerBound(tStartBox, Key, &ViewportState::TStart, Viewport.TEnd); }
void SettingsPanel::onTEndBoxKeyPress(char& Key) { EnterUpperBound(tEndBox, Key, &ViewportState::TEnd, Viewport.TStart); }
// The step is taken by the apply button only.
void SettingsPanel::onTStepBoxKeyPress(char&) {}

// Every value is read and checked before any is stored, so a refused or
// unreadable entry leaves the viewport exactly as it was.
void SettingsPanel::onApplyClicked()
{
    ViewChangeRequest request{Viewport, ViewCheck::Everything, false, ViewRedraw::Everything, this};
    ViewportState& next = request.view;
    next.XMin = ReadCommand(xMinBox);
    next.XMax = ReadCommand(xMaxBox);
    next.XGraduation = AsGraduation(ReadCommand(xGraduationBox));
    next.YMin = ReadCommand(yMinBox);
    next.YMax = ReadCommand(yMaxBox);
    next.YGraduation = AsGraduation(ReadCommand(yGraduationBox));
    next.TStart = ReadCommand(tStartBox);
    next.TEnd = ReadCommand(tEndBox);
    next.TStep = ReadCommand(tStepBox);
    ChangeView(forms_, request);
}

bool SettingsPanel::ReadZoomFactors(long double& fx, long double& fy)
{
    fx = ReadEnterKey(xFactorBox);
    fy = ReadEnterKey(yFactorBox);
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

void SettingsPanel::Zoom(bool zoomIn)
{
    long double fx = 0.0L;
    long double fy = 0.0L;
    if (!ReadZoomFactors(fx, fy))
        return;
    const graph::ViewBounds typed{ReadCommand(xMinBox), ReadCommand(xMaxBox), ReadCommand(yMinBox),
                                  ReadCommand(yMaxBox)};
    ViewChangeRequest request = BoundsChange(graph::ZoomAboutOrigin(typed, fx, fy, zoomIn), ViewCheck::Bounds);
    request.panel = this;
    ChangeView(forms_, request);
}

void SettingsPanel::onZoomInClicked() { Zoom(true); }
void SettingsPanel::onZoomOutClicked() { Zoom(false); }

void SettingsPanel::ShowView(const graph::GraduatedView& view)
{
    ViewChangeRequest request = BoundsChange(view.bounds, ViewCheck::None);
    request.view.XGraduation = view.xGraduation;
    request.view.YGraduation = view.yGraduation;
    request.panel = this;
    ChangeView(forms_, request);
}

void SettingsPanel::onStandardViewClicked() { ShowView(graph::StandardView()); }

void SettingsPanel::onTrigonometricViewClicked() { ShowView(graph::TrigonometricView(AngleUnitIndex())); }

void SettingsPanel::onRedrawClicked() { RedrawGraph(forms_); }

// The printer and the preview belong to the main window; these buttons run
// its commands.
void SettingsPanel::onPrintClicked()
{
    if (forms_.mainWindow != nullptr)
        forms_.mainWindow->printGraph();
}

void SettingsPanel::onPreviewClicked()
{
    if (forms_.mainWindow != nullptr)
        forms_.mainWindow->showPreviewFromPopup();
}

void SettingsPanel::onAngleUnitClicked()
{
    SetAngleUnit(AngleUnitIndex());
    RedrawGraph(forms_);
}

// The curve evaluators and every tool that works on the curves as drawn
// (the graphical solver among them) share the panel's unit: each put its
// parsers in the registry's list when it was built.
void SettingsPanel::SetAngleUnit(int unit)
{
    const auto angles = static_cast<std::uint16_t>(unit);
    // The axes' numbers read as fractions of π only when the curves are in radians.
    AxisDecorations.Radians = angles == 0;
    forms_.angleUnits.SetUnit(angles);
    if (forms_.solver != nullptr)
        forms_.solver->ShowAngleUnit();
}
