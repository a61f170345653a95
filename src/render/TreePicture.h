#pragma once

#include "GraphState.h"
#include "TraversalTree.h"

#include <QImage>
#include <QPointF>

#include <vector>

// The tree of the traversal under way, drawn by levels: the source on top,
// each level a row, each vertex over the share of the row its subtree's
// leaves take, so that children stand under their parent. The disks are
// as large as on the graph picture at the same zoom, whatever the tree,
// side by side with room for a line between them: a tree wider or deeper
// than the size given takes more, which the view scrolls.
struct TreePlacement {
    VertexTable<QPointF> Position{};
    VertexTable<bool> Placed{};
    qreal Radius = 0;
    qreal Width = 0;    // the width the tree takes: at least the width given
    qreal Height = 0;   // the same for the height
    qreal LevelGap = 0; // from one level's row to the next
    std::vector<qreal> Levels; // each level's row, its height on the picture

    int rows() const { return int(Levels.size()); }
    qreal rowMiddle(int level) const { return Levels[std::size_t(level)]; }
    QSizeF size() const { return {Width, Height}; }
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
