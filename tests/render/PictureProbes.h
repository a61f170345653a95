#pragma once

#include "GraphTexts.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>
#include <ostream>
#include <string>

inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

// Within a few steps of the colour in each channel: for antialiased edges
// that do not cover their pixel fully.
inline bool Near(const QColor& actual, const QColor& expected, int tolerance = 64)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
           && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

inline QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// How many pixels of the area have exactly this colour.
inline int CountOf(const QImage& image, QRect area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}
