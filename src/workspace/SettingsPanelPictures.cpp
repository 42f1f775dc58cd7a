/*
 * Paints small icons with QPainter on a transparent square pixmap. PanelButtonPicture filters out
 * numbers without a picture and prepares the painter, then Draw picks the shapes by number, using
 * helpers for those that several icons share. Pen and brush carry over from one shape to the next,
 * and later shapes cover earlier ones, so the order of calls within a picture matters.
 */
#include "workspace/SettingsPanelPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Side of the square in pixels. The coordinates below are written for 24 and do not scale with it.
constexpr int kSize = 24;

void CircularArrow(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock: this one runs
    // from 60 to 340 degrees and leaves a gap of 80 on the right.
    p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
    // Arrow head at the open end of the circle, pointing along it.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(14, 1), QPointF(20, 5), QPointF(13, 8)}));
}

// The lens spans 2 to 15 both ways, so its middle is (8.5, 8.5); the signs drawn inside it are
// placed around that point.
void Magnifier(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(210, 235, 255));
    p.drawEllipse(QRectF(2, 2, 13, 13));
    p.setPen(QPen(QColor(120, 70, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
}

// Has to follow Magnifier, whose filled lens would otherwise hide it.
void Triangle(QPainter& p, bool pointsLeft)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    if (pointsLeft)
        p.drawPolygon(QPolygonF({QPointF(5, 8.5), QPointF(11, 5), QPointF(11, 12)}));
    else
        p.drawPolygon(QPolygonF({QPointF(12, 8.5), QPointF(6, 5), QPointF(6, 12)}));
}

// Leaves the painter's state changed, in case 5 even its transform, so a painter serves for one
// picture.
void Draw(QPainter& p, int number)
{
    const QColor dark(30, 30, 30);
    switch (number) {
    case 1:
        CircularArrow(p, QColor(0, 110, 0));
        break;
    case 2:
        CircularArrow(p, QColor(0, 0, 170));
        // CircularArrow ends with no pen set, and text is drawn with the pen.
        p.setPen(dark);
        p.setFont(QFont(QStringLiteral("Serif"), 9, QFont::Bold));
        p.drawText(QRectF(4, 4, 16, 16), Qt::AlignCenter, QString(QChar(0x03C0)));
        break;
    case 3:
        p.setPen(QPen(dark, 1.5));
        p.drawLine(QPointF(3, 16), QPointF(21, 16));
        p.drawLine(QPointF(8, 21), QPointF(8, 3));
        p.setBrush(dark);
        p.drawPolygon(QPolygonF({QPointF(21, 16), QPointF(17, 14), QPointF(17, 18)}));
        p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(6, 7), QPointF(10, 7)}));
        break;
    case 4: {
        p.setPen(QPen(QColor(0, 0, 150), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        path.moveTo(19, 4);
        path.lineTo(19, 14);
        path.lineTo(7, 14);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 150));
        p.drawPolygon(QPolygonF({QPointF(3, 14), QPointF(9, 9), QPointF(9, 19)}));
        break;
    }
    case 5:
        p.setPen(QPen(QColor(0, 0, 200), 1));
        p.drawPolyline(QPolygonF({QPointF(2, 20), QPointF(6, 17), QPointF(9, 21), QPointF(13, 18)}));
        // The origin goes to the centre first, so the pencil turns about the middle. After the
        // turn its tip, (-13, 0), lands near (3, 21), at the start of the blue line drawn before.
        p.translate(12, 12);
        p.rotate(-45);
        p.setPen(QPen(dark, 1));
        p.setBrush(QColor(240, 200, 40));
        p.drawRect(QRectF(-9, -2.5, 14, 5));
        p.setBrush(QColor(230, 190, 150));
        p.drawPolygon(QPolygonF({QPointF(-9, -2.5), QPointF(-13, 0), QPointF(-9, 2.5)}));
        p.setBrush(QColor(230, 120, 140));
        p.drawRect(QRectF(5, -2.5, 3, 5));
        break;
    case 7:
        Magnifier(p);
        Triangle(p, true);
        break;
    case 8:
        Magnifier(p);
        Triangle(p, false);
        break;
    case 9:
        p.setPen(QPen(QColor(0, 0, 150), 1));
        p.setBrush(Qt::white);
        // Drawn before the magnifier, so that the lens overlaps the window's corner.
        p.drawRect(QRectF(8.5, 8.5, 13, 10));
        p.fillRect(QRectF(9, 9, 12.5, 2), QColor(0, 0, 150));
        Magnifier(p);
        break;
    case 10: {
        Magnifier(p);
        p.setPen(QPen(QColor(170, 0, 0), 1.5));
        QPainterPath bent;
        bent.moveTo(5, 11);
        bent.quadTo(8, 4, 12, 6);
        // Without this the lens's pale blue brush would fill the area under the bent line.
        p.setBrush(Qt::NoBrush);
        p.drawPath(bent);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 0, 0));
        p.drawPolygon(QPolygonF({QPointF(13, 6.5), QPointF(9.5, 3.5), QPointF(10, 8.5)}));
        break;
    }
    case 11:
    case 12:
        Magnifier(p);
        p.setPen(QPen(QColor(0, 0, 150), 2));
        p.drawLine(QPointF(5, 8.5), QPointF(12, 8.5));
        if (number == 11)
            p.drawLine(QPointF(8.5, 5), QPointF(8.5, 12));
        break;
    case 13:
        p.setPen(QPen(dark, 1));
        p.setBrush(Qt::white);
        // A pen one pixel wide centred on a half coordinate covers whole pixels, 6 to 7 here, so
        // antialiasing does not blur the edges.
        p.drawRect(QRectF(6.5, 2.5, 11, 8));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(2.5, 9.5, 19, 8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 15.5, 11, 6));
        p.fillRect(QRectF(17, 11, 2, 2), QColor(0, 170, 0));
        break;
    case 14:
        p.setPen(QPen(dark, 1));
        p.setBrush(QColor(0, 90, 170));
        p.drawRect(QRectF(2.5, 3.5, 19, 13));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(9.5, 16.5, 5, 3));
        p.drawRect(QRectF(6.5, 19.5, 11, 2));
        break;
    default:
        break;
    }
}

} // namespace

QIcon PanelButtonPicture(int number)
{
    // A null icon comes back for 6 and for numbers outside the range.
    if (number < 1 || number > 14 || number == 6)
        return QIcon();
    QPixmap picture(kSize, kSize);
    // A new pixmap's content is undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, number);
    painter.end();
    return QIcon(picture);
}
