#pragma once

#include <QColor>
#include <QFont>

// Colour of a vertex by its distance level from the source: levels 0 to 19
// have their own colours, level 20 and everything outside 0..20 is black.
QColor LevelColor(int level);

// Colour of a vertex's number on its fill: the level colour "mirrored" to
// 20 - level, except at level 10, where that would be lime on lime.
QColor NumberColor(int level);

// Colour of the one-pixel outline around a vertex's number: black or
// white, whichever stands out more from the number colour, so that every
// number reads on every fill (some fills and numbers are nearly alike).
QColor NumberOutlineColor(int level);

// The one font of the program: Liberation Sans, a sans-serif with Cyrillic
// letters whose widths match the classic 8-point dialog font closely enough
// for every caption to fit its control; 11 pixels high by default.
QFont ProgramFont(int pixelSize = 11, bool bold = false);
