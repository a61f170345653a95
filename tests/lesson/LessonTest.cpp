// The lesson changes only through its methods and announces each change;
// the prediction session and the view options follow it by themselves.

#include "AutoRun.h"
#include "GraphFile.h"
#include "Lesson.h"
#include "PredictionSession.h"
#include "RandomGraph.h"
#include "ViewOptions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Builds a graph through the same reader that parses graph files. The first number is the vertex
// count and the rest are edges in pairs, so the text below gives 5 vertices and 7 edges, with the
// edge between 1 and 2 listed twice.
GraphText Text(const std::string& bytes)
{
    std::istringstream in(bytes);
    return ReadGraphText(in);
}

// Lists: 1: 2 3 4 2; 2: 1 1 3 4 5; 3: 1 2; 4: 1 2; 5: 2.
const GraphText Skipping = Text("5 1 2 1 3 1 4 2 1 2 3 2 4 2 5");

TEST(LessonTest, AnnouncesEveryChangeOnce)
{
    Lesson lesson;
    // A spy records only what is emitted after it is made, so all four must exist before the first
    // load.
    QSignalSpy replaced(&lesson, &Lesson::graphReplaced);
    QSignalSpy moved(&lesson, &Lesson::moved);
    QSignalSpy modified(&lesson, &Lesson::modifiedChanged);
    QSignalSpy titled(&lesson, &Lesson::titleChanged);

    lesson.load(Skipping, GraphTitle::file("g.txt"), "/tmp/g.txt", false);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(titled.count(), 1);
    EXPECT_EQ(modified.count(), 0) << "a loaded file is as saved";

    lesson.stepForward();
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0), (QList<QVariant>{0, 1}));
    lesson.goTo(1);
    EXPECT_EQ(moved.count(), 1) << "staying put is no move";
    lesson.goToFinish();
    const int finish = lesson.step();
    // The lesson is already at its finish, so this neither moves nor announces. The total of 2 is
    // the first stepForward plus goToFinish; goTo(1) added nothing.
    lesson.stepForward();
    EXPECT_EQ(lesson.step(), finish);
    EXPECT_EQ(moved.count(), 2) << "nothing lies beyond the finish";
    // The graph has vertices 1 to 5, so there is no traversal from 9, and the call reports that by
    // returning false.
    EXPECT_FALSE(lesson.goToTraversalFrom(9));

    // Unlike load, this counts as an edit: the lesson returns to step 0 and becomes modified, and
    // markSaved is what clears that again and brings in the new name.
    lesson.replaceGraph(Skipping);
    EXPECT_EQ(lesson.step(), 0);
    EXPECT_TRUE(lesson.isModified());
    EXPECT_EQ(lesson.title(), GraphTitle::file("g.txt")) << "an edit keeps the title";
    EXPECT_EQ(modified.count(), 1);
    lesson.markSaved("/tmp/h.txt", "h.txt");
    EXPECT_FALSE(lesson.isModified());
    EXPECT_EQ(lesson.title(), GraphTitle::file("h.txt"));
    EXPECT_EQ(lesson.path(), "/tmp/h.txt");
}

TEST(LessonTest, PredictionFollowsTheLesson)
{
    Lesson lesson;
    PredictionSession session(lesson);
    lesson.load(Skipping, GraphTitle::newGraph(), {}, true);
    session.setEnabled(true);
    session.step(true); // the start asks nothing
    session.step(true);
    ASSERT_TRUE(session.questionOpen());
    EXPECT_EQ(lesson.step(), 1) << "the step waits for the answer";

    // The first question is what happens next, and "2" names the vertex about to be discovered.
    // Its level is asked as a second question, and the lesson moves to step 2 only once "1" has
    // been given for that.
    session.answerTyped("2");
    ASSERT_TRUE(session.questionOpen()) << "a discovery found right asks for the level";
    EXPECT_EQ(session.pending()->question.Kind, QuestionKind::Level);
    session.answerTyped("1");
    EXPECT_EQ(lesson.step(), 2);
    ASSERT_TRUE(session.verdict());
    EXPECT_TRUE(session.verdict()->judgement.right());
    session.step(true);
    EXPECT_FALSE(session.verdict()) << "a new question clears the last verdict";

    lesson.stepBack();
    EXPECT_FALSE(session.questionOpen()) << "a move it did not make drops the question";
    // The two answers are the discovery and its level. The question dropped by stepping back was
    // never answered, so it does not count.
    EXPECT_EQ(session.answered(), 2);
    lesson.load(Skipping, GraphTitle::newGraph(), {}, true);
    EXPECT_EQ(session.answered(), 0) << "a new graph starts a new score";
}

