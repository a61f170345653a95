/*
 * Edits work on a text copy of the window's graph: an operation from GraphEdit.h changes the copy,
 * and apply() hands it back to the window, which shows it under the old name. A refused edit stops
 * before apply(), so the shown graph stays as it was and only the status bar speaks. Edge mode
 * adds one piece of state between clicks, the picked vertex, where 0 means none.
 */
#include "GraphEditor.h"

#include "GraphPicture.h"
#include "ImageView.h"
#include "MainForm.h"
#include "Prompts.h"

#include <QPainter>
#include <QStatusBar>

namespace {

constexpr int StatusSeconds = 5;

} // namespace

GraphEditor::GraphEditor(TfrmMain& window)
    : QObject(&window)
    , window_(window)
{
}

void GraphEditor::newGraph()
{
    if (!window_.maybeSave())
        return;
    const auto count = window_.prompts().askNumber(&window_, tr("Новый граф"),
                                                   tr("Количество вершин (от 1 до %1):").arg(MaxVertices), 1,
                                                   MaxVertices, 5);
    if (!count)
        return;
    // The pick belongs to the graph being replaced. It is dropped only here, once both questions
    // are answered, so a cancelled command leaves it alone.
    picked_ = 0;
    window_.showGraph(GraphText{.VertexCount = *count, .Edges = {}}, tr("Новый граф"), true);
}

void GraphEditor::addVertex()
{
    GraphText graph = GraphTextOf(window_.graph());
    if (AddVertex(graph) == EditResult::Refused) {
        window_.statusBar()->showMessage(tr("Больше %1 вершин быть не может.").arg(MaxVertices), StatusSeconds * 1000);
        return;
    }
    apply(graph, tr("Добавлена вершина %1.").arg(graph.VertexCount));
}

void GraphEditor::removeLastVertex()
{
    GraphText graph = GraphTextOf(window_.graph());
    if (RemoveLastVertex(graph) == EditResult::Refused) {
        window_.statusBar()->showMessage(tr("В графе должна остаться хотя бы одна вершина."), StatusSeconds * 1000);
        return;
    }
    // The count is already the reduced one. With 5 vertices and vertex 5 picked, 4 remain and 5 >
    // 4 drops the pick; a picked vertex 3 stays. The message adds 1 to name the vertex that went.
    if (picked_ > graph.VertexCount)
        picked_ = 0;
    apply(graph, tr("Удалена вершина %1 с её рёбрами.").arg(graph.VertexCount + 1));
}

void GraphEditor::setEdgeMode(bool on)
{
    edgeMode_ = on;
    // Dropped on entering and on leaving, so a half-made edge never carries over into the next use
    // of the mode.
    picked_ = 0;
    window_.im->update();
    if (on)
        window_.statusBar()->showMessage(
            tr("Щёлкните вершину, затем другую: ребро между ними появится или исчезнет. Esc — отмена."),
            StatusSeconds * 1000);
}

void GraphEditor::clickVertex(int vertex)
{
    if (!edgeMode_ || vertex == 0)
        return;
    if (picked_ == 0 || picked_ == vertex) {
        // A second click on the same vertex lets it go: loops are not made here.
        picked_ = picked_ == vertex ? 0 : vertex;
        window_.im->update();
        return;
    }
    // The pick is cleared before the edge is toggled, so whatever the result, the next click
    // begins a new pair.
    const int u = picked_;
    picked_ = 0;
    GraphText graph = GraphTextOf(window_.graph());
    switch (ToggleEdge(graph, u, vertex)) {
    case EditResult::Added:
        apply(graph, tr("Добавлено ребро %1–%2.").arg(u).arg(vertex));
        break;
    case EditResult::Removed:
        apply(graph, tr("Удалено ребро %1–%2.").arg(u).arg(vertex));
        break;
    case EditResult::Refused:
        // No apply() here, so the old mark has to be repainted away explicitly.
        window_.im->update();
        window_.statusBar()->showMessage(
            tr("Ребро %1–%2 не добавлено: в графе не больше %3 рёбер и у вершины не больше %4 соседей.")
                .arg(u)
                .arg(vertex)
                .arg(MaxEdges)
                .arg(AdjacencySlots - 1),
            StatusSeconds * 1000);
        break;
    }
}

void GraphEditor::escape()
{
    if (picked_ != 0) {
        picked_ = 0;
        window_.im->update();
        return;
    }
    window_.setEdgeModeFromKeyboard(false);
}

void GraphEditor::paintPick(QPainter& painter) const
{
    if (!edgeMode_ || picked_ == 0)
        return;
    // Worked out anew at each paint from the vertex count and the widget's size, so the mark
    // follows when either changes.
    const QPoint centre = VertexPosition(picked_, window_.graph().VertexCount, window_.im->size());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 128, 0), 3, Qt::DashLine));
    painter.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), 17, 17);
    painter.restore();
}

void GraphEditor::apply(const GraphText& edited, const QString& done)
{
    window_.showGraph(edited, window_.graphName(), true);
    window_.statusBar()->showMessage(done, StatusSeconds * 1000);
}
