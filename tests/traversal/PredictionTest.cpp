/*
 * Checks that the question asked about the next step of a breadth-first run fits that step, and
 * that an answer is judged with the right reason and expected value. The table test jumps to a
 * chosen step of one fixed graph, looks ahead with nextOutcome() and hands that outcome to
 * QuestionFor and Judge. The property test walks random graphs from load to finish and gives one
 * right and one wrong answer at each question. Both take the outcome before the history moves,
 * since the question is about a step not yet taken.
 */
#include "Prediction.h"
#include "StepHistory.h"
#include "TraversalFixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Lists: 1: 2 3 4 2; 2: 1 1 3 4 5; 3: 1 2; 4: 1 2; 5: 2.
const std::string SkippingGraph = "5 1 2 1 3 1 4 2 1 2 3 2 4 2 5";

Answer VertexAnswer(int v)
{
    return {Answer::Kind::Vertex, v};
}
Answer HeadLeaves()
{
    return {Answer::Kind::HeadLeaves, 0};
}
Answer Number(int n)
{
    return {Answer::Kind::Number, n};
}

struct JudgeCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    int stepsBefore; // the question is about the next step
    QuestionKind question;
    // 0 when no single vertex is meant, as at a start or at the diameter.
    int questionVertex;
    Answer answer;
    Reason why;
    // The vertex for a discovery, the number for a radius or the diameter, and 0 for a plain
    // dequeue or when nothing is asked.
    int expected;

    friend void PrintTo(const JudgeCase& c, std::ostream* out) { *out << c.name; }
};

class JudgeTest : public testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeTest, AsksTheFittingQuestionAndSaysWhy)
{
    const JudgeCase& c = GetParam();
    StepHistory history;
    history.reset(LoadedGraph(SkippingGraph));
    history.goTo(c.stepsBefore);
    const StepOutcome next = history.nextOutcome();
    const Question question = QuestionFor(next);
    EXPECT_EQ(question.Kind, c.question);
    EXPECT_EQ(question.Vertex, c.questionVertex);
    const Judgement judgement = Judge(history.state(), next, c.answer);
    EXPECT_EQ(judgement.Why, c.why);
    EXPECT_EQ(judgement.Expected, c.expected);
    EXPECT_EQ(history.step(), c.stepsBefore) << "judging moves nothing";
}

