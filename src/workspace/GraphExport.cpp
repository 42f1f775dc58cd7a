/*
 * Turns the graph into PNG, SVG or PDF bytes and into a printed page with its equations. A picture
 * is described once, as a closure that paints in pixels of its view, and that closure is then run
 * on an image, an SVG generator, a PDF writer or a printer; only a PNG at the window's own size
 * copies the pixels already there. ExportedBytes chooses the route from the format, size and
 * resolution. The painter's scale and the device's resolution must be set before the closure runs,
 * because the text size is worked out from both at that moment.
 */
#include "workspace/GraphExport.h"

#include <QBuffer>
#include <functional>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "graph/RenderGraph.h"
#include "graph/qt/PainterCanvas.h"
#include "platform/GraphImage.h"
#include "workspace/Printing.h"
#include "workspace/Tracing.h"
#include "workspace/GraphWindow.h"

namespace {

// A page's worth of lines: 45 of them on the printable height reads like a
// printed exercise sheet.
constexpr int kLinesPerPage = 45;

void PaintFitted(QPainter& painter, QSize graph, QSize printable, const GraphDrawing& draw)
{
    // The drawing keeps its own pixel coordinates: an 800 by 600 graph printed at 1600 by 1200
    // runs under a scale of 2. The clip is set before the scale because it is given in printed
    // pixels.
    const QSize printed = PrintedSize(graph, printable);
    if (printed.isEmpty())
        return;
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), printed));
    painter.scale(static_cast<qreal>(printed.width()) / graph.width(),
                  static_cast<qreal>(printed.height()) / graph.height());
    draw(painter);
    painter.restore();
}

// The font of the picture's texts: the screen's pixel size in pixels of the
// graph, whatever the resolution of the device drawn on, but never smaller
// than kSmallestPrintedPoints there once the painter's scale is applied.
QFont PictureFont(const QPainter& painter)
{
    QFont font = painter.font();
    // The default font resolved to pixels, since a font given in points has no pixel size of its
    // own to read.
    int pixels = QFontInfo(QFont()).pixelSize();
    const QTransform toDevice = painter.deviceTransform();
    // Device pixels per pixel of the graph, up the page.
    const qreal scale = std::hypot(toDevice.m21(), toDevice.m22());
    if (const QPaintDevice* device = painter.device(); device != nullptr && scale > 0.0) {
        // The smallest size is converted from points to device pixels, then back to pixels of the
        // graph. At 1200 dots per inch, 8 points are 133.3 device pixels; under a scale of 10 that
        // is 13.3 graph pixels, rounded up to 14 so that the text never falls below the limit.
        const qreal smallest = kSmallestPrintedPoints / 72.0 * device->logicalDpiY() / scale;
        pixels = std::max(pixels, static_cast<int>(std::ceil(smallest)));
    }
    font.setPixelSize(pixels);
    return font;
}

constexpr double kMetresPerInch = 0.0254;

// The side of a page size picture printed at dotsPerInch, in millimetres.
double Millimetres(int pixels, double dotsPerInch) { return pixels / dotsPerInch * 25.4; }

// The vector devices count their resolution in whole dots per inch.
int WholeDotsPerInch(double dotsPerInch) { return static_cast<int>(std::max(1L, std::lround(dotsPerInch))); }

} // namespace

GraphDrawing PictureDrawing(const graph::Scene& scene, const graph::ViewTransform& view,
                            const std::optional<graph::ViewTransform>& sampledFor, bool smooth)
{
    // The closure holds this copy, so it can run after the caller's scene has changed, and the
    // print flag does not reach the scene on screen.
    graph::Scene printed = scene;
    printed.axes.numbersForPrint = true;
    return [printed, view, sampledFor, smooth](QPainter& painter) {
        painter.save();
        // Intersecting keeps the clip PaintFitted has set; replacing it would let the drawing run
        // past its place on the page.
        painter.setClipRect(QRect(0, 0, view.Width(), view.Height()), Qt::IntersectClip);
        // Chosen here and not when the closure is made, because the device and its scale are known
        // only now.
        painter.setFont(PictureFont(painter));
        {
            // The inner block destroys the canvas before the painter's state is restored.
            graph::PainterCanvas canvas(painter, view.Width(), view.Height());
            canvas.SetTextHalo(true);
            if (smooth)
                canvas.SetSmooth(true);
            graph::RenderGraph(canvas, view, printed, sampledFor);
        }
        painter.restore();
    };
}

GraphDrawing GraphDrawingOf(const GraphWindow& window)
{
    // A drawing that does nothing, not an empty function: calling an empty std::function throws.
    if (window.Image.Width() <= 0 || window.Image.Height() <= 0)
        return [](QPainter&) {};
    // The curves were sampled for the screen: drawn on the same grid of
    // pixels they keep their points exactly.
    const graph::ViewTransform screen = window.Transform();
    return PictureDrawing(window.Scene, screen, screen);
}

