#include "GraphState.h"

#include <stdexcept>

namespace {

void AppendNeighbour(GraphState& graph, int vertex, int neighbour)
{
    auto& list = graph.Adjacency.at(vertex);
    const int free = NeighbourCount(graph, vertex);
    // The last slot must stay an end marker; the loader keeps every list
    // within 20 entries, so this only fires on a broken caller.
    if (free >= AdjacencySlots - 1)
        throw std::length_error("neighbour list of a vertex is full");
    list[free] = neighbour;
}

} // namespace

int NeighbourCount(const GraphState& graph, int vertex)
{
    const auto& list = graph.Adjacency.at(vertex);
    int count = 0;
    while (count < AdjacencySlots && list[count] > 0)
        ++count;
    return count;
}

void BuildAdjacency(GraphState& graph)
{
    for (int i = 1; i <= graph.EdgeCount; ++i) {
        const TEdge edge = graph.Edges.at(i);
        AppendNeighbour(graph, edge.U, edge.V);
        AppendNeighbour(graph, edge.V, edge.U);
    }
}
