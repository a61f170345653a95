#pragma once

#include "GraphState.h"

#include <QImage>

constexpr int QueueCellWidth = 30;

// Clears the strip white and paints one 30-pixel cell per queued vertex,
// head on the left, filled and numbered like the vertex in the graph.
void PaintQueue(QImage& strip, const GraphState& graph);
