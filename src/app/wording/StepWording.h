#pragma once

#include "BfsStepper.h"
#include "RunSummary.h"

#include <QCoreApplication>
#include <QString>

#include <span>

// How many vertices the current traversal reached at `distance` from its
// source: more than one, and "the farthest vertex" is one of several.
int FarthestCount(const GraphState& state, int distance);

// Puts what the stepper reports into words for the student.
class StepWording {
    Q_DECLARE_TR_FUNCTIONS(StepWording)

public:
    // One or two sentences on what the step did; `after` is the state it left.
    static QString sentence(const StepOutcome& step, const GraphState& after);

    // What the finished run says about the graph, a paragraph a fact.
    static QStringList finishSummary(const RunSummary& summary);
    // The headings of a table of what a traversal found: order, vertex,
    // level, parent.
    static QStringList foundColumns();

    // The head's neighbours in list order, each with what it is now:
    // visited, in the queue, or new, and an arrow where the scan goes on.
    // Unmarked, the list order alone: with a question open the marks would
    // give its answer. Empty when the queue is empty.
    static QString neighbourList(const GraphState& state, bool marked = true);

    // "1", "1 и 4", "1, 3 и 4": each vertex once, in the order given.
    static QString vertexList(std::span<const int> vertices);
};
