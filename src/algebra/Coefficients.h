#pragma once
// How the calculators read a typed coefficient and build their rows of edits.
#include <QString>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// The strict reading (point or comma, empty is 0, a text that is not a number
// refused with the conversion message), kept at double precision.
double ReadCoefficient(const QLineEdit* edit);

// A caption label owned by parent.
QLabel* NewCaption(const QString& text, QWidget* parent);

// Puts the widgets side by side in one row of the grid, from column 0.
void AddGridRow(QGridLayout* grid, int row, std::initializer_list<QWidget*> widgets);
