// Where the tree picture puts each vertex, and what it paints there.

#include "BfsStepper.h"
#include "GraphPicture.h"
#include "GraphTexts.h"
#include "LevelColors.h"
#include "TreeEdges.h"
#include "TreePicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

const QSizeF PanelPicture(246, 260); // about what the panel gives it

GraphState AtEndOfFirstTraversal(const std::string& file)
{
    GraphState graph = LoadedGraph(file);
    while (!BfsStep(graph).RadiusRecorded && !graph.Finished) {
    }
    return graph;
}

qreal Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(TreePictureTest, ChildrenStandUnderTheirParentsAndRowsGoDown)
{
    // 1 over 2 and 3; 4 under 2 only, which was found first.
    const TraversalTree tree = TreeOf(AtEndOfFirstTraversal("4 1 2 1 3 2 4 3 4"));
    const TreePlacement at = PlaceTree(tree, PanelPicture);
    EXPECT_DOUBLE_EQ(at.Position[4].x(), at.Position[2].x());
    EXPECT_LT(at.Position[2].x(), at.Position[3].x());
    EXPECT_DOUBLE_EQ(at.Position[2].y(), at.Position[3].y());
    EXPECT_LT(at.Position[1].y(), at.Position[2].y());
    EXPECT_LT(at.Position[2].y(), at.Position[4].y());
    EXPECT_FALSE(at.Placed[5]);
}

std::string Star(int n)
{
    std::vector<TEdge> edges;
    for (int v = 2; v <= n; ++v)
        edges.push_back({1, v});
    return FormatGraphText(n, edges);
}

std::string Path(int n)
{
    std::vector<TEdge> edges;
    for (int v = 2; v <= n; ++v)
        edges.push_back({v - 1, v});
    return FormatGraphText(n, edges);
}

// `count` graphs of 2 to 20 vertices with up to `pairs` random pairs each
// (a loop drawn is left out), the same for the same seed.
std::vector<std::string> RandomGraphs(unsigned seed, int count, int pairs)
{
    std::mt19937 random(seed);
    std::vector<std::string> files;
    for (int trial = 0; trial < count; ++trial) {
        std::vector<TEdge> edges;
        const int n = 2 + int(random() % 19);
        for (int k = int(random() % unsigned(pairs)); k > 0; --k) {
            const int u = 1 + int(random() % n), v = 1 + int(random() % n);
            if (u != v)
                edges.push_back({u, v});
        }
        files.push_back(FormatGraphText(n, edges));
    }
    return files;
}

// Over random graphs, the star of 20 and the path of 20: every disk is as
// large as on the graph picture, no two come closer than leaves room for a
// line, and every one is wholly on the picture, which grows as far as the
// tree needs.
TEST(TreePictureTest, DisksNeverOverlapAndStayOnThePicture)
{
    std::vector<std::string> files = {Star(20), Path(20), CompleteGraphText()};
    for (const std::string& file : RandomGraphs(7, 60, 30))
        files.push_back(file);
    for (const QSizeF size : {PanelPicture, QSizeF(492, 520), QSizeF(400, 230)}) {
        for (const std::string& file : files) {
            const TreePlacement at = PlaceTree(TreeOf(AtEndOfFirstTraversal(file)), size);
            ASSERT_EQ(at.Radius, DiskHalfSize) << "as on the graph picture";
            ASSERT_GE(at.Height, size.height());
            ASSERT_GE(at.Width, size.width());
            for (int v = 1; v <= MaxVertices; ++v) {
                if (!at.Placed[v])
                    continue;
                const QPointF p = at.Position[v];
                EXPECT_TRUE(p.x() - at.Radius >= 0 && p.x() + at.Radius <= at.Width && p.y() - at.Radius >= 0
                            && p.y() + at.Radius <= at.Height)
                    << file << " vertex " << v;
                for (int w = v + 1; w <= MaxVertices; ++w) {
                    if (!at.Placed[w])
                        continue;
                    EXPECT_GT(Distance(p, at.Position[w]), 2 * at.Radius + 6) << file << " " << v << "-" << w
                                                                              << ": room for a line between";
                }
            }
        }
    }
}

const char Petersen[] = "10 1 2 2 3 3 4 4 5 5 1 1 6 2 7 3 8 4 9 5 10 6 8 8 10 10 7 7 9 9 6";

struct ShapedTree {
    TraversalTree tree;
    TreePlacement at;
    std::vector<TreeEdgeShape> shapes;
};

ShapedTree Shaped(const GraphState& graph, QSizeF size)
{
    ShapedTree shaped{TreeOf(graph), {}, {}};
    shaped.at = PlaceTree(shaped.tree, size);
    shaped.shapes = ShapeTreeEdges(shaped.tree, shaped.at, size);
    return shaped;
}

VertexTable<int> LevelsOf(const TraversalTree& tree)
{
    VertexTable<int> level{};
    for (const auto& row : tree.Rows)
        for (const TreeVertex& t : row)
            level[t.Vertex] = t.Level;
    return level;
}

