// The tree of a traversal as drawn by levels, and the paths it gives,
// against plain breadth-first search over the edge list.

#include "GraphEdit.h"
#include "TraversalFixtures.h"
#include "TraversalTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <sstream>

namespace {

// Steps from the load into the traversal from `source`: to its end with
// `steps` -1, else that many steps past its start.
GraphState MomentOf(const std::string& file, int source, int steps = -1)
{
    GraphState graph = LoadedGraph(file);
    for (int guard = 0; guard < 10000; ++guard) {
        const StepOutcome outcome = BfsStep(graph);
        if (outcome.Kind == StepKind::Finish)
            break;
        if (outcome.Source != source)
            continue;
        if (outcome.Kind == StepKind::Start && steps == 0)
            break;
        if (steps > 0 && outcome.Kind != StepKind::Start && --steps == 0)
            break;
        if (steps < 0 && outcome.RadiusRecorded)
            break;
    }
    return graph;
}

// "vertex:parent" per row, top row first.
std::vector<std::string> RowsOf(const TraversalTree& tree)
{
    std::vector<std::string> rows;
    for (const auto& row : tree.Rows) {
        std::string text;
        for (const TreeVertex& t : row) {
            if (!text.empty())
                text += ' ';
            text += std::to_string(t.Vertex);
            text += ':';
            text += std::to_string(t.Parent);
        }
        rows.push_back(text);
    }
    return rows;
}

struct TreeCase {
    const char* name;
    std::string file;
    int source;
    int steps; // -1: the traversal's end
    std::vector<std::string> rows;
    std::vector<TEdge> dashed;

