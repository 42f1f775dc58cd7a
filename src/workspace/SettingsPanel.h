#pragma once
// TPage_dimension: the floating settings panel through which the student reads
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

class TPage_dimension : public QWidget {
    Q_OBJECT
public:
    explicit TPage_dimension(Forms& forms, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;   // "X minimum"
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;   // "X maximum"
    QLineEdit* Edit2 = nullptr;
    QLabel* Label3 = nullptr;   // "Graduation en X"
    QLineEdit* Edit3 = nullptr;
    QLabel* Label4 = nullptr;   // "Y minimum"
    QLineEdit* Edit4 = nullptr;
    QLabel* Label5 = nullptr;   // "Y maximum"
    QLineEdit* Edit5 = nullptr;
    QLabel* Label6 = nullptr;   // "Graduation en Y"
    QLineEdit* Edit6 = nullptr;
    QLabel* Label7 = nullptr;   // "T départ"
    QLineEdit* Edit9 = nullptr;
    QLabel* Label8 = nullptr;   // "T de fin"
    QLineEdit* Edit10 = nullptr;
    QLabel* Label9 = nullptr;   // "Pas de calcul"
    QLineEdit* Edit11 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Facteur de réduction"
    QLabel* Label10 = nullptr;  // "en X"
    QLineEdit* Edit7 = nullptr;
    QLabel* Label11 = nullptr;  // "en Y"
    QLineEdit* Edit8 = nullptr;
    QFrame* Panel1 = nullptr;   // the command buttons, two rows of seven
    // Odd numbers on the upper row, even numbers on the lower one.
    QToolButton* SpeedButton1 = nullptr;   // circular arrow: standard window
    QToolButton* SpeedButton2 = nullptr;   // circular arrow around pi: trigonometric window
    QToolButton* SpeedButton3 = nullptr;   // two axes
    QToolButton* SpeedButton4 = nullptr;   // Enter-key arrow: apply all
    QToolButton* SpeedButton5 = nullptr;   // pencil: redraw
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QToolButton* SpeedButton11 = nullptr;  // magnifier with plus: zoom in
    QToolButton* SpeedButton12 = nullptr;  // magnifier with minus: zoom out
    QToolButton* SpeedButton13 = nullptr;  // printer
    QToolButton* SpeedButton14 = nullptr;  // screen: full-screen preview
    QGroupBox* angles = nullptr;        // "Les angles sont en :"
    QButtonGroup* anglesItems = nullptr;  // ids 0 radians, 1 degrees, 2 grades

    // The selected item of the angle group.
    int anglesItemIndex() const;

    // Writes the viewport into the edits, both factors back to 2.
    void WriteViewportValues();
    // The two zoom factors, read as the Enter key reads; a factor that is not
    // above zero is refused with its warning (false).
    bool ReadZoomFactors(long double& fx, long double& fy);
    // The same, and redraws.
    void ShowViewportValues();

    void FormActivate();
    void Edit1KeyPress(char& Key);
    void Edit2KeyPress(char& Key);
    void Edit3KeyPress(char& Key);
    void Edit4KeyPress(char& Key);
    void Edit5KeyPress(char& Key);
    void Edit6KeyPress(char& Key);
    void Edit9KeyPress(char& Key);
    void Edit10KeyPress(char& Key);
    void Edit11KeyPress(char& Key);
    void anglesClick();
    void SpeedButton1Click();   // standard window
    void SpeedButton2Click();   // trigonometric window
    void SpeedButton4Click();   // apply all
    void SpeedButton5Click();   // redraw
    void SpeedButton11Click();  // zoom in
    void SpeedButton12Click();  // zoom out
    void SpeedButton13Click();  // print the graph window
    void SpeedButton14Click();  // full-screen preview

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void EnterLowerBound(QLineEdit* edit, char key, long double TViewport::*member, long double upper);
    void EnterUpperBound(QLineEdit* edit, char key, long double TViewport::*member, long double lower);
    void EnterGraduation(QLineEdit* edit, char key, double TViewport::*member);
    void ShowView(const graph::GraduatedView& view);
    void Zoom(bool zoomIn);
    void SetAngleUnit(int unit);

    Forms& forms_;
};
