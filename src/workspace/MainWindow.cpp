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

MainWindow::MainWindow(Forms& forms, QWidget* parent) : QMainWindow(parent), forms_(forms)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Courbix 1.0"));

    auto* frame = new QWidget(this);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(frame);

    undoStack = new QUndoStack(this);
    listHistory = std::make_unique<CurveListHistory>(forms_, *undoStack);

    BuildMenu();
    BuildObjectsPanel();
    BuildRecentFileItems();
    // No view to go back to yet.
    UpdateZoomBackItem(false);
    BuildPopupMenu();
    BuildToolbar();
    BuildEquationBars();

    clientArea = new QMdiArea(frame);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setBackground(palette().brush(QPalette::Dark));

    BuildStatusLine();

    column->addWidget(toolbarPanel);
    column->addWidget(functionBarPanel);
    column->addWidget(parametricBarPanel);
    column->addWidget(clientArea, 1);
    column->addWidget(statusPanel);

    ConnectHandlers();

    copyAction->setShortcut(QKeySequence::Copy);
    // The grid and the numbers stay as the student left them last time; the
    // axes read the check marks, so they are put back before any drawing.
    // Their keys are the names these items had when the choices were first
    // remembered: a student's settings file keeps using them.
    RememberChoice(*numberedTicksAction, QStringLiteral("NumberedTicksItem"));
    RememberChoice(*gridAction, QStringLiteral("GridItem"));
    RememberChoice(*legendAction, QStringLiteral("LegendItem"));
    FollowListsWithLegend();
    // The graph window reads this one's check mark each time it paints.
    RememberChoice(*smoothRenderingAction, QStringLiteral("SmoothRenderingItem"));
    AxisDecorations.NumberedTicks = numberedTicksAction->isChecked();
    AxisDecorations.Grid = gridAction->isChecked();
    // The tools read and add equations through the registry, not through
    // this window's widgets.
    forms_.equations = this;
}

// FormDestroy: the connections to the application's events are made with this
// window as their context, so Qt removes them when the window goes.
MainWindow::~MainWindow()
{
    // A drag under way when the window closes ends here, while the lists
    // it reads still stand.
    parameterGesture_.reset();
    // The history and the lists go with the window's children, after this
    // point; what they signal then must not reach a window half destroyed.
    disconnect(undoStack, nullptr, this, nullptr);
    for (QComboBox* list : {equationList, xList})
        disconnect(list->model(), nullptr, this, nullptr);
    if (forms_.equations == this)
        forms_.equations = nullptr;
}

QStringList MainWindow::EquationTexts() const
{
    QStringList shown;
    const QStringList all = Items(*equationList);
    for (int i = 0; i < all.size(); ++i)
        if (LookOf(document::ObjectKind::Equation, i).visible)
            shown.append(all[i]);
    return shown;
}

std::uint32_t MainWindow::EquationColour(int n) const
{
    const QStringList all = Items(*equationList);
    for (int i = 0, seen = 0; i < all.size(); ++i)
        if (LookOf(document::ObjectKind::Equation, i).visible && seen++ == n)
            return LookOf(document::ObjectKind::Equation, i).colour;
    return CurveColour(n);
}

MainWindow::ObjectLook MainWindow::LookOf(document::ObjectKind kind, int index) const
{
    ObjectLook look;
    look.colour = CurveColour(index);
    // The object of the document with the item's texts; among items with
    // the same texts, the one at the same rank.
    const bool pair = kind == document::ObjectKind::ParametricPair;
    const QComboBox& first = pair ? *xList : *equationList;
    if (index < 0 || index >= first.count())
        return look;
    const auto textsAt = [&](int i) {
        std::vector<std::string> texts{ItemText(first, i).toUtf8().toStdString()};
        if (pair)
            texts.push_back(ItemText(*yList, i).toUtf8().toStdString());
        return texts;
    };
    const std::vector<std::string> texts = textsAt(index);
    int rank = 0;
    for (int i = 0; i < index; ++i)
        rank += textsAt(i) == texts ? 1 : 0;
    for (const document::Object& object : documentModel.Current().objects) {
        if (object.kind != kind || object.texts != texts || rank-- > 0)
            continue;
        if (object.colour)
            look.colour = *object.colour;
        look.visible = object.visible;
        look.lineWidth = object.lineWidth;
        break;
    }
    return look;
}

