#include "GraphEditor.h"

#include "GraphEdit.h"
#include "Lesson.h"
#include "ViewOptions.h"

GraphEditor::GraphEditor(Lesson& lesson, ViewOptions& options, QObject* parent)
    : QObject(parent)
    , lesson_(lesson)
    , options_(options)
{
}

void GraphEditor::addVertex()
{
    GraphText graph = GraphTextOf(lesson_.graph());
    if (AddVertex(graph) == EditResult::Refused) {
        emit notice({EditNotice::Kind::TooManyVertices});
        return;
    }
    lesson_.replaceGraph(graph);
    emit notice({EditNotice::Kind::VertexAdded, graph.VertexCount});
}

void GraphEditor::removeLastVertex()
{
    GraphText graph = GraphTextOf(lesson_.graph());
    if (RemoveLastVertex(graph) == EditResult::Refused) {
        emit notice({EditNotice::Kind::LastVertex});
        return;
    }
    lesson_.replaceGraph(graph);
    emit notice({EditNotice::Kind::VertexRemoved, graph.VertexCount + 1});
}

void GraphEditor::moveEdge(int index, int delta)
{
    GraphText graph = GraphTextOf(lesson_.graph());
    if (MoveEdge(graph, index, delta) != EditResult::Moved)
        return; // the first edge earlier or the last later: nothing to do
    lesson_.replaceGraph(graph);
    const TEdge& edge = graph.Edges[std::size_t(index + delta)];
    emit notice({EditNotice::Kind::EdgeMoved, edge.U, edge.V, index + delta + 1});
}

void GraphEditor::setEdgeMode(bool on)
{
    options_.setEdgeMode(on);
    if (on)
        emit notice({EditNotice::Kind::EdgeModeOn});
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
    options_.pick(0);
    GraphText graph = GraphTextOf(lesson_.graph());
    switch (ToggleEdge(graph, picked, vertex)) {
    case EditResult::Added:
        lesson_.replaceGraph(graph);
        emit notice({EditNotice::Kind::EdgeAdded, picked, vertex});
        break;
    case EditResult::Removed:
        lesson_.replaceGraph(graph);
        emit notice({EditNotice::Kind::EdgeRemoved, picked, vertex});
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
