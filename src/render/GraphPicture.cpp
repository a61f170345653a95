#include "GraphPicture.h"

#include "LevelColors.h"
#include "PaintText.h"
#include "PixelLines.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <array>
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

// The rectangle round the parts, a logical pixel larger on each side: it
// holds every device pixel the parts' clip takes in.
QRect AroundParts(std::span<const QRect> parts)
{
    QRect around;
    for (const QRect& part : parts)
        around |= part;
    return around.adjusted(-1, -1, 1, 1);
}

// Whether a line of up to 2 px comes within reach of the rectangle (its
// square cap and smoothing included): the part of the segment inside the
// rectangle, grown by that reach, is not empty (clipped as Liang and Barsky
// clip).
bool LineTouches(const QLineF& line, const QRect& rect)
{
    constexpr qreal Reach = 3;
    const QRectF grown = QRectF(rect).adjusted(-Reach, -Reach, Reach, Reach);
    const QPointF d = line.p2() - line.p1();
    qreal enter = 0, leave = 1;
    const auto clip = [&](qreal towards, qreal room) {
        if (towards == 0)
            return room >= 0;
        const qreal t = room / towards;
        if (towards < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    return clip(-d.x(), line.p1().x() - grown.left()) && clip(d.x(), grown.right() - line.p1().x()) &&
           clip(-d.y(), line.p1().y() - grown.top()) && clip(d.y(), grown.bottom() - line.p1().y());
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

// Every edge of the graph, smoothed and red, on white: the layer under the
// tree edges, which stays the same while the graph and the canvas's size do.
// It is painted once and copied where a move repaints, since painting every
// smoothed edge again at each step costs many times what a step costs at
// 100 %. One per thread, as canvases are painted on worker threads too.
struct PlainEdges {
    QVector<QLineF> lines;
    QSize pixels;
    qreal ratio = 0;
    QImage layer; // device pixels, one per canvas pixel
};

const QImage& PlainEdgesLayer(const QVector<QLineF>& lines, const QImage& canvas)
{
    thread_local PlainEdges cached;
    if (cached.lines != lines || cached.pixels != canvas.size() || cached.ratio != canvas.devicePixelRatio()) {
        QImage layer = NewCanvas(LogicalSize(canvas), canvas.devicePixelRatio());
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::SolidLine, Qt::SquareCap));
        painter.drawLines(lines);
        painter.end();
        layer.setDevicePixelRatio(1);
        cached = {lines, canvas.size(), canvas.devicePixelRatio(), std::move(layer)};
    }
    return cached.layer;
}

// The square that holds every edge, well inside the frame.
QRect EdgeArea(QSize size)
{
    constexpr int Reach = CircleRadius + 4;
    return QRect(size.width() / 2 - Reach, size.height() / 2 - Reach, 2 * Reach + 1, 2 * Reach + 1);
}

// Smoothed, each edge once: the layer of every edge in red, then the tree
// edges over it, blue and 2 px wide (covering the red line under them); with
// parts, only inside them.
void PaintSmoothEdges(QImage& canvas, const GraphState& graph, QSize size, const std::span<const QRect>* parts)
{
    QVector<QLineF> all, tree;
    const QPointF half(0.5, 0.5);
    for (int i = 1; i <= std::min(graph.VertexCount, MaxVertices); ++i)
        for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[i][slot] > 0; ++slot) {
            const int v = graph.Adjacency[i][slot];
            if (v > MaxVertices || (v < i && Lists(graph, v, i)))
                continue; // drawn from v already
            const QLineF line(QPointF(VertexPosition(i, graph.VertexCount, size)) + half,
                              QPointF(VertexPosition(v, graph.VertexCount, size)) + half);
            all.push_back(line);
            if (graph.TreeEdge[i][v] || graph.TreeEdge[v][i])
                tree.push_back(line);
        }
    if (all.isEmpty())
        return;
    const QImage& layer = PlainEdgesLayer(all, canvas);
    QPainter painter(&canvas);
    const std::array<QRect, 1> area{EdgeArea(size)};
    ClipToParts(painter, parts ? *parts : std::span<const QRect>(area));
    // Copied pixel for pixel, inside the square round the edges only: the
    // frame is the clearing's.
    const QTransform logical = painter.transform();
    const qreal ratio = canvas.devicePixelRatio();
    const QRect copied = parts ? area[0] & AroundParts(*parts) : area[0];
    const QRect areaPixels = QRectF(QPointF(copied.topLeft()) * ratio, QSizeF(copied.size()) * ratio).toAlignedRect();
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(areaPixels.topLeft(), layer, areaPixels);
    painter.setTransform(logical);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 255), 2, Qt::SolidLine, Qt::SquareCap));
    if (parts) // a line that reaches no part paints nothing inside them
        tree.removeIf([&](const QLineF& line) {
            return std::none_of((*parts).begin(), (*parts).end(), [&](const QRect& part) { return LineTouches(line, part); });
        });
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

using NumberPainter = void (*)(QPainter&, int, QPoint, int);

void PaintVertex(QPainter& painter, const GraphState& graph, int k, QSize size, NumberPainter paintNumber = PaintNumber)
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
    paintNumber(painter, k, position, level);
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
// Only within `within`, when given: a clipped fill costs what its rectangle
// covers, whatever the clip.
void Clear(QPainter& painter, const QColor& pen, QSize size, QRect within = {})
{
    const QRect whole(QPoint(0, 0), size);
    const QRect inner = whole.adjusted(1, 1, -1, -1);
    painter.fillRect(within.isNull() ? whole : whole & within, pen);
    painter.fillRect(within.isNull() ? inner : inner & within, Qt::white);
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
        Clear(painter, pen, LogicalSize(canvas), AroundParts(parts));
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

void PaintGraphVector(QPainter& painter, const GraphState& graph, QSize pictureSize)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const auto centre = [&](int v) { return Centre(VertexPosition(v, graph.VertexCount, pictureSize)); };
    const int n = std::min(graph.VertexCount, MaxVertices);
    for (const bool tree : {false, true}) { // tree edges over the others
        painter.setPen(tree ? QPen(QColor(0, 0, 255), 2, Qt::SolidLine, Qt::SquareCap)
                            : QPen(QColor(255, 0, 0), 1, Qt::SolidLine, Qt::SquareCap));
        for (int i = 1; i <= n; ++i)
            for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[i][slot] > 0; ++slot) {
                const int v = graph.Adjacency[i][slot];
                if (v > MaxVertices || (v < i && Lists(graph, v, i)))
                    continue; // drawn from v already
                if ((graph.TreeEdge[i][v] || graph.TreeEdge[v][i]) == tree)
                    painter.drawLine(centre(i), centre(v));
            }
    }
    painter.setFont(NumberFont());
    for (int k = 1; k <= n; ++k)
        PaintVertex(painter, graph, k, pictureSize, PaintNumberVector);
    painter.restore();
}
