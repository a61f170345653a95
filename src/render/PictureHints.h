#pragma once

#include "BfsStepper.h"
#include "GraphState.h"

#include <QPainter>

// Optional marks drawn over the pictures when they are shown, never onto
// their canvases: switching them off shows the plain picture again.

// Over the graph picture: the queue head (the vertex being expanded) in a
// dashed ring, the edge the last step used emphasised, unvisited vertices
// hollow, and each visited vertex's distance beside it.
// Without `unvisitedMarked`, unvisited vertices are not marked: with a
// question open, they would point out the vertex to be found.
void PaintGraphHints(QPainter& painter, const GraphState& graph, const StepOutcome* lastStep, QSize pictureSize,
                     bool unvisitedMarked = true);

// Over the queue strip: the head cell framed, and the words naming the two
// ends of the queue to the right of it. `headWord` and `tailWord` come
// translated from the window.
void PaintQueueHints(QPainter& painter, const GraphState& graph, QSize stripSize, const QString& headWord,
                     const QString& tailWord);

// The look of the head mark, for the legend.
void PaintHeadMark(QPainter& painter, QPoint centre);