    friend void PrintTo(const TreeCase& c, std::ostream* out) { *out << c.name; }
};

class TreeLayoutTest : public testing::TestWithParam<TreeCase> {};

TEST_P(TreeLayoutTest, RowsByLevelInOrderOfDiscoveryAndTheOtherEdgesDashed)
{
    const TreeCase& c = GetParam();
    const TraversalTree tree = TreeOf(MomentOf(c.file, c.source, c.steps));
    EXPECT_EQ(RowsOf(tree), c.rows);
    EXPECT_EQ(tree.OtherEdges, c.dashed);
    for (std::size_t level = 0; level < tree.Rows.size(); ++level)
        for (const TreeVertex& t : tree.Rows[level])
            EXPECT_EQ(t.Level, int(level));
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, TreeLayoutTest,
    testing::Values(
        TreeCase{"path_from_an_end", "4 1 2 2 3 3 4", 1, -1, {"1:0", "2:1", "3:2", "4:3"}, {}},
        TreeCase{"path_from_inside", "4 1 2 2 3 3 4", 2, -1, {"2:0", "1:2 3:2", "4:3"}, {}},
        TreeCase{"star_from_its_centre", "5 1 2 1 3 1 4 1 5", 1, -1, {"1:0", "2:1 3:1 4:1 5:1"}, {}},
        TreeCase{"star_from_a_leaf", "5 1 2 1 3 1 4 1 5", 3, -1, {"3:0", "1:3", "2:1 4:1 5:1"}, {}},
        TreeCase{"cycle", "5 1 2 2 3 3 4 4 5 5 1", 1, -1, {"1:0", "2:1 5:1", "3:2 4:5"}, {{3, 4}}},
        TreeCase{"k5",
                 "5 1 2 1 3 1 4 1 5 2 3 2 4 2 5 3 4 3 5 4 5",
                 1,
                 -1,
                 {"1:0", "2:1 3:1 4:1 5:1"},
                 {{2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}},
        TreeCase{"k5_mid_traversal", "5 1 2 1 3 1 4 1 5 2 3 2 4 2 5 3 4 3 5 4 5", 1, 2, {"1:0", "2:1 3:1"}, {{2, 3}}},
        TreeCase{"traversal_just_started", "3 1 2 2 3", 2, 0, {"2:0"}, {}},
        TreeCase{"other_part_left_out", "4 1 2 3 4", 1, -1, {"1:0", "2:1"}, {}},
        TreeCase{"second_part", "4 1 2 3 4", 3, -1, {"3:0", "4:3"}, {}},
        TreeCase{"repeated_edge_drawn_once", "3 1 2 2 3 3 1 1 3", 1, -1, {"1:0", "2:1 3:1"}, {{2, 3}}},
        // Children follow their parents' order, not their numbers.
        TreeCase{"children_in_parents_order",
                 "6 1 3 1 2 2 4 3 5 3 6",
                 1,
                 -1,
                 {"1:0", "3:1 2:1", "5:3 6:3 4:2"},
                 {}},
        // The same square with 1's list in either order: 4 hangs under
        // whichever of 2 and 3 comes first.
        TreeCase{"square_2_first", "4 1 2 1 3 2 4 3 4", 1, -1, {"1:0", "2:1 3:1", "4:2"}, {{3, 4}}},
        TreeCase{"square_3_first", "4 1 3 1 2 2 4 3 4", 1, -1, {"1:0", "3:1 2:1", "4:3"}, {{2, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreeLayoutTest, NoTreeBeforeTheFirstStep)
{
    EXPECT_TRUE(TreeOf(LoadedGraph("3 1 2")).Rows.empty());
    EXPECT_TRUE(TreePathTo(LoadedGraph("3 1 2"), 1).empty());
}

TEST(TreeLayoutTest, LeavesGiveEachSubtreeItsShareOfTheRow)
{
    const TraversalTree tree = TreeOf(MomentOf("6 1 3 1 2 2 4 3 5 3 6", 1));
    EXPECT_EQ(tree.Rows[0][0].Leaves, 3);
    EXPECT_EQ(tree.Rows[1][0].Leaves, 2); // 3, over 5 and 6
    EXPECT_EQ(tree.Rows[1][1].Leaves, 1); // 2, over 4
}

// Moving one edge of the square in the file order changes 1's list, and
// with it the tree: as loading the reordered file would.
TEST(TreeLayoutTest, MovingAnEdgeReordersBothListsAndTheTree)
{
    std::istringstream in("4 1 2 1 3 2 4 3 4");
    GraphText text = ReadGraphText(in);
    ASSERT_EQ(MoveEdge(text, 1, -1), EditResult::Moved);
    const std::string moved = FormatGraphText(text.VertexCount, text.Edges);
    const GraphState loaded = LoadedGraph(moved);
    EXPECT_EQ(loaded.Adjacency[1][0], 3);
    EXPECT_EQ(loaded.Adjacency[1][1], 2);
    EXPECT_EQ(RowsOf(TreeOf(MomentOf(moved, 1))), (std::vector<std::string>{"1:0", "3:1 2:1", "4:3"}));
}

// Plain breadth-first distances from `source` over the edge list.
std::vector<int> Distances(int vertexCount, const std::vector<TEdge>& edges, int source)
{
    std::vector<int> distance(std::size_t(vertexCount) + 1, -1);
    distance[std::size_t(source)] = 0;
    std::deque<int> queue{source};
    while (!queue.empty()) {
        const int u = queue.front();
        queue.pop_front();
        for (const TEdge& e : edges)
            for (const auto& [from, to] : {std::pair(e.U, e.V), std::pair(e.V, e.U)})
                if (from == u && distance[std::size_t(to)] < 0) {
                    distance[std::size_t(to)] = distance[std::size_t(u)] + 1;
                    queue.push_back(to);
                }
    }
    return distance;
}

bool Joined(const std::vector<TEdge>& edges, int u, int v)
{
    return std::any_of(edges.begin(), edges.end(), [&](const TEdge& e) { return (e.U == u && e.V == v) || (e.U == v && e.V == u); });
}

// Over random graphs, at every moment of every traversal: each path runs
// from the source to the vertex along edges of the graph and is a shortest
// one; unreached vertices have none; every edge on the tree picture joins
// the same or adjacent levels.
TEST(ShortestPathTest, EveryTreePathIsAShortestPathInTheGraph)
{
    std::mt19937 random(20261216);
    for (int trial = 0; trial < 150; ++trial) {
        const int n = 1 + int(random() % MaxVertices);
        std::vector<TEdge> edges;
        VertexTable<int> degree{};
        for (int k = int(random() % 40); k > 0; --k) {
            const int u = 1 + int(random() % n), v = 1 + int(random() % n);
            if (u != v && degree[u] < 19 && degree[v] < 19) {
                edges.push_back({u, v});
                ++degree[u];
                ++degree[v];
            }
        }
        GraphState graph = LoadedGraph(FormatGraphText(n, edges));
        std::vector<int> distance;
        for (StepOutcome outcome = BfsStep(graph); outcome.Kind != StepKind::Finish; outcome = BfsStep(graph)) {
            if (outcome.Kind == StepKind::Start)
                distance = Distances(n, edges, outcome.Source);
            for (int v = 1; v <= n; ++v) {
                const std::vector<int> path = TreePathTo(graph, v);
                if (!graph.Visited[v]) {
                    ASSERT_TRUE(path.empty()) << "trial " << trial << " vertex " << v;
                    continue;
                }
                ASSERT_EQ(int(path.size()) - 1, distance[std::size_t(v)]) << "trial " << trial << " vertex " << v;
                ASSERT_EQ(path.front(), outcome.Source);
                ASSERT_EQ(path.back(), v);
                for (std::size_t i = 1; i < path.size(); ++i)
                    ASSERT_TRUE(Joined(edges, path[i - 1], path[i])) << "trial " << trial;
            }
            const TraversalTree tree = TreeOf(graph);
            for (const auto* list : {&tree.TreeEdges, &tree.OtherEdges})
                for (const TEdge& e : *list)
                    ASSERT_LE(std::abs(distance[std::size_t(e.U)] - distance[std::size_t(e.V)]), 1);
        }
    }
}

} // namespace
