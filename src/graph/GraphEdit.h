#pragma once

#include "GraphFile.h"

// Changes to a graph made by hand in the window. Each keeps the graph one
// that the loader would accept: 1 to 20 vertices, at most 190 edges, at
// most 20 neighbours a vertex. Edges made here are never loops or repeats.

enum class EditResult {
    Added,
    Removed,
    Moved,
    Refused, // the change would leave the limits, or makes a loop
};

// Adds the edge u-v if the graph has none, else removes every copy of it
// (a file may hold repeats), in either orientation.
EditResult ToggleEdge(GraphText& graph, int u, int v);

// A new vertex with no edges.
EditResult AddVertex(GraphText& graph);

// Removes the vertex with the highest number and every edge at it.
EditResult RemoveLastVertex(GraphText& graph);

// Moves edge `index` (from 0, in file order) one place earlier (`delta`
// -1) or later (+1). The ends' neighbour lists follow the new order, as the
// loader builds them. Refused for the first edge moved earlier, the last
// moved later, or an index outside the list.
EditResult MoveEdge(GraphText& graph, int index, int delta);

// The graph held by the state, as the loader would give it back.
GraphText GraphTextOf(const GraphState& state);
