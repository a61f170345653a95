#include "PixelLines.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

class PixelWriter {
public:
    PixelWriter(QImage& canvas, QRect clip)
        : bits_(canvas.bits())
        , stride_(canvas.bytesPerLine())
    {
        clip &= canvas.rect();
        left_ = clip.left();
        top_ = clip.top();
        right_ = clip.right();
        bottom_ = clip.bottom();
    }

    // Called for every pixel of every edge: the bounds are compared here
    // rather than through QRect::contains, which is not inlined.
    void put(int x, int y, QRgb colour)
    {
        if (x >= left_ && x <= right_ && y >= top_ && y <= bottom_)
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = colour;
    }

    // Whether a line going on in the directions (sx, sy) from (x, y) has
    // left the clip for good.
    bool passed(int x, int y, int sx, int sy) const
    {
        return (sx > 0 ? x > right_ : x < left_) || (sy > 0 ? y > bottom_ : y < top_);
    }

    // Steps of one pixel in direction `step` from `coordinate` (across
    // columns when `columns`, else across rows) before the clip's span.
    int stepsToReach(int coordinate, int step, bool columns) const
    {
        const int low = columns ? left_ : top_;
        const int high = columns ? right_ : bottom_;
        if (step > 0)
            return coordinate < low ? low - coordinate : 0;
        return coordinate > high ? coordinate - high : 0;
    }

private:
    uchar* bits_;
    qsizetype stride_;
    int left_, top_, right_, bottom_;
};

void Bresenham(PixelWriter& pixels, QPoint from, QPoint to, QRgb colour)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    // Along its main direction a line moves one pixel every step, so the
    // steps before it reaches the clip are skipped rather than walked: after
    // k steps it has made floor((2k·minor + major) / (2·major)) side steps,
    // and the error follows from both counts.
    const bool flat = dx >= -dy;
    const int major = flat ? dx : -dy;
    const int minor = flat ? -dy : dx;
    const int skipped = std::min(major, pixels.stepsToReach(flat ? x : y, flat ? sx : sy, flat));
    if (skipped > 0) {
        const int side = int((2LL * skipped * minor + major) / (2LL * major));
        if (flat) {
            x += skipped * sx;
            y += side * sy;
            error += skipped * dy + side * dx;
        } else {
            y += skipped * sy;
            x += side * sx;
            error += skipped * dx + side * dy;
        }
    }
    while (true) {
        pixels.put(x, y, colour);
        if ((x == to.x() && y == to.y()) || pixels.passed(x, y, sx, sy))
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

} // namespace

void PaintPixelLine(QImage& canvas, QPoint from, QPoint to, QRgb colour, int width, const QRect* clip)
{
    const qreal ratio = canvas.devicePixelRatio();
    if (ratio != 1) {
        // Smoothed, through the end pixels' centres and covering both, as
        // the single pixels would.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        if (clip)
            painter.setClipRect(*clip);
        painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::SquareCap));
        const QPointF half(0.5, 0.5);
        painter.drawLine(QPointF(from) + half, QPointF(to) + half);
        return;
    }
    const QPoint a(qRound(from.x() * ratio), qRound(from.y() * ratio));
    const QPoint b(qRound(to.x() * ratio), qRound(to.y() * ratio));
    const int passes = std::max(1, int(std::lround(width * ratio)));
    // A wider line is several lines side by side, shifted across the line's
    // main direction: downwards for a flat line, rightwards for a steep one.
    const bool flat = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    const QPoint shift = flat ? QPoint(0, 1) : QPoint(1, 0);
    const QRect deviceClip = clip ? QRect(clip->topLeft() * ratio, clip->size() * ratio) : canvas.rect();
    PixelWriter pixels(canvas, deviceClip);
    for (int pass = 0; pass < passes; ++pass)
        Bresenham(pixels, a + pass * shift, b + pass * shift, colour);
}
