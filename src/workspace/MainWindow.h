#pragma once
// MainWindow: the main window. A multiple-document frame holding the graph
// window, with the menu, the toolbar, the function and parametric bars, and
// the status line. What the commands do lives with the windows they open; the
// equation entry and the file commands are in EquationFiles.cpp.
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "document/Document.h"
#include "workspace/Forms.h"
#include "platform/CurveEquations.h"
#include "platform/Forms.h"

class QAction;
class QCheckBox;
class QDockWidget;
class ObjectsPanel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPrinter;
class QToolButton;
class QUndoStack;
class CurveListHistory;
class ListChange;
struct ParameterSettings;
class QWidget;
namespace graph {
struct LegendEntry;
}

// A hint's text before "|" is the tooltip, the text after it what the status
// line shows; a hint without "|" serves as both.
struct HintParts {
    QString tooltip;
    QString status;
};
HintParts SplitHint(const QString& hint);

// The picture of the bar-swap button: fileName from the current directory,
// or else from the first of folders that holds it (beside the program, the
// installed data folder, the program's own copy). Throws FileOpenError when
// none can be read.
class QPixmap;
QPixmap LoadBarSwapPicture(const QString& fileName, const QStringList& folders);
// The folders LoadBarSwapPicture looks in after the current directory.
QStringList BarSwapPictureFolders();
// Where the program keeps its own copies of the pictures (compiled in).
inline constexpr const char* kOwnPictureFolder = ":/pictures";

// Process-wide state of the equation files.
struct EquationFileState {
    bool HasFileName = false;  // a Save As has completed; Save writes without asking
};
extern EquationFileState EquationFiles;
void ResetEquationFileState();

class MainWindow : public QMainWindow, public CurveEquations {
    Q_OBJECT
public:
    explicit MainWindow(Forms& forms, QWidget* parent = nullptr);
    ~MainWindow() override;

signals:
    // The work is all in a file (written, or a document just opened): a
    // recovery copy is no longer needed.
    void WorkSaved();

public:

    // The equation list as the tools see it: the items of equationList, and
    // an equation typed into its box and confirmed with Enter.
    QStringList EquationTexts() const override;
    std::uint32_t EquationColour(int n) const override;
    void AddEquation(const QString& typed) override;

    // --- Toolbar -----------------------------------------------------------
    QWidget* toolbarPanel = nullptr;
    QToolButton* newFileButton = nullptr;  // blank page: New
    QToolButton* openFileButton = nullptr;
    QToolButton* saveFileButton = nullptr;
    QToolButton* cutButton = nullptr;
    QToolButton* copyButton = nullptr;
    QToolButton* pasteButton = nullptr;
    QToolButton* barSwapButton = nullptr;       // swaps the function and parametric bars
    QToolButton* deleteCurvesButton = nullptr;  // pencil: curve deletion
    QToolButton* intersectionButton = nullptr;
    QToolButton* interceptButton = nullptr;
    QToolButton* rootButton = nullptr;
    QToolButton* calculateYButton = nullptr;
    QToolButton* calculateXButton = nullptr;
    QToolButton* maximumButton = nullptr;
    QToolButton* minimumButton = nullptr;
    QToolButton* traceButton = nullptr;  // checkable, as "Trace" in "Affichage"
    QToolButton* exitButton = nullptr;
    QCheckBox* settingsPanelCheck = nullptr;  // "fenetre de dimensionnement"

    // --- The function bar ("Y=") and the parametric bar ("X =", "Y =") -----
    QWidget* functionBarPanel = nullptr;
    QLabel* functionLabel = nullptr;
    QComboBox* equationList = nullptr;
    QToolButton* tangentButton = nullptr;  // "Tangente"
    QWidget* parametricBarPanel = nullptr;
    QLabel* xLabel = nullptr;
    QComboBox* xList = nullptr;
    QLabel* yLabel = nullptr;
    QComboBox* yList = nullptr;
    QToolButton* addPairButton = nullptr;  // red tick: draws the pair

    QMdiArea* clientArea = nullptr;  // the document area holding the graph window

    // --- Status line --------------------------------------------------------
    QWidget* statusPanel = nullptr;
    QLabel* statusLabel = nullptr;
    // The pointer's coordinates while it is over the graph, widened to fit.
    QLabel* coordinatesLabel = nullptr;
    // What the status line shows while no hint stands there: the readout of
    // trace mode (TraceMode.h), empty outside it.
    QString traceReadout;

