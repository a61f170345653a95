#pragma once

#include "StepHistory.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <vector>

// The graph picture's canvas is never cleared between the steps of one
// traversal, so what it shows depends on what was painted before. These
// give the pixels that stepping by hand gives, whichever way the moment
// was reached.

// Paints the step that led to the history's current moment over the
// canvas of the moment before: a traversal's start clears it first.
// Returns the rectangle (in the picture's own pixels) around what it may
// have changed: outside, the canvas is as it was. Empty when nothing changed.
QRect PaintStep(QImage& canvas, const StepHistory& history);

// Paints the history's current moment over the canvas of the moment one
// step later: the same pixels as painting the moment afresh, at the cost of
// repainting only where that step changed the picture.
void PaintStepBack(QImage& canvas, const StepHistory& history);

// Paints the history's current moment afresh. Within a traversal every
// paint covers the same disks and rings, and an edge only ever turns from
// red to blue; so painting the moment the canvas was last cleared, then the
// moment itself, gives exactly the pixels that painting every step gives.
void PaintMoment(QImage& canvas, const StepHistory& history);

// What the screen draws over the graph picture: the hints of the history's
// current moment, when shown (without what would tell the next step, while
// that is hidden),
// the vertex picked in edge mode (0: none), and a shortest path (source
// first; none when empty).
void PaintPictureMarks(QPainter& painter, const StepHistory& history, bool hints, bool nextStepHidden, int picked,
                       QSize pictureSize, const std::vector<int>& path = {});
