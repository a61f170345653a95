#pragma once

#include <QFont>
#include <QPainter>
#include <QPoint>

// The font of the vertex numbers in both pictures.
QFont NumberFont();

// Writes a vertex number centred on a point, in the number colour of its
// level with a one-pixel outline, on an opaque background of the level's
// fill colour. Expects the painter's font to be NumberFont().
void PaintNumber(QPainter& painter, int vertex, QPoint centre, int level);

// The same, drawn pass by pass: what PaintNumber copies.
void PaintNumberDirectly(QPainter& painter, int vertex, QPoint centre, int level);

// The same as text with an outline shape, for a page rather than pixels
// (a PDF): the number can be searched and copied.
void PaintNumberVector(QPainter& painter, int vertex, QPoint centre, int level);
