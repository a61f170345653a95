#include "ViewOptions.h"

#include "Lesson.h"

ViewOptions::ViewOptions(Lesson& lesson, QObject* parent)
    : QObject(parent)
{
    connect(&lesson, &Lesson::graphReplaced, this, [this] { pick(0); });
}

template <typename T>
void ViewOptions::set(T& field, T value)
{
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

void ViewOptions::setEdgeMode(bool on)
{
    if (on == edgeMode_ && picked_ == 0)
        return;
    edgeMode_ = on;
    picked_ = 0;
    emit changed();
}

void ViewOptions::pick(int vertex)
{
    set(picked_, vertex);
}
