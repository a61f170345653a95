#pragma once

#include "BfsStepper.h"
#include "RunSummary.h"

#include <QCoreApplication>
#include <QString>

#include <span>
#include <vector>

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

    // A vertex's neighbour list in order, as rich text. During a traversal
    // the head's list is bold; `marked`, an arrow also shows where its scan
    // goes on (left out with a question open).
    static QString adjacencyList(const GraphState& state, int vertex, bool marked = true);
    // All that adjacencyList reads, in one value: equal values, equal lines
    // (in one language). It lets a view reword only the lines a step changed.
    static std::vector<int> adjacencyListInputs(const GraphState& state, int vertex, bool marked = true);
    // An edge of the file's list: its place (from 1) and its ends.
    static QString edgeItem(int place, const TEdge& edge);

    // The tree path from the current source to `target`, with its length;
    // or that `target` cannot be reached from there, or not yet.
    static QString shortestPath(const GraphState& state, int target);
    // What a click on the picture can show, said when it showed nothing:
    // before the first step there is no tree to take a path from.
    static QString pathHint(bool traversalStarted);
    // What the tree picture shows of every breadth-first search.
    static QString treeProperty();
    // What a click on an edge of the tree picture says of it: a tree edge,
    // or one within a level, or one between neighbouring levels.
    static QString treeEdge(const GraphState& state, const TEdge& edge);

    // "1", "1 и 4", "1, 3 и 4": each vertex once, in the order given.
    static QString vertexList(std::span<const int> vertices);
};
