#include "MomentPicture.h"

#include "GraphPicture.h"
#include "PictureHints.h"
#include "TreePicture.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

// An edge that joined the tree is covered in pieces of about this length, so
// that a long diagonal does not bring in the whole rectangle around it. Past
// this many parts (several edges, as a jump changes), every edge is painted
// once across the rectangle around them all, which then costs less.
constexpr double PieceLength = 32;
constexpr std::size_t MostParts = 16;

// The rectangle around the parts, inside the picture.
QRect Around(const std::vector<QRect>& parts, const QRect& whole)
{
    QRect around;
    for (const QRect& part : parts)
        around |= part;
    return around & whole;
}

// Where the picture of `after` differs from that of `before`, in parts that
// may overlap: around each vertex whose colour or rings changed, and along
// each edge that joined the tree. None when they look the same.
std::vector<QRect> ChangedParts(const GraphState& before, const GraphState& after, QSize size)
{
    const int n = std::min(after.VertexCount, MaxVertices);
    const auto marked = [](const GraphState& s, int v) {
        return std::tuple(s.Level[v], v == s.CurrentVertex, v == s.StartVertex);
    };
    std::vector<QRect> parts;
    for (int v = 1; v <= n; ++v) {
        if (marked(before, v) != marked(after, v))
            parts.push_back(VertexBounds(v, after.VertexCount, size));
        for (int w = v + 1; w <= n; ++w) {
            if (before.TreeEdge[v][w] == after.TreeEdge[v][w] && before.TreeEdge[w][v] == after.TreeEdge[w][v])
                continue;
            const QLineF edge(VertexPosition(v, after.VertexCount, size), VertexPosition(w, after.VertexCount, size));
            const int pieces = std::max(1, int(std::ceil(edge.length() / PieceLength)));
            for (int i = 0; i < pieces; ++i) {
                const QRectF piece(edge.pointAt(double(i) / pieces), edge.pointAt(double(i + 1) / pieces));
                parts.push_back(piece.normalized().toAlignedRect().adjusted(-2, -2, 3, 3));
            }
        }
    }
    if (parts.size() <= MostParts)
        return parts;
    return {Around(parts, QRect(QPoint(0, 0), size))};
}

} // namespace

namespace {

// The step at which the canvas was last cleared: the load, or the current
// traversal's start.
int LastCleared(const StepHistory& history)
{
    int cleared = history.step();
    while (cleared > 0 && history.outcomeAt(cleared).Kind != StepKind::Start)
        --cleared;
    return cleared;
}

// A smoothed canvas is never painted over itself: where a move changed the
// picture, the parts are cleared and the moment painted afresh inside them,
// which gives the pixels of the whole moment painted afresh.
void RepaintSmoothParts(QImage& canvas, const StepHistory& history, const std::vector<QRect>& parts)
{
    ClearCanvas(canvas, LastCleared(history) == 0 ? Qt::black : Qt::white, parts);
    PaintGraph(canvas, history.state(), parts);
}

} // namespace

QRect PaintStep(QImage& canvas, const StepHistory& history)
{
    const QRect whole(QPoint(0, 0), canvas.deviceIndependentSize().toSize());
    const int step = history.step();
    if (IsSmooth(canvas)) {
        if (step == 0 || history.outcomeAt(step).Kind == StepKind::Start) {
            PaintMoment(canvas, history);
            return whole;
        }
        const std::vector<QRect> changed = ChangedParts(history.stateAt(step - 1), history.state(), whole.size());
        RepaintSmoothParts(canvas, history, changed);
        return Around(changed, whole);
    }
    if (step > 0 && history.outcomeAt(step).Kind == StepKind::Start) {
        ClearCanvas(canvas, Qt::white);
        PaintGraph(canvas, history.state());
        return whole;
    }
    if (step == 0) {
        PaintGraph(canvas, history.state());
        return whole;
    }
    // Within a traversal the canvas holds the picture of the step before.
    const std::vector<QRect> changed = ChangedParts(history.stateAt(step - 1), history.state(), whole.size());
    PaintGraph(canvas, history.state(), changed);
    return Around(changed, whole);
}

void PaintStepBack(QImage& canvas, const StepHistory& history)
{
    const int step = history.step();
    if (history.outcomeAt(step + 1).Kind == StepKind::Start) {
        PaintMoment(canvas, history); // the later step had cleared the canvas
        return;
    }
    // Outside the region the later step changed, its picture is this one;
    // inside, the moment is painted afresh from the last clearing.
    const QSize size = canvas.deviceIndependentSize().toSize();
    const GraphState now = history.state();
    const std::vector<QRect> changed = ChangedParts(now, history.stateAt(step + 1), size);
    if (changed.empty())
        return;
    if (IsSmooth(canvas)) {
        RepaintSmoothParts(canvas, history, changed);
        return;
    }
    const int cleared = LastCleared(history);
    ClearCanvas(canvas, cleared == 0 ? Qt::black : Qt::white, changed);
    PaintGraph(canvas, history.stateAt(cleared), changed);
    if (cleared != step)
        PaintGraph(canvas, now, changed);
}

void PaintMoment(QImage& canvas, const StepHistory& history)
{
    const int cleared = LastCleared(history);
    // The load draws a black frame; a traversal's start a white one.
    ClearCanvas(canvas, cleared == 0 ? Qt::black : Qt::white);
    if (IsSmooth(canvas)) {
        // Smoothed edges are painted once, never over themselves.
        PaintGraph(canvas, history.state());
        return;
    }
    const GraphState start = history.stateAt(cleared);
    PaintGraph(canvas, start);
    if (cleared == history.step())
        return;
    PaintGraph(canvas, history.state(), ChangedParts(start, history.state(), canvas.deviceIndependentSize().toSize()));
}

namespace {

// Each edge of the path between the disks it joins, and a ring round its end.
void PaintPath(QPainter& painter, const std::vector<int>& path, int vertexCount, QSize pictureSize)
{
    const auto centre = [&](int v) { return QPointF(VertexPosition(v, vertexCount, pictureSize)) + QPointF(0.5, 0.5); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(PathColor(), PathPenWidth, Qt::SolidLine, Qt::RoundCap));
    for (std::size_t i = 1; i < path.size(); ++i) {
        QLineF edge(centre(path[i - 1]), centre(path[i]));
        const qreal length = edge.length();
        if (length <= 2 * DiskHalfSize + 4)
            continue;
        const QPointF inset = (edge.p2() - edge.p1()) * ((DiskHalfSize + 2) / length);
        painter.drawLine(QLineF(edge.p1() + inset, edge.p2() - inset));
    }
    painter.setPen(QPen(PathColor(), 3));
    painter.drawEllipse(centre(path.back()), DiskHalfSize + 3, DiskHalfSize + 3);
    painter.restore();
}

} // namespace

void PaintPictureMarks(QPainter& painter, const StepHistory& history, bool hints, bool nextStepHidden, int picked,
                       QSize pictureSize, const std::vector<int>& path)
{
    const GraphState& graph = history.state();
    const int step = history.step();
    if (hints)
        PaintGraphHints(painter, graph, step > 0 ? &history.outcomeAt(step) : nullptr, pictureSize, !nextStepHidden);
    if (!path.empty())
        PaintPath(painter, path, graph.VertexCount, pictureSize);
    if (picked < 1 || picked > graph.VertexCount)
        return;
    const QPoint centre = VertexPosition(picked, graph.VertexCount, pictureSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 128, 0), 3, Qt::DashLine));
    painter.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), 17, 17);
    painter.restore();
}
