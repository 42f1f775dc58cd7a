#include "workspace/Printing.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cstdint>

#include "platform/ErrorReport.h"

namespace {

// a * b / c with the quotient rounded to the nearest integer, halves upward;
// all three are positive here.
int ScaledRounded(int a, int b, int c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    return static_cast<int>((2 * product + c) / (2 * static_cast<std::int64_t>(c)));
}

// A native printer that does not exist, or the PDF stand-in Qt falls back to
// when no printer is installed and no file was chosen, cannot print.
bool Usable(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid();
}

PlatformError InvalidPrinter()
{
    return PlatformError("L'imprimante sélectionnée n'est pas valide");
}

}  // namespace

QSize PrintedSize(QSize picture, QSize printable)
{
    const int w = picture.width();
    const int h = picture.height();
    const int W = printable.width();
    const int H = printable.height();
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return {0, 0};
    const int widthAtFullHeight = ScaledRounded(w, H, h);
    if (widthAtFullHeight < W)
        return {widthAtFullHeight, H};
    return {W, ScaledRounded(h, W, w)};
}

void PaintScaledToPage(QPainter& painter, const QImage& picture, QSize printable)
{
    const QSize size = PrintedSize(picture.size(), printable);
    if (size.isEmpty())
        return;
    // Nearest-pixel scaling keeps the one-pixel curves sharp on paper.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
}

void BeginPrinting(QPainter& painter, QPrinter& printer)
{
    if (!Usable(printer))
        throw InvalidPrinter();
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            throw FileCreateError(printer.outputFileName());
        throw InvalidPrinter();
    }
}

void PrintPicture(QPrinter& printer, const QImage& picture)
{
    QPainter painter;
    BeginPrinting(painter, printer);
    // The painter's origin is the printable area's top-left corner, and the
    // printer's size is that area's, in device pixels.
    PaintScaledToPage(painter, picture, QSize(printer.width(), printer.height()));
    painter.end();
}
