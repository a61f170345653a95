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
constexpr qreal SmallestRadius = 5;
constexpr qreal LargestRowGap = 64;
constexpr qreal LevelLabelWidth = 10; // the level's number, left of its row

bool OnPath(const std::vector<int>& path, int u, int v)
{
    for (std::size_t i = 1; i < path.size(); ++i)
        if ((path[i - 1] == u && path[i] == v) || (path[i - 1] == v && path[i] == u))
            return true;
    return false;
}

// Every second level on a light band, each with its number at the left:
// a level is a row, even where its disks are staggered.
void PaintLevelBands(QPainter& painter, const TreePlacement& placement, QSizeF size)
{
    painter.setFont(ProgramFont(10));
    for (int level = 0; level < placement.Rows; ++level) {
        const qreal middle = placement.rowMiddle(level);
        const QRectF band(0, middle - placement.RowGap / 2, size.width(), placement.RowGap);
        if (level % 2 == 1)
            painter.fillRect(band, QColor(240, 240, 240));
        painter.setPen(QColor(110, 110, 110));
        painter.drawText(QRectF(2, middle - 8, LevelLabelWidth + 4, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(level));
    }
}

// As on the graph picture: crisp digits, drawn once per number and copied.
QFont TreeNumberFont(qreal radius)
{
    QFont font = ProgramFont(std::clamp(int(std::lround(radius * 0.95)), 7, 11));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

TreePlacement PlaceTree(const TraversalTree& tree, QSizeF size)
{
    TreePlacement placement;
    if (tree.Rows.empty())
        return placement;
    // Centres stay far enough inside for the largest disk and its rings.
    const qreal inset = Margin + LargestRadius;
    const qreal left = inset + LevelLabelWidth;
    const qreal width = std::max(1.0, size.width() - inset - left);
    const qreal height = std::max(1.0, size.height() - 2 * inset);
    const qreal unit = width / tree.Rows[0][0].Leaves; // the least room a vertex has in its row
    const qreal lastRow = qreal(tree.Rows.size() - 1);
    std::size_t widest = 0;
    for (const auto& row : tree.Rows)
        widest = std::max(widest, row.size());
    // Side by side while the disks fit so; else staggered, every second
    // disk half a row lower, which gives each twice the room in its row.
    // A shallow tree keeps textbook spacing rather than filling the height.
    const qreal rowGap = std::min(lastRow > 0 ? height / lastRow : height, LargestRowGap);
    const qreal sideBySide = std::min({LargestRadius, unit / 2 - 1, rowGap / 2 - 1});
    const qreal staggeredGap = std::min(height / (lastRow + 0.5), LargestRowGap);
    const qreal staggeredRadius = std::min({LargestRadius, unit - 1, staggeredGap / 4 - 1});
    const bool staggered = widest > 1 && sideBySide < LargestRadius && staggeredRadius > sideBySide;
    placement.Rows = int(tree.Rows.size());
    placement.Radius = std::max(SmallestRadius, staggered ? staggeredRadius : sideBySide);
    const qreal gap = staggered ? staggeredGap : rowGap;
    // Staggered disks sit no lower than they must, so that a level still
    // reads as one row.
    const qreal diameter = 2 * placement.Radius + 2;
    const qreal drop = staggered ? std::min(gap / 2, std::sqrt(std::max(0.0, diameter * diameter - unit * unit)) + 1) : 0;
    placement.RowGap = gap;
    placement.Drop = drop;
    placement.Top = lastRow > 0 || staggered ? inset : size.height() / 2;
    // Each vertex takes the stretch of its parent's share that its
    // subtree's leaves give it, in the order its row has.
    VertexTable<qreal> next{}; // where a vertex's next child's share begins
    for (std::size_t level = 0; level < tree.Rows.size(); ++level) {
        const auto& row = tree.Rows[level];
        for (std::size_t i = 0; i < row.size(); ++i) {
            const TreeVertex& t = row[i];
            const qreal start = t.Parent == 0 ? left : next[t.Parent];
            if (t.Parent != 0)
                next[t.Parent] += t.Leaves * unit;
            next[t.Vertex] = start;
            const qreal lower = i % 2 == 1 ? drop : 0;
            const qreal y = placement.Top + gap * qreal(level) + lower;
            placement.Position[t.Vertex] = QPointF(start + t.Leaves * unit / 2, y);
            placement.Placed[t.Vertex] = true;
        }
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
    QPainterPath others, solid, onPath;
    for (const TreeEdgeShape& shape : ShapeTreeEdges(tree, placement, size))
        (!shape.InTree ? others : OnPath(path, shape.Edge.U, shape.Edge.V) ? onPath : solid).addPath(shape.path());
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
    painter.drawPath(solid);
    // As on the graph picture: the path's colour over its tree edges.
    painter.setPen(QPen(PathColor(), PathPenWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(onPath);
}

} // namespace

void PaintTree(QImage& canvas, const GraphState& graph, const std::vector<int>& path, TreeLines* kept)
{
    const TraversalTree tree = TreeOf(graph);
    const TreePlacement placement = PlaceTree(tree, canvas.deviceIndependentSize());
    const bool same = kept && kept->Tree == tree && kept->Path == path && kept->Image.size() == canvas.size()
                      && kept->Image.devicePixelRatio() == canvas.devicePixelRatio();
    if (same) {
        canvas = kept->Image;
    } else {
        PaintTreeLines(canvas, tree, placement, path);
        if (kept)
            *kept = {tree, path, canvas};
    }
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal r = placement.Radius;
    painter.setFont(TreeNumberFont(r));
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
