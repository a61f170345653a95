#pragma once

#include "GraphState.h"

#include <vector>

// What a whole run says about the graph, beyond the diameter. The run
// measures each vertex's eccentricity (the grid's "radius": its greatest
// distance to a vertex it reaches); the graph's radius is the smallest of
// them, its centre the vertices that have it, its periphery the vertices
// whose eccentricity is the diameter.
struct RunSummary {
    int Radius = 0;
    int Diameter = 0;
    std::vector<int> Centre;
    std::vector<int> Periphery;
    // Connected components; above 1 the true diameter is infinite, and the
    // run's figures are taken within each component.
    int Components = 0;
};

// `eccentricity` is indexed by vertex, as the traversals recorded it (before
// the finish sorts the radii).
RunSummary SummarizeRun(const GraphState& graph, const VertexTable<int>& eccentricity);

// Connected components of the graph's vertices, by its edge list.
int CountComponents(const GraphState& graph);