    // --- The main menu -------------------------------------------------------
    QMenu* fileMenu = nullptr;
    QAction* newFileAction = nullptr;
    QAction* openFileAction = nullptr;
    QAction* saveFileAction = nullptr;
    QAction* saveFileAsAction = nullptr;
    QAction* exportPictureAction = nullptr;  // "E&xporter l'image..."
    QAction* closeDocumentAction = nullptr;
    QAction* previewSeparator = nullptr;
    QAction* previewAction = nullptr;
    QMenu* printMenu = nullptr;
    QAction* printGraphAction = nullptr;
    QAction* printWithEquationsAction = nullptr;
    QAction* printerSetupAction = nullptr;
    QAction* pageSetupAction = nullptr;
    QAction* printSeparator = nullptr;
    QAction* exitAction = nullptr;
    // The recent equation files, above "&Quitter" (RecentFiles.cpp).
    QAction* recentFileActions[4] = {};
    QAction* recentFilesSeparator = nullptr;
    QMenu* editMenu = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;  // redo, beside undo
    QAction* clipboardSeparator = nullptr;
    QAction* cutAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* deleteCurvesAction = nullptr;
    QAction* newParameterAction = nullptr;  // "Nouveau paramètre"
    QMenu* viewMenu = nullptr;
    QAction* redrawAction = nullptr;
    QAction* zoomInAction = nullptr;
    QAction* zoomOutAction = nullptr;
    QAction* zoomBackAction = nullptr;
    QAction* zoomToRectangleAction = nullptr;
    QAction* centreOnAction = nullptr;
    QAction* zoomAllAction = nullptr;
    QAction* orthonormalAction = nullptr;
    QAction* traceAction = nullptr;  // "Trace", checkable: a cross that follows a curve
    QAction* numberedTicksAction = nullptr;  // "Graduations numérotées", checkable
    QAction* gridAction = nullptr;           // "Quadrillage", checkable
    QAction* legendAction = nullptr;         // "Légende", checkable: the equations in a corner
    // "Tracé lissé", checkable: the graph window shows its scene antialiased.
    QAction* smoothRenderingAction = nullptr;
    QAction* objectsPanelAction = nullptr;   // "Objets", checkable: the dock of the curves
    QDockWidget* objectsDock = nullptr;      // "Objets", beside the graph
    ObjectsPanel* objectsPanel = nullptr;
    QAction* settingsPanelSeparator = nullptr;
    QAction* settingsPanelAction = nullptr;
    QMenu* graphSolverMenu = nullptr;
    QAction* rootAction = nullptr;
    QAction* calculateXAction = nullptr;
    QAction* calculateYAction = nullptr;
    QAction* interceptAction = nullptr;
    QAction* minimumAction = nullptr;
    QAction* maximumAction = nullptr;
    QAction* intersectionAction = nullptr;
    QMenu* solveMenu = nullptr;
    QMenu* systemsMenu = nullptr;
    QAction* systemOfTwoAction = nullptr;
    QAction* systemOfThreeAction = nullptr;
    QAction* systemOfFourAction = nullptr;
    QAction* quadraticStudyAction = nullptr;
    QAction* tableOfValuesAction = nullptr;
    QAction* derivativeSeparator = nullptr;
    QAction* derivativeAction = nullptr;
    QAction* integralAction = nullptr;
    QAction* conversionSeparator = nullptr;
    QMenu* conversionMenu = nullptr;
    QAction* hexDecimalAction = nullptr;
    QAction* binaryDecimalAction = nullptr;
    QAction* binaryHexAction = nullptr;
    QAction* calculationZoneAction = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* helpContentsAction = nullptr;
    QAction* aboutSeparator = nullptr;
    QAction* aboutAction = nullptr;

    // The open and save dialogs remember the last name chosen in them.
    QString openDialogFileName;
    QString saveDialogFileName;
    QString exportDialogFileName;

