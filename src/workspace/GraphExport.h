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
#include "graph/Scene.h"
#include "graph/ViewTransform.h"
#include "workspace/PictureSize.h"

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

// No text of a picture for paper is smaller than this on the device it is
// drawn on: a graph fitted to a page keeps numbers a student can read.
inline constexpr double kSmallestPrintedPoints = 8.0;

// The drawing of scene on view for a picture that leaves the screen (a file,
// a page): its numbers drawn for print (AxesStyle::numbersForPrint) over a
// white halo, its texts at the screen's size in pixels of view and never
// smaller than kSmallestPrintedPoints on the device drawn on. sampledFor is
// the transform the curves were sampled on (the screen's); smooth draws
// antialiased lines one pixel of view wide.
GraphDrawing PictureDrawing(const graph::Scene& scene, const graph::ViewTransform& view,
                            const std::optional<graph::ViewTransform>& sampledFor, bool smooth = false);

class GraphWindow;
// The drawing of what the graph window shows: the scene it keeps (axes with
// their grid and numbers, curves, marks) drawn again on the painter from the
// same description as the screen's pixels.
GraphDrawing GraphDrawingOf(const GraphWindow& graph);

QByteArray PngBytes(const QImage& image);
// A size picture drawn smooth on white, recording dotsPerInch when above 0.
QImage DrawnPicture(QSize size, double dotsPerInch, const GraphDrawing& draw);
// A drawing of size pixels, readable by browsers, Inkscape and LibreOffice;
// at dotsPerInch (above 0) its width and height say the size it prints at.
QByteArray SvgBytes(QSize size, const GraphDrawing& draw, double dotsPerInch = 0.0);
// One A4 page with the drawing fitted as "Imprimer le graphique" fits it.
QByteArray PdfBytes(QSize size, const GraphDrawing& draw);
// One page of exactly the drawing's size printed at dotsPerInch, the drawing
// filling it.
QByteArray PdfPageBytes(QSize size, double dotsPerInch, const GraphDrawing& draw);

// The file the graph window is exported to in format at pixels. At the
// window's own size in pixels it is the picture it always was (PNG: the
// screen's exact pixels; SVG and PDF: the window's drawing); at any other
// size the scene is drawn again on that many pixels, the view the same: a
// PNG smooth, a PDF in centimetres on a page of their size, else fitted to
// A4. Empty when a picture that large cannot be had.
QByteArray ExportedBytes(PictureFormat format, const PicturePixels& pixels, const GraphWindow& window);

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
