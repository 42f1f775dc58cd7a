#include "workspace/SmoothPicture.h"

#include <QFont>
#include <QPainter>
#include <cmath>

#include "engine/ArithmeticFault.h"
#include "graph/RenderGraph.h"
#include "graph/qt/PainterCanvas.h"
#include "platform/GraphImage.h"

QImage SmoothGraphPicture(const graph::Scene& scene, const graph::ViewTransform& view, qreal ratio,
                          const std::vector<graph::LabelBox>& covered)
{
    const int width = view.Width();
    const int height = view.Height();
    if (width <= 0 || height <= 0 || !(ratio > 0.0))
        return {};
    QImage picture(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The exact image's font, smoothed: the numbers take the same boxes.
    painter.setFont(QFont());
    graph::PainterCanvas canvas(painter, width, height);
    canvas.SetSmooth(true);
    try {
        graph::RenderGraph(canvas, view, scene, view, covered);
    } catch (const ArithmeticFault&) {
        // A graduation the ticks cannot be drawn at: the exact image's drawing
        // has already told the student, and keeps what came before the fault.
    }
    canvas.Flush();
    return picture;
}

const QImage& SmoothPictureCache::Picture(const GraphImage& exact, const graph::Scene& scene,
                                          const graph::ViewTransform& view, qreal ratio,
                                          const std::vector<graph::LabelBox>& covered)
{
    // An image's key changes with every write into it and with every new
    // image of another size.
    const qint64 key = exact.Image().cacheKey();
    if (picture_.isNull() || key != exactKey_ || ratio != ratio_) {
        // Drawn when the exact image is, so its labels and legend go where
        // the exact image's went.
        picture_ = SmoothGraphPicture(scene, view, ratio, covered);
        exactKey_ = key;
        ratio_ = ratio;
    }
    return picture_;
}
