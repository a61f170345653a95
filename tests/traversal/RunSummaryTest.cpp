/*
 * Checks the radius, diameter, centre, periphery and number of components that SummarizeRun
 * derives from a finished run. Each case loads a graph, goes to the last step and compares the
 * summary with values worked out for that graph. The last test checks the input to this,
 * recordedRadii(), which fills as traversals end and empties again on the way back.
 */
#include "RunSummary.h"
#include "StepHistory.h"
#include "TraversalFixtures.h"

#include <gtest/gtest.h>

namespace {

struct SummaryCase {
    std::string name;
    std::string file;
    int radius;
    int diameter;
    std::vector<int> centre;
    std::vector<int> periphery;
    int components;

    friend void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.name; }
};

class RunSummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(RunSummaryTest, FromTheRecordedRadii)
{
    const SummaryCase& c = GetParam();
    StepHistory history;
    history.reset(LoadedGraph(c.file));
    // The run has to be at its end, as a radius is recorded only when its traversal is over.
    history.goTo(history.totalSteps());
    const RunSummary summary = SummarizeRun(history.state(), history.recordedRadii());
    EXPECT_EQ(summary.Radius, c.radius);
    EXPECT_EQ(summary.Diameter, c.diameter);
    EXPECT_EQ(summary.Centre, c.centre);
    EXPECT_EQ(summary.Periphery, c.periphery);
    EXPECT_EQ(summary.Components, c.components);
    EXPECT_EQ(summary.Diameter, history.outcomeAt(history.step()).Diameter) << "agrees with the finish";
}

// The path's radii are 4, 3, 2, 3, 4: smallest 2 at vertex 3, largest 4 at 1 and 5. Radii count
// only reachable vertices, so an isolated vertex has radius 0 and is the centre by itself. The
// self-loop and the repeated edge change nothing in that result.
INSTANTIATE_TEST_SUITE_P(
    Graphs, RunSummaryTest,
    testing::Values(SummaryCase{"path_of_five", "5 1 2 2 3 3 4 4 5", 2, 4, {3}, {1, 5}, 1},
                    SummaryCase{"star", "4 1 2 1 3 1 4", 1, 2, {1}, {2, 3, 4}, 1},
                    SummaryCase{"triangle_and_edge", "5 1 2 2 3 3 1 4 5", 1, 1, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 2},
                    SummaryCase{"isolated_vertex", "3 1 2", 0, 1, {3}, {1, 2}, 2},
                    SummaryCase{"self_loop_and_repeat", "3 1 1 1 2 1 2", 0, 1, {3}, {1, 2}, 2},
                    SummaryCase{"single_vertex", "1", 0, 0, {1}, {1}, 1}),
    [](const auto& info) { return info.param.name; });

TEST(RunSummaryTest, RadiiAreRecordedAsTheRunGoes)
{
    StepHistory history;
    history.reset(LoadedGraph("3 1 2 2 3"));
    // Step 6 dequeues 3, the last vertex of the traversal from 1, and so records its radius.
    history.goTo(6);
    EXPECT_EQ(history.recordedRadii()[1], 2);
    EXPECT_EQ(history.recordedRadii()[2], 0) << "not yet measured";
    history.goTo(5);
    EXPECT_EQ(history.recordedRadii()[1], 0) << "stepping back takes the radius back";
}

} // namespace