void MainWindow::AddEquation(const QString& typed)
{
    equationList->setEditText(typed);
    char key = 13;
    onEquationListKeyPress(key);
}

void MainWindow::BuildStatusLine()
{
    statusPanel = new QWidget(centralWidget());
    statusPanel->setObjectName(QStringLiteral("statusPanel"));
    statusPanel->setFixedHeight(26);
    auto* row = new QHBoxLayout(statusPanel);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(1);

    statusLabel = new QLabel(statusPanel);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    statusLabel->setFont(font);

    coordinatesLabel = new QLabel(statusPanel);
    coordinatesLabel->setObjectName(QStringLiteral("coordinatesLabel"));
    coordinatesLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    coordinatesLabel->setFixedWidth(61);
    coordinatesLabel->setFont(font);
    coordinatesLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    row->addWidget(statusLabel, 1);
    row->addWidget(coordinatesLabel);
}

void MainWindow::ConnectHandlers()
{
    // FormCreate: the status line follows the hints, the menu follows the
    // active window.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, guarded([this](QWindow*) { UpdateMenuItems(); }));
    connect(clientArea, &QMdiArea::subWindowActivated, this,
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
    connect(undoStack, &QUndoStack::indexChanged, this, guarded([this] { UpdateListCommands(); }));
    connect(undoStack, &QUndoStack::cleanChanged, this, guarded([this] { UpdateListCommands(); }));
    for (QComboBox* list : {equationList, xList}) {
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, guarded([this] { UpdateListCommands(); }));
        connect(model, &QAbstractItemModel::rowsRemoved, this, guarded([this] { UpdateListCommands(); }));
        connect(model, &QAbstractItemModel::modelReset, this, guarded([this] { UpdateListCommands(); }));
    }
    UpdateListCommands();
    for (QComboBox* box : {equationList, xList, yList}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }

    connect(equationList->lineEdit(), &QLineEdit::returnPressed, this, guarded([this] {
                char key = 13;
                onEquationListKeyPress(key);
            }));
    connect(addPairButton, &QToolButton::clicked, this, guarded([this](bool) { addTypedPair(); }));
    connect(tangentButton, &QToolButton::clicked, this, guarded([this](bool) { openTangent(); }));

    connect(newFileButton, &QToolButton::clicked, this, guarded([this](bool) { newFile(); }));
    connect(openFileButton, &QToolButton::clicked, this, guarded([this](bool) { openFile(); }));
    connect(saveFileButton, &QToolButton::clicked, this, guarded([this](bool) { saveFile(); }));
    connect(barSwapButton, &QToolButton::clicked, this, guarded([this](bool) { swapEquationBars(); }));
    connect(deleteCurvesButton, &QToolButton::clicked, this, guarded([this](bool) { openDeletion(); }));
    connect(intersectionButton, &QToolButton::clicked, this, guarded([this](bool) { openIntersection(); }));
    connect(rootButton, &QToolButton::clicked, this, guarded([this](bool) { openRoot(); }));
    // The edit buttons act on the box that has the focus: clicking them must
    // not take it away.
    for (QToolButton* button : {cutButton, copyButton, pasteButton})
        button->setFocusPolicy(Qt::NoFocus);
    connect(cutButton, &QToolButton::clicked, this, guarded([this](bool) { cutToClipboard(); }));
    connect(copyButton, &QToolButton::clicked, this, guarded([this](bool) { copyToClipboard(); }));
    connect(pasteButton, &QToolButton::clicked, this, guarded([this](bool) { pasteFromClipboard(); }));
    connect(interceptButton, &QToolButton::clicked, this, guarded([this](bool) { findIntercept(); }));
    connect(calculateYButton, &QToolButton::clicked, this, guarded([this](bool) { calculateY(); }));
    connect(calculateXButton, &QToolButton::clicked, this, guarded([this](bool) { calculateX(); }));
    connect(maximumButton, &QToolButton::clicked, this, guarded([this](bool) { findMaximum(); }));
    connect(minimumButton, &QToolButton::clicked, this, guarded([this](bool) { findMinimum(); }));
    connect(traceButton, &QToolButton::clicked, this, guarded([this](bool) { toggleTrace(); }));
    // Marks and areas belong to the curves they were found on: any change of
    // the list takes them away. The redraw waits for the change's own handler
    // to end (an equation is traced right after it enters the list).
    QAbstractItemModel* curves = equationList->model();
    auto curvesChanged = guarded([this] { onCurveListChanged(); });
    connect(curves, &QAbstractItemModel::rowsInserted, this, curvesChanged);
    connect(curves, &QAbstractItemModel::rowsRemoved, this, curvesChanged);
    connect(curves, &QAbstractItemModel::modelReset, this, curvesChanged);
    connect(exitButton, &QToolButton::clicked, this, guarded([this](bool) { exitProgram(); }));
    // The old check box ran its click handler on every change of state, the
    // program's own ticking at start-up included.
    connect(settingsPanelCheck, &QCheckBox::toggled, this, guarded([this](bool) { onSettingsPanelCheckToggled(); }));
}