QImage DrawnPicture(QSize size, double dotsPerInch, const GraphDrawing& draw)
{
    QImage picture(size, QImage::Format_RGB32);
    // An image is null when its size is not valid or its memory cannot be had; ExportedBytes turns
    // that into empty bytes.
    if (picture.isNull())
        return picture;
    // A new QImage holds undefined pixels until it is filled.
    picture.fill(Qt::white);
    if (dotsPerInch > 0.0) {
        // 300 dots per inch become 11811 per metre. This comes before painting because PictureFont
        // reads the image's resolution: 8 points then need at least 34 pixels at scale 1.
        const int perMetre = static_cast<int>(std::lround(dotsPerInch / kMetresPerInch));
        picture.setDotsPerMeterX(perMetre);
        picture.setDotsPerMeterY(perMetre);
    }
    QPainter painter(&picture);
    draw(painter);
    // The painter must let go of the image before it is handed back.
    painter.end();
    return picture;
}

QStringList ExportFilters()
{
    // The suffixes here are the ones PictureFormatOf recognises; a new format needs an entry in
    // both.
    return {QStringLiteral("Image PNG (*.png)"), QStringLiteral("Dessin vectoriel SVG (*.svg)"),
            QStringLiteral("Document PDF (*.pdf)")};
}

std::optional<PictureFormat> PictureFormatOf(const QString& fileName)
{
    // Only what follows the last dot counts: "a.b.PNG" gives "png", and a name without a dot gives
    // an empty suffix and so no format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to tell it from.
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(QSize size, const GraphDrawing& draw, double dotsPerInch)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to the size makes one drawing unit one pixel, whatever physical size the
    // resolution gives.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Courbix"));
    // 3000 pixels at 300 dots per inch are declared 254 mm wide. Without a resolution the
    // generator keeps its default.
    if (dotsPerInch > 0.0)
        generator.setResolution(WholeDotsPerInch(dotsPerInch));
    QPainter painter(&generator);
    draw(painter);
    // The generator writes out the document when painting ends, so the bytes are complete only
    // after this.
    painter.end();
    return bytes;
}

namespace {

// A PDF of the drawing fitted on the page that `lay` gives the writer.
QByteArray PdfWith(QSize size, const GraphDrawing& draw, const std::function<void(QPdfWriter&)>& lay)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("Courbix"));
    writer.setCreator(QStringLiteral("Courbix"));
    // The layout must be in place before the painter opens the first page, and the width and
    // height read below depend on it.
    lay(writer);
    QPainter painter(&writer);
    PaintFitted(painter, size, QSize(writer.width(), writer.height()), draw);
    painter.end();
    return bytes;
}

} // namespace

QByteArray PdfBytes(QSize size, const GraphDrawing& draw)
{
    return PdfWith(size, draw, [](QPdfWriter& writer) {
        // The margins leave 190 by 277 mm for the drawing, and the page stays upright for a wide
        // one too.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
    });
}

