#pragma once
// TMainForm: the main window. A multiple-document frame holding the graph
// window, with the menu, the toolbar, the function and parametric bars, and
// the status line. What the commands do lives with the windows they open; the
// equation entry and the file commands are in EquationFiles.cpp.
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "workspace/Forms.h"
#include "platform/CurveEquations.h"
#include "platform/Forms.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QPrinter;
class QToolButton;
class QUndoStack;
class CurveListHistory;
class QWidget;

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

class TMainForm : public QMainWindow, public CurveEquations {
    Q_OBJECT
public:
    explicit TMainForm(Forms& forms, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The equation list as the tools see it: the items of Liste_equation, and
    // an equation typed into its box and confirmed with Enter.
    QStringList EquationTexts() const override;
    void AddEquation(const QString& typed) override;

    // --- Toolbar -----------------------------------------------------------
    QWidget* SpeedPanel = nullptr;
    QToolButton* SpeedButton4 = nullptr;  // blank page: New
    QToolButton* OpenBtn = nullptr;
    QToolButton* SaveBtn = nullptr;
    QToolButton* CutBtn = nullptr;
    QToolButton* CopyBtn = nullptr;
    QToolButton* PasteBtn = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // swaps the function and parametric bars
    QToolButton* SpeedButton2 = nullptr;  // pencil: curve deletion
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QToolButton* SpeedButton11 = nullptr;
    QToolButton* ExitBtn = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "fenetre de dimensionnement"

    // --- The function bar ("Y=") and the parametric bar ("X =", "Y =") -----
    QWidget* Rsolve = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Liste_equation = nullptr;
    QToolButton* SpeedButton3 = nullptr;  // "Tangente"
    QWidget* traceparametrique = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ListeX = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* listeY = nullptr;
    QToolButton* SpeedButton5 = nullptr;  // red tick: draws the pair

    QMdiArea* ClientArea = nullptr;  // the document area holding the graph window

    // --- Status line --------------------------------------------------------
    QWidget* Panel1 = nullptr;
    QLabel* StatusLine = nullptr;
    // The pointer's coordinates while it is over the graph, widened to fit.
    QLabel* Panel2 = nullptr;

    // --- Menu MainMenu1 -----------------------------------------------------
    QMenu* File1 = nullptr;
    QAction* FileNewItem = nullptr;
    QAction* FileOpenItem = nullptr;
    QAction* FileSaveItem = nullptr;
    QAction* FileSaveAsItem = nullptr;
    QAction* FileExportItem = nullptr;  // "E&xporter l'image..."
    QAction* FileCloseItem = nullptr;
    QAction* N1 = nullptr;
    QAction* Aperuavantimpression1 = nullptr;
    QMenu* Imprimer1 = nullptr;
    QAction* Imprimerlafentre3 = nullptr;
    QAction* Imprimerlegraphiqueaveclescourbes1 = nullptr;
    QAction* Configurationdelimprimante1 = nullptr;
    QAction* Miseenpage1 = nullptr;
    QAction* N2 = nullptr;
    QAction* FileExitItem = nullptr;
    // The recent equation files, above "&Quitter" (RecentFiles.cpp).
    QAction* RecentFileItems[4] = {};
    QAction* NRecent = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Annuler1 = nullptr;
    QAction* Retablir1 = nullptr;  // redo, beside undo
    QAction* N3 = nullptr;
    QAction* CutItem = nullptr;
    QAction* CopyItem = nullptr;
    QAction* PasteItem = nullptr;
    QAction* Supprimer1 = nullptr;
    QMenu* Window1 = nullptr;
    QAction* Retracer1 = nullptr;
    QAction* Zoomavant1 = nullptr;
    QAction* Zoomarrire1 = nullptr;
    QAction* Zoomprcedent1 = nullptr;
    QAction* Zoomfentre1 = nullptr;
    QAction* Centrersur1 = nullptr;
    QAction* ZoomTout1 = nullptr;
    QAction* Repreorthonorm1 = nullptr;
    QAction* NumberedTicksItem = nullptr;  // "Graduations numérotées", checkable
    QAction* GridItem = nullptr;           // "Quadrillage", checkable
    QAction* N5 = nullptr;
    QAction* Attributsdefentrage1 = nullptr;
    QMenu* Solve1 = nullptr;
    QAction* Racine1 = nullptr;
    QAction* ClacX1 = nullptr;
    QAction* calcY1 = nullptr;
    QAction* ordonelorigine1 = nullptr;
    QAction* Xminimun1 = nullptr;
    QAction* Xmaximum1 = nullptr;
    QAction* Intersection1 = nullptr;
    QMenu* Solveur1 = nullptr;
    QMenu* Rsolutiondesystme1 = nullptr;
    QAction* Systmededeuxquationsdeuxinconnues1 = nullptr;
    QAction* Systmedetroisquationstroisinconnues1 = nullptr;
    QAction* Systmedequatrequationsquatreinconnues1 = nullptr;
    QAction* Plynomedeseconddegr1 = nullptr;
    QAction* Tableaudevaleurs1 = nullptr;
    QAction* N6 = nullptr;
    QAction* Nombredriv1 = nullptr;
    QAction* Intgrale1 = nullptr;
    QAction* N8 = nullptr;
    QMenu* Conversionnumrique1 = nullptr;
    QAction* Hexadcimaledcimale1 = nullptr;
    QAction* BinaireDcimale1 = nullptr;
    QAction* BinaireHexadcimale1 = nullptr;
    QAction* Zonedecalcul1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Rechercher2 = nullptr;
    QAction* N4 = nullptr;
    QAction* HelpAboutItem = nullptr;

    // The open and save dialogs remember the last name chosen in them.
    QString OpenDialogFileName;
    QString SaveDialogFileName;
    QString ExportDialogFileName;

    // --- Frame handlers -----------------------------------------------------
    void ShowStatusHint(const QString& hint);
    void UpdateMenuItems();
    void SpeedButton1Click();
    void CheckBox1Click();
    void FileExitItemClick();
    // In a text box of the window they do what a text box does; over the
    // graph Copy puts the graph's picture on the clipboard (also when the
    // equation box has the focus but nothing selected), Cut and Paste do nothing.
    void CutItemClick();
    void CopyItemClick();
    void PasteItemClick();
    void FileExportItemClick();
    void NumberedTicksItemClick();
    void GridItemClick();
    void Rechercher2Click();
    void HelpAboutItemClick();
    void Retracer1Click();
    void Annuler1Click();
    void Retablir1Click();
    // Undo, redo and the deletion command are greyed when they cannot act.
    void UpdateListCommands();

    // The undo history of the curve lists (ListHistory.h).
    QUndoStack* UndoStack = nullptr;
    std::unique_ptr<CurveListHistory> ListHistory;

    // --- "Affichage": the view commands (MainWindowView.cpp) ----------------------
    void Zoomavant1Click();
    void Zoomarrire1Click();
    void Zoomprcedent1Click();
    void Zoomfentre1Click();
    void Centrersur1Click();
    void ZoomTout1Click();
    void Repreorthonorm1Click();
    void Attributsdefentrage1Click();
    // Panel2 shows text (empty clears it and gives it back its own width).
    void ShowPointerCoordinates(const QString& text);
    // "Zoom précedent" is available exactly when there is a view to go back to.
    void UpdateZoomBackItem(bool available);

    // --- Tool-window commands -----------------------------------------------
    void Systmededeuxquationsdeuxinconnues1Click();
    void Systmedetroisquationstroisinconnues1Click();
    void Systmedequatrequationsquatreinconnues1Click();
    void Plynomedeseconddegr1Click();
    void Tableaudevaleurs1Click();
    void Nombredriv1Click();
    void Intgrale1Click();
    void Hexadcimaledcimale1Click();
    void BinaireDcimale1Click();
    void BinaireHexadcimale1Click();
    void Zonedecalcul1Click();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton2Click();
    // The graphical solver (Solveur): one window, opened on the tool asked for.
    void calcY1Click();
    void ClacX1Click();
    void Xminimun1Click();
    void Xmaximum1Click();
    void ordonelorigine1Click();
    // The solver's marks go when the curve list changes, or on request.
    void Effacerlesreperes1Click();

    // --- The graph window's popup menu, the preview and printing ------------
    // (MainWindowPreview.cpp)
    QMenu* PopupMenugraphe = nullptr;
    QAction* Changerlespropritsdelafentre1 = nullptr;
    QAction* N9 = nullptr;
    QAction* Aperuavantimpression2 = nullptr;
    QMenu* Imprimerlafentre1 = nullptr;
    QAction* Imprimerlafentre2 = nullptr;
    QAction* Configurerlimprimante1 = nullptr;
    QAction* N7 = nullptr;
    QAction* Fermerlafentre1 = nullptr;
    QAction* Effacerlesreperes1 = nullptr;
    // The printer and page settings the set-up dialog chooses and every
    // printing uses (PrinterSetupDialog and PrintDialog work on it).
    std::shared_ptr<QPrinter> Printer;

    void FileCloseItemClick();
    void Aperuavantimpression1Click();
    void Aperuavantimpression2Click();
    void Fermerlafentre1Click();
    void Imprimerlafentre3Click();
    void Imprimerlafentre2Click();
    void Configurationdelimprimante1Click();
    void Imprimerlegraphiqueaveclescourbes1Click();

    // --- Equation lists and files (EquationFiles.cpp) -----------------------
    // Enter in the equation box (Key 13): normalise, add and draw the equation.
    void Liste_equationKeyPress(char& Key);
    void SpeedButton5Click();
    void FileNewItemClick();
    void FileOpenItemClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    // Open without its dialog (the command line, the recent files): reads
    // fileName into the equation list and redraws.
    void OpenEquationFile(const QString& fileName);
    void RecentFileClick(int index);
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
    void BuildToolbar();          // MainWindowToolbar.cpp
    void BuildEquationBars();     // MainWindowToolbar.cpp
    void BuildStatusLine();
    void BuildMenu();             // MainWindowMenu.cpp
    void BuildRecentFileItems();  // RecentFiles.cpp
    void AddRecentFile(const QString& fileName);
    void BuildPopupMenu();        // MainWindowPreview.cpp
    void ConnectHandlers();
    void CurveListChanged();
    // Save As that tells whether a file was written (New needs to know).
    bool SaveAsCompleted();
    void WriteEquations(const QString& fileName);

    Forms& forms_;
    // The equations as last opened, saved or emptied by New.
    QStringList savedEquations_;
    // The list the student agreed to leave when the session began to end;
    // the close that follows does not ask again about that same list.
    std::optional<QStringList> agreedToLeave_;
};
