// The lesson changes only through its methods and announces each change;
// the prediction session and the view options follow it by themselves.

#include "AutoRun.h"
#include "GraphFile.h"
#include "Lesson.h"
#include "PredictionSession.h"
#include "ViewOptions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sstream>

namespace {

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
    lesson.stepForward();
    EXPECT_EQ(lesson.step(), finish);
    EXPECT_EQ(moved.count(), 2) << "nothing lies beyond the finish";
    EXPECT_FALSE(lesson.goToTraversalFrom(9));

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
    EXPECT_EQ(session.answered(), 2);
    lesson.load(Skipping, GraphTitle::newGraph(), {}, true);
    EXPECT_EQ(session.answered(), 0) << "a new graph starts a new score";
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
    lesson.load(Skipping, GraphTitle::newGraph(), {}, true);
    EXPECT_EQ(options.picked(), 0) << "no pick survives a new graph";
    EXPECT_TRUE(options.edgeMode());
    EXPECT_TRUE(autoRun.running()) << "a load does not stop the timer";
    lesson.goToFinish();
    EXPECT_FALSE(autoRun.running()) << "the finish does";
}

} // namespace
