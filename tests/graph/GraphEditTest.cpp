/*
 * Checks the edits that change a graph in its text form. Table cases parse a short text, apply one
 * edit in place, then compare both the returned result and the whole edge list, so a refusal that
 * still alters the list fails too. Other tests cover the limits on vertices, edges and neighbours.
 * A long random run sends its graphs through the writer and back through the reader, which ties
 * the edits to the rules of the loader.
 */
#include "GraphEdit.h"
#include "GraphTexts.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

// Blanks separate the numbers: the vertex count, then a pair for each edge. "3 1 2 2 3" is three
// vertices with edges 1-2 and 2-3.
GraphText Text(const std::string& file)
{
    std::istringstream in(file);
    return ReadGraphText(in);
}

struct ToggleCase {
    const char* name;
    std::string file;
    int u;
    int v;
    EditResult result;
    std::vector<TEdge> edges;

    friend void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }
};

class ToggleEdgeTest : public testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleEdgeTest, AddsRemovesOrRefuses)
{
    GraphText graph = Text(GetParam().file);
    EXPECT_EQ(ToggleEdge(graph, GetParam().u, GetParam().v), GetParam().result);
    EXPECT_EQ(graph.Edges, GetParam().edges);
}

// Either orientation counts as the same edge: toggling 1-2 in 1-2, 2-1, 2-3, 1-2 leaves 2-3 alone.
// The case with 20 repeats needs the removal to be decided before the neighbour limit, or a full
// vertex could never lose an edge.
INSTANTIATE_TEST_SUITE_P(
    Edges, ToggleEdgeTest,
    testing::Values(ToggleCase{"adds_at_the_end", "3 1 2", 3, 2, EditResult::Added, {{1, 2}, {3, 2}}},
                    ToggleCase{"removes", "3 1 2 2 3", 1, 2, EditResult::Removed, {{2, 3}}},
                    ToggleCase{"removes_the_other_orientation", "3 1 2 2 3", 3, 2, EditResult::Removed, {{1, 2}}},
                    ToggleCase{"removes_every_repeat", "3 1 2 2 1 2 3 1 2", 1, 2, EditResult::Removed, {{2, 3}}},
                    ToggleCase{"refuses_a_loop", "3 1 2", 2, 2, EditResult::Refused, {{1, 2}}},
                    ToggleCase{"refuses_a_vertex_beyond_the_count", "3 1 2", 1, 4, EditResult::Refused, {{1, 2}}},
                    ToggleCase{"still_removes_a_loop_free_edge_at_a_full_vertex", RepeatedEdges(3, "1 2", 20), 2, 1,
                               EditResult::Removed, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
    const char* name;
    std::string file;
    // Counts from 0, unlike the vertex numbers: index 2 with delta -1 swaps the third edge with
    // the second.
    int index;
    int delta;
    EditResult result;
    std::vector<TEdge> edges;

    friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }
};

class MoveEdgeTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveEdgeTest, SwapsWithItsNeighbourOrRefuses)
{
    GraphText graph = Text(GetParam().file);
    EXPECT_EQ(MoveEdge(graph, GetParam().index, GetParam().delta), GetParam().result);
    EXPECT_EQ(graph.Edges, GetParam().edges);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, MoveEdgeTest,
    testing::Values(MoveCase{"earlier", "3 1 2 2 3 1 3", 2, -1, EditResult::Moved, {{1, 2}, {1, 3}, {2, 3}}},
                    MoveCase{"later", "3 1 2 2 3 1 3", 0, 1, EditResult::Moved, {{2, 3}, {1, 2}, {1, 3}}},
                    MoveCase{"first_earlier", "3 1 2 2 3", 0, -1, EditResult::Refused, {{1, 2}, {2, 3}}},
                    MoveCase{"last_later", "3 1 2 2 3", 1, 1, EditResult::Refused, {{1, 2}, {2, 3}}},
                    MoveCase{"only_edge", "2 1 2", 0, 1, EditResult::Refused, {{1, 2}}},
                    MoveCase{"no_edges", "2", 0, 1, EditResult::Refused, {}},
                    MoveCase{"index_beyond", "3 1 2 2 3", 5, -1, EditResult::Refused, {{1, 2}, {2, 3}}},
                    MoveCase{"two_places", "3 1 2 2 3 1 3", 0, 2, EditResult::Refused, {{1, 2}, {2, 3}, {1, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphEditTest, LimitsHold)
{
    GraphText full = Text(RepeatedEdges(3, "1 2", 20)); // vertex 1 has 20 neighbours
    EXPECT_EQ(ToggleEdge(full, 1, 3), EditResult::Refused);
    EXPECT_EQ(ToggleEdge(full, 3, 1), EditResult::Refused);

    // 190 edges: the complete graph without 1-2, and 3-4 twice.
    std::string text = CompleteGraphText();
    GraphText many = Text(text);
    ToggleEdge(many, 1, 2);
    // Appended by hand, since toggling 3-4 would remove it. Vertices 1 and 2 are down to 18
    // neighbours each, so the refusal below can come only from the edge limit.
    many.Edges.push_back({3, 4});
    ASSERT_EQ(many.Edges.size(), 190u);
    EXPECT_EQ(ToggleEdge(many, 1, 2), EditResult::Refused);

    GraphText twenty = Text("20");
    EXPECT_EQ(AddVertex(twenty), EditResult::Refused);
    GraphText one = Text("1");
    EXPECT_EQ(RemoveLastVertex(one), EditResult::Refused);
    EXPECT_EQ(one.VertexCount, 1);
}

TEST(GraphEditTest, RemovingTheLastVertexTakesItsEdges)
{
    // The edges are 1-4, 1-2, 4-3 and 2-3. Vertex 4 is the second end of one and the first end of
    // another; both must go, and the rest keep their order.
    GraphText graph = Text("4 1 4 1 2 4 3 2 3");
    EXPECT_EQ(RemoveLastVertex(graph), EditResult::Removed);
    EXPECT_EQ(graph.VertexCount, 3);
    EXPECT_EQ(graph.Edges, (std::vector<TEdge>{{1, 2}, {2, 3}}));
    EXPECT_EQ(AddVertex(graph), EditResult::Added);
    EXPECT_EQ(graph.VertexCount, 4);
    EXPECT_EQ(graph.Edges.size(), 2u) << "a new vertex comes alone";
}

TEST(GraphEditTest, NoEditMakesAGraphTheLoaderRefuses)
{
    std::mt19937 random(77);
    GraphText graph = Text("1");
    for (int edit = 0; edit < 20000; ++edit) {
        switch (random() % 10) {
        case 0:
            AddVertex(graph);
            break;
        case 1:
            RemoveLastVertex(graph);
            break;
        default:
            // Numbers run from 1 to 21, so loops and vertices beyond the count, even beyond the
            // largest count of 20, are tried as well.
            ToggleEdge(graph, 1 + int(random() % 21), 1 + int(random() % 21));
        }
        // Edit 0 is checked too, which makes 207 round trips in 20000 edits.
        if (edit % 97 == 0) {
            std::istringstream in(FormatGraphText(graph.VertexCount, graph.Edges));
            const GraphText back = ReadGraphText(in); // throws on a refused file
            ASSERT_EQ(back.Edges, graph.Edges);
        }
    }
}

TEST(GraphEditTest, StateGivesBackItsText)
{
    // The state keeps its edges from slot 1 on, the text from index 0, so a shift between the two
    // would lose 1-3 or add a false edge.
    const GraphState state = LoadedGraph("4 1 3 2 4 1 2");
    const GraphText text = GraphTextOf(state);
    EXPECT_EQ(text.VertexCount, 4);
    EXPECT_EQ(FormatGraphText(text.VertexCount, text.Edges), "4\r\n1 3\r\n2 4\r\n1 2");
}

} // namespace
