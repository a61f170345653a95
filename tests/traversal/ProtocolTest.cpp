/*
 * Checks the CSV text that FormatProtocol makes of a run: a header, a row for each step and, when
 * answers or a random graph's id are passed, further sections after a blank line. HistoryAt loads
 * a graph and moves to a step, FormatProtocol turns that history into text, and Rows cuts the text
 * into lines to compare. The expected rows are written out for small graphs, or built from a
 * second call of FormatProtocol where only the difference matters. The step the history stands at
 * must not change the text.
 */
#include "Protocol.h"
#include "TraversalFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

StepHistory HistoryAt(const std::string& file, int step)
{
    StepHistory history;
    history.reset(LoadedGraph(file));
    history.goTo(step);
    return history;
}

// The rows as lines, without the CR LF that ends each.
std::vector<std::string> Rows(const std::string& csv)
{
    // A blank line between sections stays in the result as an empty string, so the tests can check
    // where sections are parted.
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        rows.push_back(csv.substr(start, end - start));
    // After the loop, start is just past the last CR LF; any text left without an ending would
    // keep it short of the size.
    EXPECT_EQ(start, csv.size()) << "every row ends with CR LF";
    return rows;
}

TEST(ProtocolTest, OneRowAStepWithTheLevelAndParentOfEachVertexFound)
{
    // Lists: 1: 2 3; 2: 1 3; 3: 1 2. From 1: 2 and 3 found; 2 passes over
    // 1 and 3 as it leaves.
    const std::vector<std::string> rows = Rows(FormatProtocol(HistoryAt("3 1 2 1 3 2 3", 0)));
    // The skipped cell lists the neighbours passed over since the head's last step. Vertex 1
    // leaves with it empty, as both its neighbours were found by steps of their own, while 3
    // leaves having passed 1 and 2. Leaving also empties the queue, so that row alone carries the
    // radius.
    const std::vector<std::string> first = {
        "step,kind,source,vertex,from,skipped,queue,radius,diameter,vertex_level,parent",
        "1,start,1,,,,1,,,,",
        "2,discover,1,2,1,,1 2,,,1,1",
        "3,discover,1,3,1,,1 2 3,,,1,1",
        "4,dequeue,1,1,,,2 3,,,,",
        "5,dequeue,1,2,,1 3,3,,,,",
        "6,dequeue,1,3,,1 2,,1,,,",
        "7,start,2,,,,2,,,,",
        "8,discover,2,1,2,,2 1,,,1,2",
    };
    // Must stop the test when rows are too few: the next line forms an iterator first.size() rows
    // in, which would run past the end.
    ASSERT_GT(rows.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + int(first.size())), first);
    // Three traversals of 6 steps each make 18, so the finish is step 19.
    EXPECT_EQ(rows.back(), "19,finish,,,,,,,1,,") << "no source at the finish, only the diameter";
}

// Whatever step the lesson is at, the protocol is the whole run.
TEST(ProtocolTest, TheWholeRunFromAnyStep)
{
    const std::string file = "5 1 2 2 3 4 5";
    // The run has 27 steps: 6 for each of 1, 2 and 3, 4 for each of 4 and 5, and the finish.
    // Asking for step 1000 therefore goes far beyond its end.
    const std::string whole = FormatProtocol(HistoryAt(file, 1000));
    for (int step : {0, 1, 7, 20})
        EXPECT_EQ(FormatProtocol(HistoryAt(file, step)), whole) << "at step " << step;
}

// In a graph of two parts each traversal finds only its own part; levels
// and parents are those of the traversal that found the vertex.
TEST(ProtocolTest, LevelsAndParentsOfADisconnectedGraph)
{
    // 1-2-3 and 4-5.
    std::vector<std::array<std::string, 4>> found; // source, vertex, vertex_level, parent
    for (const std::string& row : Rows(FormatProtocol(HistoryAt("5 1 2 2 3 4 5", 0)))) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        // Splitting at each comma is enough because lists within a cell, such as the queue, are
        // parted by spaces. Empty cells are kept, so the column numbers below hold for every row.
        for (std::size_t comma; (comma = row.find(',', start)) != std::string::npos; start = comma + 1)
            cells.push_back(row.substr(start, comma - start));
        // The last cell has no comma after it, so the loop leaves it over.
        cells.push_back(row.substr(start));
        ASSERT_EQ(cells.size(), 11u) << row;
        if (cells[1] == "discover")
            found.push_back({cells[2], cells[3], cells[9], cells[10]});
    }
    // Vertex 3 has level 2 and parent 2 when found from 1, but level 1 and parent 2 when found
    // from 2: the values belong to the traversal, not to the vertex.
    EXPECT_EQ(found, (std::vector<std::array<std::string, 4>>{{"1", "2", "1", "1"},
                                                              {"1", "3", "2", "2"},
                                                              {"2", "1", "1", "2"},
                                                              {"2", "3", "1", "2"},
                                                              {"3", "2", "1", "3"},
                                                              {"3", "1", "2", "2"},
                                                              {"4", "5", "1", "4"},
                                                              {"5", "4", "1", "5"}}));
}

