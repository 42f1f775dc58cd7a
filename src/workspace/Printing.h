#pragma once
// Printing the graph: one page, the picture scaled with its proportions kept
// to the largest size that fits the printable area, at its top-left corner.
#include <QSize>

class QImage;
class QPainter;
class QPrinter;

// The printed size of a w x h picture on a W x H printable area: full height
// when the width that goes with it (w * H / h) stays below W, else full width
// with the height h * W / w; each quotient rounded to the nearest integer.
// An empty picture or area prints nothing: (0, 0).
QSize PrintedSize(QSize picture, QSize printable);

// Draws picture at PrintedSize on a painter whose origin is the top-left
// corner of the printable area.
void PaintScaledToPage(QPainter& painter, const QImage& picture, QSize printable);

// Begins painter on printer for one page. A printer that cannot print (none
// installed, a file that cannot be written) raises the platform error shown
// by the top-level report.
void BeginPrinting(QPainter& painter, QPrinter& printer);

// Prints picture as one page on printer. A printer that cannot print (none
// installed, a file that cannot be written) raises the platform error shown
// by the top-level report; nothing is printed then.
void PrintPicture(QPrinter& printer, const QImage& picture);
