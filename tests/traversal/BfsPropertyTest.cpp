// Every run of the stepper against distances computed another way.

#include "TraversalFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Larger than any real distance, at most 19 edges between 20 vertices, yet small enough that
// adding two of them cannot overflow an int.
constexpr int Unreachable = 1000;

struct RandomGraph {
    int vertexCount = 0;
    std::vector<TEdge> edges;
};

// 1 to 20 vertices; self-loops and repeated edges included, every
// neighbour list within its 20 slots.
RandomGraph MakeGraph(std::mt19937& random)
{
    RandomGraph graph;
    graph.vertexCount = 1 + int(random() % MaxVertices);
    // The random divisor, 1 to 8, makes sparse graphs common, so many have several components; 0
    // edges is possible.
    const int wanted = int(random() % (MaxEdges + 1)) / (1 + int(random() % 8));
    VertexTable<int> entries{};
    // The cap on tries ends the loop when full neighbour lists keep refusing edges, so a graph may
    // get fewer than wanted.
    for (int tries = 0; tries < 4 * wanted && int(graph.edges.size()) < wanted; ++tries) {
        const int u = 1 + int(random() % graph.vertexCount);
        const int v = random() % 10 == 0 ? u : 1 + int(random() % graph.vertexCount);
        // A self-loop takes two slots in the same list: with 19 entries an ordinary edge still
        // fits (20), but a loop (21) does not.
        if (entries[u] + 1 + (u == v) > MaxVertices || entries[v] + 1 > MaxVertices)
            continue;
        ++entries[u];
        ++entries[v];
        graph.edges.push_back({u, v});
    }
    return graph;
}

std::vector<std::vector<int>> AllDistances(const RandomGraph& graph)
{
    const int n = graph.vertexCount;
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(n + 1, Unreachable));
    for (int v = 1; v <= n; ++v)
        d[v][v] = 0;
    // Self-loops are left out so that a vertex stays at distance 0 from itself.
    for (const TEdge& e : graph.edges)
        if (e.U != e.V)
            d[e.U][e.V] = d[e.V][e.U] = 1;
    // Floyd-Warshall: k, the vertex allowed as a stop on the way, must be the outermost loop, or
    // paths through several stops could be missed.
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
    return d;
}

// A failed ASSERT returns only from this function, so the caller wraps the call in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
void CheckInvariants(const GraphState& state)
{
    for (int v = 1; v <= MaxVertices; ++v) {
        for (int w = 1; w <= MaxVertices; ++w)
            ASSERT_EQ(state.TreeEdge[v][w], state.TreeEdge[w][v]);
        if (state.Visited[v]) {
            ASSERT_EQ(state.Level[v], state.Dist[v]);
        }
    }
    ASSERT_LE(state.QueueLength, MaxVertices);
}

TEST(BfsPropertyTest, RadiiDiameterAndCallCountMatchAllPairsDistances)
{
    std::mt19937 random(20261215);
    for (int run = 0; run < 3000; ++run) {
        const RandomGraph graph = MakeGraph(random);
        SCOPED_TRACE("run " + std::to_string(run) + ": " + FormatGraphText(graph.vertexCount, graph.edges));
        GraphState state = LoadedGraph(FormatGraphText(graph.vertexCount, graph.edges));
        const auto d = AllDistances(graph);

        std::vector<int> expectedRadii;
        int expectedCalls = 1;
        for (int source = 1; source <= graph.vertexCount; ++source) {
            int radius = 0;
            int component = 0;
            for (int v = 1; v <= graph.vertexCount; ++v) {
                if (d[source][v] < Unreachable) {
                    radius = std::max(radius, d[source][v]);
                    ++component;
                }
            }
            expectedRadii.push_back(radius);
            // A source whose component has c vertices takes 1 start, c - 1 discoveries and c
            // dequeues, 2c calls in all. The initial 1 is the finishing call.
            expectedCalls += 2 * component;
        }

        std::vector<int> radii;
        int calls = 0;
        StepOutcome outcome;
        // Stops one call past the expected number at the latest, so a stepper that never finishes
        // fails the count below instead of hanging the test.
        do {
            outcome = BfsStep(state);
            ++calls;
            ASSERT_NO_FATAL_FAILURE(CheckInvariants(state));
            if (outcome.Kind == StepKind::Discovery) {
                ASSERT_EQ(state.Dist[outcome.Discovered], d[state.StartVertex][outcome.Discovered]);
            }
            if (outcome.RadiusRecorded)
                radii.push_back(outcome.Radius);
        } while (outcome.Kind != StepKind::Finish && calls <= expectedCalls);

        EXPECT_EQ(calls, expectedCalls);
        EXPECT_EQ(radii, expectedRadii);
        EXPECT_EQ(outcome.Diameter, *std::max_element(expectedRadii.begin(), expectedRadii.end()));
    }
}

} // namespace
