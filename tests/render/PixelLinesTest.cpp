/*
 * Reads painted canvases back pixel by pixel to check lines. Table cases compare the ends and the
 * total of red pixels with known numbers, and a random sweep uses an unclipped line as the
 * reference for the same line under a clip. The last test paints at double density, where the ends
 * are given in logical pixels but the probes read device pixels.
 */
#include "GraphPicture.h"
#include "PictureProbes.h"
#include "PixelLines.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const QColor Red(255, 0, 0);

struct LineCase {
    std::string name;
    QPoint from;
    QPoint to;
    int width;
    int pixels; // how many pixels the line sets

    friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }
};

class PixelLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(PixelLineTest, CoversBothEndsAndNothingElse)
{
    const LineCase& c = GetParam();
    QImage canvas = NewCanvas(QSize(50, 50));
    PaintPixelLine(canvas, c.from, c.to, qRgb(255, 0, 0), c.width);
    EXPECT_EQ(At(canvas, c.from.x(), c.from.y()), Red);
    // In leaving_the_canvas the line ends at x = 54 on a canvas 50 wide, and only pixels inside
    // the image can be read. The start is read unguarded, so each case must start on the canvas.
    if (canvas.rect().contains(c.to)) {
        EXPECT_EQ(At(canvas, c.to.x(), c.to.y()), Red);
    }
    EXPECT_EQ(CountOf(canvas, canvas.rect(), Red), c.pixels);
}

// The longer axis sets the count: steep covers rows 1 to 31, so 31 pixels, and width 2 doubles
// that to 62. Of leaving_the_canvas only x = 45 to 49 remain, so 5.
INSTANTIATE_TEST_SUITE_P(Lines, PixelLineTest,
                         testing::Values(LineCase{"horizontal", {5, 5}, {14, 5}, 1, 10},
                                         LineCase{"vertical_upwards", {5, 20}, {5, 11}, 1, 10},
                                         LineCase{"diagonal", {0, 0}, {9, 9}, 1, 10},
                                         LineCase{"steep", {3, 1}, {6, 31}, 1, 31},
                                         LineCase{"single_point", {7, 7}, {7, 7}, 1, 1},
                                         LineCase{"wide_horizontal", {5, 5}, {14, 5}, 2, 20},
                                         LineCase{"wide_steep", {3, 1}, {6, 31}, 2, 62},
                                         LineCase{"leaving_the_canvas", {45, 45}, {54, 45}, 1, 5}),
                         [](const auto& info) { return info.param.name; });

// A clipped line skips the steps before the clip and stops after it: inside
// the clip it must set exactly the pixels the whole line sets there. Lines
// and clips drawn at random (the same ones every run), in every direction,
// with clips before, across, after and beside the lines.
TEST(PixelLineTest, ClippedLineSetsTheWholeLinesPixelsInsideTheClip)
{
    std::mt19937 draw(20261217);
    // Gives -10 to 109, so ends and clip corners can fall off the canvas on either side. The cast
    // comes before the subtraction because the drawn numbers are unsigned and would wrap below
    // zero.
    const auto coordinate = [&] { return int(draw() % 120) - 10; };
    for (int trial = 0; trial < 4000; ++trial) {
        const QPoint from(coordinate(), coordinate());
        const QPoint to(coordinate(), coordinate());
        const QRect clip = QRect(QPoint(coordinate(), coordinate()), QPoint(coordinate(), coordinate())).normalized();
        const int width = 1 + trial % 2;
        QImage whole = NewCanvas(QSize(100, 100));
        PaintPixelLine(whole, from, to, qRgb(255, 0, 0), width);
        QImage clipped = NewCanvas(QSize(100, 100));
        PaintPixelLine(clipped, from, to, qRgb(255, 0, 0), width, &clip);
        // Empty when the clip lies wholly off the canvas, say from x = 100 on; the clipped line
        // must then set nothing, and the loops compare nothing.
        const QRect inside = clip & clipped.rect();
        ASSERT_EQ(CountOf(clipped, clipped.rect(), Red), CountOf(clipped, inside, Red)) << "nothing outside the clip";
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                ASSERT_EQ(At(clipped, x, y), At(whole, x, y))
                    << "line (" << from.x() << ", " << from.y() << ")-(" << to.x() << ", " << to.y() << "), clip ("
                    << clip.left() << ", " << clip.top() << ")-(" << clip.right() << ", " << clip.bottom()
                    << "), pixel (" << x << ", " << y << ")";
    }
}

TEST(PixelLineTest, ScalesWithThePixelDensity)
{
    // Logical x = 2 to 11 becomes device x = 4 to 23, and y = 5 becomes rows 10 and 11, so row 12
    // must stay white.
    QImage canvas = NewCanvas(QSize(20, 20), 2.0);
    PaintPixelLine(canvas, {2, 5}, {11, 5}, qRgb(255, 0, 0), 1);
    EXPECT_EQ(At(canvas, 4, 10), Red);
    EXPECT_EQ(At(canvas, 22, 11), Red);
    EXPECT_EQ(At(canvas, 22, 12), QColor(Qt::white));
    EXPECT_EQ(CountOf(canvas, canvas.rect(), Red), 20 * 2) << "both end pixels, two device pixels each way";
}

} // namespace
