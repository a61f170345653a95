// What every command may do, as one table over where the lesson stands.

#include "CommandState.h"

#include <gtest/gtest.h>

namespace {

struct StateCase {
    const char* name;
    LessonFacts facts;
    CommandState expected;

    friend void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }
};

class CommandStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(CommandStateTest, FollowsTheLesson)
{
    const StateCase& c = GetParam();
    const CommandState got = CommandsFor(c.facts);
    EXPECT_EQ(got.step, c.expected.step);
    EXPECT_EQ(got.autoRun, c.expected.autoRun);
    EXPECT_EQ(got.stepBack, c.expected.stepBack);
    EXPECT_EQ(got.toEndOfTraversal, c.expected.toEndOfTraversal);
    EXPECT_EQ(got.toFinish, c.expected.toFinish);
    EXPECT_EQ(got.goToTraversal, c.expected.goToTraversal);
    EXPECT_EQ(got.restart, c.expected.restart);
    EXPECT_EQ(got.graphCommands, c.expected.graphCommands);
    EXPECT_EQ(got.headLeaves, c.expected.headLeaves);
    EXPECT_EQ(got.answerKey, c.expected.answerKey);
    EXPECT_EQ(got.answerBooklet, c.expected.answerBooklet);
}

// Columns: step, auto, back, end, finish, go to, restart, graph, head leaves,
// answer key, answer booklet.
INSTANTIATE_TEST_SUITE_P(
    Moments, CommandStateTest,
    testing::Values(
        StateCase{"no_graph", {}, {.answerBooklet = true}},
        StateCase{"loaded", {.hasGraph = true}, {true, true, false, true, true, true, false, true, false, true, true}},
        StateCase{"midway", {.hasGraph = true, .canStepBack = true}, {true, true, true, true, true, true, true, true, false, true, true}},
        StateCase{"finished",
                  {.hasGraph = true, .finished = true, .canStepBack = true},
                  {false, false, true, false, false, true, true, true, false, true, true}},
        StateCase{"timer_running",
                  {.hasGraph = true, .canStepBack = true, .timerRunning = true},
                  {true, true, true, true, true, true, true, true, false, true, true}},
        // A timer can only be stopped at the finish, never started.
        StateCase{"finished_while_the_timer_runs",
                  {.hasGraph = true, .finished = true, .canStepBack = true, .timerRunning = true},
                  {false, true, true, false, false, true, true, true, false, true, true}},
        // Prediction mode keeps the answer key away, question open or not.
        StateCase{"question_open",
                  {.hasGraph = true, .canStepBack = true, .questionOpen = true, .predicting = true},
                  {true, true, true, true, true, true, true, true, true, false, false}},
        StateCase{"predicting_between_questions",
                  {.hasGraph = true, .canStepBack = true, .predicting = true},
                  {true, true, true, true, true, true, true, true, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
