#pragma once
// The layout the intersection and root windows share: one framed curve
// chooser per curve (a caption, the list of the student's equations and the
// expression box), the interval row, the hint, the result line and "calcul".
#include <QString>
#include <QStringList>
#include <vector>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

struct CurveChooser {
    QLabel* caption;    // Label1, Label2
    QListWidget* list;  // ListBox1, ListBox2
    QLineEdit* box;     // courbe1, courbe2
    QFrame* frame;      // Bevel1, Bevel2
};

struct SearchWindowControls {
    std::vector<CurveChooser> curves;
    QLabel* Label3;
    QLineEdit* vxmini;
    QLabel* Label4;
    QLineEdit* vxmaxi;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* Button1;
};

// Creates the controls as children of window, one chooser for each caption
// side by side, and lays them out.
SearchWindowControls BuildSearchWindow(QDialog* window, const QString& title,
                                       const QStringList& curveCaptions);
