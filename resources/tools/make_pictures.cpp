// Draws the program's pictures: the splash, the about box, the toolbar
// buttons and the two bar-swap pictures para.bmp and f(x).bmp. Run once after
// changing a drawing; its output is kept with the sources.
//
//   g++ -std=c++20 -fPIC make_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_pictures
//   QT_QPA_PLATFORM=offscreen ./make_pictures <resources folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Set once by main before anything is drawn; Save puts it in front of each picture name.
QString g_folder;

void Save(const QImage& image, const QString& name)
{
    const QString path = g_folder + u'/' + name;
    if (!image.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A button picture: drawn on a transparent square of the given size.
void Icon(const QString& name, int size, const std::function<void(QPainter&)>& draw, bool bmp = false)
{
    // The two formats differ in more than file type: RGB888 has no alpha channel, so a bmp picture
    // gets an opaque grey ground where a png stays see-through.
    QImage image(size, size, bmp ? QImage::Format_RGB888 : QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before a drawing that leaves part
    // of the square untouched.
    image.fill(bmp ? QColor(192, 192, 192) : QColor(Qt::transparent));
    QPainter painter(&image);
    // Smoothing blends the edges of shapes with the ground, so it is asked for only where the
    // ground is transparent.
    painter.setRenderHint(QPainter::Antialiasing, !bmp);
    draw(painter);
    // The painter must let go of the image before it is written to disk.
    painter.end();
    Save(image, name);
}

// The size is in pixels, not points, so text keeps its place in these fixed-size pictures whatever
// resolution the platform reports.
QFont Font(int pixels, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Coordinates end in .5 because a pen one pixel wide is centred on its line: at 4.5 it covers
// exactly the pixel column from 4 to 5, while at 4 it would smear over two columns when smoothed.
// The outline cuts the upper right corner, and the polyline adds the fold.
void Page(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    QPolygonF sheet({{4.5, 1.5}, {14.5, 1.5}, {19.5, 6.5}, {19.5, 22.5}, {4.5, 22.5}});
    p.drawPolygon(sheet);
    p.drawPolyline(QPolygonF({{14.5, 1.5}, {14.5, 6.5}, {19.5, 6.5}}));
}

// Draws y = f(x) on a small frame with axes, for the splash and about box.
void Plot(QPainter& p, const QRectF& box, const std::function<double(double)>& f, const QColor& colour,
          double xMin, double xMax, double yMin, double yMax)
{
    // The curve is gathered as one path that may hold several separate pieces; drawing tells
    // whether the previous sample was part of a piece.
    QPainterPath path;
    bool drawing = false;
    for (int i = 0; i <= 400; ++i) {
        // 401 samples, both ends included. With the splash range of -1.5 to 4.5 the step is 0.015,
        // and i = 100 gives x = 0.
        const double x = xMin + (xMax - xMin) * i / 400.0;
        const double y = f(x);
        // A sample that is not finite or lies outside the y range is dropped and ends the current
        // piece, so the next good sample starts a new one instead of being joined across the gap.
        // The curve is not clipped at the frame: it stops at its last sample inside.
        if (!std::isfinite(y) || y < yMin || y > yMax) {
            drawing = false;
            continue;
        }
        // Maps the ranges onto the box, turning y round because painter rows grow downwards. In
        // the splash box (left 150, bottom 230, 190 by 150) the origin lands at 150 + 1.5 / 6 *
        // 190 = 197.5 and 230 - 2.5 / 6 * 150 = 167.5.
        const QPointF point(box.left() + (x - xMin) / (xMax - xMin) * box.width(),
                            box.bottom() - (y - yMin) / (yMax - yMin) * box.height());
        if (drawing)
            path.lineTo(point);
        else
            path.moveTo(point);
        drawing = true;
    }
    p.setPen(QPen(colour, 2));
    // A brush left by the caller, such as the dark blue one in About, would fill the area under
    // the open curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Uses the same mapping as Plot, so the curves fit the axes only when both get the same box and
// ranges. Zero must lie within both ranges, otherwise an axis falls outside the box.
void Axes(QPainter& p, const QRectF& box, double xMin, double xMax, double yMin, double yMax)
{
    p.setPen(QPen(Qt::black, 1));
    const double column = box.left() + (0 - xMin) / (xMax - xMin) * box.width();
    const double row = box.bottom() - (0 - yMin) / (yMax - yMin) * box.height();
    p.drawLine(QPointF(box.left(), row), QPointF(box.right(), row));
    p.drawLine(QPointF(column, box.top()), QPointF(column, box.bottom()));
    // Ticks stand at whole numbers, starting with the first one inside the range: for -1.5 to 4.5
    // they run from -1 to 4. Each reaches 2 pixels to either side of the axis.
    for (int k = static_cast<int>(std::ceil(xMin)); k <= xMax; ++k) {
        const double c = box.left() + (k - xMin) / (xMax - xMin) * box.width();
        p.drawLine(QPointF(c, row - 2), QPointF(c, row + 2));
    }
    for (int k = static_cast<int>(std::ceil(yMin)); k <= yMax; ++k) {
        const double r = box.bottom() - (k - yMin) / (yMax - yMin) * box.height();
        p.drawLine(QPointF(column - 2, r), QPointF(column + 2, r));
    }
}

void Splash()
{
    // RGB32 is opaque and starts undefined; the gradient, filled over the whole rectangle, gives
    // each pixel its first value.
    QImage image(356, 249, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 249);
    sky.setColorAt(0, QColor(24, 56, 128));
    sky.setColorAt(1, QColor(90, 150, 220));
    p.fillRect(image.rect(), sky);

    p.setPen(Qt::white);
    p.setFont(Font(34, true));
    p.drawText(QRect(0, 8, 356, 44), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Courbix"));
    p.setFont(Font(13));
    p.drawText(QRect(0, 50, 356, 18), Qt::AlignHCenter, QStringLiteral("version 1.0"));

    p.setFont(Font(17, false, true));
    p.setPen(QColor(255, 240, 150));
    p.drawText(QPoint(18, 112), QStringLiteral("Sin ( x )"));
    p.setPen(QColor(255, 170, 170));
    p.drawText(QPoint(18, 152), QStringLiteral("Ln (x)"));
    p.setPen(QColor(170, 255, 170));
    p.drawText(QPoint(18, 192), QString::fromUtf8("2x²-3x+1"));

    const QRectF box(150, 80, 190, 150);
    // The white ground goes down first, since axes and curves are painted straight over it.
    p.fillRect(box, Qt::white);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.drawRect(box);
    // One set of ranges serves the axes and all three curves, which keeps them on a common scale.
    const double xMin = -1.5, xMax = 4.5, yMin = -2.5, yMax = 3.5;
    Axes(p, box, xMin, xMax, yMin, yMax);
    Plot(p, box, [](double x) { return std::sin(x); }, QColor(0, 0, 255), xMin, xMax, yMin, yMax);
    // NAN for x <= 0 makes Plot skip these samples. Close to 0 the logarithm is also below yMin: x
    // = 0.075 gives about -2.59 and is dropped, x = 0.09 gives about -2.41 and begins the curve.
    Plot(p, box, [](double x) { return x > 0 ? std::log(x) : NAN; }, QColor(255, 0, 0), xMin, xMax, yMin, yMax);
    // The parabola passes 3.5 near x = -0.6 and x = 2.1, so only the part between them appears.
    Plot(p, box, [](double x) { return 2 * x * x - 3 * x + 1; }, QColor(0, 128, 0), xMin, xMax, yMin, yMax);
    p.end();
    Save(image, QStringLiteral("pictures/splash.png"));
}

// Makes two pictures, each painted inside its own block so that the painter is destroyed, and has
// released the image, before Save runs.
void About()
{
    QImage icon(64, 64, QImage::Format_ARGB32);
    // Keeps the corners outside the rounded square see-through.
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(24, 56, 128));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        const QRectF box(8, 8, 48, 48);
        p.fillRect(box, Qt::white);
        Axes(p, box, -3, 3, -3, 3);
        Plot(p, box, [](double x) { return 2 * std::sin(x); }, QColor(0, 0, 255), -3, 3, -3, 3);
        // At x = -3 and 3 this reaches 2.5, still inside the range of 3, so the whole parabola
        // shows.
        Plot(p, box, [](double x) { return x * x / 2 - 2; }, QColor(255, 0, 0), -3, 3, -3, 3);
    }
    Save(icon, QStringLiteral("pictures/about-icon.png"));

    QImage curves(240, 90, QImage::Format_RGB32);
    curves.fill(Qt::white);
    {
        QPainter p(&curves);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(4, 4, 232, 82);
        // The range of -2 to 2 holds all three curves: the straight line x / 4 goes furthest, to
        // 1.75 at x = 7.
        Axes(p, box, -7, 7, -2, 2);
        Plot(p, box, [](double x) { return std::sin(x); }, QColor(0, 0, 255), -7, 7, -2, 2);
        Plot(p, box, [](double x) { return std::cos(x) / 2; }, QColor(0, 128, 0), -7, 7, -2, 2);
        Plot(p, box, [](double x) { return x / 4; }, QColor(255, 0, 0), -7, 7, -2, 2);
    }
    Save(curves, QStringLiteral("pictures/about-curves.png"));
}

void Magnifier(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(220, 240, 255));
    p.drawEllipse(QRectF(3, 3, 12, 12));
    p.setPen(QPen(QColor(120, 70, 20), 3));
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
}

// Each picture is independent of the others: Icon gives every drawing a fresh painter, so no pen,
// brush or font carries over from one to the next. Within a drawing, later shapes cover earlier
// ones, so the order of the calls matters.
void Toolbar()
{
    // The drawings use fixed coordinates for a square of 24, so a change here alone would not
    // scale them.
    const int s = 24;
    Icon(QStringLiteral("pictures/new.png"), s, [](QPainter& p) { Page(p); });
    Icon(QStringLiteral("pictures/open.png"), s, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(QPolygonF({{1.5, 6.5}, {8.5, 6.5}, {10.5, 8.5}, {19.5, 8.5}, {19.5, 20.5}, {1.5, 20.5}}));
        p.setBrush(QColor(255, 225, 120));
        // The slanted front comes second and hides the lower part of the back.
        p.drawPolygon(QPolygonF({{4.5, 11.5}, {22.5, 11.5}, {19.5, 20.5}, {1.5, 20.5}}));
    });
    Icon(QStringLiteral("pictures/save.png"), s, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(40, 70, 160));
        p.drawRect(QRectF(2.5, 2.5, 19, 19));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 11, 8));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6.5, 14.5, 11, 7));
    });
    Icon(QStringLiteral("pictures/cut.png"), s, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(7, 2), QPointF(15, 15));
        p.drawLine(QPointF(17, 2), QPointF(9, 15));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 14, 7, 7));
        p.drawEllipse(QRectF(14, 14, 7, 7));
    });
    Icon(QStringLiteral("pictures/copy.png"), s, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 12, 14));
        // The second sheet is filled white, so it hides the corner of the first one where they
        // overlap.
        p.drawRect(QRectF(9.5, 7.5, 12, 14));
        // Gives three text lines, at rows 11.5, 14.5 and 17.5.
        for (int r = 11; r <= 18; r += 3)
            p.drawLine(QPointF(12, r + 0.5), QPointF(19, r + 0.5));
    });
    Icon(QStringLiteral("pictures/paste.png"), s, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(180, 120, 60));
        p.drawRect(QRectF(3.5, 3.5, 14, 18));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(7.5, 1.5, 6, 4));
        // The sheet is painted last so that it lies over the board.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10.5, 9.5, 11, 13));
    });
    Icon(QStringLiteral("pictures/swap.png"), s, [](QPainter& p) {
        p.setPen(QPen(QColor(255, 220, 0), 3));
        // The diagonal from lower left to upper right leaves the two free quarters in which the
        // letters are then placed.
        p.drawLine(QPointF(2, 22), QPointF(22, 2));
        p.setFont(Font(12, true));
        p.setPen(QColor(220, 0, 0));
        p.drawText(QRectF(0, 0, 12, 12), Qt::AlignCenter, QStringLiteral("x"));
        p.setPen(QColor(0, 0, 220));
        p.drawText(QRectF(12, 12, 12, 12), Qt::AlignCenter, QStringLiteral("y"));
    });
    Icon(QStringLiteral("pictures/pencil.png"), s, [](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 90), 1));
        QPainterPath scribble;
        scribble.moveTo(2, 20);
        scribble.cubicTo(6, 14, 8, 24, 12, 19);
        scribble.cubicTo(15, 15, 17, 22, 21, 19);
        // The scribble is drawn before a brush is set; a fresh painter has none, so the open path
        // stays a mere line. It also has to come before the pencil, which lies over it.
        p.drawPath(scribble);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(240, 190, 40));
        p.drawPolygon(QPolygonF({{8, 16}, {19, 3}, {22, 6}, {11, 19}}));
        p.setBrush(QColor(250, 220, 180));
        // The tip shares the edge from (8, 16) to (11, 19) with the body, so moving one polygon
        // means moving the other.
        p.drawPolygon(QPolygonF({{8, 16}, {11, 19}, {6, 21}}));
    });
    Icon(QStringLiteral("pictures/intersection.png"), s, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.drawLine(QPointF(2, 20), QPointF(22, 4));
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawLine(QPointF(2, 6), QPointF(22, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(12.4, 11.7), 2.5, 2.5);
    });
    Icon(QStringLiteral("pictures/intercept.png"), s, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(1, 16.5), QPointF(23, 16.5));
        p.drawLine(QPointF(8.5, 1), QPointF(8.5, 23));
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.drawLine(QPointF(1, 14), QPointF(23, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        // At x = 8.5 the blue line is at 14 - 7.5 / 2 = 10.25, so the dot covers its crossing with
        // the vertical axis.
        p.drawEllipse(QPointF(8.5, 10.5), 2.5, 2.5);
    });
    Icon(QStringLiteral("pictures/root.png"), s, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(1, 12.5), QPointF(23, 12.5));
        QPainterPath curve;
        curve.moveTo(2, 22);
        curve.cubicTo(8, 20, 14, 6, 22, 3);
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.drawPath(curve);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        // Halfway along, the curve is at about (11.3, 12.9), next to the horizontal axis at 12.5,
        // and the dot marks this crossing.
        p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
    });
    // Returns a drawing function for Icon that holds its own copies of the text and colour, so one
    // frame with axes serves both letter pictures.
    auto letterIcon = [](const QString& text, const QColor& colour) {
        return [text, colour](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(1, 20.5), QPointF(23, 20.5));
            p.drawLine(QPointF(3.5, 1), QPointF(3.5, 23));
            p.setFont(Font(13, true));
            p.setPen(colour);
            // The text rectangle starts right of the vertical axis at 3.5 and ends above the
            // horizontal one at 20.5.
            p.drawText(QRectF(4, 1, 20, 19), Qt::AlignCenter, text);
        };
    };
    Icon(QStringLiteral("pictures/calcy.png"), s, letterIcon(QStringLiteral("y?"), QColor(0, 0, 200)));
    Icon(QStringLiteral("pictures/calcx.png"), s, letterIcon(QStringLiteral("x?"), QColor(200, 0, 0)));
    auto extremum = [](bool maximum) {
        // The flag has to be captured by copy: it is a parameter of extremum, gone by the time
        // Icon calls the returned function.
        return [maximum](QPainter& p) {
            QPainterPath curve;
            if (maximum) {
                curve.moveTo(2, 21);
                // The control point lies outside the square, but the curve only goes part of the
                // way to it. Its middle is at (21 + 2 * -6 + 21) / 4 = 7.5, the height of the dot
                // below.
                curve.quadTo(12, -6, 22, 21);
            } else {
                curve.moveTo(2, 3);
                // Here the middle is at (3 + 2 * 30 + 3) / 4 = 16.5, again the height of the dot.
                curve.quadTo(12, 30, 22, 3);
            }
            p.setPen(QPen(QColor(0, 0, 255), 2));
            p.drawPath(curve);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 0, 0));
            p.drawEllipse(QPointF(12, maximum ? 7.5 : 16.5), 2.5, 2.5);
        };
    };
    Icon(QStringLiteral("pictures/xmax.png"), s, extremum(true));
    Icon(QStringLiteral("pictures/xmin.png"), s, extremum(false));
    Icon(QStringLiteral("pictures/exit.png"), s, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(QRectF(5.5, 2.5, 12, 19));
        p.setBrush(QColor(230, 190, 60));
        p.drawEllipse(QPointF(15, 12), 1.2, 1.2);
        p.setPen(QPen(QColor(0, 140, 0), 2));
        // The arrow follows the door and its knob so that it stays visible across both.
        p.drawLine(QPointF(10, 12), QPointF(22, 12));
        p.drawLine(QPointF(18, 8), QPointF(22, 12));
        p.drawLine(QPointF(18, 16), QPointF(22, 12));
    });
    Icon(QStringLiteral("pictures/tangent.png"), s, [](QPainter& p) {
        QPainterPath curve;
        curve.moveTo(2, 4);
        curve.quadTo(12, 34, 22, 4);
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.drawPath(curve);
        p.setPen(QPen(QColor(220, 0, 0), 2));
        // The lowest point of the curve is at (4 + 2 * 34 + 4) / 4 = 19, so a level line at that
        // row touches it there.
        p.drawLine(QPointF(1, 19), QPointF(23, 19));
    });
    Icon(QStringLiteral("pictures/tick.png"), s, [](QPainter& p) {
        p.setPen(QPen(QColor(220, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{4, 12}, {10, 19}, {21, 4}}));
    });

    // The bar-swap pictures: each shows the bar the button switches to.
    Icon(QStringLiteral("para.bmp"), s, [](QPainter& p) {
        // A small font, since two texts share the square, each in a half 12 pixels high.
        p.setFont(Font(9, true));
        p.setPen(QColor(220, 0, 0));
        p.drawText(QRectF(0, 0, 24, 12), Qt::AlignCenter, QStringLiteral("x(t)"));
        p.setPen(QColor(0, 0, 220));
        p.drawText(QRectF(0, 12, 24, 12), Qt::AlignCenter, QStringLiteral("y(t)"));
    }, true);
    // Both bmp names lack the pictures/ prefix, so these files land in the resources folder
    // itself.
    Icon(QStringLiteral("f(x).bmp"), s, [](QPainter& p) {
        p.setFont(Font(10, true));
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("f(x)"));
    }, true);
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts can be used, even when painting only on images.
    // It also takes its own options, such as -platform, out of argc and argv, so the argument
    // count is checked after it.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <resources folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    // Saving an image does not create folders. mkpath also makes missing parents, and accepts a
    // folder that is already there.
    QDir(g_folder).mkpath(QStringLiteral("pictures"));
    Splash();
    About();
    Toolbar();
    return 0;
}