// Step 1 starts from 1, steps 2 to 4 find 2, 3 and 4, and step 5 dequeues 1, as the second 2 in
// its list is already visited. Step 6 finds 5 after passing over 1, 1, 3 and 4. Step 10 dequeues
// 5, which empties the queue and records radius 2. Each of the five traversals takes 10 steps, so
// after 50 only the finish is left. A vertex answer of value 2 is still wrong for radius 2: the
// kind has to match too.
INSTANTIATE_TEST_SUITE_P(
    Steps, JudgeTest,
    testing::Values(
        JudgeCase{"start_asks_nothing", 0, QuestionKind::None, 0, VertexAnswer(1), Reason::Right, 0},
        JudgeCase{"discovery_right", 1, QuestionKind::NextEvent, 1, VertexAnswer(2), Reason::Right, 2},
        JudgeCase{"discovery_later_in_the_list", 1, QuestionKind::NextEvent, 1, VertexAnswer(4), Reason::LaterInList, 2},
        JudgeCase{"discovery_not_a_neighbour", 1, QuestionKind::NextEvent, 1, VertexAnswer(5), Reason::NotANeighbour, 2},
        JudgeCase{"discovery_of_a_visited_vertex", 5, QuestionKind::NextEvent, 2, VertexAnswer(3),
                  Reason::AlreadyVisited, 5},
        JudgeCase{"discovery_said_head_leaves", 5, QuestionKind::NextEvent, 2, HeadLeaves(), Reason::HeadHasNeighbour, 5},
        JudgeCase{"dequeue_right", 4, QuestionKind::NextEvent, 1, HeadLeaves(), Reason::Right, 0},
        JudgeCase{"dequeue_but_a_vertex_named", 4, QuestionKind::NextEvent, 1, VertexAnswer(2), Reason::HeadIsDone, 0},
        JudgeCase{"radius_right", 9, QuestionKind::Radius, 1, Number(2), Reason::Right, 2},
        JudgeCase{"radius_wrong", 9, QuestionKind::Radius, 1, Number(3), Reason::WrongNumber, 2},
        JudgeCase{"radius_answered_with_a_vertex", 9, QuestionKind::Radius, 1, VertexAnswer(2), Reason::WrongNumber, 2},
        JudgeCase{"diameter_right", 50, QuestionKind::Diameter, 0, Number(2), Reason::Right, 2},
        JudgeCase{"diameter_wrong", 50, QuestionKind::Diameter, 0, Number(1), Reason::WrongNumber, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer the core expects, as the student would give it.
Answer ExpectedAnswer(const StepOutcome& next)
{
    // Call it only when a question is asked: a start would fall into the default branch and come
    // out as HeadLeaves.
    switch (QuestionFor(next).Kind) {
    case QuestionKind::Radius:
        return Number(next.Radius);
    case QuestionKind::Diameter:
        return Number(next.Diameter);
    default:
        return next.Kind == StepKind::Discovery ? VertexAnswer(next.Discovered) : HeadLeaves();
    }
}

Answer WrongAnswer(const StepOutcome& next, const Answer& right, std::mt19937& random, int n)
{
    // Adds 1 to 5, so the sum cannot be the right number again.
    if (right.Kind == Answer::Kind::Number)
        return Number(right.Value + 1 + int(random() % 5));
    // When the head leaves, naming any vertex is wrong, so there is nothing to avoid here.
    if (right.Kind == Answer::Kind::HeadLeaves)
        return VertexAnswer(1 + int(random() % n));
    if (random() % 2 == 0)
        return HeadLeaves();
    int v = 1 + int(random() % n);
    // Moves on to the next vertex and wraps at n: with n = 5 and 5 discovered, a drawn 5 becomes
    // 1. Only n = 1 would give the same vertex back, and then HeadLeaves is the wrong answer.
    if (v == next.Discovered)
        v = v % n + 1;
    return v == next.Discovered ? HeadLeaves() : VertexAnswer(v);
}

TEST(PredictionPropertyTest, ExpectedAnswersAreRightAndOthersWrong)
{
    std::mt19937 random(1203);
    for (int graph = 0; graph < 300; ++graph) {
        const int n = 1 + int(random() % MaxVertices);
        std::string text = std::to_string(n);
        for (int e = int(random() % (2 * n)); e > 0; --e)
            text.append(" ").append(std::to_string(1 + random() % n)).append(" ").append(std::to_string(1 + random() % n));
        GraphState loaded;
        try {
            loaded = LoadedGraph(text);
        } catch (const std::exception&) {
            // A random text that LoadedGraph rejects is passed over, so fewer than 300 graphs may
            // be walked.
            continue;
        }
        // Stepped by BfsStep alone and never judged, so a change that judging made to the
        // history's state would show as a difference.
        GraphState forward = loaded;
        StepHistory history;
        history.reset(loaded);
        while (!history.finished()) {
            const StepOutcome next = history.nextOutcome();
            if (QuestionFor(next).Kind != QuestionKind::None) {
                const Answer right = ExpectedAnswer(next);
                ASSERT_TRUE(Judge(history.state(), next, right).right()) << text << " step " << history.step();
                const Answer wrong = WrongAnswer(next, right, random, n);
                ASSERT_FALSE(Judge(history.state(), next, wrong).right()) << text << " step " << history.step();
            }
            history.stepForward();
            BfsStep(forward);
            ASSERT_EQ(history.state(), forward) << "asking changes nothing of the traversal";
        }
    }
}

} // namespace
