/*
 * Edits a graph text in place, checking the limits before changing anything, so a refused edit
 * leaves the graph as it was. Edge order matters because neighbour lists are built from it: new
 * edges go at the end and removals keep the order of the rest. The last function turns the state's
 * tables back into such a text.
 */
#include "GraphEdit.h"

#include <algorithm>

namespace {

bool Joins(const TEdge& edge, int u, int v)
{
    return (edge.U == u && edge.V == v) || (edge.U == v && edge.V == u);
}

int Degree(const GraphText& graph, int vertex)
{
    int degree = 0;
    for (const TEdge& edge : graph.Edges)
        degree += (edge.U == vertex) + (edge.V == vertex);
    return degree;
}

} // namespace

EditResult ToggleEdge(GraphText& graph, int u, int v)
{
    if (u == v || u < 1 || v < 1 || u > graph.VertexCount || v > graph.VertexCount)
        return EditResult::Refused;
    const auto joining = [u, v](const TEdge& edge) { return Joins(edge, u, v); };
    // Looked for before the limits are tested, so an edge can still be taken out of a full graph.
    if (std::any_of(graph.Edges.begin(), graph.Edges.end(), joining)) {
        std::erase_if(graph.Edges, joining);
        return EditResult::Removed;
    }
    // The last slot stays an end marker: 21 - 1 = 20 neighbours.
    const int slots = AdjacencySlots - 1;
    if (int(graph.Edges.size()) >= MaxEdges || Degree(graph, u) >= slots || Degree(graph, v) >= slots)
        return EditResult::Refused;
    graph.Edges.push_back({u, v});
    return EditResult::Added;
}

EditResult AddVertex(GraphText& graph)
{
    if (graph.VertexCount >= MaxVertices)
        return EditResult::Refused;
    ++graph.VertexCount;
    return EditResult::Added;
}

EditResult RemoveLastVertex(GraphText& graph)
{
    if (graph.VertexCount <= 1)
        return EditResult::Refused;
    // With 5 vertices `last` is 5 and 4 remain; no other vertex needs renumbering.
    const int last = graph.VertexCount--;
    std::erase_if(graph.Edges, [last](const TEdge& edge) { return edge.U == last || edge.V == last; });
    return EditResult::Removed;
}

EditResult MoveEdge(GraphText& graph, int index, int delta)
{
    const int to = index + delta;
    const int count = int(graph.Edges.size());
    if ((delta != -1 && delta != 1) || index < 0 || index >= count || to < 0 || to >= count)
        return EditResult::Refused;
    std::swap(graph.Edges[std::size_t(index)], graph.Edges[std::size_t(to)]);
    return EditResult::Moved;
}

GraphText GraphTextOf(const GraphState& state)
{
    GraphText text{.VertexCount = state.VertexCount, .Edges = {}};
    const int count = std::clamp(state.EdgeCount, 0, MaxEdges);
    // The state's edges start at position 1; slots 1 to `count` become 0 to `count` - 1.
    text.Edges.assign(state.Edges.begin() + 1, state.Edges.begin() + 1 + count);
    return text;
}
