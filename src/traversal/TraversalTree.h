#pragma once

#include "GraphState.h"

#include <vector>

// The breadth-first tree of the traversal under way, as a textbook draws
// it: the source on top, one row per level, each row in the order the
// traversal found its vertices (so children come in their parents' order).
// It is read from one moment's tables alone: the order of discovery is
// that of the parents, then of the child in its parent's neighbour list.

struct TreeVertex {
    int Vertex = 0;
    int Level = 0;
    int Parent = 0; // 0 for the source
    int Leaves = 1; // leaves of its subtree so far: its share of the row's width

    bool operator==(const TreeVertex&) const = default;
};

struct TraversalTree {
    std::vector<std::vector<TreeVertex>> Rows; // Rows[level], in order of discovery
    std::vector<TEdge> TreeEdges;              // parent first
    std::vector<TEdge> OtherEdges;             // between vertices on the tree, each once, lower number first

    bool operator==(const TraversalTree&) const = default;
};

// Empty when no traversal is under way (before the first step).
TraversalTree TreeOf(const GraphState& graph);

// The tree path from the current source to `vertex`, both included: a
// shortest path. Empty when the traversal has not reached `vertex`.
std::vector<int> TreePathTo(const GraphState& graph, int vertex);
