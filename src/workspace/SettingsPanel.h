#pragma once
// SettingsPanel: the floating settings panel through which the student reads
// and changes the viewport, the zoom factors and the angle unit of the curve
// evaluators and three tools. It keeps no values of its own.
#include <QWidget>

#include "workspace/Forms.h"
#include "workspace/Viewport.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPanel(Forms& forms, QWidget* parent = nullptr);

    QLabel* xMinLabel = nullptr;   // "X minimum"
    QLineEdit* xMinBox = nullptr;
    QLabel* xMaxLabel = nullptr;   // "X maximum"
    QLineEdit* xMaxBox = nullptr;
    QLabel* xGraduationLabel = nullptr;   // "Graduation en X"
    QLineEdit* xGraduationBox = nullptr;
    QLabel* yMinLabel = nullptr;   // "Y minimum"
    QLineEdit* yMinBox = nullptr;
    QLabel* yMaxLabel = nullptr;   // "Y maximum"
    QLineEdit* yMaxBox = nullptr;
    QLabel* yGraduationLabel = nullptr;   // "Graduation en Y"
    QLineEdit* yGraduationBox = nullptr;
    QLabel* tStartLabel = nullptr;   // "T départ"
    QLineEdit* tStartBox = nullptr;
    QLabel* tEndLabel = nullptr;   // "T de fin"
    QLineEdit* tEndBox = nullptr;
    QLabel* tStepLabel = nullptr;   // "Pas de calcul"
    QLineEdit* tStepBox = nullptr;
    QGroupBox* zoomFactorGroup = nullptr;  // "Facteur de réduction"
    QLabel* xFactorLabel = nullptr;        // "en X"
    QLineEdit* xFactorBox = nullptr;
    QLabel* yFactorLabel = nullptr;  // "en Y"
    QLineEdit* yFactorBox = nullptr;
    QFrame* buttonPanel = nullptr;   // the command buttons, two rows of seven
    // Odd numbers on the upper row, even numbers on the lower one.
    QToolButton* standardViewButton = nullptr;       // circular arrow: standard window
    QToolButton* trigonometricViewButton = nullptr;  // circular arrow around pi: trigonometric window
    QToolButton* axesButton = nullptr;               // two axes
    QToolButton* applyButton = nullptr;              // Enter-key arrow: apply all
    QToolButton* redrawButton = nullptr;             // pencil: redraw
    QToolButton* blankButton = nullptr;
    QToolButton* zoomLeftButton = nullptr;
    QToolButton* zoomRightButton = nullptr;
    QToolButton* zoomWindowButton = nullptr;
    QToolButton* zoomBackButton = nullptr;
    QToolButton* zoomInButton = nullptr;       // magnifier with plus: zoom in
    QToolButton* zoomOutButton = nullptr;      // magnifier with minus: zoom out
    QToolButton* printButton = nullptr;        // printer
    QToolButton* previewButton = nullptr;      // screen: full-screen preview
    QGroupBox* angleUnitGroup = nullptr;       // "Les angles sont en :"
    QButtonGroup* angleUnitButtons = nullptr;  // ids 0 radians, 1 degrees, 2 grades

    // The selected item of the angle group.
    int AngleUnitIndex() const;
    // Gives the selected unit to every parser that follows it, without a
    // redraw (an opened document redraws once, after everything is set).
    void ApplyAngleUnit() { SetAngleUnit(AngleUnitIndex()); }

    // Writes the viewport into the edits, both factors back to 2.
    void WriteViewportValues();
    // The two zoom factors, read as the Enter key reads; a factor that is not
    // above zero is refused with its warning (false).
    bool ReadZoomFactors(long double& fx, long double& fy);
    // The same, and redraws.
    void ShowViewportValues();

    void onActivated();
    void onXMinBoxKeyPress(char& Key);
    void onXMaxBoxKeyPress(char& Key);
    void onXGraduationBoxKeyPress(char& Key);
    void onYMinBoxKeyPress(char& Key);
    void onYMaxBoxKeyPress(char& Key);
    void onYGraduationBoxKeyPress(char& Key);
    void onTStartBoxKeyPress(char& Key);
    void onTEndBoxKeyPress(char& Key);
    void onTStepBoxKeyPress(char& Key);
    void onAngleUnitClicked();
    void onStandardViewClicked();       // standard window
    void onTrigonometricViewClicked();  // trigonometric window
    void onApplyClicked();              // apply all
    void onRedrawClicked();             // redraw
    void onZoomInClicked();             // zoom in
    void onZoomOutClicked();            // zoom out
    void onPrintClicked();              // print the graph window
    void onPreviewClicked();            // full-screen preview

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void EnterLowerBound(QLineEdit* edit, char key, long double ViewportState::*member, long double upper);
    void EnterUpperBound(QLineEdit* edit, char key, long double ViewportState::*member, long double lower);
    void EnterGraduation(QLineEdit* edit, char key, double ViewportState::*member);
    void ShowView(const graph::GraduatedView& view);
    void Zoom(bool zoomIn);
    void SetAngleUnit(int unit);

    Forms& forms_;
};
