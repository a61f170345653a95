#include "TreeEdges.h"

#include <algorithm>
#include <cmath>

namespace {

qreal Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TreeEdgeShape Straight(const TEdge& edge, QPointF from, QPointF to)
{
    return {edge, true, {from, from, to, to}};
}

// Off every disk but its own two's, and on the picture.
bool Clear(const TreeEdgeShape& shape, const TreePlacement& at, QSizeF size)
{
    const qreal keep = at.Radius + 2;
    // The curve lies within its controls' bounds: only disks near those
    // can be in its way.
    qreal left = shape.Curve[0].x(), right = left, top = shape.Curve[0].y(), bottom = top;
    for (const QPointF& p : shape.Curve) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    if (bounds.left() < 0 || bounds.top() < 0 || bounds.right() > size.width() || bounds.bottom() > size.height()) {
        // Only the controls may be off the picture; the curve must not.
        for (int i = 1; i < 16; ++i) {
            const QPointF p = shape.pointAt(i / 16.0);
            if (p.x() < 0 || p.y() < 0 || p.x() > size.width() || p.y() > size.height())
                return false;
        }
    }
    bounds.adjust(-keep, -keep, keep, keep);
    std::vector<QPointF> near;
    for (int v = 1; v <= MaxVertices; ++v)
        if (at.Placed[v] && v != shape.Edge.U && v != shape.Edge.V && bounds.contains(at.Position[v]))
            near.push_back(at.Position[v]);
    if (near.empty())
        return true;
    // Samples at most 3 px apart: between two, the curve comes no more than
    // 1.5 px nearer a centre, so it stays off every disk it must keep off.
    const qreal reach = Distance(shape.Curve[0], shape.Curve[1]) + Distance(shape.Curve[1], shape.Curve[2])
                        + Distance(shape.Curve[2], shape.Curve[3]);
    const int samples = std::max(8, int(std::ceil(reach / 3)));
    for (int i = 1; i < samples; ++i) {
        const QPointF p = shape.pointAt(qreal(i) / samples);
        for (const QPointF& centre : near) {
            const QPointF d = p - centre;
            if (QPointF::dotProduct(d, d) < keep * keep)
                return false;
        }
    }
    return true;
}

// The first shape that is clear, else the last (the most bent).
TreeEdgeShape FirstClear(const std::vector<TreeEdgeShape>& candidates, const TreePlacement& at, QSizeF size)
{
    for (const TreeEdgeShape& shape : candidates)
        if (Clear(shape, at, size))
            return shape;
    return candidates.back();
}

// An arc from one vertex of a row to another, `up` over the row or under
// it, rising steeply from its ends so that it clears their neighbours.
TreeEdgeShape Arc(const TEdge& edge, QPointF a, QPointF b, bool up, qreal height)
{
    if (a.x() > b.x())
        std::swap(a, b);
    const qreal sign = up ? -1 : 1;
    const qreal base = up ? std::min(a.y(), b.y()) : std::max(a.y(), b.y());
    // A cubic's controls at 4/3 of the height put its top at the height.
    const qreal controlY = base + sign * height * 4 / 3;
    // Nearly straight up (or down) from each end, so that a long arc
    // clears the disks beside its ends.
    const qreal inward = std::min((b.x() - a.x()) * 0.15, 4.0);
    return {edge, false, {a, QPointF(a.x() + inward, controlY), QPointF(b.x() - inward, controlY), b}};
}

// A bow from one level down to the next: it leaves the upper vertex
// downwards and comes into the lower one from above, as lines between the
// rows of a layered drawing do, so that it keeps off the vertices beside
// either end; `side` (+1 or -1) and `depth` push its middle sideways.
TreeEdgeShape Bow(const TEdge& edge, QPointF top, QPointF bottom, qreal side, qreal depth)
{
    const qreal half = (bottom.y() - top.y()) / 2;
    return {edge, false, {top, top + QPointF(side * depth, half), bottom + QPointF(side * depth, -half), bottom}};
}

// Two arcs on one side of a row cross when their ends interleave.
bool Interleave(std::pair<qreal, qreal> p, std::pair<qreal, qreal> q)
{
    return (p.first < q.first && q.first < p.second && p.second < q.second)
           || (q.first < p.first && p.first < q.second && q.second < p.second);
}

struct SameLevelArc {
    std::size_t index; // in the order the arcs come
    int level;
    std::pair<qreal, qreal> span;
};

// Shortest first, each arc takes the side of its row where it crosses
// fewer of the row's arcs placed already.
std::vector<bool> ArcSides(std::vector<SameLevelArc> arcs)
{
    std::stable_sort(arcs.begin(), arcs.end(), [](const SameLevelArc& p, const SameLevelArc& q) {
        return p.span.second - p.span.first < q.span.second - q.span.first;
    });
    std::vector<bool> up(arcs.size()); // by the arcs' own order
    std::vector<SameLevelArc> placed[2]; // under, over
    for (const SameLevelArc& arc : arcs) {
        int crossings[2] = {0, 0};
        for (int side = 0; side < 2; ++side)
            for (const SameLevelArc& other : placed[side])
                crossings[side] += other.level == arc.level && Interleave(arc.span, other.span) ? 1 : 0;
        const int side = crossings[1] <= crossings[0] ? 1 : 0;
        placed[side].push_back(arc);
        up[arc.index] = side == 1;
    }
    return up;
}

} // namespace

