// The toolbar row and the two equation bars of the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include "workspace/MainWindow.h"

namespace {

struct ToolbarButton {
    QToolButton* TMainForm::*member;
    const char* name;
    const char* picture;  // in the program's own picture folder
    const char* hint;     // tooltip|status line
    bool flat;            // no raised border until pointed at
};

// Left to right; the exit button stands apart at the far right.
constexpr ToolbarButton kToolbarButtons[] = {
    {&TMainForm::SpeedButton4, "SpeedButton4", "new.png", "", false},
    {&TMainForm::OpenBtn, "OpenBtn", "open.png", "Ouvrir|", false},
    {&TMainForm::SaveBtn, "SaveBtn", "save.png", "Enregistrer|", false},
    {&TMainForm::CutBtn, "CutBtn", "cut.png", "Couper|", false},
    {&TMainForm::CopyBtn, "CopyBtn", "copy.png", "Copier|", false},
    {&TMainForm::PasteBtn, "PasteBtn", "paste.png", "Coller|", false},
    {&TMainForm::SpeedButton1, "SpeedButton1", "swap.png", "", false},
    {&TMainForm::SpeedButton2, "SpeedButton2", "pencil.png", "", false},
    {&TMainForm::SpeedButton6, "SpeedButton6", "intersection.png", "Intersection", true},
    {&TMainForm::SpeedButton7, "SpeedButton7", "intercept.png", "Ordonnée à l'origine", true},
    {&TMainForm::SpeedButton8, "SpeedButton8", "root.png", "Racine", true},
    {&TMainForm::SpeedButton9, "SpeedButton9", "calcy.png", "Calcul de Y", true},
    {&TMainForm::SpeedButton12, "SpeedButton12", "calcx.png", "Calcul de X", true},
    {&TMainForm::SpeedButton10, "SpeedButton10", "xmax.png", "X maximum", true},
    {&TMainForm::SpeedButton11, "SpeedButton11", "xmin.png", "X Minimum", true},
};
constexpr ToolbarButton kExitButton = {&TMainForm::ExitBtn, "ExitBtn", "exit.png", "Quitter|", false};

QIcon OwnPicture(const char* fileName)
{
    return QIcon(QString::fromLatin1(kOwnPictureFolder) + u'/' + QString::fromLatin1(fileName));
}

QToolButton* MakeButton(QWidget* parent, const char* name, const char* picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(OwnPicture(picture));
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

void TMainForm::BuildToolbar()
{
    SpeedPanel = new QWidget(centralWidget());
    SpeedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    SpeedPanel->setFixedHeight(30);
    auto* row = new QHBoxLayout(SpeedPanel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);

    auto addButton = [this, row](const ToolbarButton& entry) {
        QToolButton* button = MakeButton(SpeedPanel, entry.name, entry.picture);
        const HintParts hint = SplitHint(QString::fromUtf8(entry.hint));
        button->setToolTip(hint.tooltip);
        button->setProperty("statusHint", hint.status);
        button->setAutoRaise(entry.flat);
        button->installEventFilter(this);
        this->*entry.member = button;
        row->addWidget(button);
    };
    for (const ToolbarButton& entry : kToolbarButtons)
        addButton(entry);

    row->addSpacing(12);
    CheckBox1 = new QCheckBox(QStringLiteral("fenetre de dimensionnement"), SpeedPanel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    row->addWidget(CheckBox1);
    row->addStretch(1);
    addButton(kExitButton);
}

void TMainForm::BuildEquationBars()
{
    Rsolve = new QWidget(centralWidget());
    Rsolve->setObjectName(QStringLiteral("Rsolve"));
    auto* functionRow = new QHBoxLayout(Rsolve);
    functionRow->setContentsMargins(4, 2, 4, 2);
    Label3 = MakeLabel(Rsolve, "Label3", QStringLiteral("Y="));
    Liste_equation = MakeCurveList(Rsolve, "Liste_equation");
    SpeedButton3 = MakeButton(Rsolve, "SpeedButton3", "tangent.png");
    SpeedButton3->setToolTip(QStringLiteral("Tangente"));
    SpeedButton3->setProperty("statusHint", QStringLiteral("Tangente"));
    SpeedButton3->installEventFilter(this);
    functionRow->addWidget(Label3);
    functionRow->addWidget(Liste_equation, 1);
    functionRow->addWidget(SpeedButton3);
    functionRow->addStretch(1);

    traceparametrique = new QWidget(centralWidget());
    traceparametrique->setObjectName(QStringLiteral("traceparametrique"));
    auto* pairRow = new QHBoxLayout(traceparametrique);
    pairRow->setContentsMargins(4, 2, 4, 2);
    Label1 = MakeLabel(traceparametrique, "Label1", QStringLiteral("X ="));
    ListeX = MakeCurveList(traceparametrique, "ListeX");
    Label2 = MakeLabel(traceparametrique, "Label2", QStringLiteral("Y ="));
    listeY = MakeCurveList(traceparametrique, "listeY");
    SpeedButton5 = MakeButton(traceparametrique, "SpeedButton5", "tick.png");
    pairRow->addWidget(Label1);
    pairRow->addWidget(ListeX, 1);
    pairRow->addWidget(Label2);
    pairRow->addWidget(listeY, 1);
    pairRow->addWidget(SpeedButton5);
    pairRow->addStretch(1);
    traceparametrique->hide();
}
