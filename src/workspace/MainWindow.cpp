#include "workspace/MainWindow.h"
#include "workspace/CurveLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QSessionManager>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

#include "algebra/QuadraticStudyWindow.h"
#include "algebra/HexDecimalWindow.h"
#include "algebra/TwoEquationSystemWindow.h"
#include "algebra/BinaryDecimalWindow.h"
#include "algebra/BinaryHexWindow.h"
#include "algebra/ThreeEquationSystemWindow.h"
#include "algebra/FourEquationSystemWindow.h"
#include "algebra/CalculationZoneWindow.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "tools/RootWindow.h"
#include "tools/SolverWindow.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/ListHistory.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Preferences.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"
#include "workspace/DeletionDialog.h"
#include "workspace/AboutDialog.h"

HintParts SplitHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    if (bar < 0)
        return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}

QPixmap LoadBarSwapPicture(const QString& fileName, const QStringList& folders)
{
    // The current directory first, as the student may have put pictures of
    // their own there; an Open elsewhere moves that directory, so the
    // program's copies stand in rather than failing an ordinary click.
    QPixmap picture;
    if (QFile::exists(fileName) && picture.load(fileName))
        return picture;
    for (const QString& folder : folders)
        if (QFile::exists(folder + u'/' + fileName) && picture.load(folder + u'/' + fileName))
            return picture;
    throw FileOpenError(fileName);
}

QStringList BarSwapPictureFolders()
{
    return ProgramDataFolders() << QString::fromLatin1(kOwnPictureFolder);
}

TMainForm::TMainForm(Forms& forms, QWidget* parent) : QMainWindow(parent), forms_(forms)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Courbix 1.0"));

    auto* frame = new QWidget(this);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(frame);

    UndoStack = new QUndoStack(this);
    ListHistory = std::make_unique<CurveListHistory>(forms_, *UndoStack);

    BuildMenu();
    BuildRecentFileItems();
    // No view to go back to yet.
    UpdateZoomBackItem(false);
    BuildPopupMenu();
    BuildToolbar();
    BuildEquationBars();

    ClientArea = new QMdiArea(frame);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setBackground(palette().brush(QPalette::Dark));

    BuildStatusLine();

    column->addWidget(SpeedPanel);
    column->addWidget(Rsolve);
    column->addWidget(traceparametrique);
    column->addWidget(ClientArea, 1);
    column->addWidget(Panel1);

    ConnectHandlers();

    CopyItem->setShortcut(QKeySequence::Copy);
    // The grid and the numbers stay as the student left them last time; the
    // axes read the check marks, so they are put back before any drawing.
    RememberChoice(*NumberedTicksItem);
    RememberChoice(*GridItem);
    AxisDecorations.NumberedTicks = NumberedTicksItem->isChecked();
    AxisDecorations.Grid = GridItem->isChecked();
    // The tools read and add equations through the registry, not through
    // this window's widgets.
    forms_.Equations = this;
}

// FormDestroy: the connections to the application's events are made with this
// window as their context, so Qt removes them when the window goes.
TMainForm::~TMainForm()
{
    // The history and the lists go with the window's children, after this
    // point; what they signal then must not reach a window half destroyed.
    disconnect(UndoStack, nullptr, this, nullptr);
    for (QComboBox* list : {Liste_equation, ListeX})
        disconnect(list->model(), nullptr, this, nullptr);
    if (forms_.Equations == this)
        forms_.Equations = nullptr;
}

QStringList TMainForm::EquationTexts() const { return Items(*Liste_equation); }

void TMainForm::AddEquation(const QString& typed)
{
    Liste_equation->setEditText(typed);
    char key = 13;
    Liste_equationKeyPress(key);
}

