/*
 * Paints the queue strip from graph states filled in by hand, without running the stepper, and
 * probes single pixels for fill, frame and number colours. Cells start every 30 pixels from the
 * left, so probes are given relative to a cell's left edge. StripOf hands over a strip already
 * filled with red, so a painter that left old pixels in place would fail the white checks.
 */
#include "GraphPicture.h"
#include "LevelColors.h"
#include "PictureProbes.h"
#include "QueueStrip.h"

#include <gtest/gtest.h>

namespace {

const QSize StripSize(721, 17);

QImage StripOf(const GraphState& graph)
{
    QImage strip = NewCanvas(StripSize);
    strip.fill(Qt::red); // whatever was there before
    PaintQueue(strip, graph);
    return strip;
}

TEST(QueueStripTest, EmptyQueueLeavesThePlainWhiteStrip)
{
    const QImage strip = StripOf(GraphState{});
    EXPECT_EQ(CountOf(strip, strip.rect(), Qt::white), 721 * 17);
}

struct CellCase {
    std::string name;
    int left;
    QColor fill;
    QColor number;

    friend void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }
};

class QueueCellsTest : public testing::TestWithParam<CellCase> {};

// Vertex 1 discovered 2 and 3: the queue holds 1 (level 0), 2 and 3 (level 1).
TEST_P(QueueCellsTest, CellsFromTheLeftInLevelColours)
{
    // Queue slots count from 1, with the head in slot 1. Level[1] is not set here and is expected
    // to be 0, the aqua level.
    GraphState graph = LoadedGraph("3 1 2 1 3");
    graph.Queue[1] = 1;
    graph.Queue[2] = 2;
    graph.Queue[3] = 3;
    graph.QueueLength = 3;
    graph.Level[2] = graph.Level[3] = 1;
    const QImage strip = StripOf(graph);
    const CellCase& c = GetParam();
    EXPECT_EQ(At(strip, c.left + 2, 8), c.fill);
    EXPECT_EQ(At(strip, c.left + 27, 8), c.fill);
    // The frame is black on a cell's left, top and bottom edges. Past the queue even x = 90 must
    // be white, so the third cell's frame has to end before it.
    EXPECT_EQ(At(strip, c.left, 8), c.fill == Qt::white ? QColor(Qt::white) : QColor(Qt::black));
    EXPECT_EQ(At(strip, c.left + 15, 0), c.fill == Qt::white ? QColor(Qt::white) : QColor(Qt::black));
    EXPECT_EQ(At(strip, c.left + 15, 16), c.fill == Qt::white ? QColor(Qt::white) : QColor(Qt::black));
    // An invalid colour marks a place with no number. The counted area keeps clear of the frame,
    // since the head's number is black too and frame pixels would be counted as digits.
    if (c.number.isValid()) {
        EXPECT_GT(CountOf(strip, QRect(c.left + 5, 2, 20, 13), c.number), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Probes, QueueCellsTest,
                         testing::Values(CellCase{"head_aqua", 0, QColor(0, 255, 255), QColor(0, 0, 0)},
                                         CellCase{"second_green", 30, QColor(0, 128, 0), QColor(166, 202, 240)},
                                         CellCase{"third_green", 60, QColor(0, 128, 0), QColor(166, 202, 240)},
                                         CellCase{"after_the_queue_white", 90, QColor(Qt::white), QColor()}),
                         [](const auto& info) { return info.param.name; });

TEST(QueueStripTest, TwentyCellsFitAndTheRestStaysWhite)
{
    // The twentieth cell starts at 19 * 30 = 570 and the queue ends at 600, which leaves the rest
    // of the 721 pixels white.
    GraphState graph = LoadedGraph("20");
    for (int b = 1; b <= 20; ++b)
        graph.Queue[b] = b;
    graph.QueueLength = 20;
    graph.Level[20] = 10;
    const QImage strip = StripOf(graph);
    EXPECT_EQ(At(strip, 19 * 30 + 2, 8), QColor(0, 255, 0)) << "level 10 is lime";
    EXPECT_GT(CountOf(strip, QRect(19 * 30 + 5, 2, 20, 13), QColor(255, 0, 0)), 5) << "with a red number";
    EXPECT_EQ(At(strip, 600 + 2, 8), QColor(Qt::white));
}

} // namespace
