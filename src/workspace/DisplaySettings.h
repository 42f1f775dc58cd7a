#pragma once
// What "Affichage" lets the student add to the graph, remembered between runs.
// The one place that reads and writes the program's settings for it.

struct GraphDisplayOptions {
    bool NumberedTicks = false;  // "Graduations numérotées"
    bool Grid = false;           // "Quadrillage"
    friend bool operator==(const GraphDisplayOptions&, const GraphDisplayOptions&) = default;
};

// Both off when nothing was saved yet, so a first start shows the plain axes.
GraphDisplayOptions LoadGraphDisplayOptions();
void SaveGraphDisplayOptions(const GraphDisplayOptions& options);
