/*
 * Keeps the display settings and sends changed() when one of them takes a new value. Most setters
 * go through set(); edge mode and the zoom cap test for a change themselves, the first because it
 * writes two fields, the second because what counts is the zoom shown. The lesson's signals come
 * in through the constructor and clear what belonged to the earlier graph or moment.
 */
#include "ViewOptions.h"

#include "Lesson.h"

#include <algorithm>
#include <cmath>
#include <iterator>

ViewOptions::ViewOptions(Lesson& lesson, QObject* parent)
    : QObject(parent)
{
    connect(&lesson, &Lesson::graphReplaced, this, [this] {
        pick(0);
        showPathTo(0);
    });
    // A path is told for one moment of the lesson, so a move drops it; the picked vertex outlives
    // a move.
    connect(&lesson, &Lesson::moved, this, [this] { showPathTo(0); });
}

template <typename T>
void ViewOptions::set(T& field, T value)
{
    // Without this test a listener that writes the same value back would set off another round of
    // changed().
    if (field == value)
        return;
    field = value;
    emit changed();
}

void ViewOptions::setPanelShown(bool shown)
{
    set(panelShown_, shown);
}

void ViewOptions::setHintsShown(bool shown)
{
    set(hintsShown_, shown);
}

void ViewOptions::setDistinctColours(bool on)
{
    set(distinctColours_, on);
}

namespace {

// The steps of Крупнее and Мельче.
constexpr qreal ZoomSteps[] = {0.5, 0.67, 0.75, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4};

} // namespace

// std::clamp does not bring NaN into the range, hence the test before it; infinity gives 1 as
// well, not MaxZoom.
void ViewOptions::setZoom(qreal zoom)
{
    set(zoom_, std::isfinite(zoom) ? std::clamp(zoom, MinZoom, MaxZoom) : qreal(1));
}

void ViewOptions::zoomIn()
{
    // The steps ascend, so the first one above the shown zoom is the nearest: 1.2 goes to 1.25,
    // and at 4 nothing happens. The 0.001 keeps a rounding error from choosing the current step
    // again.
    for (const qreal step : ZoomSteps)
        if (step > shownZoom() + 0.001) {
            setZoom(step);
            return;
        }
}

void ViewOptions::zoomOut()
{
    // Starts from the zoom shown, not the one wanted: with 3 wanted and a cap of 1.6, the next
    // step down is 1.5.
    for (auto step = std::rbegin(ZoomSteps); step != std::rend(ZoomSteps); ++step)
        if (*step < shownZoom() - 0.001) {
            setZoom(*step);
            return;
        }
}

void ViewOptions::setZoomCap(qreal cap)
{
    // Lowering the cap from 4 to 2 while the wanted zoom is 1 changes nothing on screen, so it is
    // not announced.
    const qreal shown = shownZoom();
    zoomCap_ = std::clamp(cap, MinZoom, MaxZoom);
    if (shownZoom() != shown)
        emit changed();
}

void ViewOptions::setPresenting(bool on)
{
    set(presenting_, on);
}

void ViewOptions::setEdgeMode(bool on)
{
    if (on == edgeMode_ && picked_ == 0)
        return;
    // Both fields are written before the one signal, so no listener sees the new mode with the old
    // vertex.
    edgeMode_ = on;
    picked_ = 0;
    emit changed();
}

void ViewOptions::pick(int vertex)
{
    set(picked_, vertex);
}

void ViewOptions::showPathTo(int vertex)
{
    set(pathTarget_, vertex);
}
