#pragma once

#include "GraphEdit.h"

#include <QObject>

class QPainter;
class TfrmMain;

// Building a graph in the window (the Правка menu): a new empty graph, the
// edge mode in which two clicks join or part two vertices, and adding or
// removing the last vertex. Every edit starts the traversal afresh, as a
// load does, and marks the graph unsaved.
class GraphEditor : public QObject {
    Q_OBJECT

public:
    explicit GraphEditor(TfrmMain& window);

    void newGraph();
    void addVertex();
    void removeLastVertex();

    bool edgeMode() const { return edgeMode_; }
    void setEdgeMode(bool on);
    int picked() const { return picked_; }

    // A click on the picture in edge mode: 0 is a click beside every vertex.
    void clickVertex(int vertex);
    // Escape in edge mode: drops the picked vertex, or leaves the mode.
    void escape();

    // The picked vertex, marked over the picture.
    void paintPick(QPainter& painter) const;

private:
    void apply(const GraphText& edited, const QString& done);

    TfrmMain& window_;
    bool edgeMode_ = false;
    int picked_ = 0;
};
