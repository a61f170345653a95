#include "GraphPicture.h"

#include "LevelColors.h"
#include "PaintText.h"
#include "PixelLines.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QSize LogicalSize(const QImage& canvas)
{
    return canvas.deviceIndependentSize().toSize();
}

// Circles are drawn around pixel centres, so that they are symmetric about
// the vertex's pixel.
QPointF Centre(QPoint pixel)
{
    return QPointF(pixel) + QPointF(0.5, 0.5);
}

// The pixels a line of up to two pixels' width may write.
QRect LineBounds(QPoint from, QPoint to)
{
    return QRect(from, to).normalized().adjusted(-1, -1, 2, 2);
}

// Where a smoothed canvas is repainted: the parts, each grown to whole
// device pixels, and set in device pixels, so that clearing and painting
// are clipped to exactly the same pixels at any zoom (a part's edge may fall
// inside a device pixel when the zoom is not whole). Qt cuts a smoothed
// line to the rectangle around the clip before it draws it, and a line cut
// elsewhere comes out a shade different: the clip takes in the canvas's two
// far corners (pixels of the frame, which every paint gives the same colour),
// so that the rectangle around it is the whole canvas, as when painting whole.
void ClipToParts(QPainter& painter, std::span<const QRect> parts)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize pixels(painter.device()->width(), painter.device()->height());
    QRegion device(QRect(0, 0, 1, 1));
    device += QRect(pixels.width() - 1, pixels.height() - 1, 1, 1);
    for (const QRect& part : parts)
        device += QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio).toAlignedRect();
    const QTransform logical = painter.transform();
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setClipRegion(device);
    painter.setTransform(logical);
}

bool Touches(std::span<const QRect> parts, const QRect& bounds)
{
    return std::any_of(parts.begin(), parts.end(), [&](const QRect& part) { return part.intersects(bounds); });
}

bool Lists(const GraphState& graph, int vertex, int neighbour)
{
    for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[vertex][slot] > 0; ++slot)
        if (graph.Adjacency[vertex][slot] == neighbour)
            return true;
    return false;
}

// Smoothed, each edge once, other edges under tree edges: one painter and
// two batches of lines; with parts, only inside them.
void PaintSmoothEdges(QImage& canvas, const GraphState& graph, QSize size, const std::span<const QRect>* parts)
{
    QVector<QLineF> plain, tree;
    const QPointF half(0.5, 0.5);
    for (int i = 1; i <= std::min(graph.VertexCount, MaxVertices); ++i)
        for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[i][slot] > 0; ++slot) {
            const int v = graph.Adjacency[i][slot];
            if (v > MaxVertices || (v < i && Lists(graph, v, i)))
                continue; // drawn from v already
            const QLineF line(QPointF(VertexPosition(i, graph.VertexCount, size)) + half,
                              QPointF(VertexPosition(v, graph.VertexCount, size)) + half);
            (graph.TreeEdge[i][v] || graph.TreeEdge[v][i] ? tree : plain).push_back(line);
        }
    QPainter painter(&canvas);
    if (parts)
        ClipToParts(painter, *parts);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(plain);
    painter.setPen(QPen(QColor(0, 0, 255), 2, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(tree);
}

// Without parts, the whole picture; with them, only inside each part.
void PaintEdges(QImage& canvas, const GraphState& graph, QSize size, const std::span<const QRect>* parts)
{
    if (IsSmooth(canvas)) {
        // Painted over a cleared area: once, whatever parts overlap.
        PaintSmoothEdges(canvas, graph, size, parts);
        return;
    }
    for (int i = 1; i <= graph.VertexCount; ++i) {
        const QPoint from = VertexPosition(i, graph.VertexCount, size);
        for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[i][slot] > 0; ++slot) {
            const int v = graph.Adjacency[i][slot];
            const QPoint to = VertexPosition(v, graph.VertexCount, size);
            // Every edge is drawn from both ends, in the same style.
            const bool tree = v <= MaxVertices && graph.TreeEdge[i][v];
            const QRgb colour = tree ? qRgb(0, 0, 255) : qRgb(255, 0, 0);
            const int width = tree ? 2 : 1;
            if (!parts) {
                PaintPixelLine(canvas, from, to, colour, width, nullptr);
                continue;
            }
            const QRect bounds = LineBounds(from, to);
            for (const QRect& part : *parts)
                if (part.intersects(bounds))
                    PaintPixelLine(canvas, from, to, colour, width, &part);
        }
    }
}

void PaintRing(QPainter& painter, QPointF centre, int halfSize, const QColor& colour)
{
    painter.setPen(QPen(colour, RingPenWidth));
    painter.drawEllipse(centre, halfSize, halfSize);
}

