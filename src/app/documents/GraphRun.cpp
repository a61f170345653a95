/*
 * Turns graph text into a run's history; adjacency is built from the applied edges before the
 * history takes the graph.
 */
#include "GraphRun.h"

#include <sstream>

StepHistory RunOf(const GraphText& text)
{
    GraphState graph;
    ApplyGraph(graph, text);
    BuildAdjacency(graph);
    StepHistory history;
    history.reset(graph);
    return history;
}

GraphText NumberedGraph(const RandomGraphId& id)
{
    std::istringstream in(NumberedGraphText(id));
    return ReadGraphText(in);
}
