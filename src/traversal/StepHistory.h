#pragma once

#include "BfsStepper.h"

#include <cstddef>
#include <vector>

// The traversal of one loaded graph, with every moment it has passed
// through. Step 0 is the moment right after the load; step k is the moment
// after the k-th call of the stepper. Going back and forth between
// recorded moments replays nothing: each keeps the traversal's tables
// whole, and the graph itself, which no step changes, is kept once (a
// whole run on 20 vertices keeps under 1 MiB).
class StepHistory {
public:
    // Starts afresh from a graph as the loader left it: step 0.
    void reset(const GraphState& loaded);

    const GraphState& state() const { return current_; }
    GraphState stateAt(int step) const;
    // What step k did (1 <= k <= step()).
    const StepOutcome& outcomeAt(int step) const { return moments_.at(step).outcome; }

    int step() const { return at_; }
    bool hasGraph() const { return state().VertexCount >= 1; }
    bool finished() const { return state().Finished; }
    bool canStepBack() const { return at_ > 0; }

    // One step forward; the moment it reaches.
    const StepOutcome& stepForward();
    void stepBack();

    // Moves to step `target` (clamped to 0 and the finish), stepping
    // forward as far as needed.
    void goTo(int target);

    // The step at which the current traversal records its radius (or the
    // finish, when none is under way), and the start step of the traversal
    // from `source`; -1 when there is none.
    int endOfCurrentTraversal();
    int startOfTraversalFrom(int source);

    // Steps from the load to the finish, counted on a copy.
    int totalSteps() const { return totalSteps_; }
    // What the next step will do, found on a copy; the history is unchanged.
    StepOutcome nextOutcome() const;

    // Each vertex's eccentricity as recorded up to the current step (0 for
    // a source whose traversal has not ended yet).
    VertexTable<int> recordedRadii() const;

    // Memory the recorded moments take.
    std::size_t bytes() const { return moments_.capacity() * sizeof(Moment); }

private:
    // The fields of the graph state that a step may change.
    struct Tables {
        int StartVertex;
        int CurrentVertex;
        int QueueLength;
        int ScanPos;
        VertexTable<int> Level;
        VertexTable<int> Queue;
        VertexTable<int> Dist;
        VertexTable<bool> Visited;
        bool NewRun;
        bool Finished;
        VertexTable<VertexTable<bool>> TreeEdge;
        VertexTable<int> Radius;
    };
    struct Moment {
        Tables tables;
        StepOutcome outcome; // of the step that led here; none for step 0
    };

    static Tables TablesOf(const GraphState& state);
    static void PutTables(GraphState& state, const Tables& tables);

    // Makes sure that step `step` is recorded, unless the run ends before.
    void recordUpTo(int step);
    int lastRecorded() const { return static_cast<int>(moments_.size()) - 1; }

    GraphState current_;
    std::vector<Moment> moments_{Moment{TablesOf(GraphState{}), {}}};
    int at_ = 0;
    int totalSteps_ = 0;
};
