// Where the tree picture puts each vertex, and what it paints there.

#include "BfsStepper.h"
#include "GraphTexts.h"
#include "LevelColors.h"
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

// Over random graphs, the star of 20 and the path of 20: no two disks
// touch, and every disk is wholly on the picture.
TEST(TreePictureTest, DisksNeverOverlapAndStayOnThePicture)
{
    std::vector<std::string> files = {FormatGraphText(20, [] {
                                          std::vector<TEdge> star;
                                          for (int v = 2; v <= 20; ++v)
                                              star.push_back({1, v});
                                          return star;
                                      }()),
                                      FormatGraphText(20, [] {
                                          std::vector<TEdge> path;
                                          for (int v = 2; v <= 20; ++v)
                                              path.push_back({v - 1, v});
                                          return path;
                                      }()),
                                      CompleteGraphText()};
    std::mt19937 random(7);
    for (int trial = 0; trial < 60; ++trial) {
        std::vector<TEdge> edges;
        const int n = 2 + int(random() % 19);
        for (int k = int(random() % 30); k > 0; --k) {
            const int u = 1 + int(random() % n), v = 1 + int(random() % n);
            if (u != v)
                edges.push_back({u, v});
        }
        files.push_back(FormatGraphText(n, edges));
    }
    for (const QSizeF size : {PanelPicture, QSizeF(492, 520), QSizeF(400, 230)}) {
        for (const std::string& file : files) {
            const TreePlacement at = PlaceTree(TreeOf(AtEndOfFirstTraversal(file)), size);
            ASSERT_GE(at.Radius, 5);
            for (int v = 1; v <= MaxVertices; ++v) {
                if (!at.Placed[v])
                    continue;
                const QPointF p = at.Position[v];
                EXPECT_TRUE(p.x() - at.Radius >= 0 && p.x() + at.Radius <= size.width() && p.y() - at.Radius >= 0
                            && p.y() + at.Radius <= size.height())
                    << file << " vertex " << v;
                for (int w = v + 1; w <= MaxVertices; ++w) {
                    if (!at.Placed[w])
                        continue;
                    EXPECT_GT(Distance(p, at.Position[w]), 2 * at.Radius) << file << " " << v << "-" << w;
                }
            }
        }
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
