/*
 * Draws the queue as a row of cells from its head at index 1. The raster and the vector entry
 * share one loop and so one layout; they differ in the number painter passed in and in who clears
 * the background.
 */
#include "QueueStrip.h"

#include "GraphPicture.h"
#include "LevelColors.h"
#include "PaintText.h"

#include <QPainter>

namespace {

using NumberPainter = void (*)(QPainter&, int, QPoint, int);

void PaintCells(QPainter& painter, const GraphState& graph, int height, NumberPainter paintNumber)
{
    painter.setFont(NumberFont());
    for (int b = 1; b <= std::min(graph.QueueLength, MaxVertices); ++b) {
        const int v = graph.Queue[b];
        // An entry outside 1 to MaxVertices takes level 0, so that Level is not read out of its
        // range.
        const int level = v >= 1 && v <= MaxVertices ? graph.Level[v] : 0;
        const int left = (b - 1) * QueueCellWidth;
        // A black outline around the fill, as for the picture's frame.
        painter.fillRect(QRect(left, 0, QueueCellWidth, height), Qt::black);
        painter.fillRect(QRect(left + 1, 1, QueueCellWidth - 2, height - 2), LevelColor(level));
        paintNumber(painter, v, QPoint(left + QueueCellWidth / 2, height / 2), level);
    }
}

} // namespace

void PaintQueue(QImage& strip, const GraphState& graph)
{
    ClearCanvas(strip, Qt::white);
    QPainter painter(&strip);
    PaintCells(painter, graph, int(strip.deviceIndependentSize().height()), PaintNumber);
}

void PaintQueueVector(QPainter& painter, const GraphState& graph, int height)
{
    // PaintCells changes the font, and this painter belongs to the caller.
    painter.save();
    PaintCells(painter, graph, height, PaintNumberVector);
    painter.restore();
}
