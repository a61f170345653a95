#pragma once

#include "GraphState.h"
#include "TraversalTree.h"

#include <QImage>
#include <QPointF>

#include <vector>

// The tree of the traversal under way, drawn by levels: the source on top,
// each level a row, each vertex over the share of the row its subtree's
// leaves take, so that children stand under their parent. A row too full
// for its disks side by side puts every second one a little lower.
struct TreePlacement {
    VertexTable<QPointF> Position{};
    VertexTable<bool> Placed{};
    qreal Radius = 0;
    int Rows = 0;
    qreal Top = 0;    // where the source sits
    qreal RowGap = 0; // from one level's top disks to the next level's
    qreal Drop = 0;   // how much lower a staggered disk sits

    // The height halfway between a level's top and staggered disks.
    qreal rowMiddle(int level) const { return Top + RowGap * level + Drop / 2; }
};

TreePlacement PlaceTree(const TraversalTree& tree, QSizeF size);

// The vertex whose disk holds the point, or 0.
int TreeVertexAt(const TreePlacement& placement, QPointF point);

// Paints the tree over a white canvas in the colours of the graph picture:
// tree edges solid blue, the graph's other edges between vertices on the
// tree dashed red curves (see TreeEdges.h), each vertex in its level's colour, the source and the
// current vertex ringed. `path` (source first) is emphasised when given.
//
// Steps that leave the tree as it was (a vertex leaving the queue) change
// only its disks: given `kept`, the lines of the last picture painted with
// it are reused while the tree, the path and the size stay the same.
struct TreeLines {
    TraversalTree Tree;
    std::vector<int> Path;
    QImage Image;
};
void PaintTree(QImage& canvas, const GraphState& graph, const std::vector<int>& path = {}, TreeLines* kept = nullptr);

// The colour and width that mark a shortest path on both pictures.
QColor PathColor();
constexpr int PathPenWidth = 5;
