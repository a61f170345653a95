// The known mistakes, each shown on a small graph: (graph, moment, answer)
// → the mistake named. A moment is the number of steps taken; the question
// is about the next step (or, for a level, about the discovery it shows).
#include "Mistakes.h"
#include "StepHistory.h"
#include "TraversalFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

struct MistakeCase {
    const char* name;
    std::string graph;
    int stepsBefore; // -1: the step before the finish
    bool levelQuestion;
    Answer answer;
    Mistake mistake;

    friend void PrintTo(const MistakeCase& c, std::ostream* out) { *out << c.name; }
};

Answer Vertex(int v)
{
    return {Answer::Kind::Vertex, v};
}
Answer Leaves()
{
    return {Answer::Kind::HeadLeaves, 0};
}
Answer Number(int n)
{
    return {Answer::Kind::Number, n};
}

const std::string Star = "5 1 2 1 3 1 4 1 5";        // from 1: found 2..5, then each leaves
const std::string Path = "4 1 2 2 3 3 4";            // 1-2-3-4
const std::string Branch = "4 1 2 1 3 2 4";          // 4 hangs from 2
const std::string Apart = "5 1 2 1 3 4 5";           // 4-5 apart from 1
const std::string Broom = "6 1 2 1 3 1 4 2 5";       // 5 hangs from 2

class MistakeTest : public testing::TestWithParam<MistakeCase> {};

TEST_P(MistakeTest, NamesTheMistakeTheAnswerMakes)
{
    const MistakeCase& c = GetParam();
    StepHistory history;
    history.reset(LoadedGraph(c.graph));
    history.goTo(c.stepsBefore >= 0 ? c.stepsBefore : history.totalSteps() - 1);
    const StepOutcome next = history.nextOutcome();
    const Question question = c.levelQuestion ? LevelQuestionFor(next) : QuestionFor(next);
    ASSERT_NE(question.Kind, QuestionKind::None) << "the moment asks a question";
    EXPECT_EQ(MistakeOf(history.state(), next, question, c.answer), c.mistake);
    const Judgement judgement = c.levelQuestion ? JudgeLevel(history.state(), next, c.answer)
                                                : Judge(history.state(), next, c.answer);
    EXPECT_EQ(judgement.right(), c.mistake == Mistake::None && c.answer.Value == judgement.Expected
                                     && c.answer.Kind != Answer::Kind::HeadLeaves)
        << "a named mistake is a wrong answer";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MistakeTest,
    testing::Values(
        // Vertex 2 was found last; 4 is its neighbour, not the head's.
        MistakeCase{"depth_first", Branch, 2, false, Vertex(4), Mistake::DepthFirst},
        MistakeCase{"list_order", Star, 1, false, Vertex(3), Mistake::ListOrder},
        MistakeCase{"visited_twice_in_the_queue", Star, 2, false, Vertex(2), Mistake::VisitedTwice},
        MistakeCase{"visited_twice_the_source", Star, 2, false, Vertex(1), Mistake::VisitedTwice},
        MistakeCase{"early_leave", Star, 1, false, Leaves(), Mistake::EarlyLeave},
        MistakeCase{"late_leave", Apart, 3, false, Vertex(4), Mistake::LateLeave},
        MistakeCase{"late_leave_with_a_visited_vertex_is_visited_twice", Apart, 3, false, Vertex(2),
                    Mistake::VisitedTwice},
        // Vertex 5 gets level 2 from vertex 2 (level 1); 1 to 4 were found before it.
        MistakeCase{"head_level", Broom, 5, true, Number(1), Mistake::HeadLevel},
        MistakeCase{"level_plus_one", Broom, 5, true, Number(3), Mistake::LevelPlusOne},
        MistakeCase{"discovery_order", Broom, 5, true, Number(5), Mistake::DiscoveryOrder},
        // The radius of 1 in the star is 1, with 4 vertices reached; in the path 3.
        MistakeCase{"reached_count", Star, 9, false, Number(4), Mistake::ReachedCount},
        MistakeCase{"first_level", Path, 7, false, Number(1), Mistake::FirstLevel},
        // The path's radii are 3, 2, 2, 3: the diameter 3, the smallest 2, the sum 10.
        MistakeCase{"smallest_radius", Path, -1, false, Number(2), Mistake::SmallestRadius},
        MistakeCase{"radius_sum", Path, -1, false, Number(10), Mistake::RadiusSum},
        // Wrong answers that fit no pattern, and right ones.
        MistakeCase{"not_a_neighbour_of_anything_found", Apart, 1, false, Vertex(4), Mistake::None},
        MistakeCase{"level_far_off", Broom, 5, true, Number(9), Mistake::None},
        MistakeCase{"diameter_far_off", Path, -1, false, Number(7), Mistake::None},
        MistakeCase{"right_vertex", Star, 1, false, Vertex(2), Mistake::None},
        MistakeCase{"right_level", Broom, 5, true, Number(2), Mistake::None},
        MistakeCase{"right_radius", Star, 9, false, Number(1), Mistake::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Over random graphs, at every question of every traversal and for every
// answer a student can give: a named mistake is always a wrong answer.
TEST(MistakeTest, OnlyWrongAnswersAreNamedMistakes)
{
    std::mt19937 random(20261217);
    for (int graphs = 0; graphs < 40; ++graphs) {
        const int n = 2 + int(random() % 9);
        std::string text = std::to_string(n);
        for (int e = int(random() % (n * 2)); e > 0; --e)
            text += " " + std::to_string(1 + random() % n) + " " + std::to_string(1 + random() % n);
        StepHistory history;
        history.reset(LoadedGraph(text));
        while (!history.finished()) {
            const StepOutcome next = history.nextOutcome();
            for (const Question question : {QuestionFor(next), LevelQuestionFor(next)}) {
                if (question.Kind == QuestionKind::None)
                    continue;
                std::vector<Answer> answers = {Leaves()};
                for (int v = 0; v <= n + 2; ++v)
                    answers.push_back(question.Kind == QuestionKind::NextEvent ? Vertex(v) : Number(v));
                answers.push_back(Number(3 * n));
                for (const Answer& answer : answers) {
                    const Judgement judgement = question.Kind == QuestionKind::Level
                                                    ? JudgeLevel(history.state(), next, answer)
                                                    : Judge(history.state(), next, answer);
                    if (MistakeOf(history.state(), next, question, answer) != Mistake::None) {
                        ASSERT_FALSE(judgement.right()) << text << ", step " << history.step() + 1;
                    }
                }
            }
            history.stepForward();
        }
    }
}

TEST(MistakeTest, EachKindHasItsOwnCodeAndTheMostFrequentIsNamed)
{
    std::set<std::string> codes;
    for (int kind = 1; kind < MistakeKinds; ++kind)
        EXPECT_TRUE(codes.insert(MistakeCode(Mistake(kind))).second) << kind;
    EXPECT_EQ(std::string(MistakeCode(Mistake::None)), "");
    MistakeCounts counts{};
    EXPECT_EQ(MostFrequent(counts), Mistake::None);
    counts[std::size_t(Mistake::ListOrder)] = 2;
    counts[std::size_t(Mistake::DepthFirst)] = 3;
    counts[std::size_t(Mistake::RadiusSum)] = 3;
    EXPECT_EQ(MostFrequent(counts), Mistake::DepthFirst) << "the first of equals";
}

} // namespace
