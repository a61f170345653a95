#include "StepHistory.h"

#include <algorithm>

namespace {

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

void StepHistory::reset(const GraphState& loaded)
{
    moments_.clear();
    moments_.push_back({loaded, {}});
    at_ = 0;
    totalSteps_ = CountSteps(loaded);
}

const StepOutcome& StepHistory::stepForward()
{
    goTo(at_ + 1);
    return moments_[at_].outcome;
}

void StepHistory::stepBack()
{
    if (at_ > 0)
        --at_;
}

void StepHistory::goTo(int target)
{
    target = std::clamp(target, 0, totalSteps_);
    recordUpTo(target);
    at_ = target;
}

void StepHistory::recordUpTo(int step)
{
    while (lastRecorded() < step) {
        Moment next{moments_.back().state, {}};
        next.outcome = BfsStep(next.state);
        moments_.push_back(next);
    }
}

int StepHistory::endOfCurrentTraversal()
{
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
    GraphState copy = state();
    return BfsStep(copy);
}
