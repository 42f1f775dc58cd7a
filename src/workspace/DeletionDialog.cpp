#include "workspace/DeletionDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/ProcessState.h"
#include "workspace/CurveLists.h"
#include "workspace/ListHistory.h"
#include "workspace/MainWindow.h"
#include "workspace/Tracing.h"

CurveDeletionState CurveDeletion;

void ResetCurveDeletionState()
{
    CurveDeletion = CurveDeletionState{};
}
const ProcessStateReset registeredCurveDeletionState{ResetCurveDeletionState};

Tsuppr::Tsuppr(Forms& forms, QWidget* parent) : QDialog(parent), forms_(forms)
{
    setObjectName(QStringLiteral("suppr"));
    setWindowTitle(QStringLiteral("Suppression de courbes"));
    BuildControls();

    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(SpinButton1Up, &QToolButton::clicked, this, guarded([this] { SpinButton1UpClick(); }));
    connect(SpinButton1Down, &QToolButton::clicked, this, guarded([this] { SpinButton1DownClick(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    LeaveEnterToDefaultButton(*this);
}

void Tsuppr::BuildControls()
{
    auto* column = new QVBoxLayout(this);

    Label1 = new QLabel(QStringLiteral("Equation y=f(x) "), this);
    ListeEquaFx = new QListWidget(this);
    ListeEquaFx->setObjectName(QStringLiteral("ListeEquaFx"));
    ListeEquaFx->setSelectionMode(QAbstractItemView::SingleSelection);
    Button1 = new QPushButton(QStringLiteral("&Supprimer"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    column->addWidget(Label1);
    column->addWidget(ListeEquaFx, 1);
    column->addWidget(Button1, 0, Qt::AlignRight);

    GroupBox1 = new QGroupBox(
        QStringLiteral("Equation paramètrique           x = f ( t )           et         y = g ( t )"), this);
    auto* pairs = new QGridLayout(GroupBox1);
    Label2 = new QLabel(QStringLiteral("X ="), GroupBox1);
    Liste_p_x = new QLineEdit(GroupBox1);
    Liste_p_x->setObjectName(QStringLiteral("Liste_p_x"));
    Label3 = new QLabel(QStringLiteral("Y ="), GroupBox1);
    Liste_p_y = new QLineEdit(GroupBox1);
    Liste_p_y->setObjectName(QStringLiteral("Liste_p_y"));

    SpinButton1 = new QWidget(GroupBox1);
    SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    auto* arrows = new QVBoxLayout(SpinButton1);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    SpinButton1Up = new QToolButton(SpinButton1);
    SpinButton1Up->setArrowType(Qt::UpArrow);
    SpinButton1Down = new QToolButton(SpinButton1);
    SpinButton1Down->setArrowType(Qt::DownArrow);
    arrows->addWidget(SpinButton1Up);
    arrows->addWidget(SpinButton1Down);

    Button2 = new QPushButton(QStringLiteral("&Supprimer"), GroupBox1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    pairs->addWidget(Label2, 0, 0);
    pairs->addWidget(Liste_p_x, 0, 1);
    pairs->addWidget(SpinButton1, 0, 2, 2, 1);
    pairs->addWidget(Label3, 1, 0);
    pairs->addWidget(Liste_p_y, 1, 1);
    pairs->addWidget(Button2, 2, 1, 1, 2, Qt::AlignRight);
    column->addWidget(GroupBox1);

    auto* buttons = new QHBoxLayout;
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    column->addLayout(buttons);
}

void Tsuppr::ShowPair()
{
    const TMainForm* main = forms_.MainForm;
    Liste_p_x->setText(main != nullptr ? ItemText(*main->ListeX, CurveDeletion.PairIndex) : QString());
    Liste_p_y->setText(main != nullptr ? ItemText(*main->listeY, CurveDeletion.PairIndex) : QString());
}

void Tsuppr::FormActivate()
{
    ListeEquaFx->clear();
    if (forms_.MainForm != nullptr)
        ListeEquaFx->addItems(Items(*forms_.MainForm->Liste_equation));
    ListeEquaFx->clearSelection();
    ListeEquaFx->setCurrentRow(-1);
    ShowPair();
}

void Tsuppr::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { FormActivate(); })();
}

// However the dialog is left, a deleted curve must not stay on the graph the
// student goes back to.
void Tsuppr::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!deletedSinceShown_)
        return;
    deletedSinceShown_ = false;
    guarded([this] { RedrawGraph(forms_); })();
}

void Tsuppr::SpinButton1UpClick()
{
    if (CurveDeletion.PairIndex <= 0)
        return;
    --CurveDeletion.PairIndex;
    ShowPair();
}

void Tsuppr::SpinButton1DownClick()
{
    const int pairs = forms_.MainForm != nullptr ? forms_.MainForm->ListeX->count() : 0;
    if (CurveDeletion.PairIndex > pairs - 2)
        return;
    ++CurveDeletion.PairIndex;
    ShowPair();
}

void Tsuppr::Button1Click()
{
    // No line selected is an ordinary click, not a fault: nothing to delete.
    int selected = -1;
    for (int row = 0; row < ListeEquaFx->count() && selected < 0; ++row)
        if (ListeEquaFx->item(row)->isSelected())
            selected = row;
    if (selected < 0)
        return;
    delete ListeEquaFx->takeItem(selected);
    // Qt would move the selection to the next line; a second click must not
    // delete an equation the student did not choose.
    ListeEquaFx->clearSelection();
    ListeEquaFx->setCurrentRow(-1);
    if (forms_.MainForm != nullptr) {
        ListChange change(forms_.MainForm->ListHistory.get());
        const int before = forms_.MainForm->Liste_equation->count();
        RemoveItem(*forms_.MainForm->Liste_equation, selected);
        deletedSinceShown_ |= forms_.MainForm->Liste_equation->count() < before;
    }
}

void Tsuppr::Button2Click()
{
    if (TMainForm* main = forms_.MainForm) {
        ListChange change(main->ListHistory.get());
        const int before = main->ListeX->count() + main->listeY->count();
        RemoveItem(*main->ListeX, CurveDeletion.PairIndex);
        RemoveItem(*main->listeY, CurveDeletion.PairIndex);
        deletedSinceShown_ |= main->ListeX->count() + main->listeY->count() < before;
    }
    if (CurveDeletion.PairIndex > 0)
        --CurveDeletion.PairIndex;
    ShowPair();
}

void Tsuppr::SpeedButton1Click()
{
    close();
}
