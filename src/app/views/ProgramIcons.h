#pragma once

#include <QIcon>

// The program's own pictures, painted at start-up.
QIcon WindowIcon();
QIcon DiceIcon();
