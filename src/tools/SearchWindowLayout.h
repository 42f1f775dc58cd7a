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
    QLabel* caption;    // firstCurveLabel, secondCurveLabel (curveLabel in the root window)
    QListWidget* list;  // firstCurveList, secondCurveList (curveList)
    QLineEdit* box;     // firstCurveBox, secondCurveBox (curveBox)
    QFrame* frame;      // firstCurveFrame, secondCurveFrame (curveFrame)
};

struct SearchWindowControls {
    std::vector<CurveChooser> curves;
    QLabel* intervalLabel;
    QLineEdit* lowBox;
    QLabel* intervalToLabel;
    QLineEdit* highBox;
    QLabel* xAxisLabel;
    QLabel* hintLabel;
    QLabel* resultCaptionLabel;
    QLabel* resultLabel;
    QPushButton* calculateButton;
};

// Creates the controls as children of window, one chooser for each caption
// side by side, and lays them out.
SearchWindowControls BuildSearchWindow(QDialog* window, const QString& title,
                                       const QStringList& curveCaptions);
