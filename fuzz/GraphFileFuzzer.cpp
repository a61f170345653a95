// Any bytes as a graph file: either a clear error with a known code and the
// previous graph untouched, or a graph within the limits whose whole run of
// steps ends after exactly the predicted number of calls.

#include "BfsStepper.h"
#include "GraphFile.h"
#include "IoError.h"

#include <cstdlib>
#include <numeric>
#include <sstream>

namespace {

#define REQUIRE(condition) \
    do {                   \
        if (!(condition))  \
            std::abort();  \
    } while (false)

bool KnownCode(int code)
{
    switch (code) {
    case InvalidNumber:
    case NoVertexCount:
    case VertexCountOutOfRange:
    case VertexOutOfRange:
    case EdgeWithoutEnd:
    case TooManyEdges:
    case TooManyNeighbours:
        return true;
    default:
        return false;
    }
}

GraphState PreviousGraph()
{
    std::istringstream in("4\r\n1 3\r\n2 4\r\n1 2");
    GraphState graph;
    ApplyGraph(graph, ReadGraphText(in));
    BuildAdjacency(graph);
    for (int call = 0; call < 5; ++call)
        BfsStep(graph);
    return graph;
}

// Calls of a whole run: 2c per source whose component has c vertices, and
// one for the finish. Components found by union-find, not by searching.
int PredictedCalls(const GraphState& graph)
{
    std::vector<int> parent(graph.VertexCount + 1);
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int v) {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    for (int i = 1; i <= graph.EdgeCount; ++i)
        parent[root(graph.Edges[i].U)] = root(graph.Edges[i].V);
    std::vector<int> size(graph.VertexCount + 1, 0);
    for (int v = 1; v <= graph.VertexCount; ++v)
        ++size[root(v)];
    int calls = 1;
    for (int v = 1; v <= graph.VertexCount; ++v)
        calls += 2 * size[root(v)];
    return calls;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    static const GraphState previous = PreviousGraph();
    GraphState graph = previous;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        ApplyGraph(graph, ReadGraphText(in));
    } catch (const IoError& error) {
        REQUIRE(KnownCode(error.code()));
        REQUIRE(graph == previous);
        return 0;
    }

    REQUIRE(graph.VertexCount >= 1 && graph.VertexCount <= MaxVertices);
    REQUIRE(graph.EdgeCount >= 0 && graph.EdgeCount <= MaxEdges);
    for (int i = 1; i <= graph.EdgeCount; ++i) {
        REQUIRE(graph.Edges[i].U >= 1 && graph.Edges[i].U <= graph.VertexCount);
        REQUIRE(graph.Edges[i].V >= 1 && graph.Edges[i].V <= graph.VertexCount);
    }
    BuildAdjacency(graph);
    for (int v = 1; v <= MaxVertices; ++v)
        REQUIRE(NeighbourCount(graph, v) < AdjacencySlots);

    const int predicted = PredictedCalls(graph);
    int calls = 0;
    StepKind kind;
    do {
        kind = BfsStep(graph).Kind;
        ++calls;
        REQUIRE(calls <= predicted);
    } while (kind != StepKind::Finish);
    REQUIRE(calls == predicted);
    return 0;
}
