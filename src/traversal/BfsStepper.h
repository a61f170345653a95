#pragma once

#include "GraphState.h"

// The breadth-first stepper: each call performs exactly one visible action of
// the traversals from vertex 1, 2, ... VertexCount in turn, and tells the
// caller what it did so that the window can show it.

enum class StepKind {
    Start,     // a traversal began from Outcome::Source
    Discovery, // Outcome::Discovered was reached from Outcome::From
    Dequeue,   // the expanded head left the queue
    Finish,    // all traversals are done; Outcome::Diameter holds the answer
};

struct StepOutcome {
    StepKind Kind = StepKind::Start;
    int Source = 0;             // the traversal's source (StartVertex)
    int Discovered = 0;         // Discovery only
    int From = 0;               // Discovery only
    bool RadiusRecorded = false; // a Dequeue that emptied the queue
    int Radius = 0;             // the source's radius, when recorded
    int Diameter = 0;           // Finish only

    // What the step looked at, so that it can be explained. Head is the
    // expanded vertex (Discovery and Dequeue; after a Dequeue it has left
    // the queue). ScanFrom is the position in Head's neighbour list where
    // the step began; Skipped are the already visited neighbours it passed
    // over from there, in list order. Farthest is the vertex whose distance
    // became the radius.
    int Head = 0;
    int ScanFrom = 0;
    int SkippedCount = 0;
    std::array<int, AdjacencySlots> Skipped{};
    int Farthest = 0;

    bool operator==(const StepOutcome&) const = default;
};

// One step. After the finish, further calls change nothing and report the
// finish again.
StepOutcome BfsStep(GraphState& graph);