QByteArray PdfPageBytes(QSize size, double dotsPerInch, const GraphDrawing& draw)
{
    return PdfWith(size, draw, [size, dotsPerInch](QPdfWriter& writer) {
        writer.setResolution(WholeDotsPerInch(dotsPerInch));
        // A page size is given upright; a wide picture turns it.
        const double width = Millimetres(size.width(), dotsPerInch);
        const double height = Millimetres(size.height(), dotsPerInch);
        // 3000 by 2000 pixels at 300 dots per inch measure 254 by 169.3 mm: the page is declared
        // 169.3 by 254 and turned to landscape. ExactMatch stops Qt from replacing a size close to
        // a standard one by that standard size.
        const QPageSize page(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(page, width > height ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    });
}

QByteArray ExportedBytes(PictureFormat format, const PicturePixels& pixels, const GraphWindow& window)
{
    const QSize screen(window.Image.Width(), window.Image.Height());
    // A resolution of exactly 0 means none was asked for. The same size with a resolution takes
    // the other route and is drawn again.
    if (pixels.size == screen && pixels.dotsPerInch == 0.0) {
        switch (format) {
        case PictureFormat::Png: return PngBytes(window.Image.Image());
        case PictureFormat::Svg: return SvgBytes(screen, GraphDrawingOf(window));
        case PictureFormat::Pdf: return PdfBytes(screen, GraphDrawingOf(window));
        }
    }
    if (screen.isEmpty())
        return {};
    // The same view on the new grid of pixels; the curves' points are
    // placed on it again.
    const graph::ViewTransform view(window.Transform().Bounds(), pixels.size.width(), pixels.size.height());
    // The curves' points still belong to the window's grid, so its transform goes along with the
    // new view.
    const graph::ViewTransform sampledFor = window.Transform();
    switch (format) {
    case PictureFormat::Png: {
        // Only the PNG asks for smooth lines; the vector formats keep the default.
        const QImage picture = DrawnPicture(pixels.size, pixels.dotsPerInch,
                                            PictureDrawing(window.Scene, view, sampledFor, true));
        return picture.isNull() ? QByteArray() : PngBytes(picture);
    }
    case PictureFormat::Svg:
        return SvgBytes(pixels.size, PictureDrawing(window.Scene, view, sampledFor), pixels.dotsPerInch);
    case PictureFormat::Pdf:
        if (pixels.dotsPerInch > 0.0)
            return PdfPageBytes(pixels.size, pixels.dotsPerInch, PictureDrawing(window.Scene, view, sampledFor));
        return PdfBytes(pixels.size, PictureDrawing(window.Scene, view, sampledFor));
    }
    return {};
}

std::vector<PrintedEquation> EquationsForPage(const QStringList& functions, const QStringList& pairsX,
                                              const QStringList& pairsY, const ColourOnPage& colourOf)
{
    const auto colour = [&colourOf](document::ObjectKind kind, int i) -> std::optional<std::uint32_t> {
        // An empty result from colourOf means hidden and drops the line; the colour cycle serves
        // only when there is no colourOf at all. The index counts hidden curves too, so the others
        // keep their colours.
        return colourOf ? colourOf(kind, i) : std::optional<std::uint32_t>(CurveColour(i));
    };
    std::vector<PrintedEquation> equations;
    for (int i = 0; i < functions.size(); ++i)
        if (const auto c = colour(document::ObjectKind::Equation, i))
            equations.push_back({QStringLiteral("y = ") + functions[i], *c});
    // value(i) gives an empty text where the second list is shorter. Both texts go in with one arg
    // call, so a "%2" inside the first is not taken for a placeholder.
    for (int i = 0; i < pairsX.size(); ++i)
        if (const auto c = colour(document::ObjectKind::ParametricPair, i))
            equations.push_back({QStringLiteral("x = %1 ; y = %2").arg(pairsX[i], pairsY.value(i)), *c});
    return equations;
}

EquationPageLayout LayOutEquationPage(QSize graph, QSize printable, int equationCount)
{
    EquationPageLayout layout;
    if (printable.isEmpty())
        return layout;
    const int count = std::max(equationCount, 0);
    // A long list gets smaller lines rather than pushing the graph off the page.
    layout.lineHeight = std::max(1, printable.height() / kLinesPerPage);
    // The extra line is the blank one. On a height of 4500, lines start at 100; 9 equations keep
    // that and take 1000, while 49 get 4500 / 2 / 50 = 45 and take 2250, just half.
    if (count > 0)
        layout.lineHeight = std::max(1, std::min(layout.lineHeight, printable.height() / 2 / (count + 1)));
    const int listHeight = count == 0 ? 0 : (count + 1) * layout.lineHeight;
    // The list follows the graph's fitted height, not the space reserved for it, so a wide, low
    // graph has its equations close below.
    layout.graph = PrintedSize(graph, QSize(printable.width(), printable.height() - listHeight));
    // The list starts a blank line below the graph.
    layout.firstLineTop = layout.graph.height() + layout.lineHeight;
    return layout;
}

void PaintGraphWithEquations(QPainter& painter, QSize printable, QSize graph, const GraphDrawing& draw,
                             const std::vector<PrintedEquation>& equations)
{
    const EquationPageLayout layout = LayOutEquationPage(graph, printable, static_cast<int>(equations.size()));
    PaintFitted(painter, graph, layout.graph, draw);

    const int h = layout.lineHeight;
    QFont font = painter.font();
    font.setPixelSize(std::max(1, h * 7 / 10));
    painter.setFont(font);
    int top = layout.firstLineTop;
    for (const PrintedEquation& equation : equations) {
        // A short stroke in the curve's colour tells which curve the line is.
        QPen stroke(QColor::fromRgb(BgrToRgb(equation.colour)));
        stroke.setWidth(std::max(1, h / 6));
        painter.setPen(stroke);
        painter.drawLine(0, top + h / 2, 2 * h, top + h / 2);
        // Text is drawn in the pen's colour, so the curve's colour must be put away first.
        painter.setPen(Qt::black);
        painter.drawText(QRect(3 * h, top, printable.width() - 3 * h, h), Qt::AlignLeft | Qt::AlignVCenter,
                         equation.text);
        top += h;
    }
}

void PrintGraphWithEquations(QPrinter& printer, QSize graph, const GraphDrawing& draw,
                             const std::vector<PrintedEquation>& equations)
{
    QPainter painter;
    // The painter is made without a device and opened on the printer here; the page is measured
    // only afterwards.
    BeginPrinting(painter, printer);
    PaintGraphWithEquations(painter, QSize(printer.width(), printer.height()), graph, draw, equations);
    painter.end();
}
