#include "QueueStrip.h"

#include "GraphPicture.h"
#include "LevelColors.h"
#include "PaintText.h"

#include <QPainter>

void PaintQueue(QImage& strip, const GraphState& graph)
{
    ClearCanvas(strip, Qt::white);
    const int height = int(strip.deviceIndependentSize().height());
    QPainter painter(&strip);
    painter.setFont(NumberFont());
    for (int b = 1; b <= std::min(graph.QueueLength, MaxVertices); ++b) {
        const int v = graph.Queue[b];
        const int level = v >= 1 && v <= MaxVertices ? graph.Level[v] : 0;
        const int left = (b - 1) * QueueCellWidth;
        // A black outline around the fill, as for the picture's frame.
        painter.fillRect(QRect(left, 0, QueueCellWidth, height), Qt::black);
        painter.fillRect(QRect(left + 1, 1, QueueCellWidth - 2, height - 2), LevelColor(level));
        PaintNumber(painter, v, QPoint(left + QueueCellWidth / 2, height / 2), level);
    }
}