bool MainWindow::event(QEvent* event)
{
    // Qt sends the hint of whatever is under the mouse or highlighted in a
    // menu as a status-tip event; our status line is a panel of its own.
    if (event->type() == QEvent::StatusTip) {
        ShowStatusHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // In the boxes of the bars, Ctrl+Z and Ctrl+Y take back the typing
    // first; once the box has nothing left to take back they reach the menu
    // and act on the lists (the box keeps the focus after Enter).
    // The key reaches the combo box or its edit field, depending on which
    // one Qt deems to have the focus; both are watched.
    const auto* combo = qobject_cast<QComboBox*>(watched);
    const QLineEdit* box = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(watched);
    if (box != nullptr) {
        // Enter sent to the edit field itself would run the entry twice: once
        // there, and again when the key, left unused, climbs to the combo box,
        // which hands it back to its field. It goes to the combo box instead,
        // as the keyboard's own keys do, so that a refused equation, which
        // stays in the box, is refused once.
        if (combo == nullptr && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* owner = qobject_cast<QComboBox*>(box->parentWidget());
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && owner != nullptr && owner->lineEdit() == box) {
                QCoreApplication::sendEvent(owner, event);
                // Accepted, or Qt would pass it on to the combo box all the same.
                event->accept();
                return true;
            }
        }
        // Ctrl+C follows the rule of "Copier": the text selected in the box,
        // or else the graph's picture. The box takes the key before the
        // menu's shortcut can see it, and on its own would copy nothing when
        // nothing is selected, as right after Enter.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            guarded([this, box] { CopySelectionOrGraph(box); })();
            event->accept();
            return true;
        }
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

void MainWindow::ShowStatusHint(const QString& hint)
{
    // In trace mode the readout comes back whenever no hint stands there.
    statusLabel->setText(hint.isEmpty() ? traceReadout : hint);
}

void MainWindow::UpdateMenuItems()
{
    // The graph window is the only document; during the preview it is a
    // top-level window of its own and the frame counts none.
    int documents = 0;
    for (QMdiSubWindow* window : clientArea->subWindowList())
        if (window->widget() != nullptr)
            ++documents;
    const bool enabled = documents > 0;
    for (QAction* item : {closeDocumentAction, saveFileAction, saveFileAsAction, cutAction, copyAction, pasteAction})
        item->setEnabled(enabled);
    for (QToolButton* button : {saveFileButton, cutButton, copyButton, pasteButton})
        button->setEnabled(enabled);
}

void MainWindow::swapEquationBars()
{
    functionBarPanel->setVisible(functionBarPanel->isHidden());
    parametricBarPanel->setVisible(parametricBarPanel->isHidden());
    // The button shows the bar it switches to. The bars are already swapped
    // when a picture fails, as before; the button keeps its old picture then.
    if (!functionBarPanel->isHidden())
        barSwapButton->setIcon(LoadBarSwapPicture(QStringLiteral("para.bmp"), BarSwapPictureFolders()));
    if (!parametricBarPanel->isHidden())
        barSwapButton->setIcon(LoadBarSwapPicture(QStringLiteral("f(x).bmp"), BarSwapPictureFolders()));
}

void MainWindow::onSettingsPanelCheckToggled()
{
    if (forms_.settingsPanel != nullptr)
        forms_.settingsPanel->setVisible(settingsPanelCheck->isChecked());
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::showHelp()
{
    const QString helpFile = QStringLiteral("essaide1.HLP");
    qApp->setProperty("HelpFile", helpFile);
    Dialogs().Help(helpFile, 3, 0);
}

void MainWindow::showAbout()
{
    if (forms_.about != nullptr)
        forms_.about->exec();
}

void MainWindow::redrawCurves()
{
    // A curve that no longer parses leaves the list at the redraw; undo
    // brings it back like any other change.
    ListChange change(listHistory.get());
    RedrawGraph(forms_);
}

void MainWindow::undoListChange()
{
    undoStack->undo();
}

void MainWindow::redoListChange()
{
    undoStack->redo();
}

void MainWindow::UpdateListCommands()
{
    undoAction->setEnabled(undoStack->canUndo());
    redoAction->setEnabled(undoStack->canRedo());
    deleteCurvesAction->setEnabled(equationList->count() > 0 || xList->count() > 0);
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

void MainWindow::openSystemOfTwo() { ShowModal(forms_.twoEquationSystem); }
void MainWindow::openSystemOfThree() { ShowModal(forms_.threeEquationSystem); }
void MainWindow::openSystemOfFour() { ShowModal(forms_.fourEquationSystem); }
void MainWindow::openQuadraticStudy() { ShowModal(forms_.quadraticStudy); }
void MainWindow::openTableOfValues() { ShowModal(forms_.tableOfValues); }
void MainWindow::openDerivative() { ShowModal(forms_.derivative); }
void MainWindow::openIntegral() { ShowModal(forms_.integral); }
void MainWindow::openHexDecimal() { ShowModal(forms_.hexDecimal); }
void MainWindow::openBinaryDecimal() { ShowModal(forms_.binaryDecimal); }
void MainWindow::openBinaryHex() { ShowModal(forms_.binaryHex); }
void MainWindow::openCalculationZone() { ShowModal(forms_.calculationZone); }
void MainWindow::openIntersection() { ShowModal(forms_.intersection); }
void MainWindow::openRoot() { ShowModal(forms_.root); }
void MainWindow::openDeletion() { ShowModal(forms_.deletion); }

namespace {
void OpenSolver(SolverWindow* window, SolverTool tool)
{
    if (window != nullptr)
        window->Open(tool);
}
}  // namespace

void MainWindow::calculateY() { OpenSolver(forms_.solver, SolverTool::ValueAtX); }
void MainWindow::calculateX() { OpenSolver(forms_.solver, SolverTool::XForValue); }
void MainWindow::findMinimum() { OpenSolver(forms_.solver, SolverTool::Minimum); }
void MainWindow::findMaximum() { OpenSolver(forms_.solver, SolverTool::Maximum); }
void MainWindow::findIntercept() { OpenSolver(forms_.solver, SolverTool::Intercept); }

void MainWindow::clearMarks()
{
    if (forms_.graph == nullptr)
        return;
    forms_.graph->Scene.marks.clear();
    forms_.graph->Scene.areas.clear();
    RedrawGraph(forms_);
}

void MainWindow::onCurveListChanged()
{
    if (forms_.solver != nullptr)
        forms_.solver->RefreshCurves();
    // The tangent window is modeless: open beside the graph, it must not
    // offer curves that are gone nor miss the new ones.
    if (forms_.tangent != nullptr)
        forms_.tangent->RefreshCurves();
    if (forms_.graph == nullptr || (forms_.graph->Scene.marks.empty() && forms_.graph->Scene.areas.empty()))
        return;
    forms_.graph->Scene.marks.clear();
    forms_.graph->Scene.areas.clear();
    QTimer::singleShot(0, this, guarded([this] { RedrawGraph(forms_); }));
}

void MainWindow::openTangent()
{
    // The tangent window is the one tool that stays open beside the graph.
    if (forms_.tangent != nullptr) {
        forms_.tangent->show();
        forms_.tangent->raise();
        forms_.tangent->activateWindow();
    }
}
