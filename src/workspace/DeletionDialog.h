#pragma once
// DeletionDialog: the curve deletion dialog. It removes a y = f(x) equation from the
// main window's equation list, or a parametric pair from both halves of the
// pair lists; the graph is drawn again when the dialog closes after a deletion.
#include <QDialog>

#include "workspace/Forms.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QGroupBox;

// The pair the dialog shows; it outlives each showing and is not adjusted when
// the lists change elsewhere. The dialog's own commands keep it at 0 or more.
struct CurveDeletionState {
    int PairIndex = 0;
};
extern CurveDeletionState CurveDeletion;
void ResetCurveDeletionState();

class DeletionDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeletionDialog(Forms& forms, QWidget* parent = nullptr);

    QLabel* equationLabel = nullptr;  // "Equation y=f(x) "
    QListWidget* equationList = nullptr;
    QPushButton* deleteEquationButton = nullptr;  // deletes the selected equation
    QGroupBox* pairGroup = nullptr;               // frames the pair browser
    QLabel* pairXLabel = nullptr;                 // "X ="
    QLineEdit* pairXBox = nullptr;
    QLabel* pairYLabel = nullptr;  // "Y ="
    QLineEdit* pairYBox = nullptr;
    QWidget* pairArrowsPanel = nullptr;  // its two arrows move through the pairs
    QToolButton* previousPairButton = nullptr;
    QToolButton* nextPairButton = nullptr;
    QPushButton* deletePairButton = nullptr;  // deletes the pair shown
    QToolButton* closeButton = nullptr;       // a door: closes the dialog
    QToolButton* helpButton = nullptr;        // a question mark: the help at this dialog

    void onActivated();
    void onDeleteEquationClicked();
    void onDeletePairClicked();
    void onPreviousPairClicked();
    void onNextPairClicked();
    void onCloseClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    void ShowPair();

    Forms& forms_;
    bool deletedSinceShown_ = false;
};
