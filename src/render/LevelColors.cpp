#include "LevelColors.h"

#include <array>
#include <cmath>

namespace {

const std::array<QRgb, 21> LevelPalette{
    qRgb(0, 255, 255),   // 0 aqua
    qRgb(0, 128, 0),     // 1 green
    qRgb(128, 0, 0),     // 2 maroon
    qRgb(128, 128, 0),   // 3 olive
    qRgb(0, 0, 128),     // 4 navy
    qRgb(128, 0, 128),   // 5 purple
    qRgb(160, 160, 164), // 6 medium grey
    qRgb(128, 128, 128), // 7 grey
    qRgb(192, 192, 192), // 8 silver
    qRgb(255, 0, 0),     // 9 red
    qRgb(0, 255, 0),     // 10 lime
    qRgb(255, 255, 0),   // 11 yellow
    qRgb(128, 128, 128), // 12 grey
    qRgb(0, 0, 255),     // 13 blue
    qRgb(255, 0, 255),   // 14 fuchsia
    qRgb(192, 192, 192), // 15 silver
    qRgb(0, 128, 128),   // 16 teal
    qRgb(255, 255, 255), // 17 white
    qRgb(192, 220, 192), // 18 money green
    qRgb(166, 202, 240), // 19 sky blue
    qRgb(0, 0, 0),       // 20 black
};

} // namespace

QColor LevelColor(int level)
{
    if (level < 0 || level >= int(LevelPalette.size()))
        return Qt::black;
    return QColor(LevelPalette[level]);
}

QColor NumberColor(int level)
{
    if (level == 10)
        return QColor(255, 0, 0);
    return LevelColor(20 - level);
}

namespace {

// Relative luminance as WCAG defines it.
double Luminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

} // namespace

QColor NumberOutlineColor(int level)
{
    // The contrast with black is (L + 0.05) / 0.05, with white 1.05 / (L + 0.05).
    const double l = Luminance(NumberColor(level));
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

QFont ProgramFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
