/*
 * Checks the painted graph pixel by pixel on a 481 by 481 canvas: the colours of levels, the
 * places of vertices, the rings, the edges and the clearing. Small cases build a GraphState from a
 * text (the vertex count, then pairs of joined vertices), set its fields by hand, paint it and
 * probe single pixels or count a colour in a box. The stepping cases drive a StepHistory instead
 * and carry one canvas from step to step, so an error in a partial repaint stays on it and shows
 * in a later comparison. Their reference is the same moment painted on a new canvas. Painting does
 * not clear, so what the canvas held before matters in each of these checks.
 */
#include "GraphPicture.h"
#include "LevelColors.h"
#include "MomentPicture.h"
#include "StepHistory.h"
#include "PictureProbes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// An odd side gives a true middle pixel: 240 has 240 pixels on either side, 0 to 239 and 241 to
// 480. The coordinates written out in the tests below depend on this size.
const QSize Size(481, 481);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Aqua(0, 255, 255);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);
const QColor Lime(0, 255, 0);

struct LevelCase {
    int level;
    QColor fill;
    QColor number;

    // GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
    // messages; without it the struct would be shown as raw bytes.
    friend void PrintTo(const LevelCase& c, std::ostream* out) { *out << "level " << c.level; }
};

class LevelColorTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelColorTest, FillAndNumber)
{
    EXPECT_EQ(LevelColor(GetParam().level), GetParam().fill);
    EXPECT_EQ(NumberColor(GetParam().level), GetParam().number);
}

// The last rows hold the edges of the range: 20 still has a readable number, aqua on black, while
// 21 and the negative levels give black on black.
INSTANTIATE_TEST_SUITE_P(Table, LevelColorTest,
                         testing::Values(LevelCase{0, Aqua, Black}, LevelCase{1, QColor(0, 128, 0), QColor(166, 202, 240)},
                                         LevelCase{2, QColor(128, 0, 0), QColor(192, 220, 192)},
                                         LevelCase{3, QColor(128, 128, 0), White},
                                         LevelCase{6, QColor(160, 160, 164), QColor(255, 0, 255)},
                                         LevelCase{7, QColor(128, 128, 128), Blue},
                                         LevelCase{10, Lime, Red}, LevelCase{11, Yellow, Red},
                                         LevelCase{19, QColor(166, 202, 240), QColor(0, 128, 0)},
                                         LevelCase{20, Black, Aqua}, LevelCase{21, Black, Black},
                                         LevelCase{-1, Black, Black}, LevelCase{-30, Black, Black}));

struct PositionCase {
    int vertex;
    QPoint centre;

    friend void PrintTo(const PositionCase& c, std::ostream* out) { *out << "vertex " << c.vertex; }
};

class FourVertexPositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(FourVertexPositionTest, ClockwiseFromTheTop)
{
    EXPECT_EQ(VertexPosition(GetParam().vertex, 4, Size), GetParam().centre);
}

// Four vertices stand a quarter turn apart, 220 pixels from the middle (240, 240). Since y grows
// downwards, vertex 2 at the right and vertex 3 at the bottom mean clockwise.
INSTANTIATE_TEST_SUITE_P(Centres, FourVertexPositionTest,
                         testing::Values(PositionCase{1, {240, 20}}, PositionCase{2, {460, 240}},
                                         PositionCase{3, {240, 460}}, PositionCase{4, {20, 240}}));

TEST(VertexPositionTest, TwentyVerticesStayOnTheCircle)
{
    for (int k = 1; k <= 20; ++k) {
        const QPoint p = VertexPosition(k, 20, Size);
        // Each coordinate is a whole pixel, so it can be half a pixel off on both axes, which
        // moves the point by up to about 0.71; 0.75 leaves room for that and little more.
        EXPECT_NEAR(std::hypot(p.x() - 240, p.y() - 240), 220, 0.75) << k;
    }
    // Twenty vertices stand 18 degrees apart: vertex 6 is 5 * 18 = 90 degrees from the top, vertex
    // 11 is 180. Here the exact pixel is known, so no tolerance is needed.
    EXPECT_EQ(VertexPosition(6, 20, Size), QPoint(460, 240));
    EXPECT_EQ(VertexPosition(11, 20, Size), QPoint(240, 460));
}

QImage Painted(const GraphState& graph)
{
    // Nothing clears the canvas here, so the tests that look for White in the result also rely on
    // a new canvas being white.
    QImage canvas = NewCanvas(Size);
    PaintGraph(canvas, graph);
    return canvas;
}

