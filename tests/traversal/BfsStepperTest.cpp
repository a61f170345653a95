/*
 * Drives the breadth-first stepper call by call over small fixed graphs, checking both the outcome
 * it returns and the state it leaves. For each source in turn a run goes through a start, then
 * discoveries and dequeues until the queue is empty; that last dequeue records the source's
 * radius. One finishing call follows the last source. Several tests reach a given moment by
 * counting calls, so they rely on each call making exactly one such step.
 */
#include "TraversalFixtures.h"
#include "VertexQueue.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(BfsStepperTest, TwoVerticesTakeNineCalls)
{
    // The last two fields describe the graph after the call, the others the returned outcome. A
    // discovered of 0 means none, as vertices are numbered from 1.
    struct Expected {
        StepKind kind;
        int source;
        int discovered;
        bool radius;
        int current;
        int queueLength;
    };
    // The current vertex is the one last started from or discovered, not the queue's head: the
    // third call removes 1 from the queue and leaves 2 current. Each source takes four calls, and
    // the finish makes nine.
    const Expected calls[] = {
        {StepKind::Start, 1, 0, false, 1, 1},     {StepKind::Discovery, 1, 2, false, 2, 2},
        {StepKind::Dequeue, 1, 0, false, 2, 1},   {StepKind::Dequeue, 1, 0, true, 2, 0},
        {StepKind::Start, 2, 0, false, 2, 1},     {StepKind::Discovery, 2, 1, false, 1, 2},
        {StepKind::Dequeue, 2, 0, false, 1, 1},   {StepKind::Dequeue, 2, 0, true, 1, 0},
        {StepKind::Finish, 2, 0, false, 0, 0},
    };
    GraphState graph = LoadedGraph("2 1 2");
    for (int call = 0; call < 9; ++call) {
        SCOPED_TRACE("call " + std::to_string(call + 1));
        const StepOutcome outcome = BfsStep(graph);
        EXPECT_EQ(outcome.Kind, calls[call].kind);
        EXPECT_EQ(outcome.Source, calls[call].source);
        EXPECT_EQ(outcome.Discovered, calls[call].discovered);
        EXPECT_EQ(outcome.RadiusRecorded, calls[call].radius);
        if (outcome.RadiusRecorded) {
            EXPECT_EQ(outcome.Radius, 1);
        }
        EXPECT_EQ(graph.CurrentVertex, calls[call].current);
        EXPECT_EQ(graph.QueueLength, calls[call].queueLength);
        EXPECT_EQ(graph.StartVertex, calls[call].source);
    }
    EXPECT_TRUE(graph.Finished);
    // A tenth call, after the finish, still reports the diameter.
    EXPECT_EQ(BfsStep(graph).Diameter, 1);
}

// One graph, as a vertex count followed by the pairs of its edges, with what a complete run over
// it must report.
struct RunCase {
    std::string name;
    std::string file;
    std::vector<int> radii; // in the order the rows are recorded
    int diameter;
    int calls;

    friend void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }
};

class WholeRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(WholeRunTest, RecordsEachRadiusAndTheDiameter)
{
    const RunCase& c = GetParam();
    GraphState graph = LoadedGraph(c.file);
    const auto outcomes = RunToFinish(graph);
    std::vector<int> radii;
    std::vector<int> sources;
    for (const StepOutcome& outcome : outcomes) {
        if (outcome.RadiusRecorded) {
            radii.push_back(outcome.Radius);
            sources.push_back(outcome.Source);
        }
    }
    EXPECT_EQ(radii, c.radii);
    // Holds 1, 2, 3 and so on: each vertex must be the source of exactly one radius, in ascending
    // order.
    std::vector<int> inOrder(c.radii.size());
    std::iota(inOrder.begin(), inOrder.end(), 1);
    EXPECT_EQ(sources, inOrder);
    EXPECT_EQ(outcomes.back().Kind, StepKind::Finish);
    EXPECT_EQ(outcomes.back().Diameter, c.diameter);
    EXPECT_EQ(int(outcomes.size()), c.calls);
}

// Each source costs twice the size of its component, plus one finishing call for the run: the path
// gives 3 * 6 + 1 = 19, the star 4 * 8 + 1 = 33. Radii count only reachable vertices, so two
// isolated vertices have radius and diameter 0. The loop and the repeated edge change neither
// radii nor calls compared with the plain path.
INSTANTIATE_TEST_SUITE_P(
    Graphs, WholeRunTest,
    testing::Values(RunCase{"isolated_vertex", "1", {0}, 0, 3},
                    RunCase{"two_isolated", "2", {0, 0}, 0, 5},
                    RunCase{"path", "3 1 2 2 3", {2, 1, 2}, 2, 19},
                    RunCase{"triangle_and_edge", "5 1 2 1 3 2 3 4 5", {1, 1, 1, 1, 1}, 1, 6 * 3 + 4 * 2 + 1},
                    RunCase{"self_loop_and_repeat", "3 1 1 1 2 2 1 2 3", {2, 1, 2}, 2, 19},
                    RunCase{"star_from_last", "4 4 1 4 2 4 3", {2, 2, 2, 1}, 2, 33}),
    [](const auto& info) { return info.param.name; });

