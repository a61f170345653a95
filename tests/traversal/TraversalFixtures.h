/*
 * Helpers for the traversal tests that print a step kind by name and run a graph to its finish.
 */
#pragma once

#include "BfsStepper.h"
#include "GraphTexts.h"

#include <ostream>
#include <string>
#include <vector>

inline std::ostream& operator<<(std::ostream& out, StepKind kind)
{
    // Indexed by the enumerator's value, so the order must follow StepKind.
    const char* names[] = {"Start", "Discovery", "Dequeue", "Finish"};
    return out << names[static_cast<int>(kind)];
}

// Steps until the finish; the outcomes in order, the finish included.
inline std::vector<StepOutcome> RunToFinish(GraphState& graph, int limit = 10000)
{
    // If the limit is reached first, the last outcome is not a Finish.
    std::vector<StepOutcome> outcomes;
    do
        outcomes.push_back(BfsStep(graph));
    while (outcomes.back().Kind != StepKind::Finish && int(outcomes.size()) < limit);
    return outcomes;
}
