/*
 * Checks the neighbour lists that BuildAdjacency makes from the edge table, and the state of a new
 * graph. The states are filled by hand, without the file reader and its limits, so even a graph
 * that no file could give reaches BuildAdjacency. Lists are compared in order, because they must
 * follow the order of the edges.
 */
#include "GraphState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> NeighboursOf(const GraphState& graph, int vertex)
{
    std::vector<int> list;
    // A list ends at its first zero or at the end of the row; the slot is checked first so that a
    // full row is not read past its end.
    for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[vertex][slot] > 0; ++slot)
        list.push_back(graph.Adjacency[vertex][slot]);
    return list;
}

GraphState WithEdges(int vertexCount, const std::vector<TEdge>& edges)
{
    GraphState graph;
    graph.VertexCount = vertexCount;
    graph.EdgeCount = static_cast<int>(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i)
        graph.Edges[i + 1] = edges[i];
    return graph;
}

struct AdjacencyCase {
    std::string name;
    int vertexCount;
    std::vector<TEdge> edges;
    std::vector<std::vector<int>> lists; // lists[k] is vertex k+1's list

    friend void PrintTo(const AdjacencyCase& c, std::ostream* out) { *out << c.name; }
};

class BuildAdjacencyTest : public testing::TestWithParam<AdjacencyCase> {};

TEST_P(BuildAdjacencyTest, ListsFollowEdgeOrder)
{
    const AdjacencyCase& c = GetParam();
    GraphState graph = WithEdges(c.vertexCount, c.edges);
    BuildAdjacency(graph);
    for (int vertex = 1; vertex <= c.vertexCount; ++vertex)
        EXPECT_EQ(NeighboursOf(graph, vertex), c.lists[vertex - 1]) << "vertex " << vertex;
}

// In unsorted_neighbours, 2-5 puts 5 in the list of vertex 2, then 2-1 adds 1, giving 5, 1. A loop
// enters its vertex once for each end.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildAdjacencyTest,
    testing::Values(
        AdjacencyCase{"no_edges", 3, {}, {{}, {}, {}}},
        AdjacencyCase{"triangle", 3, {{1, 2}, {1, 3}, {2, 3}}, {{2, 3}, {1, 3}, {1, 2}}},
        AdjacencyCase{"unsorted_neighbours", 5, {{2, 5}, {2, 1}}, {{2}, {5, 1}, {}, {}, {2}}},
        AdjacencyCase{"self_loop_twice", 4, {{4, 4}}, {{}, {}, {}, {4, 4}}},
        AdjacencyCase{"repeated_edge", 2, {{1, 2}, {2, 1}, {1, 2}}, {{2, 2, 2}, {1, 1, 1}}}),
    [](const auto& info) { return info.param.name; });

TEST(GraphStateTest, StartsZeroFilled)
{
    const GraphState graph;
    // Differs from a loaded graph, where CurrentVertex is 1 and NewRun is true.
    EXPECT_EQ(graph.VertexCount, 0);
    EXPECT_EQ(graph.CurrentVertex, 0);
    EXPECT_FALSE(graph.NewRun);
    EXPECT_FALSE(graph.Finished);
    for (int vertex = 0; vertex <= MaxVertices; ++vertex) {
        EXPECT_EQ(graph.Adjacency[vertex][0], 0);
        EXPECT_EQ(graph.Radius[vertex], 0);
        EXPECT_FALSE(graph.Visited[vertex]);
    }
}

TEST(GraphStateTest, FullListIsRefusedInsteadOfOverrun)
{
    std::vector<TEdge> edges(AdjacencySlots, TEdge{1, 2});
    // One edge fewer than there are slots is the most that fits, which leaves a zero to end the
    // list.
    GraphState graph = WithEdges(2, std::vector<TEdge>(edges.begin(), edges.end() - 1));
    BuildAdjacency(graph);
    EXPECT_EQ(NeighbourCount(graph, 1), AdjacencySlots - 1);

    GraphState overfull = WithEdges(2, edges);
    EXPECT_THROW(BuildAdjacency(overfull), std::length_error);
}

} // namespace
