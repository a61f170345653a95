/*
 * Carries out the editing commands of the window. A change to the graph is made on a copy taken
 * with GraphTextOf(); if the copy accepts it, edit() puts the change behind the question about
 * answers, and replaceGraph() then hands the new graph to the lesson and announces it. A refused
 * change stops before that question is asked. The edge mode and the picked vertex are held in
 * ViewOptions, not here.
 */
#include "GraphEditor.h"

#include "AnswersGuard.h"
#include "GraphEdit.h"
#include "Lesson.h"
#include "PredictionSession.h"
#include "ViewOptions.h"

GraphEditor::GraphEditor(Lesson& lesson, PredictionSession& prediction, ViewOptions& options, CommandRunner& runner,
                         QObject* parent)
    : QObject(parent)
    , lesson_(lesson)
    , prediction_(prediction)
    , options_(options)
    , runner_(runner)
{
}

// The change comes as a function because the student may decline it. The callers capture the
// edited graph by value, so the function does not depend on their locals.
void GraphEditor::edit(const std::function<void()>& change)
{
    WhenAnswersMayGo(runner_, prediction_, ScoreLoss::Edit, change);
}

void GraphEditor::replaceGraph(const GraphText& graph, const EditNotice& said)
{
    lesson_.replaceGraph(graph);
    emit notice(said);
}

void GraphEditor::addVertex()
{
    GraphText graph = GraphTextOf(lesson_.graph());
    if (AddVertex(graph) == EditResult::Refused) {
        emit notice({EditNotice::Kind::TooManyVertices});
        return;
    }
    edit([=, this] { replaceGraph(graph, {EditNotice::Kind::VertexAdded, graph.VertexCount}); });
}

void GraphEditor::removeLastVertex()
{
    GraphText graph = GraphTextOf(lesson_.graph());
    if (RemoveLastVertex(graph) == EditResult::Refused) {
        emit notice({EditNotice::Kind::LastVertex});
        return;
    }
    // The copy has already lost its vertex, so the count plus one is the number of the removed
    // one: from 6 vertices the copy has 5, and the notice names 6.
    edit([=, this] { replaceGraph(graph, {EditNotice::Kind::VertexRemoved, graph.VertexCount + 1}); });
}

void GraphEditor::moveEdge(int index, int delta)
{
    GraphText graph = GraphTextOf(lesson_.graph());
    if (MoveEdge(graph, index, delta) != EditResult::Moved)
        return; // the first edge earlier or the last later: nothing to do
    // After the move the edge stands at index + delta. The notice counts places from 1: index 2
    // with delta -1 is read at 1 and announced as place 2.
    const TEdge& edge = graph.Edges[std::size_t(index + delta)];
    const EditNotice said{EditNotice::Kind::EdgeMoved, edge.U, edge.V, index + delta + 1};
    edit([=, this] { replaceGraph(graph, said); });
}

void GraphEditor::setEdgeMode(bool on)
{
    if (!on) {
        options_.setEdgeMode(false);
        return;
    }
    // In edge mode a click on a vertex edits the graph, where a moment ago
    // it answered a question: the student agrees to lose the answers first.
    edit([this] {
        // Entering the mode does not replace the graph, so the score is reset here explicitly.
        prediction_.resetScore();
        options_.setEdgeMode(true);
        emit notice({EditNotice::Kind::EdgeModeOn});
    });
}

void GraphEditor::clickVertex(int vertex)
{
    if (!options_.edgeMode() || vertex == 0)
        return;
    const int picked = options_.picked();
    if (picked == 0 || picked == vertex) {
        // A second click on the same vertex lets it go: loops are not made here.
        options_.pick(picked == vertex ? 0 : vertex);
        return;
    }
    // The pick is dropped before the outcome is known, so a refused or declined edge also leaves
    // no vertex picked.
    options_.pick(0);
    GraphText graph = GraphTextOf(lesson_.graph());
    switch (ToggleEdge(graph, picked, vertex)) {
    case EditResult::Added:
        edit([=, this] { replaceGraph(graph, {EditNotice::Kind::EdgeAdded, picked, vertex}); });
        break;
    case EditResult::Removed:
        edit([=, this] { replaceGraph(graph, {EditNotice::Kind::EdgeRemoved, picked, vertex}); });
        break;
    case EditResult::Refused:
    case EditResult::Moved:
        emit notice({EditNotice::Kind::EdgeRefused, picked, vertex});
        break;
    }
}

void GraphEditor::escape()
{
    if (options_.picked() != 0)
        options_.pick(0);
    else
        options_.setEdgeMode(false);
}
