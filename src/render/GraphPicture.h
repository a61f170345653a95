#pragma once

#include "GraphState.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <span>

constexpr int CircleRadius = 220;
constexpr int DiskHalfSize = 12;
constexpr int CurrentRingHalfSize = 10;
constexpr int SourceRingHalfSize = 20;
constexpr int RingPenWidth = 3;

// A picture's drawing surface: white, of the given size in logical pixels,
// with as many device pixels as the screen needs to stay sharp.
QImage NewCanvas(QSize size, qreal devicePixelRatio = 1.0);

// Where vertex k of n sits on the circle: vertex 1 straight above the
// centre, the numbers going clockwise.
// A canvas with more pixels than the picture (zoomed, or for a dense
// screen) is painted smoothed, and always afresh: smoothed lines painted
// over themselves would grow darker. At one pixel per picture pixel
// nothing is smoothed, and a step paints only what it changed.
inline bool IsSmooth(const QImage& canvas)
{
    return canvas.devicePixelRatio() != 1;
}

// The level whose colour a vertex takes: its own, or, in the distinct
// palette, the unvisited shade while the traversal has not reached it.
int VertexShade(const GraphState& graph, int vertex);

QPoint VertexPosition(int vertex, int vertexCount, QSize pictureSize);

// The vertex whose disk holds the point, or 0 for a point outside every disk.
int VertexAt(QPoint point, int vertexCount, QSize pictureSize);

// Paints a white rectangle over the whole canvas, outlined in the pen colour:
// black after a load leaves a one-pixel frame, white leaves it plain.
void ClearCanvas(QImage& canvas, const QColor& pen);
// The same, only inside the parts (in logical pixels).
void ClearCanvas(QImage& canvas, const QColor& pen, std::span<const QRect> parts);

// Paints the graph over whatever the canvas holds: every edge (tree edges
// blue and 2 px wide, the others red and 1 px), then every vertex in its
// level colour with its rings and number. Does not clear the canvas; painting
// the same state twice gives the same pixels.
//
void PaintGraph(QImage& canvas, const GraphState& graph);
// The same, only inside the parts (in logical pixels; they may overlap),
// exactly as the whole paint paints there: painting a state over the picture
// of another that differs from it only inside the parts gives the whole
// paint's pixels at a fraction of its cost.
void PaintGraph(QImage& canvas, const GraphState& graph, std::span<const QRect> parts);

// The same picture as lines, shapes and text on any painter (a PDF's page),
// in the picture's own coordinates: for printing and slides, not pixels.
void PaintGraphVector(QPainter& painter, const GraphState& graph, QSize pictureSize);

// The square around a vertex that holds everything painted for it: its disk,
// its rings and its number.
QRect VertexBounds(int vertex, int vertexCount, QSize pictureSize);
