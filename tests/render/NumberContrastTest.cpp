// Every vertex number must stand out from what touches it, on every level
// colour: WCAG asks 3:1 of large text and graphics.

#include "GraphPicture.h"
#include "LevelColors.h"
#include "PaintText.h"
#include "FormGeometry.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

double Luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class NumberContrastTest : public testing::TestWithParam<int> {};

TEST_P(NumberContrastTest, EveryNumberPixelStandsOutFromItsNeighbours)
{
    const int level = GetParam();
    QImage canvas = NewCanvas(QSize(40, 40));
    canvas.fill(LevelColor(level));
    {
        QPainter painter(&canvas);
        painter.setFont(NumberFont());
        PaintNumber(painter, 18, QPoint(20, 20), level);
    }
    const QRgb number = NumberColor(level).rgb();
    int numberPixels = 0;
    double worst = 21;
    for (int y = 1; y < canvas.height() - 1; ++y) {
        for (int x = 1; x < canvas.width() - 1; ++x) {
            if (canvas.pixel(x, y) != number)
                continue;
            ++numberPixels;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (const QRgb next = canvas.pixel(x + dx, y + dy); next != number)
                        worst = std::min(worst, Contrast(number, next));
        }
    }
    EXPECT_GT(numberPixels, 10) << "the number was painted";
    EXPECT_GE(worst, 3.0) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, NumberContrastTest, testing::Range(0, 20));

TEST(NumberContrastTest, WithoutTheOutlineSomeLevelsWouldNotRead)
{
    // The fault the outline mends: the given number colours on their fills.
    for (const int level : {6, 14, 7, 8, 12, 13})
        EXPECT_LT(Contrast(NumberColor(level).rgb(), LevelColor(level).rgb()), 3.0) << level;
}

} // namespace

namespace {

// A copied number has exactly the pixels of a drawn one, over any
// background (a disk, a ring, an edge), at one and two device pixels a pixel.
TEST(NumberCopyTest, EqualsDrawingEveryNumberAtEveryLevel)
{
    for (const qreal ratio : {1.0, 2.0}) {
        for (int level = 0; level <= MaxVertices; ++level) {
            QImage drawn(QSize(40, 40) * ratio, QImage::Format_RGB32);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(qRgb(0, 255, 0));
            {
                QPainter painter(&drawn);
                painter.fillRect(QRect(10, 0, 5, 40), Qt::red); // something under the number's margins
            }
            QImage copied = drawn.copy();
            for (int vertex = 1; vertex <= MaxVertices; ++vertex) {
                for (auto [image, paint] : {std::pair{&drawn, &PaintNumberDirectly}, {&copied, &PaintNumber}}) {
                    QPainter painter(image);
                    painter.setFont(NumberFont());
                    paint(painter, vertex, QPoint(20, 20), level);
                }
                ASSERT_EQ(copied, drawn) << "number " << vertex << " at level " << level << ", ratio " << ratio;
            }
        }
    }
}

} // namespace

namespace {

// At every zoom the numbers on the picture are as crisp as at 100 %: inside
// a number's box every pixel is its fill, its outline or its digits, none of
// them a shade between (at 150 % they were resampled grey).
TEST(NumberCopyTest, NumbersStayCrispAtEveryZoom)
{
    GraphState graph;
    graph.VertexCount = 12;
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        QImage canvas = NewCanvas(FormGeometry::PictureSize, ratio);
        {
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing); // as a smoothed picture is painted
            painter.setFont(NumberFont());
            for (int vertex = 1; vertex <= graph.VertexCount; ++vertex)
                PaintNumber(painter, vertex, VertexPosition(vertex, graph.VertexCount, FormGeometry::PictureSize), 0);
        }
        const std::set<QRgb> allowed = {LevelColor(0).rgb(), NumberOutlineColor(0).rgb(), NumberColor(0).rgb()};
        const QFontMetrics metrics(NumberFont());
        for (int vertex = 1; vertex <= graph.VertexCount; ++vertex) {
            const QPoint centre = VertexPosition(vertex, graph.VertexCount, FormGeometry::PictureSize);
            const QSize box(metrics.horizontalAdvance(QString::number(vertex)), metrics.height());
            // The box in device pixels, a pixel in from its edges.
            const QRect inside = QRectF(QPointF(centre) - QPointF(box.width() / 2, box.height() / 2), QSizeF(box))
                                     .adjusted(0.5, 0.5, -0.5, -0.5)
                                     .toRect();
            const QRect device(inside.topLeft() * ratio + QPoint(1, 1), inside.size() * ratio - QSize(2, 2));
            for (int y = device.top(); y <= device.bottom(); ++y)
                for (int x = device.left(); x <= device.right(); ++x)
                    ASSERT_TRUE(allowed.count(canvas.pixel(x, y) | 0xff000000u))
                        << "number " << vertex << " at " << ratio * 100 << " %: pixel " << x << "," << y << " is #"
                        << std::hex << canvas.pixel(x, y);
        }
    }
}

} // namespace