    // --- Frame handlers -----------------------------------------------------
    void ShowStatusHint(const QString& hint);
    void UpdateMenuItems();
    void swapEquationBars();
    void onSettingsPanelCheckToggled();
    void exitProgram();
    // In a text box of the window they do what a text box does; over the
    // graph Copy puts the graph's picture on the clipboard (also when the
    // equation box has the focus but nothing selected), Cut and Paste do nothing.
    // Ctrl+C in a box of the bars copies by the same rule.
    void cutToClipboard();
    void copyToClipboard();
    void pasteFromClipboard();
    void exportPicture();
    void toggleNumberedTicks();
    void toggleGrid();
    // "Légende" (MainWindowLegend.cpp): the graph drawn again with or without it.
    void toggleLegend();
    // The lines of the legend: "y = f" for each function shown, "x = f ; y = g"
    // for each pair shown, with their curves' colours and widths; none while
    // "Légende" is off.
    std::vector<graph::LegendEntry> LegendEntries() const;
    void toggleSmoothRendering();
    void toggleObjectsPanel();
    // The requests of the "Objets" panel, each one undo step.
    void onObjectVisibilityChange(int position, bool visible);
    void onObjectColourChange(int position, std::optional<std::uint32_t> colour);
    void onObjectWidthChange(int position, int pixels);
    void onObjectRemove(int position);
    void onObjectTextEdit(int position, const QStringList& texts);
    void onObjectMove(int from, int to);
    // The parameters (MainWindowParameters.cpp). A slider drag or an
    // animation is one undo step from its start to its end; every other
    // change is one step of its own.
    void newParameter();
    void onParameterChange(int index, const ParameterSettings& changed);
    void onParameterValueMoved(int index, long double value);
    void onParameterValueAnimated(int index, long double value);
    void onParameterGestureStarted();
    void onParameterGestureFinished();
    void onParameterRemove(int index);
    // The offer after a curve was refused for an undeclared name: declares
    // it and enters the refused curve again, as one undo step.
    void onParameterOfferAccepted(const QString& name);
    // After a curve of the bars was refused: offers the first name it uses
    // that nobody declared, or withdraws an offer.
    void OfferUndeclaredName(const QStringList& texts);
    // The graph and the open tools follow the parameters' values.
    void FollowParameters();
    void showHelp();
    void showAbout();
    void redrawCurves();
    void undoListChange();
    void redoListChange();
    // Undo, redo and the deletion command are greyed when they cannot act.
    void UpdateListCommands();

    // The undo history of the curve lists (ListHistory.h).
    QUndoStack* undoStack = nullptr;
    std::unique_ptr<CurveListHistory> listHistory;
    // Open while a slider is dragged.
    std::unique_ptr<ListChange> parameterGesture_;
    // What the offer re-enters: an equation's text, or a pair's two.
    QStringList offeredCurve_;

    // --- "Affichage": the view commands (MainWindowView.cpp) ------------------
    void zoomInAboutCentre();
    void zoomOutAboutCentre();
    void zoomBack();
    void zoomToRectangle();
    void centreOnPoint();
    void zoomAll();
    void makeOrthonormal();
    // "Trace", its button and the T key over the graph turn the graph
    // window's trace mode on and off (TraceMode.h); the mode sets the checks.
    void toggleTrace();
    void showSettingsPanel();
    // coordinatesLabel shows text (empty clears it and gives it back its own width).
    void ShowPointerCoordinates(const QString& text);
    // "Zoom précedent" is available exactly when there is a view to go back to.
    void UpdateZoomBackItem(bool available);

    // --- Tool-window commands -----------------------------------------------
    void openSystemOfTwo();
    void openSystemOfThree();
    void openSystemOfFour();
    void openQuadraticStudy();
    void openTableOfValues();
    void openDerivative();
    void openIntegral();
    void openHexDecimal();
    void openBinaryDecimal();
    void openBinaryHex();
    void openCalculationZone();
    void openTangent();
    void openIntersection();
    void openRoot();
    void openDeletion();
    // The graphical solver (SolverWindow): one window, opened on the tool asked for.
    void calculateY();
    void calculateX();
    void findMinimum();
    void findMaximum();
    void findIntercept();
    // The solver's marks and the integrals' areas go when the curve list
    // changes, or on request.
    void clearMarks();

    // --- The graph window's popup menu, the preview and printing ------------
    // (MainWindowPreview.cpp)
    QMenu* graphPopupMenu = nullptr;
    QAction* windowPropertiesAction = nullptr;
    QAction* popupPreviewSeparator = nullptr;
    QAction* popupPreviewAction = nullptr;
    QMenu* popupPrintMenu = nullptr;
    QAction* popupPrintAction = nullptr;
    QAction* popupPrinterSetupAction = nullptr;
    QAction* popupCloseSeparator = nullptr;
    QAction* closeWindowAction = nullptr;
    QAction* clearMarksAction = nullptr;
    // The printer and page settings the set-up dialog chooses and every
    // printing uses (PrinterSetupDialog and PrintDialog work on it).
    std::shared_ptr<QPrinter> sharedPrinter;

