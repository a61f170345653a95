#pragma once

#include <QIcon>
#include <QStyle>

// The program's own pictures, painted at start-up.
QIcon WindowIcon();
QIcon DiceIcon();

// Qt's own picture, the same on every desktop: an icon theme would change
// the form's buttons, and searching one costs a noticeable part of start-up.
// Where Qt keeps the picture as files of several sizes, a file is read only
// when a size painted first needs it.
QIcon BuiltInIcon(const QStyle* style, QStyle::StandardPixmap picture);