void PaintVertex(QPainter& painter, const GraphState& graph, int k, QSize size)
{
    const QPoint position = VertexPosition(k, graph.VertexCount, size);
    const QPointF centre = Centre(position);
    const int level = VertexShade(graph, k);
    painter.setBrush(LevelColor(level));
    painter.setPen(QPen(QColor(0, 0, 255), 1));
    painter.drawEllipse(centre, DiskHalfSize, DiskHalfSize);
    if (k == graph.CurrentVertex)
        PaintRing(painter, centre, CurrentRingHalfSize, QColor(255, 255, 0));
    // Filled too: the source's ring covers its disk and any yellow ring.
    if (k == graph.StartVertex)
        PaintRing(painter, centre, SourceRingHalfSize, QColor(0, 255, 0));
    PaintNumber(painter, k, position, level);
}

} // namespace

QImage NewCanvas(QSize size, qreal devicePixelRatio)
{
    QImage canvas(size * devicePixelRatio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(devicePixelRatio);
    canvas.fill(Qt::white);
    return canvas;
}

int VertexShade(const GraphState& graph, int vertex)
{
    return CurrentPalette() == Palette::Distinct && !graph.Visited[vertex] ? UnvisitedShade : graph.Level[vertex];
}

QPoint VertexPosition(int vertex, int vertexCount, QSize pictureSize)
{
    const int cx = pictureSize.width() / 2;
    const int cy = pictureSize.height() / 2;
    const double step = 2 * std::numbers::pi / vertexCount;
    const double angle = (vertex - 1) * step;
    return QPoint(int(std::lround(std::sin(angle) * CircleRadius + cx)),
                  int(std::lround(cy - std::cos(angle) * CircleRadius)));
}

int VertexAt(QPoint point, int vertexCount, QSize pictureSize)
{
    const QPointF at = Centre(point);
    for (int v = 1; v <= std::min(vertexCount, MaxVertices); ++v) {
        const QPointF offset = at - Centre(VertexPosition(v, vertexCount, pictureSize));
        if (offset.x() * offset.x() + offset.y() * offset.y() <= (DiskHalfSize + 0.5) * (DiskHalfSize + 0.5))
            return v;
    }
    return 0;
}

namespace {

// Filled rather than stroked, so that the frame is exactly the outermost
// logical pixel at any pixel density.
void Clear(QPainter& painter, const QColor& pen, QSize size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), pen);
    painter.fillRect(QRect(1, 1, size.width() - 2, size.height() - 2), Qt::white);
}

void PaintGraphIn(QImage& canvas, const GraphState& graph, const std::span<const QRect>* parts)
{
    if (graph.VertexCount < 1)
        return;
    // Nothing is smoothed: the canvas is painted over again at every step
    // without being cleared, and smoothed edges would grow darker each time.
    const QSize size = LogicalSize(canvas);
    PaintEdges(canvas, graph, size, parts);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, IsSmooth(canvas));
    painter.setFont(NumberFont());
    const int n = std::min(graph.VertexCount, MaxVertices);
    if (!parts) {
        for (int k = 1; k <= n; ++k)
            PaintVertex(painter, graph, k, size);
        return;
    }
    QRect bounds[MaxVertices + 1];
    for (int k = 1; k <= n; ++k)
        bounds[k] = VertexBounds(k, graph.VertexCount, size);
    if (IsSmooth(canvas)) {
        // Smoothed disks are painted once, or their edges would darken where
        // parts overlap.
        ClipToParts(painter, *parts);
        for (int k = 1; k <= n; ++k)
            if (Touches(*parts, bounds[k]))
                PaintVertex(painter, graph, k, size);
        return;
    }
    for (const QRect& part : *parts) {
        painter.setClipRect(part);
        for (int k = 1; k <= n; ++k)
            if (part.intersects(bounds[k]))
                PaintVertex(painter, graph, k, size);
    }
}

} // namespace

void ClearCanvas(QImage& canvas, const QColor& pen)
{
    QPainter painter(&canvas);
    Clear(painter, pen, LogicalSize(canvas));
}

void ClearCanvas(QImage& canvas, const QColor& pen, std::span<const QRect> parts)
{
    QPainter painter(&canvas);
    if (IsSmooth(canvas)) {
        ClipToParts(painter, parts);
        Clear(painter, pen, LogicalSize(canvas));
        return;
    }
    for (const QRect& part : parts) {
        painter.setClipRect(part);
        Clear(painter, pen, LogicalSize(canvas));
    }
}

void PaintGraph(QImage& canvas, const GraphState& graph)
{
    PaintGraphIn(canvas, graph, nullptr);
}

void PaintGraph(QImage& canvas, const GraphState& graph, std::span<const QRect> parts)
{
    PaintGraphIn(canvas, graph, &parts);
}

QRect VertexBounds(int vertex, int vertexCount, QSize pictureSize)
{
    // The source's ring reaches furthest: its half size, half its pen and a
    // pixel of rounding; the number with its outline stays well inside.
    constexpr int Reach = SourceRingHalfSize + RingPenWidth + 1;
    const QPoint centre = VertexPosition(vertex, vertexCount, pictureSize);
    return QRect(centre - QPoint(Reach, Reach), centre + QPoint(Reach, Reach));
}
