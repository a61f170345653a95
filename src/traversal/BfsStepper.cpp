/*
 * Runs a breadth-first search from each vertex in turn, one step per BfsStep call, with all
 * progress kept in GraphState between calls. A call starts a source, discovers one vertex, drops
 * the queue's head or finishes. The drop that empties the queue records the source's radius and
 * sets NewRun, which sends the next call on to the next source or to the end.
 */
#include "BfsStepper.h"

#include "VertexQueue.h"

#include <algorithm>

namespace {

int NeighbourAt(const GraphState& graph, int vertex, int position)
{
    if (vertex < 1 || vertex > MaxVertices || position < 0 || position >= AdjacencySlots)
        return 0;
    const int neighbour = graph.Adjacency[vertex][position];
    // Zero ends the scan in BfsStep, so an entry above MaxVertices ends the list too.
    return neighbour <= MaxVertices ? neighbour : 0;
}

StepOutcome Finish(GraphState& graph)
{
    const int last = std::clamp(graph.VertexCount, 0, MaxVertices);
    graph.CurrentVertex = 0;
    // Sorts once only; later calls find the radii in order and report from them again.
    if (!graph.Finished) {
        graph.Finished = true;
        if (last >= 1)
            SortRadii(graph.Radius, 1, static_cast<std::int8_t>(last));
    }
    // Sorted ascending, so the last radius is the largest: the diameter.
    return {.Kind = StepKind::Finish, .Source = graph.StartVertex, .Diameter = graph.Radius[last]};
}

StepOutcome StartTraversal(GraphState& graph)
{
    ++graph.StartVertex;
    const int source = graph.StartVertex;
    graph.CurrentVertex = source;
    graph.QueueLength = 0;
    Enqueue(graph, source);
    graph.ScanPos = 0;
    // Cleared for all 20 positions, not only the graph's vertices.
    graph.Visited = {};
    graph.Dist = {};
    graph.Level = {};
    graph.TreeEdge = {};
    graph.Visited[source] = true;
    graph.NewRun = false;
    return {.Kind = StepKind::Start, .Source = source};
}

StepOutcome Discover(GraphState& graph, StepOutcome outcome, int vertex)
{
    const int from = outcome.Head;
    graph.CurrentVertex = vertex;
    graph.Dist[vertex] = graph.Dist[from] + 1;
    graph.Visited[vertex] = true;
    graph.TreeEdge[from][vertex] = true;
    graph.TreeEdge[vertex][from] = true;
    Enqueue(graph, vertex);
    graph.Level[vertex] = graph.Dist[vertex];
    // The head stays queued; the next call resumes its scan just past this neighbour.
    ++graph.ScanPos;
    outcome.Kind = StepKind::Discovery;
    outcome.Discovered = vertex;
    outcome.From = from;
    return outcome;
}

StepOutcome DequeueHead(GraphState& graph, StepOutcome outcome)
{
    Dequeue(graph);
    graph.ScanPos = 0;
    outcome.Kind = StepKind::Dequeue;
    if (!QueueNotEmpty(graph)) {
        // Vertices are discovered in order of distance, so the one found
        // last is a farthest one: its distance is the source's radius.
        graph.NewRun = true;
        // A source without neighbours is itself still the current vertex, at distance 0, so its
        // radius is 0.
        graph.Radius[graph.StartVertex] = graph.Dist[graph.CurrentVertex];
        outcome.RadiusRecorded = true;
        outcome.Radius = graph.Radius[graph.StartVertex];
        outcome.Farthest = graph.CurrentVertex;
    }
    return outcome;
}

} // namespace

StepOutcome BfsStep(GraphState& graph)
{
    if (graph.Finished || graph.VertexCount < 1 || graph.VertexCount > MaxVertices)
        return Finish(graph);
    if (graph.NewRun)
        return graph.StartVertex < graph.VertexCount ? StartTraversal(graph) : Finish(graph);

    StepOutcome outcome{.Source = graph.StartVertex, .Head = graph.Queue[1], .ScanFrom = graph.ScanPos};
    // Already visited neighbours are passed over within this one step.
    int next = NeighbourAt(graph, outcome.Head, graph.ScanPos);
    // With ScanPos 1 and neighbours 4, 6 and 7 from there, 4 and 6 visited, both go into Skipped
    // and ScanPos reaches 3; Discover then takes 7 and leaves 4.
    while (next >= 1 && graph.Visited[next]) {
        outcome.Skipped[outcome.SkippedCount++] = next;
        ++graph.ScanPos;
        next = NeighbourAt(graph, outcome.Head, graph.ScanPos);
    }
    if (next >= 1)
        return Discover(graph, outcome, next);
    return DequeueHead(graph, outcome);
}
