#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

// A solid line straight into the image's pixels (Bresenham), width 1 or more
// logical pixels, in logical coordinates. Without smoothing, so painting the
// same line again changes nothing, and several times faster than QPainter's
// thin lines. The canvas must be 32-bit (as NewCanvas makes it).
// With a clip (in logical pixels), only the line's pixels inside it are
// written: exactly those that the whole line writes there.
void PaintPixelLine(QImage& canvas, QPoint from, QPoint to, QRgb colour, int width, const QRect* clip = nullptr);
