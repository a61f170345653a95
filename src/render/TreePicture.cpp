#include "TreePicture.h"

#include "GraphPicture.h"
#include "LevelColors.h"
#include "PaintText.h"
#include "TreeEdges.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal Margin = 4;
constexpr qreal LargestRadius = DiskHalfSize;
constexpr qreal LargestRowGap = 64;
constexpr qreal LevelLabelWidth = 10; // the level's number, left of its row

bool OnPath(const std::vector<int>& path, int u, int v)
{
    for (std::size_t i = 1; i < path.size(); ++i)
        if ((path[i - 1] == u && path[i] == v) || (path[i - 1] == v && path[i] == u))
            return true;
    return false;
}

// Every second level on a light band, each with its number at the left.
void PaintLevelBands(QPainter& painter, const TreePlacement& placement, QSizeF size)
{
    const qreal zoom = placement.Radius / LargestRadius;
    painter.setFont(ProgramFont(qRound(10 * zoom)));
    const qreal half = std::max(placement.LevelGap, 2 * placement.Radius + 4) / 2;
    for (int level = 0; level < placement.rows(); ++level) {
        const qreal middle = placement.rowMiddle(level);
        const QRectF band(0, middle - half, size.width(), 2 * half);
        if (level % 2 == 1)
            painter.fillRect(band, QColor(240, 240, 240));
        painter.setPen(QColor(110, 110, 110));
        painter.drawText(QRectF(2, middle - 8 * zoom, (LevelLabelWidth + 4) * zoom, 16 * zoom),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(level));
    }
}

