#include "Protocol.h"
#include "TraversalFixtures.h"

#include <gtest/gtest.h>

namespace {

StepHistory WholeRun(const std::string& file)
{
    StepHistory history;
    history.reset(LoadedGraph(file));
    history.goTo(history.totalSteps());
    return history;
}

TEST(ProtocolTest, OneRowAStep)
{
    // Lists: 1: 2 3; 2: 1 3; 3: 1 2. From 1: 2 and 3 found; 2 passes over
    // 1 and 3 as it leaves.
    const StepHistory history = WholeRun("3 1 2 1 3 2 3");
    const std::string csv = FormatProtocol(history, 10);
    EXPECT_EQ(csv, "step,kind,source,vertex,from,skipped,queue,radius,diameter\n"
                   "1,start,1,,,,1,,\n"
                   "2,discover,1,2,1,,1 2,,\n"
                   "3,discover,1,3,1,,1 2 3,,\n"
                   "4,dequeue,1,1,,,2 3,,\n"
                   "5,dequeue,1,2,,1 3,3,,\n"
                   "6,dequeue,1,3,,1 2,,1,\n"
                   "7,start,2,,,,2,,\n"
                   "8,discover,2,1,2,,2 1,,\n"
                   "9,discover,2,3,2,,2 1 3,,\n"
                   "10,dequeue,2,2,,,1 3,,\n");
}

TEST(ProtocolTest, TheFinishCarriesTheDiameter)
{
    const StepHistory history = WholeRun("2 1 2");
    const std::string csv = FormatProtocol(history, history.totalSteps());
    EXPECT_TRUE(csv.ends_with("\n4,dequeue,1,2,,1,,1,\n5,start,2,,,,2,,\n6,discover,2,1,2,,2 1,,\n"
                              "7,dequeue,2,2,,,1,,\n8,dequeue,2,1,,2,,1,\n9,finish,2,,,,,,1\n"))
        << csv;
}

// Each question once: the first answer, the tries it took and how it ended;
// then the score by kind, which counts the same records.
TEST(ProtocolTest, AnswersAddTheirColumnsAndTheScore)
{
    const StepHistory history = WholeRun("2 1 2");
    const std::map<int, ProtocolAnswer> answers = {
        {2, {ScoreKind::Discoveries, AnswerRecord{"2", 1, AnswerVerdict::Right},
             AnswerRecord{"3", 2, AnswerVerdict::RightLater}}},
        {3, {ScoreKind::Dequeues, AnswerRecord{"2", 2, AnswerVerdict::Shown}, {}}},
        {4, {ScoreKind::Radii, AnswerRecord{"3", 1, AnswerVerdict::Wrong}, {}}}};
    const std::string csv = FormatProtocol(history, 4, &answers);
    EXPECT_EQ(csv, "step,kind,source,vertex,from,skipped,queue,radius,diameter,answer,verdict,tries,level,"
                   "level_verdict,level_tries\n"
                   "1,start,1,,,,1,,,,,,,,\n"
                   "2,discover,1,2,1,,1 2,,,2,right,1,3,right-later,2\n"
                   "3,dequeue,1,1,,,2,,,2,shown,2,,,\n"
                   "4,dequeue,1,2,,1,,1,,3,wrong,1,,,\n"
                   "\n"
                   "score,asked,right,right_later,shown,wrong\n"
                   "discoveries,1,1,0,0,0\n"
                   "dequeues,1,0,0,1,0\n"
                   "levels,1,0,1,0,0\n"
                   "radii,1,0,0,0,1\n"
                   "diameter,0,0,0,0,0\n");
    const Score score = ScoreOf(answers, 3);
    EXPECT_EQ(score[int(ScoreKind::Radii)].Asked, 0) << "answers after the last step are not counted";
}

TEST(ProtocolTest, NothingStepped)
{
    const StepHistory history = WholeRun("2 1 2");
    EXPECT_EQ(FormatProtocol(history, 0), "step,kind,source,vertex,from,skipped,queue,radius,diameter\n");
}

} // namespace
