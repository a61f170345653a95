/*
 * Checks that a StepHistory can move to any step of a run, forward or back, and show the same
 * state as plain forward stepping. Small graphs pin down step numbers, jumps and the limits at
 * both ends of the run, and one test bounds the memory used. The random test compares the history
 * after each move with the list that ForwardMoments builds by BfsStep alone.
 */
#include "StepHistory.h"
#include "TraversalFixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Every moment of a run, stepped plainly forward from the load.
std::vector<GraphState> ForwardMoments(const GraphState& loaded)
{
    // Index i holds the state after i steps and index 0 the load, so the list is one longer than
    // the number of steps.
    std::vector<GraphState> moments{loaded};
    GraphState graph = loaded;
    while (!graph.Finished) {
        BfsStep(graph);
        moments.push_back(graph);
    }
    return moments;
}

TEST(StepHistoryTest, TwoVerticesGoBackAndForth)
{
    StepHistory history;
    history.reset(LoadedGraph("2 1 2"));
    // Each traversal takes 4 steps, a start, a discovery and two dequeues; two of them and the
    // finish make 9.
    EXPECT_EQ(history.totalSteps(), 9);
    EXPECT_FALSE(history.canStepBack());

    const StepOutcome next = history.nextOutcome();
    EXPECT_EQ(history.step(), 0) << "looking ahead moves nothing";
    EXPECT_EQ(history.stepForward(), next);
    EXPECT_EQ(history.state().StartVertex, 1);

    history.goTo(9);
    EXPECT_TRUE(history.finished());
    EXPECT_EQ(history.outcomeAt(9).Diameter, 1);
    history.stepForward();
    EXPECT_EQ(history.step(), 9) << "nothing lies beyond the finish";

    history.stepBack();
    // Undoing the finish has to restore the order of the radii as well as the flag, since the
    // finish rearranges them.
    EXPECT_FALSE(history.finished());
    EXPECT_EQ(history.state().Radius[2], 1) << "the radii are unsorted again";
    history.goTo(0);
    EXPECT_EQ(history.state(), LoadedGraph("2 1 2"));
}

TEST(StepHistoryTest, JumpsFindTheirSteps)
{
    // Path 1-2-3: each traversal takes 6 steps, the finish is the 19th.
    StepHistory history;
    history.reset(LoadedGraph("3 1 2 2 3"));
    EXPECT_EQ(history.endOfCurrentTraversal(), 6);
    // Traversals from 1 and 2 fill steps 1 to 12, so the one from 3 starts with step 13. A number
    // that is no vertex of the graph gives -1.
    EXPECT_EQ(history.startOfTraversalFrom(3), 13);
    EXPECT_EQ(history.startOfTraversalFrom(4), -1);
    EXPECT_EQ(history.startOfTraversalFrom(0), -1);
    EXPECT_EQ(history.step(), 0) << "finding a step moves nothing";

    history.goTo(8);
    EXPECT_EQ(history.endOfCurrentTraversal(), 12);
    EXPECT_EQ(history.startOfTraversalFrom(1), 1) << "a traversal behind is found too";
    history.goTo(12);
    EXPECT_EQ(history.endOfCurrentTraversal(), 18) << "between traversals: the end of the next";
    history.goTo(18);
    EXPECT_EQ(history.endOfCurrentTraversal(), 19) << "after the last traversal: the finish";
}

TEST(StepHistoryTest, NoGraphHasNoSteps)
{
    StepHistory history;
    EXPECT_FALSE(history.hasGraph());
    EXPECT_EQ(history.totalSteps(), 0);
    // Without a graph, moving is allowed and leaves the history at step 0.
    history.goTo(5);
    EXPECT_EQ(history.step(), 0);
}

TEST(StepHistoryTest, WholeRunOnTheCompleteGraphFitsInSixteenMebibytes)
{
    StepHistory history;
    history.reset(LoadedGraph(CompleteGraphText()));
    history.goTo(history.totalSteps());
    // In a connected graph a traversal from each of n vertices takes 1 start, n - 1 discoveries
    // and n dequeues. With n = 20 that is 20 times 40 steps, plus the finish.
    EXPECT_EQ(history.step(), 801);
    EXPECT_LT(history.bytes(), 16u << 20);
}

TEST(StepHistoryTest, RandomWalksShowWhatForwardSteppingShows)
{
    std::mt19937 random(20261216);
    for (int graphNumber = 0; graphNumber < 200; ++graphNumber) {
        const int n = 1 + int(random() % MaxVertices);
        std::string text = std::to_string(n);
        const int edges = int(random() % (n * 2));
        for (int e = 0; e < 2 * edges; ++e)
            text.append(" ").append(std::to_string(1 + random() % n));
        GraphState loaded;
        try {
            loaded = LoadedGraph(text);
        } catch (const std::exception&) {
            continue; // too many neighbours for one vertex: not a graph
        }
        const auto expected = ForwardMoments(loaded);
        StepHistory history;
        history.reset(loaded);
        // Has to hold before the walk, because the steps reached below are used as indexes into
        // expected.
        ASSERT_EQ(history.totalSteps() + 1, int(expected.size()));
        for (int move = 0; move < 60; ++move) {
            // Forward has two chances in six and back only one, so walks tend to move on through
            // the run.
            switch (random() % 6) {
            case 0:
            case 1:
                history.stepForward();
                break;
            case 2:
                history.stepBack();
                break;
            case 3:
                history.goTo(history.endOfCurrentTraversal());
                break;
            case 4:
                history.goTo(history.startOfTraversalFrom(1 + int(random() % n)));
                break;
            default:
                // Reaches up to two steps past the finish: with 20 moments the targets are 0 to 21
                // and the last step is 19. The history must stop within the run, or at() below
                // throws.
                history.goTo(int(random() % (expected.size() + 2)));
            }
            ASSERT_EQ(history.state(), expected.at(history.step())) << text << " at step " << history.step();
        }
    }
}

} // namespace
