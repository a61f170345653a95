/*
 * Names the pattern behind an answer by comparing it with the state before the step and with what
 * the step does. MistakeOf picks a matcher by question kind, and the number questions reach theirs
 * only with a Number answer. Each matcher rules out the right answer first and then tries its
 * patterns in a fixed order, so the order decides which name is given when an answer fits two.
 * MistakeCode and MostFrequent turn the resulting kinds into protocol text and into a single
 * summary.
 */
#include "Mistakes.h"

#include "VertexQueue.h"

#include <algorithm>

namespace {

// A list ends at its first entry that is not above zero, or after AdjacencySlots entries. The
// range check lets callers pass 0 for "no such vertex" and get false.
bool InList(const GraphState& graph, int vertex, int neighbour)
{
    if (vertex < 1 || vertex > MaxVertices)
        return false;
    for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[vertex][slot] > 0; ++slot)
        if (graph.Adjacency[vertex][slot] == neighbour)
            return true;
    return false;
}

bool Visited(const GraphState& graph, int vertex)
{
    return vertex >= 1 && vertex <= MaxVertices && graph.Visited[vertex];
}

// The source is visited too but is not counted, so a source without neighbours gives 0.
int Reached(const GraphState& graph)
{
    int count = 0;
    for (int v = 1; v <= std::min(graph.VertexCount, MaxVertices); ++v)
        count += graph.Visited[v] && v != graph.StartVertex;
    return count;
}

Mistake NextEventMistake(const GraphState& before, const StepOutcome& next, const Answer& answer)
{
    const bool discovery = next.Kind == StepKind::Discovery;
    const int head = next.Head;
    if (answer.Kind == Answer::Kind::HeadLeaves)
        return discovery ? Mistake::EarlyLeave : Mistake::None;
    const int v = answer.Value;
    if (discovery && v == next.Discovered)
        return Mistake::None;
    // The newest vertex of the traversal, and the queue's tail: a depth-first
    // search would take their neighbours next.
    const int lastFound = before.CurrentVertex;
    // The queue is filled from index 1, so its length is also the index of its tail; 0 stands for
    // an empty queue.
    const int tail = before.QueueLength >= 1 ? before.Queue[before.QueueLength] : 0;
    // Example: head 1 has the list 2 3, vertex 2 was found last and has the list 1 4. The answer 4
    // is unvisited and not in the head's list but is in that of 2, so it is DepthFirst. The tests
    // against head keep its own list from counting as a deeper one.
    if (!Visited(before, v) && !InList(before, head, v)
        && ((lastFound != head && InList(before, lastFound, v)) || (tail != head && InList(before, tail, v))))
        return Mistake::DepthFirst;
    // The right vertex has already returned, so an unvisited neighbour of the head can only be a
    // later one: with 3 next in the list 2 3 4, the answer 4 lands here.
    if (discovery && !Visited(before, v) && InList(before, head, v))
        return Mistake::ListOrder;
    // Tested before LateLeave, so a visited vertex named when the head is done is still
    // VisitedTwice.
    if (Visited(before, v))
        return Mistake::VisitedTwice;
    if (!discovery)
        return Mistake::LateLeave;
    return Mistake::None;
}

Mistake LevelMistake(const GraphState& before, const StepOutcome& next, int answer)
{
    // With a finder at level 1 the right answer is 2, so 1 is HeadLevel and 3 is LevelPlusOne. If
    // only two vertices are visited, 3 is also the place in the order of discovery, and the
    // earlier test wins.
    const int right = before.Level[next.From] + 1;
    if (answer == right)
        return Mistake::None;
    if (answer == right - 1)
        return Mistake::HeadLevel;
    if (answer == right + 1)
        return Mistake::LevelPlusOne;
    // The source is the first found; the vertex found now comes after every
    // vertex visited so far.
    int visited = 0;
    for (int v = 1; v <= std::min(before.VertexCount, MaxVertices); ++v)
        visited += before.Visited[v];
    if (answer == visited + 1)
        return Mistake::DiscoveryOrder;
    return Mistake::None;
}

Mistake RadiusMistake(const GraphState& before, const StepOutcome& next, int answer)
{
    if (answer == next.Radius)
        return Mistake::None;
    const int reached = Reached(before);
    if (reached > 0 && answer == reached)
        return Mistake::ReachedCount;
    // Without the test on reached, the answer 1 for a source that reaches nothing would be put
    // down to a first level that does not exist.
    if (reached > 0 && answer == 1)
        return Mistake::FirstLevel;
    return Mistake::None;
}

Mistake DiameterMistake(const GraphState& before, const StepOutcome& next, int answer)
{
    if (answer == next.Diameter)
        return Mistake::None;
    const int n = std::min(before.VertexCount, MaxVertices);
    if (n < 1)
        return Mistake::None;
    // Reading Radius[1] as the starting value relies on the check for n < 1 above. With radii 2,
    // 1, 2 the diameter is 2, the answer 1 is SmallestRadius and 5 is RadiusSum.
    int smallest = before.Radius[1];
    int sum = 0;
    for (int v = 1; v <= n; ++v) {
        smallest = std::min(smallest, before.Radius[v]);
        sum += before.Radius[v];
    }
    if (answer == smallest)
        return Mistake::SmallestRadius;
    if (answer == sum)
        return Mistake::RadiusSum;
    return Mistake::None;
}

} // namespace

Mistake MistakeOf(const GraphState& before, const StepOutcome& next, const Question& question, const Answer& answer)
{
    switch (question.Kind) {
    case QuestionKind::NextEvent:
        return NextEventMistake(before, next, answer);
    case QuestionKind::Level:
        return answer.Kind == Answer::Kind::Number ? LevelMistake(before, next, answer.Value) : Mistake::None;
    case QuestionKind::Radius:
        return answer.Kind == Answer::Kind::Number ? RadiusMistake(before, next, answer.Value) : Mistake::None;
    case QuestionKind::Diameter:
        return answer.Kind == Answer::Kind::Number ? DiameterMistake(before, next, answer.Value) : Mistake::None;
    case QuestionKind::None:
        break;
    }
    return Mistake::None;
}

const char* MistakeCode(Mistake mistake)
{
    switch (mistake) {
    case Mistake::DepthFirst:
        return "depth-first";
    case Mistake::ListOrder:
        return "list-order";
    case Mistake::VisitedTwice:
        return "visited-twice";
    case Mistake::EarlyLeave:
        return "early-leave";
    case Mistake::LateLeave:
        return "late-leave";
    case Mistake::HeadLevel:
        return "head-level";
    case Mistake::LevelPlusOne:
        return "level-plus-one";
    case Mistake::DiscoveryOrder:
        return "discovery-order";
    case Mistake::ReachedCount:
        return "reached-count";
    case Mistake::FirstLevel:
        return "first-level";
    case Mistake::SmallestRadius:
        return "smallest-radius";
    case Mistake::RadiusSum:
        return "radius-sum";
    case Mistake::None:
        break;
    }
    return "";
}

Mistake MostFrequent(const MistakeCounts& counts)
{
    // Slot 0 belongs to Mistake::None and serves as the starting mark. The strict comparison keeps
    // the earlier kind on a tie: two ListOrder and two LateLeave give ListOrder.
    int best = 0;
    for (int kind = 1; kind < MistakeKinds; ++kind)
        if (counts[std::size_t(kind)] > counts[std::size_t(best)] && counts[std::size_t(kind)] > 0)
            best = kind;
    return best == 0 || counts[std::size_t(best)] == 0 ? Mistake::None : Mistake(best);
}
