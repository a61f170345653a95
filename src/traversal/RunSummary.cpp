/*
 * Derives graph-wide figures from the eccentricities of a run and counts components by merging the
 * ends of each edge. The eccentricity table must be filled for vertices 1 to VertexCount; an empty
 * graph gives a summary of zeros.
 */
#include "RunSummary.h"

#include <algorithm>
#include <numeric>

int CountComponents(const GraphState& graph)
{
    const int n = std::clamp(graph.VertexCount, 0, MaxVertices);
    VertexTable<int> parent{};
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int v) {
        // Each vertex passed is pointed at its grandparent, which shortens later walks.
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    int components = n;
    for (int i = 1; i <= graph.EdgeCount; ++i) {
        const int a = root(graph.Edges[i].U);
        const int b = root(graph.Edges[i].V);
        // Only an edge between two sets lowers the count. Four vertices with edges 1-2, 2-3 and
        // 1-3 go from 4 to 3 to 2, and the third edge changes nothing.
        if (a != b) {
            parent[a] = b;
            --components;
        }
    }
    return components;
}

RunSummary SummarizeRun(const GraphState& graph, const VertexTable<int>& eccentricity)
{
    RunSummary summary;
    const int n = std::clamp(graph.VertexCount, 0, MaxVertices);
    if (n == 0)
        return summary;
    const auto first = eccentricity.begin() + 1;
    summary.Radius = *std::min_element(first, first + n);
    summary.Diameter = *std::max_element(first, first + n);
    for (int v = 1; v <= n; ++v) {
        // Two separate tests: when radius and diameter are equal, each vertex belongs to both
        // lists.
        if (eccentricity[v] == summary.Radius)
            summary.Centre.push_back(v);
        if (eccentricity[v] == summary.Diameter)
            summary.Periphery.push_back(v);
    }
    summary.Components = CountComponents(graph);
    return summary;
}
