#pragma once
// "Légende": the curves' equations, each in its curve's colour after a short
// stroke of its line, in a white box with a grey frame, in the corner of the
// picture that the curves cross least. Qt-free: the surface measures the texts.
#include <vector>

#include "graph/Canvas.h"
#include "graph/Scene.h"
#include "graph/TickLabels.h"
#include "graph/ViewTransform.h"

namespace graph {

// In the order ties between them are settled.
enum class LegendCorner { TopRight, TopLeft, BottomRight, BottomLeft };

inline constexpr std::uint32_t kLegendFrameGrey = 0x808080;

// The box, frame included, that the legend of entries takes in corner of
// canvas, its texts measured there.
LabelBox LegendBox(const Canvas& canvas, const std::vector<LegendEntry>& entries, LegendCorner corner);

// The corner whose box holds the fewest points of the scene's curves and
// pairs, as they fall on transform (at the pixels they were sampled with
// when sampledForTransform); ties go to top-right, then top-left,
// bottom-right, bottom-left. A corner whose box meets a covered box (a
// window over the picture on the screen) comes after every other.
LegendCorner LeastCrossedCorner(const Canvas& canvas, const ViewTransform& transform, const Scene& scene,
                                bool sampledForTransform, const std::vector<LabelBox>& covered = {});

// scene.legend in that corner, over everything drawn before it; nothing
// when it has no entry. The pen is left one pixel wide.
void RenderLegend(Canvas& canvas, const ViewTransform& transform, const Scene& scene, bool sampledForTransform,
                  const std::vector<LabelBox>& covered = {});

} // namespace graph