// The fill of a disk just below its number, inside any current-vertex ring.
QColor FillOf(const QImage& image, QPoint centre)
{
    return At(image, centre.x(), centre.y() + 7);
}

QRect NumberBox(QPoint centre)
{
    // Reaches 7 pixels each way from the centre, 7 + 1 + 7 = 15, which keeps it short of the
    // yellow ring 10 pixels out along the axes.
    return QRect(centre - QPoint(7, 7), QSize(15, 15));
}

TEST(GraphPictureTest, DiskColoursFollowTheLevels)
{
    GraphState graph = LoadedGraph("5");
    // No vertex has the number 0, so no disk wears the yellow ring that a load gives to vertex 1,
    // and all five can be checked alike.
    graph.CurrentVertex = 0;
    const int levels[] = {0, 1, 2, 3, 10};
    for (int k = 1; k <= 5; ++k)
        graph.Level[k] = levels[k - 1];
    const QImage image = Painted(graph);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("vertex " + std::to_string(k) + ", level " + std::to_string(levels[k - 1]));
        const QPoint centre = VertexPosition(k, 5, Size);
        EXPECT_EQ(FillOf(image, centre), LevelColor(levels[k - 1]));
        EXPECT_TRUE(Near(At(image, centre.x() + 12, centre.y()), Blue)) << "disk outline";
        // Counting pixels of the number's colour, instead of comparing shapes, keeps the check
        // free of the exact form of the digits.
        EXPECT_GT(CountOf(image, NumberBox(centre), NumberColor(levels[k - 1])), 5) << "number";
    }
}

TEST(GraphPictureTest, AfterALoadVertexOneHasTheYellowRingAndNoSourceRing)
{
    const GraphState graph = LoadedGraph("4 1 3 2 4 1 2");
    const QImage image = Painted(graph);
    const QPoint one = VertexPosition(1, 4, Size);
    EXPECT_EQ(At(image, one.x() + 10, one.y()), Yellow);
    EXPECT_EQ(At(image, one.x(), one.y() - 10), Yellow);
    for (int k = 1; k <= 4; ++k) {
        const QPoint centre = VertexPosition(k, 4, Size);
        EXPECT_EQ(FillOf(image, centre), Aqua) << k;
        EXPECT_GT(CountOf(image, NumberBox(centre), Black), 5) << k;
        // The source's ring lies 20 pixels out, so the box reaches 22 to be sure to catch one. The
        // box for the yellow ring, 10 pixels out, reaches 12 in the same way.
        EXPECT_EQ(CountOf(image, QRect(centre - QPoint(22, 22), QSize(45, 45)), Lime), 0) << k;
        if (k != 1) {
            EXPECT_EQ(CountOf(image, QRect(centre - QPoint(12, 12), QSize(25, 25)), Yellow), 0) << k;
        }
    }
}

TEST(GraphPictureTest, SourceRingCoversTheDiskAndTheYellowRing)
{
    GraphState graph = LoadedGraph("4 1 3 2 4 1 2");
    graph.StartVertex = 1; // right after the first start step
    const QImage image = Painted(graph);
    const QPoint one = VertexPosition(1, 4, Size);
    EXPECT_EQ(At(image, one.x() + 20, one.y()), Lime);
    EXPECT_EQ(At(image, one.x() - 20, one.y()), Lime);
    // 15 pixels out is past the disk's own outline at 12, so Aqua here can only come from the
    // larger source disk.
    EXPECT_EQ(At(image, one.x(), one.y() + 15), Aqua) << "filled inside the ring";
    EXPECT_EQ(At(image, one.x() + 12, one.y()), Aqua) << "own disk outline covered";
    EXPECT_EQ(CountOf(image, QRect(one - QPoint(20, 20), QSize(41, 41)), Yellow), 0);
}

TEST(GraphPictureTest, TreeEdgesAreBlueAndTwoPixelsWideOthersRedAndOne)
{
    // 1-3 is vertical through x 240, 2-4 horizontal through y 240.
    GraphState graph = LoadedGraph("4 1 3 2 4");
    // An edge is marked in both directions, as the tests here do for each tree edge they set.
    graph.TreeEdge[1][3] = graph.TreeEdge[3][1] = true;
    const QImage image = Painted(graph);

    // Row 130 is far from the disks and from the crossing at (240, 240). The pixels on both sides
    // are probed as well, so a line that is too wide or shifted by one fails: blue takes columns
    // 240 and 241 only.
    EXPECT_EQ(At(image, 239, 130), White);
    EXPECT_EQ(At(image, 240, 130), Blue);
    EXPECT_EQ(At(image, 241, 130), Blue);
    EXPECT_EQ(At(image, 242, 130), White);

    EXPECT_EQ(At(image, 130, 239), White);
    EXPECT_EQ(At(image, 130, 240), Red);
    EXPECT_EQ(At(image, 130, 241), White);
}

