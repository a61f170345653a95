#pragma once

#include <QPainter>
#include <QPoint>

// Writes a vertex number centred on a point, in the number colour of its
// level, on an opaque background of the level's fill colour.
void PaintNumber(QPainter& painter, int vertex, QPoint centre, int level);
