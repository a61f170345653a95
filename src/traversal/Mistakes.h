#pragma once

#include "Prediction.h"

#include <array>

// The wrong answers a student gives at a breadth-first step fall into a few
// recognisable patterns. Each is worked out from the state before the step,
// what the step does and the answer given; the first that fits is named.
enum class Mistake {
    None,
    // Which vertex is found next:
    DepthFirst,   // a neighbour of the vertex found last (or of the queue's tail), not of the head
    ListOrder,    // an unvisited neighbour of the head, but not the next in its list
    VisitedTwice, // a vertex already in the queue, or one that left it
    EarlyLeave,   // the head leaves while it still has an unvisited neighbour
    LateLeave,    // a vertex named while the head has none left
    // The level of the vertex found:
    HeadLevel,      // the level of the head that finds it
    LevelPlusOne,   // one more than its level: vertices counted, not edges
    DiscoveryOrder, // its place in the order of discovery (the source first)
    // The source's radius:
    ReachedCount, // the number of vertices reached
    FirstLevel,   // the level of the vertex found first
    // The diameter:
    SmallestRadius, // the smallest radius (the graph's radius)
    RadiusSum,      // the sum of the radii
};
constexpr int MistakeKinds = 13; // Mistake::None included

// The mistake a wrong answer makes; None for a right answer or one that
// fits no pattern.
Mistake MistakeOf(const GraphState& before, const StepOutcome& next, const Question& question, const Answer& answer);

// A fixed English code for the protocol ("depth-first", …); empty for None.
const char* MistakeCode(Mistake mistake);

// How many times each mistake was made, by kind.
using MistakeCounts = std::array<int, MistakeKinds>;
// The most frequent mistake (the first of equals), None when there is none.
Mistake MostFrequent(const MistakeCounts& counts);