    void closeDocument();
    void showPreview();
    void showPreviewFromPopup();
    void leavePreviewOrClose();
    void printGraph();
    void printGraphFromPopup();
    void setUpPrinter();
    void printWithEquations();

    // --- Equation lists and files (EquationFiles.cpp) -----------------------
    // Enter in the equation box (Key 13): normalise, add and draw the equation.
    // One that does not parse is refused with its message and stays in the
    // box, the cursor where the parser stopped; so does the half of a pair.
    void onEquationListKeyPress(char& Key);
    void addTypedPair();
    void newFile();
    void openFile();
    void saveFile();
    void saveFileAs();
    // Open without its dialog (the command line, the recent files): reads
    // fileName into the equation list and redraws. A document (.courbix)
    // gives back everything it holds instead.
    void OpenEquationFile(const QString& fileName);
    // The student's work as it stands, kept in the model (which hears of it).
    document::Document CurrentDocument();
    // The model reads the windows again; its listeners hear of a change.
    void SyncDocument() { CurrentDocument(); }
    // How the index-th item of a list is drawn: the colour, visibility and
    // width its object has in the document, the colour cycle's by default.
    struct ObjectLook {
        std::uint32_t colour = 0;
        bool visible = true;
        int lineWidth = 1;
    };
    ObjectLook LookOf(document::ObjectKind kind, int index) const;
    // The whole work, in the document's own format, through the safe write.
    void WriteDocumentFile(const QString& fileName);
    // Reads a document into the windows; a file that cannot be read is
    // reported with its name and nothing of the current work changes.
    // True when it was opened.
    bool OpenDocumentFile(const QString& fileName);
    // A recovered document: it comes back as changed work, with no file.
    void RestoreRecoveredDocument(const document::Document& recovered);
    document::Model documentModel;
    void openRecentFile(int index);
    void UpdateRecentFileItems();

    // Has the equation list changed since it was last opened, saved or
    // emptied by New? The file holds the equations only, so the pairs do not
    // count.
    bool EquationsChanged() const;
    // Before a changed list is replaced or left: asks as New does, and
    // tells whether the student let it go (No, or Yes and a completed save).
    // A failed save throws, and the list stays.
    bool MayLeaveEquations();
    // The desktop session is ending: the same question when the session
    // manager lets the program ask (mayAsk); false keeps the session up.
    bool SessionMayEnd(bool mayAsk);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();       // MainWindowToolbar.cpp
    void BuildEquationBars();  // MainWindowToolbar.cpp
    void BuildStatusLine();
    void BuildMenu();             // MainWindowMenu.cpp
    void BuildObjectsPanel();     // MainWindowObjects.cpp
    // The panel shows the document as it now stands.
    void ShowObjects();
    // "cours1.CBX* — Courbix 1.0": the file the work is in and a mark while
    // it holds changes not saved; "Courbix 1.0" alone for untouched work
    // without a file.
    void UpdateTitle();
    void BuildRecentFileItems();  // RecentFiles.cpp
    void AddRecentFile(const QString& fileName);
    void BuildPopupMenu();        // MainWindowPreview.cpp
    void ConnectHandlers();
    void onCurveListChanged();
    // While the legend is shown, a change of either list draws the whole
    // graph again once it is over (MainWindowLegend.cpp).
    void FollowListsWithLegend();
    // Copy's one rule: the text selected in box, or else the graph's picture.
    void CopySelectionOrGraph(const QLineEdit* box);  // MainWindowPictures.cpp
    // Save As that tells whether a file was written (New needs to know).
    bool SaveAsCompleted();
    void WriteEquations(const QString& fileName);
    // Saving as an equation file drops what it cannot hold: asks first.
    bool MayKeepOnlyEquations();

    Forms& forms_;
    // The equations as last opened, saved or emptied by New.
    QStringList savedEquations_;
    // The whole work as last opened or saved as a document; none while the
    // work is an equation file's (only its equations then count as changes).
    std::optional<document::Document> savedDocument_;
    // The file named by Save is written as a document, not an equation file.
    bool savingAsDocument_ = false;
    // The file the work was last opened from or saved to; empty after New.
    QString currentFileName_;
    // The list the student agreed to leave when the session began to end;
    // the close that follows does not ask again about that same list.
    std::optional<QStringList> agreedToLeave_;
};
