#include "workspace/GraphExport.h"

#include <QBuffer>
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

// The font of the picture's texts at the same pixel size, whatever the
// resolution of the device drawn on.
QFont PictureFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(QFontInfo(QFont()).pixelSize());
    return font;
}

} // namespace

GraphDrawing GraphDrawingOf(const GraphWindow& window)
{
    const graph::Scene scene = window.Scene;
    const std::int32_t width = window.Image.Width();
    const std::int32_t height = window.Image.Height();
    // The curves were sampled for the screen: drawn on the same grid of
    // pixels they keep their points exactly.
    std::optional<graph::ViewTransform> sampledFor;
    if (width > 0 && height > 0)
        sampledFor = window.Transform();
    return [scene, width, height, sampledFor](QPainter& painter) {
        if (!sampledFor)
            return;
        painter.save();
        painter.setClipRect(QRect(0, 0, width, height), Qt::IntersectClip);
        painter.setFont(PictureFont(painter.font()));
        {
            graph::PainterCanvas canvas(painter, width, height);
            graph::RenderGraph(canvas, *sampledFor, scene, sampledFor);
        }
        painter.restore();
    };
}

QStringList ExportFilters()
{
    return {QStringLiteral("Image PNG (*.png)"), QStringLiteral("Dessin vectoriel SVG (*.svg)"),
            QStringLiteral("Document PDF (*.pdf)")};
}

std::optional<PictureFormat> PictureFormatOf(const QString& fileName)
{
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
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(QSize size, const GraphDrawing& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Courbix"));
    QPainter painter(&generator);
    draw(painter);
    painter.end();
    return bytes;
}

QByteArray PdfBytes(QSize size, const GraphDrawing& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("Courbix"));
    writer.setCreator(QStringLiteral("Courbix"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    QPainter painter(&writer);
    PaintFitted(painter, size, QSize(writer.width(), writer.height()), draw);
    painter.end();
    return bytes;
}

std::vector<PrintedEquation> EquationsForPage(const QStringList& functions, const QStringList& pairsX,
                                              const QStringList& pairsY, const ColourOnPage& colourOf)
{
    const auto colour = [&colourOf](document::ObjectKind kind, int i) -> std::optional<std::uint32_t> {
        return colourOf ? colourOf(kind, i) : std::optional<std::uint32_t>(CurveColour(i));
    };
    std::vector<PrintedEquation> equations;
    for (int i = 0; i < functions.size(); ++i)
        if (const auto c = colour(document::ObjectKind::Equation, i))
            equations.push_back({QStringLiteral("y = ") + functions[i], *c});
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
    if (count > 0)
        layout.lineHeight = std::max(1, std::min(layout.lineHeight, printable.height() / 2 / (count + 1)));
    const int listHeight = count == 0 ? 0 : (count + 1) * layout.lineHeight;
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
    BeginPrinting(painter, printer);
    PaintGraphWithEquations(painter, QSize(printer.width(), printer.height()), graph, draw, equations);
    painter.end();
}
