/*
 * Makes a run walkable in both directions by keeping the tables after each step. Entry k of
 * moments_ holds the state after step k, with the loaded state at 0; entries are added in order,
 * when first needed. current_ matches the entry at at_, and a new graph has to come in through
 * reset.
 */
#include "StepHistory.h"

#include <algorithm>

namespace {

// Runs the whole traversal on its own copy, taken by value. The finish counts as a step; a graph
// without vertices has none.
int CountSteps(GraphState graph)
{
    if (graph.VertexCount < 1)
        return 0;
    int steps = 1;
    while (BfsStep(graph).Kind != StepKind::Finish)
        ++steps;
    return steps;
}

} // namespace

StepHistory::Tables StepHistory::TablesOf(const GraphState& state)
{
    // Filled by position, so the order must follow the fields of Tables; a new field also needs a
    // line in PutTables.
    return {state.StartVertex, state.CurrentVertex, state.QueueLength, state.ScanPos, state.Level,
            state.Queue,       state.Dist,          state.Visited,     state.NewRun,  state.Finished,
            state.TreeEdge,    state.Radius};
}

void StepHistory::PutTables(GraphState& state, const Tables& tables)
{
    state.StartVertex = tables.StartVertex;
    state.CurrentVertex = tables.CurrentVertex;
    state.QueueLength = tables.QueueLength;
    state.ScanPos = tables.ScanPos;
    state.Level = tables.Level;
    state.Queue = tables.Queue;
    state.Dist = tables.Dist;
    state.Visited = tables.Visited;
    state.NewRun = tables.NewRun;
    state.Finished = tables.Finished;
    state.TreeEdge = tables.TreeEdge;
    state.Radius = tables.Radius;
}

void StepHistory::reset(const GraphState& loaded)
{
    current_ = loaded;
    at_ = 0;
    totalSteps_ = CountSteps(loaded);
    moments_.clear();
    // Fresh memory is slow to touch the first time: take it once.
    moments_.reserve(totalSteps_ + 1);
    // Entry 0 has no step behind it, so its outcome is a default one.
    moments_.push_back({TablesOf(loaded), {}});
}

GraphState StepHistory::stateAt(int step) const
{
    // The copy supplies what Tables leaves out, such as the edges. The step must be recorded
    // already, or at() throws.
    GraphState state = current_;
    PutTables(state, moments_.at(step).tables);
    return state;
}

const StepOutcome& StepHistory::stepForward()
{
    goTo(at_ + 1);
    return moments_[at_].outcome;
}

void StepHistory::stepBack()
{
    goTo(at_ - 1);
}

void StepHistory::goTo(int target)
{
    // This clamp is what makes stepBack at the start and stepForward at the end stay in place.
    target = std::clamp(target, 0, totalSteps_);
    recordUpTo(target);
    at_ = target;
    PutTables(current_, moments_[at_].tables);
}

void StepHistory::recordUpTo(int step)
{
    if (lastRecorded() >= step)
        return;
    // Resumes from the last recorded state, not from at_, so going back and forward again computes
    // nothing twice.
    GraphState state = stateAt(lastRecorded());
    while (lastRecorded() < step) {
        const StepOutcome outcome = BfsStep(state);
        moments_.push_back({TablesOf(state), outcome});
    }
}

int StepHistory::endOfCurrentTraversal()
{
    // Looks only at later steps, so from the end of one traversal it finds the end of the next. It
    // records steps but does not move the position.
    for (int step = at_ + 1; step <= totalSteps_; ++step) {
        recordUpTo(step);
        const StepOutcome& outcome = moments_[step].outcome;
        if (outcome.RadiusRecorded || outcome.Kind == StepKind::Finish)
            return step;
    }
    return totalSteps_;
}

int StepHistory::startOfTraversalFrom(int source)
{
    if (source < 1 || source > state().VertexCount)
        return -1;
    for (int step = 1; step <= totalSteps_; ++step) {
        recordUpTo(step);
        const StepOutcome& outcome = moments_[step].outcome;
        if (outcome.Kind == StepKind::Start && outcome.Source == source)
            return step;
    }
    return -1;
}

StepOutcome StepHistory::nextOutcome() const
{
    if (at_ < lastRecorded())
        return moments_[at_ + 1].outcome;
    // The next step is not recorded yet and this method is const, so the step is tried on a copy.
    GraphState copy = current_;
    return BfsStep(copy);
}

VertexTable<int> StepHistory::recordedRadii() const
{
    VertexTable<int> radii{};
    // Stops at the current position: radii measured later read 0 after stepping back, even though
    // they are recorded.
    for (int step = 1; step <= at_; ++step)
        if (const StepOutcome& outcome = moments_[step].outcome; outcome.RadiusRecorded)
            radii[outcome.Source] = outcome.Radius;
    return radii;
}