TEST(GraphPictureTest, PaintingTheSameStateAgainChangesNoPixel)
{
    // The canvas is not cleared between steps: repeated painting must not
    // thicken or darken anything.
    GraphState graph = LoadedGraph("5 1 2 1 3 2 4 3 5 4 5 1 4");
    graph.StartVertex = 1;
    graph.CurrentVertex = 3;
    graph.Level[2] = graph.Level[3] = graph.Level[4] = 1;
    graph.TreeEdge[1][2] = graph.TreeEdge[2][1] = graph.TreeEdge[1][3] = graph.TreeEdge[3][1] = true;
    QImage canvas = NewCanvas(Size);
    PaintGraph(canvas, graph);
    // A copy of its own, since the canvas is painted on again below.
    const QImage once = canvas.copy();
    for (int again = 0; again < 5; ++again)
        PaintGraph(canvas, graph);
    EXPECT_EQ(canvas, once);
}

// The pixels where two pictures of one size differ.
std::vector<QPoint> Differing(const QImage& a, const QImage& b)
{
    std::vector<QPoint> pixels;
    for (int y = 0; y < a.height(); ++y) {
        // Reading rows as QRgb needs 32 bits a pixel in both pictures. Only the first width()
        // values are compared, so padding at a row's end does not count.
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        // Most rows tend to be equal after a small change, so a whole row is compared before its
        // pixels are looked at one by one.
        if (std::equal(rowA, rowA + a.width(), rowB))
            continue;
        for (int x = 0; x < a.width(); ++x)
            if (rowA[x] != rowB[x])
                pixels.emplace_back(x, y);
    }
    return pixels;
}

// The moment painted whole, with no region spared: the canvas cleared when
// it last was (the load or the traversal's start), that moment, then this one.
QImage PaintedWhole(const StepHistory& history)
{
    // Walks back from the current step to the nearest Start, or to 0, the load. If the current
    // step is itself a Start, the loop ends at once.
    int cleared = history.step();
    while (cleared > 0 && history.outcomeAt(cleared).Kind != StepKind::Start)
        --cleared;
    QImage canvas = NewCanvas(Size);
    // The load clears with black, which draws a frame, and a traversal's start with white, which
    // draws none. The wrong one would differ along the border.
    ClearCanvas(canvas, cleared == 0 ? Qt::black : Qt::white);
    // Painting does not clear, so whatever this moment leaves outside the next paint stays
    // visible. When both moments are the same, the second paint changes nothing.
    PaintGraph(canvas, history.stateAt(cleared));
    PaintGraph(canvas, history.state());
    return canvas;
}

// A step forward or back paints only the parts of the picture it changed,
// over the moment before: every moment must come out as the moment painted
// whole, pixel for pixel, through the lines that cross the parts' edges (K20
// has many). The rectangle a step names as painted holds every pixel it changed.
TEST(GraphPictureTest, EveryStepForwardAndBackEqualsTheMomentPaintedWhole)
{
    struct Case {
        const char* name;
        std::string file;
        int stepsBack; // from the finish, through at least two traversals' starts
    };
    // The loop back also ends at step 0, so 1000 means as far as the load if the history is
    // shorter than that, while K20 goes back at most 90 steps.
    for (const Case& c : {Case{"K20", CompleteGraphText(), 90},
                          Case{"irregular", "7 1 5 5 2 2 7 7 3 3 6 1 4 4 6 6 2", 1000}}) {
        StepHistory history;
        history.reset(LoadedGraph(c.file));
        QImage stepped = NewCanvas(Size);
        PaintMoment(stepped, history);
        while (!history.finished()) {
            history.stepForward();
            // Taken after the step in the history but before its painting, so the difference is
            // exactly what PaintStep did to the pixels.
            const QImage before = stepped.copy();
            const QRect painted = PaintStep(stepped, history);
            for (const QPoint& pixel : Differing(before, stepped))
                ASSERT_TRUE(painted.contains(pixel))
                    << c.name << ", step " << history.step() << ": " << pixel.x() << ',' << pixel.y() << " changed";
            // An ASSERT leaves the test at the first wrong step; going on would only repeat the
            // same error, because the next step paints over this canvas.
            ASSERT_EQ(stepped, PaintedWhole(history)) << c.name << ", step " << history.step();
            QImage afresh = NewCanvas(Size);
            PaintMoment(afresh, history);
            ASSERT_EQ(afresh, stepped) << c.name << ", step " << history.step() << " painted afresh";
        }
        // Goes on with the canvas the forward steps left, so stepping back is tested from a
        // picture that was itself built up in parts.
        for (int back = 0; back < c.stepsBack && history.step() > 0; ++back) {
            history.stepBack();
            PaintStepBack(stepped, history);
            ASSERT_EQ(stepped, PaintedWhole(history)) << c.name << ", back to step " << history.step();
        }
    }
}