void TMainForm::BuildStatusLine()
{
    Panel1 = new QWidget(centralWidget());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(26);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(1);

    StatusLine = new QLabel(Panel1);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    StatusLine->setFont(font);

    Panel2 = new QLabel(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setFixedWidth(61);
    Panel2->setFont(font);
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    row->addWidget(StatusLine, 1);
    row->addWidget(Panel2);
}

void TMainForm::ConnectHandlers()
{
    // FormCreate: the status line follows the hints, the menu follows the
    // active window.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, guarded([this](QWindow*) { UpdateMenuItems(); }));
    connect(ClientArea, &QMdiArea::subWindowActivated, this,
            guarded([this](QMdiSubWindow*) { UpdateMenuItems(); }));

    // The end of the desktop session asks about a changed list as quitting
    // does; Qt itself closes no window then.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        const bool mayAsk = manager.allowsInteraction();
        if (!SessionMayEnd(mayAsk))
            manager.cancel();
        if (mayAsk)
            manager.release();
    });

    // Every change of the lists or of the history may change what undo,
    // redo and "Supprimer" can do.
    connect(UndoStack, &QUndoStack::indexChanged, this, guarded([this] { UpdateListCommands(); }));
    connect(UndoStack, &QUndoStack::cleanChanged, this, guarded([this] { UpdateListCommands(); }));
    for (QComboBox* list : {Liste_equation, ListeX}) {
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, guarded([this] { UpdateListCommands(); }));
        connect(model, &QAbstractItemModel::rowsRemoved, this, guarded([this] { UpdateListCommands(); }));
        connect(model, &QAbstractItemModel::modelReset, this, guarded([this] { UpdateListCommands(); }));
    }
    UpdateListCommands();
    for (QComboBox* box : {Liste_equation, ListeX, listeY}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }

    connect(Liste_equation->lineEdit(), &QLineEdit::returnPressed, this, guarded([this] {
                char key = 13;
                Liste_equationKeyPress(key);
            }));
    connect(SpeedButton5, &QToolButton::clicked, this, guarded([this](bool) { SpeedButton5Click(); }));
    connect(SpeedButton3, &QToolButton::clicked, this, guarded([this](bool) { SpeedButton3Click(); }));

    connect(SpeedButton4, &QToolButton::clicked, this, guarded([this](bool) { FileNewItemClick(); }));
    connect(OpenBtn, &QToolButton::clicked, this, guarded([this](bool) { FileOpenItemClick(); }));
    connect(SaveBtn, &QToolButton::clicked, this, guarded([this](bool) { FileSaveItemClick(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this](bool) { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded([this](bool) { SpeedButton2Click(); }));
    connect(SpeedButton6, &QToolButton::clicked, this, guarded([this](bool) { SpeedButton6Click(); }));
    connect(SpeedButton8, &QToolButton::clicked, this, guarded([this](bool) { SpeedButton8Click(); }));
    // The edit buttons act on the box that has the focus: clicking them must
    // not take it away.
    for (QToolButton* button : {CutBtn, CopyBtn, PasteBtn})
        button->setFocusPolicy(Qt::NoFocus);
    connect(CutBtn, &QToolButton::clicked, this, guarded([this](bool) { CutItemClick(); }));
    connect(CopyBtn, &QToolButton::clicked, this, guarded([this](bool) { CopyItemClick(); }));
    connect(PasteBtn, &QToolButton::clicked, this, guarded([this](bool) { PasteItemClick(); }));
    connect(SpeedButton7, &QToolButton::clicked, this, guarded([this](bool) { ordonelorigine1Click(); }));
    connect(SpeedButton9, &QToolButton::clicked, this, guarded([this](bool) { calcY1Click(); }));
    connect(SpeedButton12, &QToolButton::clicked, this, guarded([this](bool) { ClacX1Click(); }));
    connect(SpeedButton10, &QToolButton::clicked, this, guarded([this](bool) { Xmaximum1Click(); }));
    connect(SpeedButton11, &QToolButton::clicked, this, guarded([this](bool) { Xminimun1Click(); }));
    // Marks belong to the curves they were found on: any change of the list
    // takes them away. The redraw waits for the change's own handler to end
    // (an equation is traced right after it enters the list).
    QAbstractItemModel* curves = Liste_equation->model();
    auto curvesChanged = guarded([this] { CurveListChanged(); });
    connect(curves, &QAbstractItemModel::rowsInserted, this, curvesChanged);
    connect(curves, &QAbstractItemModel::rowsRemoved, this, curvesChanged);
    connect(curves, &QAbstractItemModel::modelReset, this, curvesChanged);
    connect(ExitBtn, &QToolButton::clicked, this, guarded([this](bool) { FileExitItemClick(); }));
    // The old check box ran its click handler on every change of state, the
    // program's own ticking at start-up included.
    connect(CheckBox1, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox1Click(); }));
}