// The answer the step calls for, and one it does not, for the open question.
std::pair<Answer, Answer> RightAndWrong(const PredictionSession& session, const GraphState& before)
{
    // Needs an open question; the caller's loop checks questionOpen() before each call.
    const PredictionSession::Pending& pending = *session.pending();
    const StepOutcome& next = pending.next;
    switch (pending.question.Kind) {
    case QuestionKind::NextEvent:
        // The wrong answer is of the opposite kind: for a discovery it says that the head leaves,
        // and when the head leaves it names the head as the vertex discovered.
        if (next.Kind == StepKind::Discovery)
            return {{Answer::Kind::Vertex, next.Discovered}, {Answer::Kind::HeadLeaves, 0}};
        return {{Answer::Kind::HeadLeaves, 0}, {Answer::Kind::Vertex, next.Head}};
    case QuestionKind::Level: {
        // A discovered vertex lies one level below the one it is found from, so `before` must be
        // the graph as it stands ahead of the step. From a vertex on level 0 the right answer is 1
        // and the wrong one 2.
        const int level = before.Level[next.From] + 1;
        return {{Answer::Kind::Number, level}, {Answer::Kind::Number, level + 1}};
    }
    case QuestionKind::Radius:
        return {{Answer::Kind::Number, next.Radius}, {Answer::Kind::Number, next.Radius + 1}};
    default:
        return {{Answer::Kind::Number, next.Diameter}, {Answer::Kind::Number, next.Diameter + 1}};
    }
}

void Give(PredictionSession& session, const Answer& answer)
{
    // Each kind of answer has its own way into the session; plain numbers go in as typed text.
    if (answer.Kind == Answer::Kind::HeadLeaves)
        session.answerHeadLeaves();
    else if (answer.Kind == Answer::Kind::Vertex)
        session.answerVertex(answer.Value);
    else
        session.answerTyped(QString::number(answer.Value));
}

// Over random graphs, every question is answered wrong once, tried again and
// answered right: the wrong answer shows nothing, the right one is judged
// right, every question is recorded once as right after a retry, and the
// steps shown are those of plain stepping.
TEST(LessonTest, RetriedAnswersFollowPlainSteppingOnRandomGraphs)
{
    RandomEngine random(2026);
    for (int graph = 0; graph < 150; ++graph) {
        // Sizes run from 1 to 9 vertices, and the edge count from 0 to all pairs inclusive: 4
        // vertices have 6 pairs, and % 7 gives 0 to 6. Single vertices and graphs without edges
        // are therefore covered.
        const int n = 1 + int(random() % 9);
        const int most = n * (n - 1) / 2;
        const int m = most == 0 ? 0 : int(random() % (most + 1));
        const GraphText text{.VertexCount = n, .Edges = DrawRandomEdges(n, m, random)};
        Lesson lesson;
        PredictionSession session(lesson);
        lesson.load(text, GraphTitle::newGraph(), {}, true);
        session.setEnabled(true);
        StepHistory plain;
        // `plain` starts from the lesson's own first state and is stepped without a session, which
        // makes it the reference for the states shown.
        plain.reset(lesson.history().stateAt(0));
        int questions = 0;
        while (!lesson.finished()) {
            const int before = lesson.step();
            session.step(true);
            // One step can ask several questions in turn, such as a discovery and then its level,
            // or none at all. The lesson stays put until the last is answered, so `plain` is
            // stepped once after this loop, not once per question.
            while (session.questionOpen()) {
                ++questions;
                // Both answers are worked out before either is given, while the pending question
                // is still the one they belong to.
                const auto [right, wrong] = RightAndWrong(session, lesson.graph());
                Give(session, wrong);
                // After a wrong answer the session waits for a choice, and tryAgain() must be
                // called before the same question can be answered again.
                ASSERT_TRUE(session.choosing()) << "graph " << graph << ", step " << before;
                ASSERT_EQ(lesson.step(), before) << "a wrong answer shows nothing";
                session.tryAgain();
                Give(session, right);
                ASSERT_TRUE(session.verdict() && session.verdict()->judgement.right());
            }
            plain.stepForward();
            ASSERT_EQ(lesson.graph(), plain.state()) << "graph " << graph << ", step " << lesson.step();
        }
        // A retry is not a new question: the count goes up once per question although each was
        // answered twice.
        EXPECT_EQ(session.answered(), questions);
        EXPECT_EQ(session.right(), 0) << "none right at the first try";
        // A step's record has room for two answers, the step itself and the level. Either may be
        // empty, hence the test before reading it.
        for (const auto& [step, answer] : session.records())
            for (const auto& record : {answer.Step, answer.Level})
                if (record) {
                    EXPECT_EQ(record->Verdict, AnswerVerdict::RightLater);
                    EXPECT_EQ(record->Tries, 2);
                }
    }
}

TEST(LessonTest, ViewOptionsAndTimerFollowTheLesson)
{
    Lesson lesson;
    ViewOptions options(lesson);
    AutoRun autoRun(lesson);
    lesson.load(Skipping, GraphTitle::newGraph(), {}, true);
    options.setEdgeMode(true);
    options.pick(3);
    autoRun.toggle();
    // The second load is the one under test: it arrives with a vertex picked, edge mode on and the
    // timer running, and of these only the pick is dropped.
    lesson.load(Skipping, GraphTitle::newGraph(), {}, true);
    EXPECT_EQ(options.picked(), 0) << "no pick survives a new graph";
    EXPECT_TRUE(options.edgeMode());
    EXPECT_TRUE(autoRun.running()) << "a load does not stop the timer";
    lesson.goToFinish();
    EXPECT_FALSE(autoRun.running()) << "the finish does";
}

} // namespace
