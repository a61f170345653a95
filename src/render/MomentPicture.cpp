#include "MomentPicture.h"

#include "GraphPicture.h"

void PaintStep(QImage& canvas, const StepHistory& history)
{
    const int step = history.step();
    if (step > 0 && history.outcomeAt(step).Kind == StepKind::Start)
        ClearCanvas(canvas, Qt::white);
    PaintGraph(canvas, history.state());
}

void PaintMoment(QImage& canvas, const StepHistory& history)
{
    int cleared = history.step();
    while (cleared > 0 && history.outcomeAt(cleared).Kind != StepKind::Start)
        --cleared;
    // The load draws a black frame; a traversal's start a white one.
    ClearCanvas(canvas, cleared == 0 ? Qt::black : Qt::white);
    PaintGraph(canvas, history.stateAt(cleared));
    if (cleared != history.step())
        PaintGraph(canvas, history.state());
}

void PaintPickMark(QPainter& painter, int vertex, int vertexCount, QSize pictureSize)
{
    if (vertex < 1 || vertex > vertexCount)
        return;
    const QPoint centre = VertexPosition(vertex, vertexCount, pictureSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 128, 0), 3, Qt::DashLine));
    painter.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), 17, 17);
    painter.restore();
}