bool TMainForm::event(QEvent* event)
{
    // Qt sends the hint of whatever is under the mouse or highlighted in a
    // menu as a status-tip event; our status line is a panel of its own.
    if (event->type() == QEvent::StatusTip) {
        ShowStatusHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // In the boxes of the bars, Ctrl+Z and Ctrl+Y take back the typing
    // first; once the box has nothing left to take back they reach the menu
    // and act on the lists (the box keeps the focus after Enter).
    // The key reaches the combo box or its edit field, depending on which
    // one Qt deems to have the focus; both are watched.
    const auto* combo = qobject_cast<QComboBox*>(watched);
    const QLineEdit* box = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(watched);
    if (box != nullptr) {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool undo = key->matches(QKeySequence::Undo);
            const bool redo = key->matches(QKeySequence::Redo) ||
                              key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
            if ((undo && !box->isUndoAvailable()) || (redo && !box->isRedoAvailable()))
                return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // Toolbar buttons: pointing at one shows the status part of its hint,
    // even when that part is empty, as the old hint event did.
    if (event->type() == QEvent::Enter) {
        ShowStatusHint(watched->property("statusHint").toString());
    } else if (event->type() == QEvent::Leave) {
        ShowStatusHint(QString());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::ShowStatusHint(const QString& hint)
{
    StatusLine->setText(hint);
}

void TMainForm::UpdateMenuItems()
{
    // The graph window is the only document; during the preview it is a
    // top-level window of its own and the frame counts none.
    int documents = 0;
    for (QMdiSubWindow* window : ClientArea->subWindowList())
        if (window->widget() != nullptr)
            ++documents;
    const bool enabled = documents > 0;
    for (QAction* item : {FileCloseItem, FileSaveItem, FileSaveAsItem, CutItem, CopyItem, PasteItem})
        item->setEnabled(enabled);
    for (QToolButton* button : {SaveBtn, CutBtn, CopyBtn, PasteBtn})
        button->setEnabled(enabled);
}

void TMainForm::SpeedButton1Click()
{
    Rsolve->setVisible(Rsolve->isHidden());
    traceparametrique->setVisible(traceparametrique->isHidden());
    // The button shows the bar it switches to. The bars are already swapped
    // when a picture fails, as before; the button keeps its old picture then.
    if (!Rsolve->isHidden())
        SpeedButton1->setIcon(LoadBarSwapPicture(QStringLiteral("para.bmp"), BarSwapPictureFolders()));
    if (!traceparametrique->isHidden())
        SpeedButton1->setIcon(LoadBarSwapPicture(QStringLiteral("f(x).bmp"), BarSwapPictureFolders()));
}

void TMainForm::CheckBox1Click()
{
    if (forms_.Page_dimension != nullptr)
        forms_.Page_dimension->setVisible(CheckBox1->isChecked());
}

void TMainForm::FileExitItemClick()
{
    close();
}

void TMainForm::Rechercher2Click()
{
    const QString helpFile = QStringLiteral("essaide1.HLP");
    qApp->setProperty("HelpFile", helpFile);
    Dialogs().Help(helpFile, 3, 0);
}

void TMainForm::HelpAboutItemClick()
{
    if (forms_.AboutBox1 != nullptr)
        forms_.AboutBox1->exec();
}

void TMainForm::Retracer1Click()
{
    // A curve that no longer parses leaves the list at the redraw; undo
    // brings it back like any other change.
    ListChange change(ListHistory.get());
    RedrawGraph(forms_);
}

void TMainForm::Annuler1Click()
{
    UndoStack->undo();
}

void TMainForm::Retablir1Click()
{
    UndoStack->redo();
}

void TMainForm::UpdateListCommands()
{
    Annuler1->setEnabled(UndoStack->canUndo());
    Retablir1->setEnabled(UndoStack->canRedo());
    Supprimer1->setEnabled(Liste_equation->count() > 0 || ListeX->count() > 0);
}

// Each tool window was made once at start-up and keeps its contents; the
// commands only show it.
namespace {
template <class Window>
void ShowModal(Window* window)
{
    if (window != nullptr)
        window->exec();
}
}  // namespace

void TMainForm::Systmededeuxquationsdeuxinconnues1Click() { ShowModal(forms_.Sys1); }
void TMainForm::Systmedetroisquationstroisinconnues1Click() { ShowModal(forms_.sys3); }
void TMainForm::Systmedequatrequationsquatreinconnues1Click() { ShowModal(forms_.Sys4); }
void TMainForm::Plynomedeseconddegr1Click() { ShowModal(forms_.etudep); }
void TMainForm::Tableaudevaleurs1Click() { ShowModal(forms_.tab_val); }
void TMainForm::Nombredriv1Click() { ShowModal(forms_.Nb_dev); }
void TMainForm::Intgrale1Click() { ShowModal(forms_.integrateur); }
void TMainForm::Hexadcimaledcimale1Click() { ShowModal(forms_.hexa); }
void TMainForm::BinaireDcimale1Click() { ShowModal(forms_.bin); }
void TMainForm::BinaireHexadcimale1Click() { ShowModal(forms_.binhex); }
void TMainForm::Zonedecalcul1Click() { ShowModal(forms_.Zonecalcul); }
void TMainForm::SpeedButton6Click() { ShowModal(forms_.Intersection); }
void TMainForm::SpeedButton8Click() { ShowModal(forms_.racine); }
void TMainForm::SpeedButton2Click() { ShowModal(forms_.suppr); }

namespace {
void OpenSolver(TSolveur* window, SolverTool tool)
{
    if (window != nullptr)
        window->Open(tool);
}
}  // namespace

void TMainForm::calcY1Click() { OpenSolver(forms_.solveur, SolverTool::ValueAtX); }
void TMainForm::ClacX1Click() { OpenSolver(forms_.solveur, SolverTool::XForValue); }
void TMainForm::Xminimun1Click() { OpenSolver(forms_.solveur, SolverTool::Minimum); }
void TMainForm::Xmaximum1Click() { OpenSolver(forms_.solveur, SolverTool::Maximum); }
void TMainForm::ordonelorigine1Click() { OpenSolver(forms_.solveur, SolverTool::Intercept); }

void TMainForm::Effacerlesreperes1Click()
{
    if (forms_.graph == nullptr)
        return;
    forms_.graph->Scene.marks.clear();
    RedrawGraph(forms_);
}

void TMainForm::CurveListChanged()
{
    if (forms_.solveur != nullptr)
        forms_.solveur->RefreshCurves();
    if (forms_.graph == nullptr || forms_.graph->Scene.marks.empty())
        return;
    forms_.graph->Scene.marks.clear();
    QTimer::singleShot(0, this, guarded([this] { RedrawGraph(forms_); }));
}

void TMainForm::SpeedButton3Click()
{
    // The tangent window is the one tool that stays open beside the graph.
    if (forms_.tangente != nullptr) {
        forms_.tangente->show();
        forms_.tangente->raise();
        forms_.tangente->activateWindow();
    }
}
