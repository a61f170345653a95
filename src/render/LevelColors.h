#pragma once

#include <QColor>
#include <QFont>

#include <limits>

// The colours every picture is painted in. The original palette is the
// default; in the distinct one every level and the unvisited state stay
// apart for the common colour-vision deficiencies too, and a vertex not
// reached yet has a colour of its own.
enum class Palette { Original, Distinct };
void SetPalette(Palette palette);
Palette CurrentPalette();

// The shade of a vertex not reached yet, never a level: in the original
// palette that of level 0, as such a vertex's level reads 0.
constexpr int UnvisitedShade = std::numeric_limits<int>::min();

// Colour of a vertex by its distance level from the source: levels 0 to 19
// have their own colours, level 20 and everything else outside 0..20 is
// black (in the original palette).
QColor LevelColor(int level);

// Colour of a vertex's number on its fill. In the original palette, the
// level colour "mirrored" to 20 - level, except at level 10, where that
// would be lime on lime; in the distinct one black or white, whichever
// stands out more from the fill.
QColor NumberColor(int level);

// Colour of the one-pixel outline around a vertex's number: black or
// white, whichever stands out more from the number colour, so that every
// number reads on every fill (some fills and numbers are nearly alike).
// The distinct palette needs none: its outline has the fill's colour.
QColor NumberOutlineColor(int level);

// The one font of the program: Liberation Sans, a sans-serif with Cyrillic
// letters whose widths match the classic 8-point dialog font closely enough
// for every caption to fit its control; 11 pixels high by default.
QFont ProgramFont(int pixelSize = 11, bool bold = false);

// The font that much larger (or smaller), in whichever unit it is sized.
QFont ScaledFont(QFont font, qreal zoom);
