#include "LevelColors.h"

#include <atomic>

#ifdef BUNDLED_FONTS
#include <QFontDatabase>
#endif

#include <algorithm>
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

// Chosen so that, seen with normal vision and as simulated for protanopia,
// deuteranopia and tritanopia, every two of these and the unvisited white
// lie at least 17 apart in CIELAB, and as far from the rings' green and
// yellow and the hints' magenta. Neighbouring levels differ most.
const std::array<QRgb, 20> DistinctPalette{
    qRgb(119, 136, 255), // 0
    qRgb(255, 153, 102), // 1
    qRgb(17, 0, 0),      // 2
    qRgb(153, 119, 136), // 3
    qRgb(0, 0, 255),     // 4
    qRgb(34, 204, 0),    // 5
    qRgb(68, 0, 68),     // 6
    qRgb(255, 153, 255), // 7
    qRgb(17, 51, 0),     // 8
    qRgb(170, 238, 170), // 9
    qRgb(102, 0, 204),   // 10
    qRgb(187, 102, 187), // 11
    qRgb(170, 17, 68),   // 12
    qRgb(68, 153, 34),   // 13
    qRgb(34, 0, 102),    // 14
    qRgb(187, 187, 204), // 15
    qRgb(136, 51, 102),  // 16
    qRgb(221, 102, 102), // 17
    qRgb(85, 85, 0),     // 18
    qRgb(68, 68, 136),   // 19
};
const QRgb DistinctUnvisited = qRgb(255, 255, 255);

// Read by a worksheet painted aside from the window too.
std::atomic<Palette> ActivePalette = Palette::Original;

} // namespace

void SetPalette(Palette palette)
{
    ActivePalette = palette;
}

Palette CurrentPalette()
{
    return ActivePalette;
}

QColor LevelColor(int level)
{
    if (ActivePalette == Palette::Distinct) {
        if (level >= 0 && level < int(DistinctPalette.size()))
            return QColor(DistinctPalette[level]);
        return QColor(level == UnvisitedShade ? DistinctUnvisited : qRgb(0, 0, 0));
    }
    if (level == UnvisitedShade)
        level = 0;
    if (level < 0 || level >= int(LevelPalette.size()))
        return Qt::black;
    return QColor(LevelPalette[level]);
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

// Black or white, whichever contrasts more with the colour. The contrast
// with black is (L + 0.05) / 0.05, with white 1.05 / (L + 0.05); the better
// of the two is at least 4.58.
QColor BlackOrWhiteOn(const QColor& colour)
{
    const double l = Luminance(colour);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

QColor NumberColor(int level)
{
    if (ActivePalette == Palette::Distinct)
        return BlackOrWhiteOn(LevelColor(level));
    if (level == UnvisitedShade)
        level = 0;
    if (level == 10)
        return QColor(255, 0, 0);
    return LevelColor(20 - level);
}

QColor NumberOutlineColor(int level)
{
    if (ActivePalette == Palette::Distinct)
        return LevelColor(level);
    return BlackOrWhiteOn(NumberColor(level));
}

#ifdef BUNDLED_FONTS
namespace {

// Registers the copy of the program's font built into it, once, where the
// system lacks the font.
void RegisterBundledFont()
{
    static const bool done = [] {
        if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
            for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
                QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace
#endif

QFont ProgramFont(int pixelSize, bool bold)
{
#ifdef BUNDLED_FONTS
    RegisterBundledFont();
#endif
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Light hinting, as Debian's fonts are set up: captions measure the same
    // under any other setting of the desktop and on Windows.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont ScaledFont(QFont font, qreal zoom)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * zoom)));
    else
        font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}