// Zoomed, the picture is smoothed and never painted over itself: a step
// repaints only the parts it changed, afresh, and every moment comes out as
// the moment painted afresh, forward and back (at 150 %, where the picture
// is not a whole number of pixels, and at 200 %).
TEST(GraphPictureTest, ZoomedStepsRepaintOnlyTheirPartsAndEqualTheMomentAfresh)
{
    for (const qreal ratio : {1.5, 2.0}) {
        StepHistory history;
        history.reset(LoadedGraph(CompleteGraphText()));
        QImage stepped = NewCanvas(Size, ratio);
        PaintMoment(stepped, history);
        int partial = 0;
        while (history.step() < 80) {
            history.stepForward();
            const QImage before = stepped.copy();
            const QRect painted = PaintStep(stepped, history);
            // Adds 1 when the painted rectangle is narrower than the picture, so steps that
            // repaint the full width are not counted.
            partial += painted.width() < Size.width();
            // PaintStep answers in picture pixels, while Differing gives device pixels. The
            // rectangle is rounded outwards: at 1.5 a left edge of 3 and a width of 5 become 4.5
            // to 12, so device columns 4 to 11 are allowed.
            const QRect device = QRectF(QPointF(painted.topLeft()) * ratio, QSizeF(painted.size()) * ratio).toAlignedRect();
            for (const QPoint& pixel : Differing(before, stepped))
                ASSERT_TRUE(device.contains(pixel)) << ratio << ", step " << history.step() << ": " << pixel.x() << ','
                                                    << pixel.y() << " changed outside " << painted.x() << ','
                                                    << painted.y() << ' ' << painted.width() << 'x' << painted.height();
            QImage afresh = NewCanvas(Size, ratio);
            PaintMoment(afresh, history);
            ASSERT_EQ(stepped, afresh) << ratio << ", step " << history.step();
        }
        // Without this the test would also pass if every step repainted the whole picture. Of the
        // 80 steps, at least 71 must be partial.
        EXPECT_GT(partial, 70) << "steps within a traversal repaint a part";
        for (int back = 0; back < 50; ++back) {
            history.stepBack();
            PaintStepBack(stepped, history);
            QImage afresh = NewCanvas(Size, ratio);
            PaintMoment(afresh, history);
            ASSERT_EQ(stepped, afresh) << ratio << ", back to step " << history.step();
        }
    }
}

// Zoomed, every edge is painted once and kept for the next paint: each
// picture shows its own graph's edges (a tree edge blue over its red line),
// whatever graph or zoom was painted before it.
TEST(GraphPictureTest, ZoomedPicturesShowTheirOwnGraphsEdges)
{
    GraphState vertical = LoadedGraph("4 1 3");
    GraphState horizontal = LoadedGraph("4 2 4");
    horizontal.StartVertex = 2;
    horizontal.TreeEdge[2][4] = horizontal.TreeEdge[4][2] = true;
    const QPoint onVertical(240, 130), onHorizontal(130, 240);
    // The ratio 2.0 comes back after two others, and the vertical graph after the horizontal one,
    // so edges kept from an earlier graph or zoom would show up in the wrong picture.
    for (const qreal ratio : {2.0, 1.5, 3.0, 2.0})
        for (const GraphState* graph : {&vertical, &horizontal, &vertical}) {
            QImage canvas = NewCanvas(Size, ratio);
            ClearCanvas(canvas, Qt::white);
            PaintGraph(canvas, *graph);
            // The device pixel under the line's middle, which it covers whole.
            const auto device = [&](QPoint p) {
                // Half a pixel is added before scaling to aim at the pixel's middle: at 1.5, (240,
                // 130) becomes (360.75, 195.75) and so device pixel (360, 195); at 2.0 it becomes
                // (481, 261).
                const QPointF middle = (QPointF(p) + QPointF(0.5, 0.5)) * ratio;
                return QPoint(int(middle.x()), int(middle.y()));
            };
            // These two colours hide the graphs of the same names for the rest of the loop body,
            // so the graph is reached through the pointer from here on.
            const QColor vertical = canvas.pixelColor(device(onVertical));
            const QColor horizontal = canvas.pixelColor(device(onHorizontal));
            // True for the vertical graph, where the first neighbour of vertex 1 is 3; in the
            // other graph vertex 1 has no edge.
            if (graph->Adjacency[1][0] == 3) {
                EXPECT_EQ(vertical, Red) << ratio;
                EXPECT_EQ(horizontal, White) << ratio;
            } else {
                EXPECT_EQ(vertical, White) << ratio;
                EXPECT_EQ(horizontal, Blue) << ratio;
            }
        }
}

