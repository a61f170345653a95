// The answer key of a worksheet: what each traversal finds, in order, and
// the queue after each of its steps; and the sources a teacher may ask for.

#include "TraversalFixtures.h"
#include "Worksheet.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    std::string graph;
    int source;
    std::vector<FoundVertex> found; // vertex, level, parent (0 for the source)
    int radius;

    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

class WorksheetKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(WorksheetKeyTest, FindsInOrderWithLevelsAndParents)
{
    const KeyCase& c = GetParam();
    StepHistory history;
    history.reset(LoadedGraph(c.graph));
    history.goTo(3); // wherever the lesson is
    const WorksheetKey key = MakeWorksheetKey(history, {c.source});
    ASSERT_EQ(key.Traversals.size(), 1u);
    const TraversalKey& traversal = key.Traversals[0];
    EXPECT_EQ(traversal.Source, c.source);
    EXPECT_EQ(traversal.Found, c.found);
    EXPECT_EQ(traversal.Radius, c.radius);
    // One step puts each vertex found into the queue and one lets it leave.
    ASSERT_EQ(traversal.QueueAfterStep.size(), 2 * c.found.size());
    EXPECT_EQ(traversal.QueueAfterStep.front(), std::vector<int>{c.source});
    EXPECT_TRUE(traversal.QueueAfterStep.back().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, WorksheetKeyTest,
    testing::Values(
        KeyCase{"path_from_an_end", "4 1 2 2 3 3 4", 1, {{1, 0, 0}, {2, 1, 1}, {3, 2, 2}, {4, 3, 3}}, 3},
        KeyCase{"path_from_the_middle", "4 1 2 2 3 3 4", 2, {{2, 0, 0}, {1, 1, 2}, {3, 1, 2}, {4, 2, 3}}, 2},
        KeyCase{"star_from_a_leaf", "4 1 2 1 3 1 4", 3, {{3, 0, 0}, {1, 1, 3}, {2, 2, 1}, {4, 2, 1}}, 2},
        // Lists: 1: 2 5; 2: 1 3; 3: 2 4; 4: 3 5; 5: 4 1.
        KeyCase{"cycle", "5 1 2 2 3 3 4 4 5 5 1", 1, {{1, 0, 0}, {2, 1, 1}, {5, 1, 1}, {3, 2, 2}, {4, 2, 5}}, 2},
        KeyCase{"two_parts", "5 1 2 2 3 4 5", 4, {{4, 0, 0}, {5, 1, 4}}, 1},
        KeyCase{"isolated_vertex", "3 1 2", 3, {{3, 0, 0}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorksheetKeyTest, SummarizesTheWholeRunWhateverTheSources)
{
    StepHistory history;
    history.reset(LoadedGraph("5 1 2 2 3 4 5"));
    const WorksheetKey key = MakeWorksheetKey(history, {5, 1});
    ASSERT_EQ(key.Traversals.size(), 2u);
    EXPECT_EQ(key.Traversals[0].Source, 5);
    EXPECT_EQ(key.Traversals[1].Source, 1);
    EXPECT_EQ(key.Summary.Diameter, 2);
    EXPECT_EQ(key.Summary.Components, 2) << "the key says the true diameter is infinite";
}

TEST(WorksheetSourcesTest, DistinctVerticesOfTheGraph)
{
    const std::vector<std::pair<std::string, std::vector<int>>> good = {
        {"1", {1}}, {"1,3", {1, 3}}, {"5,1,2", {5, 1, 2}}, {"0002", {2}}};
    for (const auto& [text, sources] : good) {
        std::string bad;
        EXPECT_EQ(SourcesFromText(text, 5, bad), sources) << text;
    }
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"0", "0"}, {"6", "6"}, {"1,1", "1"}, {"1,,2", ""}, {"", ""}, {"1,", ""}, {"x", "x"}, {"-1", "-1"}, {"1 2", "1 2"},
        // One spelling of a number on the command line: decimal digits only.
        {"+2", "+2"}, {" 2", " 2"}, {"0x2", "0x2"}, {"$2", "$2"}, {"2,+3", "+3"}, {"99999999999", "99999999999"}};
    for (const auto& [text, named] : refused) {
        std::string bad = "?";
        EXPECT_EQ(SourcesFromText(text, 5, bad), std::nullopt) << text;
        EXPECT_EQ(bad, named) << text;
    }
}

} // namespace
