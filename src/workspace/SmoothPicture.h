#pragma once
// "Tracé lissé": the graph window's scene drawn antialiased, at the pixel
// density of the screen it is on, in place of the exact pixel image. The
// exact image stays what the curves are drawn on first, what is copied,
// printed and exported as PNG, and what the screen shows without the choice.
#include <QImage>

#include <vector>

#include "graph/Scene.h"
#include "graph/TickLabels.h"
#include "graph/ViewTransform.h"

class GraphImage;

// scene drawn through RenderGraph on view, antialiased, on an image of the
// view's size times ratio whose device pixel ratio is ratio: painted at the
// view's size it is sharp on a screen of that density. The curves keep the
// pixels they were sampled for (view is the screen's). A null image for an
// empty view.
// Mark labels and the legend keep clear of the covered boxes, as on the
// exact image.
QImage SmoothGraphPicture(const graph::Scene& scene, const graph::ViewTransform& view, qreal ratio,
                          const std::vector<graph::LabelBox>& covered = {});

// The smooth picture kept from one paint to the next (a crosshair moving
// over the graph repaints it at every move): drawn again only when the
// exact image has changed since, which every change of the scene or of the
// window's size does, or the screen's density.
class SmoothPictureCache {
public:
    const QImage& Picture(const GraphImage& exact, const graph::Scene& scene, const graph::ViewTransform& view,
                          qreal ratio, const std::vector<graph::LabelBox>& covered = {});

private:
    QImage picture_;
    qint64 exactKey_ = 0;
    qreal ratio_ = 0.0;
};
