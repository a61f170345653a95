#pragma once

#include "EditWording.h"

#include <QObject>

#include <functional>

struct GraphText;

class CommandRunner;
class Lesson;
class PredictionSession;
class ViewOptions;

// Editing the graph in the window (the Правка menu): the edge mode, in
// which two clicks join or part two vertices, and adding or removing the
// last vertex. Every edit replaces the lesson's graph, which starts its
// traversal afresh and marks it unsaved. What an edit did is announced,
// not written anywhere. An edit loses the answers of prediction mode, so
// with answers given each edit, and the edge mode itself, asks first.
class GraphEditor : public QObject {
    Q_OBJECT

public:
    GraphEditor(Lesson& lesson, PredictionSession& prediction, ViewOptions& options, CommandRunner& runner,
                QObject* parent = nullptr);

    void addVertex();
    void removeLastVertex();
    // Moves edge `index` (from 0) of the file's list one place earlier
    // (`delta` -1) or later (+1); its ends' neighbour lists follow.
    void moveEdge(int index, int delta);
    void setEdgeMode(bool on);
    // A click on the picture in edge mode: 0 is a click beside every vertex.
    void clickVertex(int vertex);
    // Escape in edge mode: lets go of the picked vertex, or leaves the mode.
    void escape();

signals:
    void notice(const EditNotice& notice);

private:
    void edit(const std::function<void()>& change);
    void replaceGraph(const GraphText& graph, const EditNotice& said);

    Lesson& lesson_;
    PredictionSession& prediction_;
    ViewOptions& options_;
    CommandRunner& runner_;
};
