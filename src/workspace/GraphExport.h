#pragma once
// The graph as a picture outside the program: PNG with the exact pixels of the
// screen, SVG and PDF as vector drawings of the same graph, and the printed
// page that lists the equations under the graph.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "document/Document.h"

class QImage;
class QPainter;
class QPrinter;

enum class PictureFormat { Png, Svg, Pdf };

// The filters of the export dialog, PNG first.
QStringList ExportFilters();
// The format the file name's extension asks for (any case); none for another.
std::optional<PictureFormat> PictureFormatOf(const QString& fileName);

// Draws the graph on a painter whose coordinates are the graph image's pixels.
using GraphDrawing = std::function<void(QPainter&)>;

class GraphWindow;
// The drawing of what the graph window shows: the scene it keeps (axes with
// their grid and numbers, curves, marks) drawn again on the painter from the
// same description as the screen's pixels.
GraphDrawing GraphDrawingOf(const GraphWindow& graph);

QByteArray PngBytes(const QImage& image);
// A drawing of size pixels, readable by browsers, Inkscape and LibreOffice.
QByteArray SvgBytes(QSize size, const GraphDrawing& draw);
// One A4 page with the drawing fitted as "Imprimer le graphique" fits it.
QByteArray PdfBytes(QSize size, const GraphDrawing& draw);

// One equation of the printed list and the colour of its curve (0xBBGGRR).
struct PrintedEquation {
    QString text;
    std::uint32_t colour = 0;
};
// The colour a curve is drawn in (kind, index in its list), or none when the
// student hid it: a hidden curve is not on the graph, nor in its list.
using ColourOnPage = std::function<std::optional<std::uint32_t>(document::ObjectKind, int)>;
// The equations' texts as the page lists them: "y = f" for each function,
// "x = f ; y = g" for each pair, each with the colour of its curve (the
// colour cycle's when colourOf is empty).
std::vector<PrintedEquation> EquationsForPage(const QStringList& functions, const QStringList& pairsX,
                                              const QStringList& pairsY, const ColourOnPage& colourOf = {});

// Where things go on the printed page with the equations.
struct EquationPageLayout {
    QSize graph;           // the graph's printed size, at the top-left corner
    int firstLineTop = 0;  // top of the first equation line
    int lineHeight = 0;
};
// The equation lines fill the bottom of the printable area, at most half of
// it; the graph is fitted in what is left above them as a page without
// equations fits it.
EquationPageLayout LayOutEquationPage(QSize graph, QSize printable, int equationCount);

// Paints the graph and the list on a painter whose origin is the printable
// area's top-left corner.
void PaintGraphWithEquations(QPainter& painter, QSize printable, QSize graph, const GraphDrawing& draw,
                             const std::vector<PrintedEquation>& equations);
// Prints that page on printer; the same faults as PrintPicture.
void PrintGraphWithEquations(QPrinter& printer, QSize graph, const GraphDrawing& draw,
                             const std::vector<PrintedEquation>& equations);