// As on the graph picture: crisp digits of the same size at the same zoom.
QFont TreeNumberFont(qreal zoom)
{
    QFont font = ProgramFont(qRound(NumberFont().pixelSize() * zoom));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

TreePlacement PlaceTree(const TraversalTree& tree, QSizeF size, qreal zoom)
{
    TreePlacement placement;
    if (tree.Rows.empty()) {
        placement.Width = size.width();
        placement.Height = size.height();
        return placement;
    }
    const qreal r = LargestRadius * zoom;
    placement.Radius = r;
    // Centres stay far enough inside for the disk and its rings.
    const qreal inset = Margin * zoom + r;
    const qreal left = inset + LevelLabelWidth * zoom;
    // Each disk side by side with room for a line between; a row too full
    // for that in the width given makes the tree wider, and it scrolls.
    const int leaves = tree.Rows[0][0].Leaves;
    const qreal unit = std::max((size.width() - inset - left) / leaves, 2 * r + 8 * zoom); // a leaf's share
    placement.Width = std::max(size.width(), left + leaves * unit + inset);
    // Levels as far apart as the height gives, up to textbook spacing, and
    // never closer than reads: a deeper tree takes more height.
    const qreal gaps = qreal(tree.Rows.size() - 1);
    const qreal gap = gaps > 0 ? std::clamp((size.height() - 2 * inset) / gaps, 2 * r + 20 * zoom, LargestRowGap * zoom) : 0;
    placement.LevelGap = gap;
    placement.Height = std::max(size.height(), 2 * inset + gap * gaps);
    qreal y = gaps > 0 ? inset : size.height() / 2;
    // Each vertex takes the stretch of its parent's share that its
    // subtree's leaves give it, in the order its row has.
    VertexTable<qreal> next{}; // where a vertex's next child's share begins
    for (const auto& row : tree.Rows) {
        for (const TreeVertex& t : row) {
            const qreal start = t.Parent == 0 ? left : next[t.Parent];
            if (t.Parent != 0)
                next[t.Parent] += t.Leaves * unit;
            next[t.Vertex] = start;
            placement.Position[t.Vertex] = QPointF(start + t.Leaves * unit / 2, y);
            placement.Placed[t.Vertex] = true;
        }
        placement.Levels.push_back(y);
        y += gap;
    }
    return placement;
}

int TreeVertexAt(const TreePlacement& placement, QPointF point)
{
    for (int v = 1; v <= MaxVertices; ++v)
        if (placement.Placed[v] && std::hypot(point.x() - placement.Position[v].x(),
                                              point.y() - placement.Position[v].y()) <= placement.Radius + 0.5)
            return v;
    return 0;
}

QColor PathColor()
{
    return {255, 128, 0};
}

namespace {

// The level bands and the edges: all but the disks.
void PaintTreeLines(QImage& canvas, const TraversalTree& tree, const TreePlacement& placement,
                    const std::vector<int>& path)
{
    canvas.fill(Qt::white);
    const QSizeF size = canvas.deviceIndependentSize();
    QPainter painter(&canvas);
    PaintLevelBands(painter, placement, size);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath others;
    // Tree edges straight as lines, the few bowed ones one by one: a thick
    // smoothed pen over one path of them all would fill the whole of its
    // bounds, far more slowly.
    struct Lines {
        QVector<QLineF> straight;
        std::vector<QPainterPath> bowed;
    } solid, onPath;
    for (const TreeEdgeShape& shape : ShapeTreeEdges(tree, placement, size)) {
        if (!shape.InTree) {
            others.addPath(shape.path());
            continue;
        }
        Lines& lines = OnPath(path, shape.Edge.U, shape.Edge.V) ? onPath : solid;
        if (shape.straight())
            lines.straight.push_back(QLineF(shape.Curve[0], shape.Curve[3]));
        else
            lines.bowed.push_back(shape.path());
    }
    const auto draw = [&painter](const Lines& lines) {
        painter.drawLines(lines.straight);
        for (const QPainterPath& bow : lines.bowed)
            painter.drawPath(bow);
    };
    // Thin and unsmoothed, as on the graph picture: dashes of a cosmetic pen
    // are drawn far faster than smoothed ones, and a dashed curve reads as
    // well without.
    QPen dash(QColor(255, 0, 0), 1, Qt::DashLine);
    dash.setCosmetic(true);
    painter.setPen(dash);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPath(others);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    draw(solid);
    // As on the graph picture: the path's colour over its tree edges.
    painter.setPen(QPen(PathColor(), PathPenWidth, Qt::SolidLine, Qt::RoundCap));
    draw(onPath);
}

} // namespace

void PaintTree(QImage& canvas, const GraphState& graph, const std::vector<int>& path, TreeLines* kept, qreal zoom)
{
    const TraversalTree tree = TreeOf(graph);
    const TreePlacement placement = PlaceTree(tree, canvas.deviceIndependentSize(), zoom);
    const bool same = kept && kept->Tree == tree && kept->Path == path && kept->Zoom == zoom
                      && kept->Image.size() == canvas.size()
                      && kept->Image.devicePixelRatio() == canvas.devicePixelRatio();
    if (same) {
        canvas = kept->Image;
    } else {
        PaintTreeLines(canvas, tree, placement, path);
        if (kept)
            *kept = {tree, path, zoom, canvas};
    }
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal r = placement.Radius;
    painter.setFont(TreeNumberFont(zoom));
    for (const auto& row : tree.Rows)
        for (const TreeVertex& t : row) {
            const QPointF centre = placement.Position[t.Vertex];
            const int level = VertexShade(graph, t.Vertex);
            painter.setPen(QPen(QColor(0, 0, 255), 1));
            painter.setBrush(LevelColor(level));
            painter.drawEllipse(centre, r, r);
            painter.setBrush(Qt::NoBrush);
            if (t.Vertex == graph.CurrentVertex) {
                painter.setPen(QPen(QColor(255, 255, 0), 2));
                painter.drawEllipse(centre, r * 0.8, r * 0.8);
            }
            if (!path.empty() && t.Vertex == path.back()) {
                painter.setPen(QPen(PathColor(), 3));
                painter.drawEllipse(centre, r + 3, r + 3);
            }
            if (t.Parent == 0) {
                painter.setPen(QPen(QColor(0, 255, 0), 2));
                painter.drawEllipse(centre, r + 2, r + 2);
            }
            PaintNumber(painter, t.Vertex, centre.toPoint(), level);
        }
}