TEST(BfsStepperTest, OneCallPassesOverEveryVisitedNeighbour)
{
    // 1's list is 2, 3, 4, 5; 5's list is 1, 2, 3, 4, 6. After 1 has
    // discovered 2..5 and left the queue, 2, 3 and 4 find nothing new and
    // leave in one call each; expanding 5 must skip 1..4 in the one call
    // that discovers 6.
    GraphState graph = LoadedGraph("6 1 2 1 3 1 4 1 5 5 2 5 3 5 4 5 6");
    // One start, four discoveries, the dequeue of 1, then the dequeues of 2, 3 and 4.
    for (int call = 0; call < 1 + 4 + 1 + 3; ++call)
        BfsStep(graph);
    // The head is in slot 1 even after four vertices have left, so the queue moves up on each
    // dequeue. The checks below mean nothing unless 5 is next.
    ASSERT_EQ(graph.Queue[1], 5);
    const StepOutcome outcome = BfsStep(graph);
    EXPECT_EQ(outcome.Kind, StepKind::Discovery);
    EXPECT_EQ(outcome.Discovered, 6);
    EXPECT_EQ(outcome.From, 5);
    // 6 is the fifth entry of 5's list, and the scan position stays there so that the next call
    // can go on behind it.
    EXPECT_EQ(graph.ScanPos, 5);
    EXPECT_EQ(graph.Level[6], 2);
    EXPECT_TRUE(graph.TreeEdge[5][6] && graph.TreeEdge[6][5]);
}

TEST(BfsStepperTest, RadiusRowComesWithTheCallThatEmptiesTheQueue)
{
    GraphState graph = LoadedGraph("3 1 2 2 3");
    StepOutcome outcome;
    do
        outcome = BfsStep(graph);
    while (!outcome.RadiusRecorded);
    EXPECT_EQ(outcome.Kind, StepKind::Dequeue);
    EXPECT_EQ(outcome.Source, 1);
    // Until the finish sorts them, radii are stored under their source: from 1 the path reaches 3
    // in two steps.
    EXPECT_EQ(graph.Radius[1], 2);
    EXPECT_TRUE(graph.NewRun);
    EXPECT_FALSE(QueueNotEmpty(graph));
}

TEST(BfsStepperTest, StartStepClearsThePreviousTraversal)
{
    GraphState graph = LoadedGraph("3 1 2 2 3");
    // The whole traversal from 1 takes six calls: a start, two discoveries and three dequeues. The
    // seventh must therefore start from 2.
    for (int call = 0; call < 6; ++call)
        BfsStep(graph);
    const StepOutcome outcome = BfsStep(graph);
    ASSERT_EQ(outcome.Kind, StepKind::Start);
    EXPECT_EQ(outcome.Source, 2);
    // Goes over the full tables, not just the three vertices in use. Vertex 2 is the only one
    // visited, and as the source it has level and distance 0 like the untouched ones.
    for (int v = 1; v <= MaxVertices; ++v) {
        EXPECT_EQ(graph.Visited[v], v == 2);
        EXPECT_EQ(graph.Level[v], 0);
        EXPECT_EQ(graph.Dist[v], 0);
        for (int w = 1; w <= MaxVertices; ++w)
            EXPECT_FALSE(graph.TreeEdge[v][w]);
    }
    EXPECT_EQ(graph.QueueLength, 1);
    EXPECT_EQ(graph.Queue[1], 2);
    EXPECT_EQ(graph.CurrentVertex, 2);
}