TEST(GraphPictureTest, EdgelessGraphShowsOnlyDisks)
{
    const QImage image = Painted(LoadedGraph("4"));
    // The three probes lie where edges would run if there were any: the crossing of 1-3 and 2-4,
    // the left half of 2-4, and the middle of 1-2, halfway between (240, 20) and (460, 240).
    EXPECT_EQ(At(image, 240, 240), White);
    EXPECT_EQ(At(image, 130, 240), White);
    EXPECT_EQ(At(image, 350, 130), White);
    EXPECT_EQ(FillOf(image, VertexPosition(3, 4, Size)), Aqua);
}

TEST(GraphPictureTest, DiscoveredVertexIsGreenWithSkyBlueNumberOnABlueEdge)
{
    GraphState graph = LoadedGraph("2 1 2");
    graph.StartVertex = 1;
    graph.CurrentVertex = 2;
    graph.Level[2] = 1;
    graph.TreeEdge[1][2] = graph.TreeEdge[2][1] = true;
    const QImage image = Painted(graph);
    const QPoint two = VertexPosition(2, 2, Size);
    // With two vertices the second stands half a turn from the first, so the edge is vertical
    // through x 240 and the probe at y 330 lies on it, 130 pixels above this centre.
    EXPECT_EQ(two, QPoint(240, 460));
    EXPECT_EQ(At(image, 240, 330), Blue);
    EXPECT_EQ(At(image, two.x() + 10, two.y()), Yellow);
    EXPECT_GT(CountOf(image, NumberBox(two), QColor(166, 202, 240)), 5);
    EXPECT_EQ(FillOf(image, two), QColor(0, 128, 0));
}

TEST(GraphPictureTest, ClearingWithBlackLeavesAFrameWithWhiteNone)
{
    QImage canvas = NewCanvas(Size);
    // Starting from red, a pixel that the clearing misses cannot pass for black or white.
    canvas.fill(Qt::red);
    ClearCanvas(canvas, Qt::black);
    for (const QPoint p : {QPoint(0, 0), QPoint(480, 0), QPoint(0, 480), QPoint(480, 480), QPoint(240, 0), QPoint(0, 240)})
        EXPECT_EQ(At(canvas, p.x(), p.y()), Black) << p.x() << "," << p.y();
    // One pixel in from the corner is already white, so the frame is one pixel wide.
    EXPECT_EQ(At(canvas, 1, 1), White);
    EXPECT_EQ(At(canvas, 479, 479), White);
    EXPECT_EQ(At(canvas, 240, 240), White);

    ClearCanvas(canvas, Qt::white);
    // Every pixel of the canvas must be white, so this also proves that the black frame of the
    // first clearing is gone.
    EXPECT_EQ(CountOf(canvas, canvas.rect(), White), 481 * 481);
}

TEST(GraphPictureTest, PaintingDoesNotClear)
{
    QImage canvas = NewCanvas(Size);
    // This pixel lies away from the three disks and from the edge 1-2, which runs to the right of
    // the middle, so only a clearing could change it.
    canvas.setPixelColor(100, 100, Red);
    PaintGraph(canvas, LoadedGraph("3 1 2"));
    EXPECT_EQ(At(canvas, 100, 100), Red);
}

TEST(GraphPictureTest, HighDensityCanvasKeepsTheGeometry)
{
    QImage canvas = NewCanvas(Size, 2.0);
    ASSERT_EQ(canvas.width(), 962);
    ClearCanvas(canvas, Qt::black);
    PaintGraph(canvas, LoadedGraph("4"));
    // At reads device pixels here, so the probe is doubled: vertex 1 is centred on (240, 20), and
    // 7 below it is y 27, hence (481, 54).
    EXPECT_EQ(At(canvas, 2 * 240 + 1, 2 * 27), Aqua) << "vertex 1 below its number";
    EXPECT_EQ(At(canvas, 0, 0), Black);
    // The far corner is device pixel 2 * 481 - 1 = 961; black there shows that the frame reaches
    // the real edge at double density.
    EXPECT_EQ(At(canvas, 961, 961), Black);
}

} // namespace
