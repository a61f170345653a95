/*
 * Holds one graph with its step history, title, path and modified flag, and signals when they
 * change. The movement methods all pass through moveTo(), and a graph coming in passes through
 * load(). Signals are sent only after the state they report is in place.
 */
#include "Lesson.h"

#include <algorithm>

Lesson::Lesson(QObject* parent)
    : QObject(parent)
{
}

void Lesson::load(const GraphText& text, const GraphTitle& title, const QString& path, bool modified)
{
    // The loader leaves the radius table as it was, as it always has.
    GraphState loaded = history_.state();
    ApplyGraph(loaded, text);
    BuildAdjacency(loaded);
    history_.reset(loaded);
    path_ = path;
    // By now the history holds the new graph, so slots of the title and modified signals already
    // see it.
    setTitle(title);
    setModified(modified);
    emit graphReplaced();
}

void Lesson::replaceGraph(const GraphText& text)
{
    // Edited, it is no longer the numbered graph.
    GraphTitle title = title_;
    title.randomGraph.reset();
    load(text, title, path_, true);
}

void Lesson::markSaved(const QString& path, const QString& fileName)
{
    path_ = path;
    setTitle(GraphTitle::file(fileName));
    setModified(false);
}

void Lesson::stepForward()
{
    moveTo(history_.step() + 1);
}

void Lesson::stepBack()
{
    moveTo(history_.step() - 1);
}

void Lesson::goTo(int step)
{
    moveTo(step);
}

void Lesson::goToEndOfTraversal()
{
    moveTo(history_.endOfCurrentTraversal());
}

void Lesson::goToFinish()
{
    moveTo(history_.totalSteps());
}

bool Lesson::goToTraversalFrom(int source)
{
    const int start = history_.startOfTraversalFrom(source);
    if (start < 0)
        return false;
    moveTo(start);
    return true;
}

void Lesson::moveTo(int step)
{
    const int from = history_.step();
    // Stepping back from step 0 asks for -1, becomes 0 and sends no signal; the signal reports the
    // step really reached.
    history_.goTo(std::max(step, 0));
    if (history_.step() != from)
        emit moved(from, history_.step());
}

void Lesson::setModified(bool modified)
{
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void Lesson::setTitle(const GraphTitle& title)
{
    if (title == title_)
        return;
    title_ = title;
    emit titleChanged();
}
