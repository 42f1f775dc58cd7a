#pragma once
// TSolveur: the graphical solver. One modeless window for the questions a
// student asks a graph: the value at x, every x for a value, the smallest and
// largest value on an interval, the value at x = 0. Each answer is written in
// the window and marked on the graph.
#include <QDialog>
#include <QString>

#include "engine/Parser.h"
#include "workspace/Forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The tools in the order of the window's choice box.
enum class SolverTool { ValueAtX, XForValue, Minimum, Maximum, Intercept };

class TSolveur : public QDialog {
    Q_OBJECT
public:
    explicit TSolveur(Forms& forms, QWidget* parent = nullptr);

    QLabel* LabelOutil = nullptr;
    QComboBox* Outil = nullptr;
    QLabel* LabelCourbe = nullptr;
    QListWidget* ListeCourbes = nullptr;  // the y = f(x) equations, each in its colour
    QLineEdit* Courbe = nullptr;          // the expression searched (editable by hand)
    QLabel* LabelX = nullptr;
    QLineEdit* ValeurX = nullptr;
    QLabel* LabelY = nullptr;
    QLineEdit* ValeurY = nullptr;
    QLabel* LabelIntervalle = nullptr;
    QLineEdit* BorneA = nullptr;
    QLabel* LabelA = nullptr;
    QLineEdit* BorneB = nullptr;
    QPushButton* Calculer = nullptr;
    QPushButton* Fermer = nullptr;
    QLabel* Resultat = nullptr;
    // Only its angle unit is used: the settings panel sets it as for the
    // other tools, and every search evaluates with it.
    TMathParser calculateur;

    // A command of the menu or the toolbar: this tool, the curve of the main
    // box, the view's x range where the boxes still hold a former default.
    void Open(SolverTool tool);
    SolverTool Tool() const;
    void OutilChange();
    void ListeCourbesClick();
    void CalculerClick();
    // The main window's curve list changed: the list here follows it.
    void RefreshCurves();

private:
    void ShowFieldsOf(SolverTool tool);
    void FillDefaultInterval();
    // Index of the expression in the main window's list, or -1 (typed by hand).
    int CurveIndexOf(const QString& expression) const;
    void Mark(long double x, long double xError, long double y, int curveIndex);

    Forms& forms_;
    QString defaultA_;
    QString defaultB_;
    bool placed_ = false;
};
