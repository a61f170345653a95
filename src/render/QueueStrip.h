#pragma once

#include "GraphState.h"

#include <QImage>
#include <QPainter>

constexpr int QueueCellWidth = 30;

// Clears the strip white and paints one 30-pixel cell per queued vertex,
// head on the left, filled and numbered like the vertex in the graph.
void PaintQueue(QImage& strip, const GraphState& graph);

// The same cells on any painter (a PDF's page), in the strip's own
// coordinates, with nothing cleared: for slides, not pixels.
void PaintQueueVector(QPainter& painter, const GraphState& graph, int height);
