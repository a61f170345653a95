#pragma once

#include <array>

// The one record that holds the loaded graph and every table the traversal
// and the pictures read. Vertex-indexed tables are indexed by vertex number
// from 1; position 0 of them is unused (and stays 0).

constexpr int MaxVertices = 20;
constexpr int MaxEdges = 190;
constexpr int AdjacencySlots = 21;

struct TEdge {
    int U = 0;
    int V = 0;

    bool operator==(const TEdge&) const = default;
};

template <typename T>
using VertexTable = std::array<T, MaxVertices + 1>;

struct GraphState {
    int StartVertex = 0;
    int EdgeCount = 0;
    int VertexCount = 0;
    int CurrentVertex = 0;
    int QueueLength = 0;
    int ScanPos = 0;
    std::array<TEdge, MaxEdges + 1> Edges{};
    // A neighbour list ends at the first slot holding 0 or less. With at most
    // 20 entries per vertex, slot 20 is always such an end marker.
    VertexTable<std::array<int, AdjacencySlots>> Adjacency{};
    VertexTable<int> Level{};
    VertexTable<int> Queue{};
    VertexTable<int> Dist{};
    VertexTable<bool> Visited{};
    bool NewRun = false;
    bool Finished = false;
    VertexTable<VertexTable<bool>> TreeEdge{};
    VertexTable<int> Radius{};

    bool operator==(const GraphState&) const = default;
};

// Appends each edge's ends to each other's neighbour lists, in edge order.
// Expects the lists cleared (the loader does that) and clears nothing itself.
void BuildAdjacency(GraphState& graph);

// Number of entries in a vertex's neighbour list.
int NeighbourCount(const GraphState& graph, int vertex);
