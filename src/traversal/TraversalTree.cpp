/*
 * Rebuilds the breadth-first tree from one graph state, which marks tree edges and distances but
 * not which end of an edge is the parent. A parent is recovered as the marked neighbour whose
 * distance is one less. TreeOf builds the rows top down, because each row is sorted by the
 * positions of its parents in the row above, and then adds up leaf counts bottom up. TreePathTo
 * climbs the same parent links and reverses what it collected.
 */
#include "TraversalTree.h"

#include <algorithm>

namespace {

bool Reached(const GraphState& graph, int vertex)
{
    // The range test comes first so that Visited is not indexed outside its vertices.
    return vertex >= 1 && vertex <= std::min(graph.VertexCount, MaxVertices) && graph.StartVertex >= 1
        && graph.Visited[vertex];
}

// The vertex that found `vertex`: its tree neighbour one level up.
int ParentOf(const GraphState& graph, int vertex)
{
    for (int u = 1; u <= std::min(graph.VertexCount, MaxVertices); ++u)
        if (graph.TreeEdge[u][vertex] && Reached(graph, u) && graph.Dist[u] == graph.Dist[vertex] - 1)
            return u;
    return 0;
}

// Where `child` first stands in its parent's list: the entry that found it.
int SlotOf(const GraphState& graph, int parent, int child)
{
    for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[parent][slot] > 0; ++slot)
        if (graph.Adjacency[parent][slot] == child)
            return slot;
    return AdjacencySlots;
}

} // namespace

TraversalTree TreeOf(const GraphState& graph)
{
    TraversalTree tree;
    const int source = graph.StartVertex;
    if (!Reached(graph, source))
        return tree;
    const int n = std::min(graph.VertexCount, MaxVertices);
    VertexTable<int> order{}; // position in its row
    tree.Rows.push_back({{source, 0, 0, 1}});
    for (int level = 1;; ++level) {
        std::vector<TreeVertex> row;
        for (int v = 1; v <= n; ++v)
            if (v != source && Reached(graph, v) && graph.Dist[v] == level)
                row.push_back({v, level, ParentOf(graph, v), 1});
        // Levels of a breadth-first search have no gaps, so the first empty one ends the tree.
        if (row.empty())
            break;
        // (The plain algorithms: the WebAssembly build's library has no ranges.)
        const auto place = [&](const TreeVertex& t) {
            // A child in slot 5 of the parent at position 0 sorts as (0, 5), before (1, 0).
            return std::pair(order[t.Parent], SlotOf(graph, t.Parent, t.Vertex));
        };
        std::sort(row.begin(), row.end(), [&](const TreeVertex& a, const TreeVertex& b) { return place(a) < place(b); });
        for (int i = 0; i < int(row.size()); ++i)
            order[row[std::size_t(i)].Vertex] = i;
        tree.Rows.push_back(std::move(row));
    }
    // Leaves, from the bottom row up.
    VertexTable<int> leaves{};
    for (auto row = tree.Rows.rbegin(); row != tree.Rows.rend(); ++row)
        for (TreeVertex& t : *row) {
            // A vertex to which no child has added counts as one leaf. The source adds its total
            // to leaves[0], which is not read.
            t.Leaves = std::max(leaves[t.Vertex], 1);
            leaves[t.Parent] += t.Leaves;
        }
    for (const auto& row : tree.Rows)
        for (const TreeVertex& t : row)
            if (t.Parent != 0)
                tree.TreeEdges.push_back({t.Parent, t.Vertex});
    for (int u = 1; u <= n; ++u)
        for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[u][slot] > 0; ++slot) {
            const TEdge edge{u, graph.Adjacency[u][slot]};
            // Taking only V > u lists an undirected edge from its lower end; the search drops
            // parallel edges.
            if (edge.V > u && Reached(graph, u) && Reached(graph, edge.V) && !graph.TreeEdge[u][edge.V]
                && std::find(tree.OtherEdges.begin(), tree.OtherEdges.end(), edge) == tree.OtherEdges.end())
                tree.OtherEdges.push_back(edge);
        }
    return tree;
}

std::vector<int> TreePathTo(const GraphState& graph, int vertex)
{
    std::vector<int> path;
    if (!Reached(graph, vertex) || !Reached(graph, graph.StartVertex))
        return path;
    // The climb ends at the source, and the size test bounds it whatever the tables hold.
    for (int v = vertex; v != 0 && int(path.size()) <= MaxVertices; v = v == graph.StartVertex ? 0 : ParentOf(graph, v))
        path.push_back(v);
    std::reverse(path.begin(), path.end());
    return path;
}