TEST(BfsStepperTest, FinishSortsTheRadiiAndThenChangesNothing)
{
    GraphState graph = LoadedGraph("4 4 1 4 2 4 3");
    const StepOutcome finish = RunToFinish(graph).back();
    EXPECT_EQ(finish.Diameter, 2);
    EXPECT_EQ(finish.Source, 4);
    // By source the radii were 2, 2, 2, 1; after the finish slots 1 to 4 hold them in ascending
    // order, so a slot no longer tells its vertex. The extra parentheses keep the commas from
    // splitting the macro's arguments.
    EXPECT_EQ((std::vector<int>(graph.Radius.begin() + 1, graph.Radius.begin() + 5)), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_EQ(graph.CurrentVertex, 0);
    EXPECT_EQ(graph.StartVertex, 4) << "the last source stays marked";

    // A copy of the whole state, so that the comparison at the end notices a change in any field
    // that equality covers.
    const GraphState after = graph;
    for (int call = 0; call < 3; ++call) {
        const StepOutcome again = BfsStep(graph);
        EXPECT_EQ(again.Kind, StepKind::Finish);
        EXPECT_EQ(again.Diameter, 2);
    }
    EXPECT_EQ(graph, after);
}

TEST(BfsStepperTest, ReloadStartsAgainFromVertexOne)
{
    GraphState graph = LoadedGraph("3 1 2 2 3");
    // Eight calls stop inside the traversal from 2, just after its first discovery, so the reload
    // meets a half-finished run with a filled queue.
    for (int call = 0; call < 8; ++call)
        BfsStep(graph);
    std::istringstream in("2 1 2");
    // The neighbour lists are built from the graph just applied, so this order matters.
    ApplyGraph(graph, ReadGraphText(in));
    BuildAdjacency(graph);
    const StepOutcome outcome = BfsStep(graph);
    EXPECT_EQ(outcome.Kind, StepKind::Start);
    EXPECT_EQ(outcome.Source, 1);
}

TEST(BfsStepperTest, EmptyStateFinishesAtOnceWithoutTouchingTables)
{
    // No graph has been loaded, so there is no source to start from: the very first call is the
    // finish, with diameter 0.
    GraphState graph;
    const StepOutcome outcome = BfsStep(graph);
    EXPECT_EQ(outcome.Kind, StepKind::Finish);
    EXPECT_EQ(outcome.Diameter, 0);
}

} // namespace

namespace {

// Lists: 1: 2 3 4 2 (the edge 2-1 repeats 1-2); 2: 1 1 3 4 5; 3: 1 2;
// 4: 1 2; 5: 2. The expansion of 2 passes over visited neighbours before
// it finds 5.
constexpr const char* SkippingGraph = "5 1 2 1 3 1 4 2 1 2 3 2 4 2 5";

// Only the first SkippedCount entries belong to the step. Copying them into a vector lets one
// comparison check both their number and their order.
std::vector<int> SkippedOf(const StepOutcome& outcome)
{
    return {outcome.Skipped.begin(), outcome.Skipped.begin() + outcome.SkippedCount};
}

TEST(BfsStepperTest, ReportsWhatEachStepLookedAt)
{
    // Here scanFrom is how many entries of the head's list earlier calls have already passed.
    // After finding 2, 3 and 4, vertex 1 resumes at 3 and skips only the repeated 2. Vertex 2
    // passes four entries and finds 5 in the fifth, so its dequeue starts at 5 with nothing left
    // to skip. A neighbour listed twice is reported twice, and farthest stays 0 until the call
    // that records the radius.
    struct Expected {
        StepKind kind;
        int head;
        int scanFrom;
        std::vector<int> skipped;
        int discovered;
        int farthest;
    };
    // Start from 1; 1 finds 2, 3, 4; 1 passes over 2 again and leaves; 2
    // passes over 1, 1, 3, 4 and finds 5; 2 leaves; 3 and 4 leave; 5 passes
    // over 2 and leaves, which records the radius: 5 is farthest.
    const std::vector<Expected> steps = {
        {StepKind::Start, 0, 0, {}, 0, 0},
        {StepKind::Discovery, 1, 0, {}, 2, 0},
        {StepKind::Discovery, 1, 1, {}, 3, 0},
        {StepKind::Discovery, 1, 2, {}, 4, 0},
        {StepKind::Dequeue, 1, 3, {2}, 0, 0},
        {StepKind::Discovery, 2, 0, {1, 1, 3, 4}, 5, 0},
        {StepKind::Dequeue, 2, 5, {}, 0, 0},
        {StepKind::Dequeue, 3, 0, {1, 2}, 0, 0},
        {StepKind::Dequeue, 4, 0, {1, 2}, 0, 0},
        {StepKind::Dequeue, 5, 0, {2}, 0, 5},
    };
    GraphState graph = LoadedGraph(SkippingGraph);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const StepOutcome outcome = BfsStep(graph);
        EXPECT_EQ(outcome.Kind, steps[i].kind);
        EXPECT_EQ(outcome.Head, steps[i].head);
        EXPECT_EQ(outcome.ScanFrom, steps[i].scanFrom);
        EXPECT_EQ(SkippedOf(outcome), steps[i].skipped);
        EXPECT_EQ(outcome.Discovered, steps[i].discovered);
        EXPECT_EQ(outcome.Farthest, steps[i].farthest);
    }
}

} // namespace
