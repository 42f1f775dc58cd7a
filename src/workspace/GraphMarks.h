#pragma once
// The points the graphical solver marks on the graph: a small cross in the
// curve's colour with the coordinates beside it. They are held in world
// coordinates and drawn with the rest of the graph at every redraw, so they
// stay in place when the view changes, until the curve list changes or the
// student clears them.
#include <cstdint>
#include <string>
#include <vector>

class GraphImage;

struct GraphMark {
    long double x = 0.0L;
    long double y = 0.0L;
    std::uint32_t colour = 0;  // 0xBBGGRR
    std::string label;  // UTF-8, may be empty
};

// The marks of the graph, for the life of the program.
extern std::vector<GraphMark> GraphMarks;
void ResetGraphMarks();

// Half the size of a mark's cross, in pixels.
inline constexpr int kMarkHalfSize = 4;

// Draws every mark that lies inside the view on image (after the curves).
void DrawGraphMarks(GraphImage& image);
