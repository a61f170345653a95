#pragma once

#include "GraphFile.h"

#include <sstream>
#include <string>
#include <vector>

// The complete graph on 20 vertices in file form: the largest file that loads.
inline std::string CompleteGraphText()
{
    std::vector<TEdge> edges;
    for (int u = 1; u <= MaxVertices; ++u)
        for (int v = u + 1; v <= MaxVertices; ++v)
            edges.push_back({u, v});
    return FormatGraphText(MaxVertices, edges);
}

// The vertex count, then the same edge `times` times, a line each.
inline std::string RepeatedEdges(int vertexCount, const std::string& edge, int times)
{
    std::string text = std::to_string(vertexCount);
    for (int i = 0; i < times; ++i)
        text += "\r\n" + edge;
    return text;
}

// A freshly loaded graph from its file text, as the window would hold it.
inline GraphState LoadedGraph(const std::string& text)
{
    std::istringstream in(text);
    GraphState graph;
    ApplyGraph(graph, ReadGraphText(in));
    BuildAdjacency(graph);
    return graph;
}
