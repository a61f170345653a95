#pragma once

#include "GraphState.h"
#include "TraversalTree.h"

#include <QImage>
#include <QPointF>

#include <vector>

// The tree of the traversal under way, drawn by levels: the source on top,
// each level a row, each vertex over the share of the row its subtree's
// leaves take, so that children stand under their parent. The disks are
// as large as on the graph picture at the same zoom, whatever the tree: a
// row too full for them side by side stands them in two or more rows
// (staggered), and a tree deeper than the height given takes more height,
// which the view scrolls.
struct TreePlacement {
    VertexTable<QPointF> Position{};
    VertexTable<bool> Placed{};
    qreal Radius = 0;
    qreal Height = 0;   // the height the tree takes: at least the height given
    qreal LevelGap = 0; // from one level's lowest disks to the next level's highest
    bool Staggered = false;
    // The heights of each level's highest and lowest disks.
    std::vector<std::pair<qreal, qreal>> Levels;

    int rows() const { return int(Levels.size()); }
    qreal rowMiddle(int level) const { return (Levels[level].first + Levels[level].second) / 2; }
};

TreePlacement PlaceTree(const TraversalTree& tree, QSizeF size, qreal zoom = 1);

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
    qreal Zoom = 0;
    QImage Image;
};
void PaintTree(QImage& canvas, const GraphState& graph, const std::vector<int>& path = {}, TreeLines* kept = nullptr,
               qreal zoom = 1);

// The colour and width that mark a shortest path on both pictures.
QColor PathColor();
constexpr int PathPenWidth = 5;
