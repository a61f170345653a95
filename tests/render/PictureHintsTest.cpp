#include "FormGeometry.h"
#include "GraphPicture.h"
#include "PictureHints.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

const QSize Picture = FormGeometry::PictureSize;
constexpr int Margin = 40; // room around the picture to see a mark leave it
const QColor Ground(128, 128, 128);

// The pixels a painting changed on a grey ground, with the picture's corner
// at (Margin, Margin).
template <typename Paint>
QImage PaintedAround(Paint paint)
{
    QImage image(Picture + QSize(2 * Margin, 2 * Margin), QImage::Format_RGB32);
    image.fill(Ground);
    QPainter painter(&image);
    painter.translate(Margin, Margin);
    paint(painter);
    return image;
}

// The head of the queue, seen at its distance, in a graph of n vertices.
GraphState HeadOnly(int n, int head, bool queued)
{
    GraphState graph;
    graph.VertexCount = n;
    graph.StartVertex = head;
    graph.Visited[head] = true;
    graph.Dist[head] = 3;
    graph.QueueLength = queued ? 1 : 0;
    graph.Queue[1] = head;
    return graph;
}

// The head's mark stays inside the picture and off the distance written
// beside the head, for every vertex of every size of graph.
TEST(PictureHintsTest, HeadMarkStaysInThePictureAndOffTheDistance)
{
    const QRect inside(QPoint(Margin, Margin), Picture);
    for (int n = 1; n <= MaxVertices; ++n) {
        for (int head = 1; head <= n; ++head) {
            const QPoint centre = VertexPosition(head, n, Picture);
            const QImage mark = PaintedAround([&](QPainter& p) { PaintHeadMark(p, centre); });
            const QImage distance = PaintedAround([&](QPainter& p) {
                PaintGraphHints(p, HeadOnly(n, head, false), nullptr, Picture);
            });
            int markPixels = 0;
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x) {
                    if (mark.pixelColor(x, y) == Ground)
                        continue;
                    ++markPixels;
                    ASSERT_TRUE(inside.contains(x, y)) << n << " vertices, head " << head << " at " << x << "," << y;
                    ASSERT_EQ(distance.pixelColor(x, y), Ground)
                        << n << " vertices, head " << head << ": the mark covers the distance at " << x << "," << y;
                }
            ASSERT_GT(markPixels, 50) << "the mark is drawn";
        }
    }
}

} // namespace
