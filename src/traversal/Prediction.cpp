/*
 * Derives the question from the outcome of the coming step and judges an answer with a reason.
 * Judge calls QuestionFor on the same outcome, so the question asked and the one judged agree. The
 * level question has its own pair of functions, because it follows a discovery as a second
 * question. The state passed in must be the one before the step, since the reasons depend on what
 * was visited then.
 */
#include "Prediction.h"

namespace {

// The vertex is used as an index unchecked, so it must be a valid one; the caller passes the head.
bool InList(const GraphState& graph, int vertex, int neighbour)
{
    for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[vertex][slot] > 0; ++slot)
        if (graph.Adjacency[vertex][slot] == neighbour)
            return true;
    return false;
}

Judgement JudgeNextEvent(const GraphState& before, const StepOutcome& next, const Answer& answer)
{
    Judgement judgement{.Head = next.Head, .Expected = next.Discovered, .Answered = answer.Value};
    const bool discovery = next.Kind == StepKind::Discovery;
    if (answer.Kind == Answer::Kind::HeadLeaves) {
        judgement.Why = discovery ? Reason::HeadHasNeighbour : Reason::Right;
        return judgement;
    }
    const int v = answer.Value;
    // The order of the tests sets the reason. With the head's list 2 3 4, vertex 2 visited and 3
    // next, the answer 2 is AlreadyVisited, 4 is LaterInList and an unvisited 9 is NotANeighbour.
    // If the head is leaving, any named vertex is HeadIsDone, visited or not.
    if (discovery && v == next.Discovered)
        judgement.Why = Reason::Right;
    else if (!discovery)
        judgement.Why = Reason::HeadIsDone;
    else if (v >= 1 && v <= MaxVertices && before.Visited[v])
        judgement.Why = Reason::AlreadyVisited;
    else if (!InList(before, next.Head, v))
        judgement.Why = Reason::NotANeighbour;
    else
        judgement.Why = Reason::LaterInList;
    return judgement;
}

} // namespace

Question QuestionFor(const StepOutcome& next)
{
    switch (next.Kind) {
    case StepKind::Start:
        return {};
    case StepKind::Finish:
        return {QuestionKind::Diameter, 0};
    case StepKind::Dequeue:
        // A dequeue that leaves vertices in the queue falls through to NextEvent, as a discovery
        // does, so the question does not give away which of the two is coming.
        if (next.RadiusRecorded)
            return {QuestionKind::Radius, next.Source};
        break;
    case StepKind::Discovery:
        break;
    }
    return {QuestionKind::NextEvent, next.Head};
}

Judgement Judge(const GraphState& before, const StepOutcome& next, const Answer& answer)
{
    const Question question = QuestionFor(next);
    if (question.Kind == QuestionKind::None)
        return {};
    if (question.Kind == QuestionKind::NextEvent)
        return JudgeNextEvent(before, next, answer);
    const int expected = question.Kind == QuestionKind::Radius ? next.Radius : next.Diameter;
    // The kind must match as well: a Vertex answer with the same value is judged wrong.
    const bool right = answer.Kind == Answer::Kind::Number && answer.Value == expected;
    return {.Why = right ? Reason::Right : Reason::WrongNumber,
            .Head = next.Head,
            .Expected = expected,
            .Answered = answer.Value,
            .Farthest = next.Farthest};
}

Question LevelQuestionFor(const StepOutcome& next)
{
    if (next.Kind != StepKind::Discovery)
        return {};
    return {QuestionKind::Level, next.Discovered};
}

Judgement JudgeLevel(const GraphState& before, const StepOutcome& next, const Answer& answer)
{
    // The outcome must be a discovery, as From is set only there.
    const int expected = before.Level[next.From] + 1;
    const bool right = answer.Kind == Answer::Kind::Number && answer.Value == expected;
    return {.Why = right ? Reason::Right : Reason::WrongNumber,
            .Head = next.From,
            .Expected = expected,
            .Answered = answer.Value};
}
