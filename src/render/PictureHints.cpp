#include "PictureHints.h"

#include "GraphPicture.h"
#include "LevelColors.h"
#include "PaintText.h"
#include "QueueStrip.h"

#include <QLineF>

#include <cmath>

namespace {

const QColor HintColour(200, 0, 200); // magenta: no level, ring or edge uses it
constexpr int HeadMarkRadius = (DiskHalfSize + SourceRingHalfSize) / 2;
// The distance's box (18 × 14) sits this far from its vertex, towards the
// middle of the picture: its nearest corner is 18.6 px away in any
// direction, clear of the head mark's ring (16 px and half its pen).
constexpr int DistanceOffset = SourceRingHalfSize + 10;

QPointF Centre(QPoint pixel)
{
    return QPointF(pixel) + QPointF(0.5, 0.5);
}

// The part of a line between two vertices that lies outside both disks.
QLineF BetweenDisks(QPoint from, QPoint to)
{
    QLineF line(Centre(from), Centre(to));
    const double length = line.length();
    if (length <= 2 * DiskHalfSize)
        return {};
    const QPointF unit = (line.p2() - line.p1()) / length;
    return {line.p1() + unit * DiskHalfSize, line.p2() - unit * DiskHalfSize};
}

void PaintUsedEdge(QPainter& painter, const GraphState& graph, const StepOutcome& step, QSize size)
{
    if (step.Kind != StepKind::Discovery)
        return;
    const QLineF line = BetweenDisks(VertexPosition(step.From, graph.VertexCount, size),
                                     VertexPosition(step.Discovered, graph.VertexCount, size));
    painter.setPen(QPen(HintColour, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
}

void PaintDistance(QPainter& painter, int distance, QPoint position, QSize size)
{
    // Inside the circle, on the ray from the vertex towards the centre: the
    // picture has no room outside the circle at the top and the sides.
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    QPointF ray = Centre(position) - centre;
    const double length = std::hypot(ray.x(), ray.y());
    ray = length > 0 ? ray / length : QPointF(0, -1);
    const QPointF at = Centre(position) - ray * DistanceOffset;
    const QString text = QString::number(distance);
    QRectF box(at - QPointF(9, 7), QSizeF(18, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(HintColour);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

void PaintHeadMark(QPainter& painter, QPoint centre)
{
    // A ring between the disk and the source's ring: it stays inside the
    // picture, where the source's ring does, and clear of the distance.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HintColour, 2, Qt::DashLine));
    painter.drawEllipse(Centre(centre), HeadMarkRadius, HeadMarkRadius);
    painter.restore();
}

void PaintGraphHints(QPainter& painter, const GraphState& graph, const StepOutcome* lastStep, QSize size,
                     bool unvisitedMarked)
{
    const int n = std::min(graph.VertexCount, MaxVertices);
    if (n < 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (lastStep)
        PaintUsedEdge(painter, graph, *lastStep, size);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(NumberFont());
    for (int v = 1; v <= n; ++v) {
        const QPoint position = VertexPosition(v, graph.VertexCount, size);
        if (!graph.Visited[v] && graph.StartVertex != 0) {
            if (!unvisitedMarked)
                continue;
            // Hollow: the rim stays, the inside turns white.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(Centre(position), DiskHalfSize - 3, DiskHalfSize - 3);
            painter.setPen(Qt::black);
            painter.drawText(QRect(position - QPoint(DiskHalfSize, DiskHalfSize), QSize(2 * DiskHalfSize + 1, 2 * DiskHalfSize + 1)),
                             Qt::AlignCenter, QString::number(v));
        } else if (graph.Visited[v]) {
            PaintDistance(painter, graph.Dist[v], position, size);
        }
    }
    if (graph.QueueLength > 0 && !graph.Finished)
        PaintHeadMark(painter, VertexPosition(graph.Queue[1], graph.VertexCount, size));
    painter.restore();
}

void PaintQueueHints(QPainter& painter, const GraphState& graph, QSize stripSize, const QString& headWord,
                     const QString& tailWord)
{
    if (graph.QueueLength < 1)
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HintColour, 2));
    painter.drawRect(QRect(1, 1, QueueCellWidth - 1, stripSize.height() - 2));
    painter.setFont(ProgramFont(11));
    painter.setPen(HintColour);
    const int right = graph.QueueLength * QueueCellWidth + 8;
    const QString text = QStringLiteral("← %1 %2, %3 %4")
                             .arg(headWord)
                             .arg(graph.Queue[1])
                             .arg(tailWord)
                             .arg(graph.Queue[std::min(graph.QueueLength, MaxVertices)]);
    painter.drawText(QRect(right, 0, 400, stripSize.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
    painter.restore();
}