bool SegmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const auto side = [](QPointF p, QPointF q, QPointF r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Pairs of drawn edges with no end in common whose lines cross.
int Crossings(const std::vector<TreeEdgeShape>& shapes)
{
    int crossings = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            const TEdge p = shapes[i].Edge, q = shapes[j].Edge;
            if (p.U == q.U || p.U == q.V || p.V == q.U || p.V == q.V)
                continue;
            const auto a = Polyline(shapes[i]), b = Polyline(shapes[j]);
            bool cross = false;
            for (std::size_t x = 1; x < a.size() && !cross; ++x)
                for (std::size_t y = 1; y < b.size() && !cross; ++y)
                    cross = SegmentsCross(a[x - 1], a[x], b[y - 1], b[y]);
            crossings += cross ? 1 : 0;
        }
    return crossings;
}

struct TreeCase {
    const char* name;
    std::string file;
};

std::vector<TreeCase> TreeCases()
{
    std::vector<TreeCase> cases = {
        {"k20", CompleteGraphText()},
        {"path20", Path(20)},
        {"path7", Path(7)},
        {"star20", Star(20)},
        {"star5", Star(5)},
        {"petersen", Petersen},
        {"two_components", "8 1 2 1 3 2 4 3 4 4 5 6 7 7 8 6 8"},
        {"isolated20", "20"},
        {"fan_with_a_chord", "4 1 2 1 3 1 4 2 4"},
        {"wheel", "7 1 2 1 3 1 4 1 5 1 6 1 7 2 3 3 4 4 5 5 6 6 7 7 2"},
    };
    for (const std::string& file : RandomGraphs(11, 40, 60))
        cases.push_back({"random", file});
    return cases;
}

// Every edge of the graph is drawn once; a tree edge straight, any other
// as a curve; none passes through a vertex it does not join; and every
// one joins vertices on one level or on neighbouring levels (a theorem of
// breadth-first search: this guards the drawing's data).
TEST(TreeEdgesTest, NoEdgeRunsThroughAVertexItDoesNotJoin)
{
    for (const TreeCase& c : TreeCases()) {
        for (const QSizeF size : {PanelPicture, QSizeF(492, 520), QSizeF(260, 420)}) {
            const GraphState graph = AtEndOfFirstTraversal(c.file);
            const ShapedTree shaped = Shaped(graph, size);
            const VertexTable<int> level = LevelsOf(shaped.tree);
            VertexTable<int> parent{};
            for (const auto& row : shaped.tree.Rows)
                for (const TreeVertex& t : row)
                    parent[t.Vertex] = t.Parent;
            const std::string when = std::string(c.name) + " " + c.file + " at " + std::to_string(int(size.width()));
            EXPECT_EQ(shaped.shapes.size(), shaped.tree.TreeEdges.size() + shaped.tree.OtherEdges.size()) << when;
            for (const TreeEdgeShape& shape : shaped.shapes) {
                const TEdge e = shape.Edge;
                const std::string edge = when + ", edge " + std::to_string(e.U) + "-" + std::to_string(e.V);
                EXPECT_LE(std::abs(level[e.U] - level[e.V]), 1) << edge;
                EXPECT_EQ(shape.InTree, parent[e.V] == e.U || parent[e.U] == e.V) << edge;
                if (!shape.InTree) {
                    qreal farthest = 0; // from the straight line between its ends
                    const QPointF a = shape.Curve[0], d = shape.Curve[3] - a;
                    for (int i = 1; i < 16; ++i) {
                        const QPointF p = shape.pointAt(i / 16.0) - a;
                        farthest = std::max(farthest, std::abs(d.x() * p.y() - d.y() * p.x()) / std::hypot(d.x(), d.y()));
                    }
                    EXPECT_GT(farthest, shaped.at.Radius / 2) << edge << ": a curve";
                }
                for (int i = 1; i < 64; ++i) {
                    const QPointF p = shape.pointAt(i / 64.0);
                    for (int v = 1; v <= MaxVertices; ++v) {
                        if (shaped.at.Placed[v] && v != e.U && v != e.V) {
                            EXPECT_GT(Distance(p, shaped.at.Position[v]), shaped.at.Radius) << edge << " meets " << v << (shape.InTree ? " tree" : " other");
                        }
                    }
                }
            }
        }
    }
}

// A chord between the first and the last of three children: on the old
// picture one dashed line ran through the middle child, as if the edges
// 2-3 and 3-4 were there. It arcs away from the row and crosses nothing.
TEST(TreeEdgesTest, AnEdgeWithinALevelLeavesTheRowAndCrossesNothing)
{
    const GraphState graph = AtEndOfFirstTraversal("4 1 2 1 3 1 4 2 4");
    const ShapedTree shaped = Shaped(graph, PanelPicture);
    EXPECT_EQ(Crossings(shaped.shapes), 0);
    QImage canvas(PanelPicture.toSize(), QImage::Format_RGB32);
    PaintTree(canvas, graph);
    const QPointF three = shaped.at.Position[3];
    for (const qreal dx : {-1.5, 1.5}) // just beside the disk of 3, on the row
        for (const qreal dy : {-1.0, 0.0, 1.0}) {
            const QColor beside = canvas.pixelColor((three + QPointF(dx * shaped.at.Radius, dy)).toPoint());
            EXPECT_FALSE(beside.red() > 200 && beside.green() < 150) << "no red line along the row at " << dx;
        }
}

