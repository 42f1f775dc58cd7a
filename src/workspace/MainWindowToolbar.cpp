// The toolbar row and the two equation bars of the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include "workspace/MainWindow.h"
#include "workspace/TraceMode.h"

namespace {

// One entry of the toolbar table. The button is given as a pointer to member, so addButton can
// store the widget it makes in the right MainWindow field: the entry for cutButton ends up in
// this->cutButton.
struct ToolbarButton {
    QToolButton* MainWindow::*member;
    const char* name;
    const char* picture;  // in the program's own picture folder; none: drawn by the program
    const char* hint;     // tooltip|status line
    bool flat;            // no raised border until pointed at
};

// Left to right; the exit button stands apart at the far right.
constexpr ToolbarButton kToolbarButtons[] = {
    {&MainWindow::newFileButton, "newFileButton", "new.png", "", false},
    {&MainWindow::openFileButton, "openFileButton", "open.png", "Ouvrir|", false},
    {&MainWindow::saveFileButton, "saveFileButton", "save.png", "Enregistrer|", false},
    {&MainWindow::cutButton, "cutButton", "cut.png", "Couper|", false},
    {&MainWindow::copyButton, "copyButton", "copy.png", "Copier|", false},
    {&MainWindow::pasteButton, "pasteButton", "paste.png", "Coller|", false},
    {&MainWindow::barSwapButton, "barSwapButton", "swap.png", "", false},
    {&MainWindow::deleteCurvesButton, "deleteCurvesButton", "pencil.png", "", false},
    {&MainWindow::intersectionButton, "intersectionButton", "intersection.png", "Intersection", true},
    {&MainWindow::interceptButton, "interceptButton", "intercept.png", "Ordonnée à l'origine", true},
    {&MainWindow::rootButton, "rootButton", "root.png", "Racine", true},
    {&MainWindow::calculateYButton, "calculateYButton", "calcy.png", "Calcul de Y", true},
    {&MainWindow::calculateXButton, "calculateXButton", "calcx.png", "Calcul de X", true},
    {&MainWindow::maximumButton, "maximumButton", "xmax.png", "X maximum", true},
    {&MainWindow::minimumButton, "minimumButton", "xmin.png", "X Minimum", true},
    {&MainWindow::traceButton, "traceButton", nullptr, "Trace", true},
};
constexpr ToolbarButton kExitButton = {&MainWindow::exitButton, "exitButton", "exit.png", "Quitter|", false};

// The folder and the name are joined with a slash, so callers give bare file names such as
// cut.png.
QIcon OwnPicture(const char* fileName)
{
    return QIcon(QString::fromLatin1(kOwnPictureFolder) + u'/' + QString::fromLatin1(fileName));
}

// Shared by the toolbar and the equation bars, so that their buttons have one size. A null picture
// leaves the button without an icon, for the caller to set; the parent owns the button.
QToolButton* MakeButton(QWidget* parent, const char* name, const char* picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    if (picture != nullptr)
        button->setIcon(OwnPicture(picture));
    // A 20 pixel icon in a 26 pixel button leaves 3 pixels on each side for the frame.
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(26, 26);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Used for equationList, xList and yList, so the three boxes behave alike. The box may grow in
// width with its bar but keeps its height.
QComboBox* MakeCurveList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    // The window decides what enters the list (normalised, no duplicates);
    // the box must neither insert on Enter nor complete what is typed.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setMaxVisibleItems(10);
    list->setMinimumWidth(260);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return list;
}

}  // namespace

// Needs the central widget to be set already, as the panel is made its child. The button fields
// hold nothing usable until addButton has run for them.
void MainWindow::BuildToolbar()
{
    toolbarPanel = new QWidget(centralWidget());
    toolbarPanel->setObjectName(QStringLiteral("toolbarPanel"));
    // The 26 pixel buttons plus the 2 pixel margins above and below make 30.
    toolbarPanel->setFixedHeight(30);
    auto* row = new QHBoxLayout(toolbarPanel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);

    auto addButton = [this, row](const ToolbarButton& entry) {
        QToolButton* button = MakeButton(toolbarPanel, entry.name, entry.picture);
        // The status text is kept on the button as a dynamic property, where it can be read back
        // by name; the event filter installed below lets the window see the button's events before
        // the button does.
        const HintParts hint = SplitHint(QString::fromUtf8(entry.hint));
        button->setToolTip(hint.tooltip);
        button->setProperty("statusHint", hint.status);
        button->setAutoRaise(entry.flat);
        button->installEventFilter(this);
        this->*entry.member = button;
        row->addWidget(button);
    };
    // Must come before traceButton is used: its field is filled in this loop. Its entry names no
    // picture, so its icon has to be set separately.
    for (const ToolbarButton& entry : kToolbarButtons)
        addButton(entry);
    // On while trace mode is: the mode itself sets the check (TraceMode).
    traceButton->setIcon(TraceModeIcon());
    traceButton->setCheckable(true);

    row->addSpacing(12);
    settingsPanelCheck = new QCheckBox(QStringLiteral("fenetre de dimensionnement"), toolbarPanel);
    settingsPanelCheck->setObjectName(QStringLiteral("settingsPanelCheck"));
    row->addWidget(settingsPanelCheck);
    // The stretch takes the spare width, which pushes the exit button added after it to the right
    // edge.
    row->addStretch(1);
    addButton(kExitButton);
}

// Builds both bars as children of the central widget, which must be set already. The parametric
// bar starts hidden, so the Y= bar is the one offered at first.
void MainWindow::BuildEquationBars()
{
    functionBarPanel = new QWidget(centralWidget());
    functionBarPanel->setObjectName(QStringLiteral("functionBarPanel"));
    auto* functionRow = new QHBoxLayout(functionBarPanel);
    functionRow->setContentsMargins(4, 2, 4, 2);
    functionLabel = MakeLabel(functionBarPanel, "functionLabel", QStringLiteral("Y="));
    equationList = MakeCurveList(functionBarPanel, "equationList");
    tangentButton = MakeButton(functionBarPanel, "tangentButton", "tangent.png");
    // This button is not in the toolbar table, so its tooltip, status text and event filter are
    // set by hand, in the same way as addButton does it.
    tangentButton->setToolTip(QStringLiteral("Tangente"));
    tangentButton->setProperty("statusHint", QStringLiteral("Tangente"));
    tangentButton->installEventFilter(this);
    functionRow->addWidget(functionLabel);
    functionRow->addWidget(equationList, 1);
    functionRow->addWidget(tangentButton);
    functionRow->addStretch(1);

    parametricBarPanel = new QWidget(centralWidget());
    parametricBarPanel->setObjectName(QStringLiteral("parametricBarPanel"));
    auto* pairRow = new QHBoxLayout(parametricBarPanel);
    pairRow->setContentsMargins(4, 2, 4, 2);
    xLabel = MakeLabel(parametricBarPanel, "xLabel", QStringLiteral("X ="));
    xList = MakeCurveList(parametricBarPanel, "xList");
    yLabel = MakeLabel(parametricBarPanel, "yLabel", QStringLiteral("Y ="));
    yList = MakeCurveList(parametricBarPanel, "yList");
    addPairButton = MakeButton(parametricBarPanel, "addPairButton", "tick.png");
    pairRow->addWidget(xLabel);
    pairRow->addWidget(xList, 1);
    pairRow->addWidget(yLabel);
    pairRow->addWidget(yList, 1);
    pairRow->addWidget(addPairButton);
    pairRow->addStretch(1);
    parametricBarPanel->hide();
}
