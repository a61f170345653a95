#pragma once

#include "TreePicture.h"

#include <QPainterPath>

#include <array>
#include <optional>
#include <vector>

// How each edge of the graph is drawn on the tree picture. A tree edge goes
// straight from parent to child where it can. Any other edge leaves the straight way, so
// that no line reads as edges that do not exist: one within a level is an
// arc over or under its row, one between neighbouring levels a bow. Each
// is bent as little as keeps it off every vertex it does not join, and an
// arc takes the side of its row where it crosses fewer arcs.
struct TreeEdgeShape {
    TEdge Edge{};
    bool InTree = false;
    std::array<QPointF, 4> Curve{}; // a cubic Bézier: start, two controls, end

    QPointF pointAt(qreal t) const;
    bool straight() const;
    QPainterPath path() const;
};

std::vector<TreeEdgeShape> ShapeTreeEdges(const TraversalTree& tree, const TreePlacement& placement, QSizeF size);

// The edge drawn within `reach` of the point (the nearest), if any.
std::optional<TreeEdgeShape> TreeEdgeAt(const std::vector<TreeEdgeShape>& shapes, QPointF point, qreal reach = 4);

// The curve as a polyline of `pieces` straight pieces.
std::vector<QPointF> Polyline(const TreeEdgeShape& shape, int pieces = 32);