QPointF TreeEdgeShape::pointAt(qreal t) const
{
    const qreal s = 1 - t;
    return Curve[0] * (s * s * s) + Curve[1] * (3 * s * s * t) + Curve[2] * (3 * s * t * t) + Curve[3] * (t * t * t);
}

bool TreeEdgeShape::straight() const
{
    return Curve[1] == Curve[0] && Curve[2] == Curve[3];
}

QPainterPath TreeEdgeShape::path() const
{
    QPainterPath path(Curve[0]);
    if (straight())
        path.lineTo(Curve[3]);
    else
        path.cubicTo(Curve[1], Curve[2], Curve[3]);
    return path;
}

std::vector<QPointF> Polyline(const TreeEdgeShape& shape, int pieces)
{
    std::vector<QPointF> points;
    const int count = shape.straight() ? 1 : pieces;
    for (int i = 0; i <= count; ++i)
        points.push_back(shape.pointAt(qreal(i) / count));
    return points;
}

std::vector<TreeEdgeShape> ShapeTreeEdges(const TraversalTree& tree, const TreePlacement& at, QSizeF given)
{
    const QSizeF size(std::max(given.width(), at.Width), std::max(given.height(), at.Height));
    std::vector<TreeEdgeShape> shapes;
    VertexTable<int> level{};
    for (const auto& row : tree.Rows)
        for (const TreeVertex& t : row)
            level[t.Vertex] = t.Level;
    // A tree edge goes straight, unless that runs it through a disk of its
    // child's row (a shallow line from far aside): then it bows round it.
    const qreal depths[] = {0, 1, 2, 3, 4.5, 6, 8, 10}; // in radii
    for (const TEdge& e : tree.TreeEdges) {
        const QPointF parent = at.Position[e.U], child = at.Position[e.V];
        std::vector<TreeEdgeShape> candidates{Straight(e, parent, child)};
        for (const qreal depth : depths)
            for (const qreal side : {1.0, -1.0}) {
                candidates.push_back(Bow(e, parent, child, side, depth * at.Radius));
                candidates.back().InTree = true;
            }
        shapes.push_back(FirstClear(candidates, at, size));
    }

    std::vector<SameLevelArc> arcs;
    for (const TEdge& e : tree.OtherEdges)
        if (level[e.U] == level[e.V]) {
            const qreal a = at.Position[e.U].x(), b = at.Position[e.V].x();
            arcs.push_back({arcs.size(), level[e.U], {std::min(a, b), std::max(a, b)}});
        }
    const std::vector<bool> up = ArcSides(arcs);

    // An arc stays within its band, clear of the rows beside it; a bow
    // bends by a share of its length.
    const qreal band = std::max(at.LevelGap, 2 * at.Radius);
    // Low arcs first; a long one may need to rise higher to clear the
    // disks beside its ends.
    const qreal heights[] = {0.25, 0.35, 0.45, 0.6, 0.75};
    std::size_t arc = 0, bow = 0;
    for (const TEdge& e : tree.OtherEdges) {
        const QPointF a = at.Position[e.U], b = at.Position[e.V];
        std::vector<TreeEdgeShape> candidates;
        if (level[e.U] == level[e.V]) {
            const bool over = up[arc++];
            for (const bool side : {over, !over})
                for (const qreal share : heights)
                    candidates.push_back(Arc(e, a, b, side, std::max(share * band, 1.5 * at.Radius)));
        } else {
            // The upper end first, so that the sides alternate in the same
            // sense from one bow to the next.
            const bool downward = level[e.U] < level[e.V];
            const QPointF top = downward ? a : b, bottom = downward ? b : a;
            const qreal first = bow++ % 2 == 0 ? 1 : -1;
            // Ends far apart make a plain S already; ends one over the other
            // are pushed aside, so that the edge never reads as a straight one.
            const qreal least = std::abs(top.x() - bottom.x()) >= 5 * at.Radius ? 0 : 1.5;
            for (const qreal depth : depths)
                for (const qreal side : {first, -first})
                    candidates.push_back(Bow(e, top, bottom, side, std::max(depth, least) * at.Radius));
        }
        shapes.push_back(FirstClear(candidates, at, size));
    }
    return shapes;
}

std::optional<TreeEdgeShape> TreeEdgeAt(const std::vector<TreeEdgeShape>& shapes, QPointF point, qreal reach)
{
    std::optional<TreeEdgeShape> nearest;
    qreal best = reach;
    for (const TreeEdgeShape& shape : shapes) {
        const std::vector<QPointF> line = Polyline(shape);
        for (std::size_t i = 1; i < line.size(); ++i) {
            const QPointF d = line[i] - line[i - 1];
            const qreal squared = QPointF::dotProduct(d, d);
            const qreal t = squared == 0 ? 0 : std::clamp(QPointF::dotProduct(point - line[i - 1], d) / squared, 0.0, 1.0);
            const qreal distance = Distance(point, line[i - 1] + d * t);
            if (distance <= best) {
                best = distance;
                nearest = shape;
            }
        }
    }
    return nearest;
}