// Graphs with different edges within a level give plainly different
// pictures, not the same dashed row in another phase.
TEST(TreeEdgesTest, DifferentChordsGiveDifferentPictures)
{
    QImage first(PanelPicture.toSize(), QImage::Format_RGB32), second(first);
    PaintTree(first, AtEndOfFirstTraversal("5 1 2 1 3 1 4 1 5 2 5 3 4"));
    PaintTree(second, AtEndOfFirstTraversal("5 1 2 1 3 1 4 1 5 2 3 3 4 4 5"));
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
    EXPECT_GT(differing, 100) << "a row's dashed line in another phase differed in 25";
}

// Each arc takes the side of its row where it crosses fewer.
TEST(TreeEdgesTest, ArcsTakeTheSideThatCrossesLess)
{
    const ShapedTree shaped = Shaped(AtEndOfFirstTraversal(Petersen), PanelPicture);
    const VertexTable<int> level = LevelsOf(shaped.tree);
    std::vector<std::pair<int, std::pair<qreal, qreal>>> over, under;
    for (const TreeEdgeShape& shape : shaped.shapes) {
        const TEdge e = shape.Edge;
        if (level[e.U] != level[e.V])
            continue;
        const qreal a = shaped.at.Position[e.U].x(), b = shaped.at.Position[e.V].x();
        const bool up = shape.pointAt(0.5).y() < std::min(shape.Curve[0].y(), shape.Curve[3].y());
        (up ? over : under).push_back({level[e.U], {std::min(a, b), std::max(a, b)}});
    }
    EXPECT_FALSE(over.empty());
    EXPECT_FALSE(under.empty()) << "some arcs go under their row";
    int interleaving = 0;
    for (const auto* side : {&over, &under})
        for (const auto& [level1, p] : *side)
            for (const auto& [level2, q] : *side)
                interleaving += level1 == level2 && p.first < q.first && q.first < p.second && p.second < q.second;
    // The arcs of the last row, 3-4 3-8 4-9 7-10 8-10 7-9 over the row
    // 3 7 4 10 8 9, interleave in a cycle of five: one pair must share a
    // side, and only one does.
    EXPECT_EQ(interleaving, 1);
}

// The lines kept from the last picture give the picture painted afresh, at
// every step of a run, with a path shown and let go, and at a new size.
TEST(TreePictureTest, KeptLinesPaintWhatAFreshPictureDoes)
{
    GraphState graph = LoadedGraph(Petersen);
    TreeLines kept;
    for (int step = 0; step < 40 && !graph.Finished; ++step) {
        BfsStep(graph);
        const std::vector<int> path = step % 7 == 3 ? TreePathTo(graph, graph.CurrentVertex) : std::vector<int>{};
        const QSize size = step < 30 ? PanelPicture.toSize() : QSize(300, 400);
        QImage fresh(size, QImage::Format_RGB32), reused(size, QImage::Format_RGB32);
        PaintTree(fresh, graph, path);
        PaintTree(reused, graph, path, &kept);
        ASSERT_EQ(reused, fresh) << "step " << step + 1;
    }
}

TEST(TreePictureTest, PaintsEachVertexInItsLevelColourAndThePathOverItsEdges)
{
    const GraphState graph = AtEndOfFirstTraversal("4 1 2 1 3 2 4 3 4");
    QImage canvas(PanelPicture.toSize(), QImage::Format_RGB32);
    PaintTree(canvas, graph);
    const TreePlacement at = PlaceTree(TreeOf(graph), PanelPicture);
    // Above the number, inside the ring of the current vertex.
    const auto fill = [&](const QImage& image, int v) {
        return image.pixelColor((at.Position[v] + QPointF(0, -at.Radius * 0.55)).toPoint());
    };
    EXPECT_EQ(fill(canvas, 4), LevelColor(2));
    EXPECT_EQ(fill(canvas, 2), LevelColor(1));
    const QPoint middleOf24 = ((at.Position[2] + at.Position[4]) / 2).toPoint();
    const QColor edge = canvas.pixelColor(middleOf24);
    EXPECT_TRUE(edge.blue() == 255 && edge.red() == edge.green() && edge.red() < 160) << "a tree edge, smoothed";

    QImage withPath(PanelPicture.toSize(), QImage::Format_RGB32);
    PaintTree(withPath, graph, {1, 2, 4});
    EXPECT_EQ(withPath.pixelColor(middleOf24), PathColor());
    EXPECT_EQ(fill(withPath, 4), LevelColor(2));
}

} // namespace