// Each question once: the first answer, the tries it took and how it ended;
// then the score by kind, which counts the same records. Steps without an
// answer have empty answer cells.
TEST(ProtocolTest, AnswersAddTheirColumnsAndTheScore)
{
    // Keyed by step number. The first record is the answer about the step itself, the second the
    // one about the level of the vertex found; an empty second record leaves the level cells
    // blank.
    const std::map<int, ProtocolAnswer> answers = {
        {2, {ScoreKind::Discoveries, AnswerRecord{"2", 1, AnswerVerdict::Right, {}},
             AnswerRecord{"3", 2, AnswerVerdict::RightLater, {Mistake::LevelPlusOne}}}},
        {3, {ScoreKind::Dequeues, AnswerRecord{"2", 2, AnswerVerdict::Shown, {Mistake::VisitedTwice, Mistake::DepthFirst}}, {}}},
        {4, {ScoreKind::Radii, AnswerRecord{"3", 1, AnswerVerdict::Wrong, {}}, {}}}};
    const std::vector<std::string> rows = Rows(FormatProtocol(HistoryAt("2 1 2", 4), &answers));
    // Step 2 holds two records and so counts under both discoveries and levels. Step 3 made two
    // mistakes: its row names only the first, visited-twice, while the table at the end counts
    // depth-first as well.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "step,kind,source,vertex,from,skipped,queue,radius,diameter,answer,verdict,tries,level,"
                        "level_verdict,level_tries,mistake,level_mistake,vertex_level,parent",
                        "1,start,1,,,,1,,,,,,,,,,,,",
                        "2,discover,1,2,1,,1 2,,,2,right,1,3,right-later,2,,level-plus-one,1,1",
                        "3,dequeue,1,1,,,2,,,2,shown,2,,,,visited-twice,,,",
                        "4,dequeue,1,2,,1,,1,,3,wrong,1,,,,,,,",
                        "5,start,2,,,,2,,,,,,,,,,,,",
                        "6,discover,2,1,2,,2 1,,,,,,,,,,,1,2",
                        "7,dequeue,2,2,,,1,,,,,,,,,,,,",
                        "8,dequeue,2,1,,2,,1,,,,,,,,,,,",
                        "9,finish,,,,,,,1,,,,,,,,,,",
                        "",
                        "score,asked,right,right_later,shown,wrong",
                        "discoveries,1,1,0,0,0",
                        "dequeues,1,0,0,1,0",
                        "levels,1,0,1,0,0",
                        "radii,1,0,0,0,1",
                        "diameter,0,0,0,0,0",
                        "",
                        "mistake,count",
                        "depth-first,1",
                        "list-order,0",
                        "visited-twice,1",
                        "early-leave,0",
                        "late-leave,0",
                        "head-level,0",
                        "level-plus-one,1",
                        "discovery-order,0",
                        "reached-count,0",
                        "first-level,0",
                        "smallest-radius,0",
                        "radius-sum,0",
                    }));
    // With 3 as the last step, the radius answered at step 4 falls outside the count.
    const Score score = ScoreOf(answers, 3);
    EXPECT_EQ(score[int(ScoreKind::Radii)].Asked, 0) << "answers after the last step are not counted";
}

// For spreadsheets set to Russian: a byte order mark, then the same cells
// separated by semicolons.
TEST(ProtocolTest, TheRussianSpreadsheetForm)
{
    const StepHistory history = HistoryAt("3 1 2 1 3 2 3", 0);
    const std::string standard = FormatProtocol(history);
    const std::string russian = FormatProtocol(history, nullptr, ProtocolForm::RussianSpreadsheet);
    ASSERT_TRUE(russian.starts_with("\xEF\xBB\xBF"));
    // The mark is three bytes long, hence substr(3) below. Replacing every comma is a fair model
    // only because commas occur in the text as separators and nowhere else.
    std::string expected = standard;
    std::replace(expected.begin(), expected.end(), ',', ';');
    EXPECT_EQ(russian.substr(3), expected);
    // Shows that the standard text had no semicolons of its own, which the comparison above could
    // not tell from replaced commas.
    EXPECT_EQ(standard.find(';'), std::string::npos);
}

// A numbered random graph is named at the very end, after the score.
TEST(ProtocolTest, ANumberedRandomGraphIsNamedAtTheEnd)
{
    const StepHistory history = HistoryAt("2 1 2", 0);
    const RandomGraphId id{2, 100, 4711};
    const std::map<int, ProtocolAnswer> none;
    // The cast gives both list elements the same pointer type; a bare nullptr would leave the
    // loop's list without one.
    for (const std::map<int, ProtocolAnswer>* answers : {static_cast<const std::map<int, ProtocolAnswer>*>(nullptr), &none}) {
        const std::string csv = FormatProtocol(history, answers, ProtocolForm::Standard, &id);
        // The text before already ends with CR LF, so the leading CR LF here makes the blank line
        // ahead of the section.
        EXPECT_EQ(csv, FormatProtocol(history, answers) + "\r\ngraph,vertices,density,number\r\nrandom,2,100,4711\r\n");
    }
}

TEST(ProtocolTest, AGraphWithoutEdgesStillRunsFromEveryVertex)
{
    // Each vertex starts and leaves at once, so two vertices give 4 steps and the finish. A
    // measured radius or diameter of 0 is written as 0, while an empty cell means the step
    // recorded none.
    const std::vector<std::string> rows = Rows(FormatProtocol(HistoryAt("2", 0)));
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "step,kind,source,vertex,from,skipped,queue,radius,diameter,vertex_level,parent",
                        "1,start,1,,,,1,,,,",
                        "2,dequeue,1,1,,,,0,,,",
                        "3,start,2,,,,2,,,,",
                        "4,dequeue,2,2,,,,0,,,",
                        "5,finish,,,,,,,0,,",
                    }));
}

} // namespace
