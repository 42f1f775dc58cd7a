#pragma once
// Tsuppr: the curve deletion dialog. It removes a y = f(x) equation from the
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

class Tsuppr : public QDialog {
    Q_OBJECT
public:
    explicit Tsuppr(Forms& forms, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // "Equation y=f(x) "
    QListWidget* ListeEquaFx = nullptr;
    QPushButton* Button1 = nullptr;  // deletes the selected equation
    QGroupBox* GroupBox1 = nullptr;  // frames the pair browser
    QLabel* Label2 = nullptr;        // "X ="
    QLineEdit* Liste_p_x = nullptr;
    QLabel* Label3 = nullptr;  // "Y ="
    QLineEdit* Liste_p_y = nullptr;
    QWidget* SpinButton1 = nullptr;  // its two arrows move through the pairs
    QToolButton* SpinButton1Up = nullptr;
    QToolButton* SpinButton1Down = nullptr;
    QPushButton* Button2 = nullptr;        // deletes the pair shown
    QToolButton* SpeedButton1 = nullptr;  // a door: closes the dialog
    QToolButton* SpeedButton2 = nullptr;  // a question mark: no command

    void FormActivate();
    void Button1Click();
    void Button2Click();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    void ShowPair();

    Forms& forms_;
    bool deletedSinceShown_ = false;
};
