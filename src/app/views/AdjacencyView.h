#pragma once

#include "GraphState.h"

#include <QWidget>

#include <vector>

class Lesson;
class PredictionSession;
class QLabel;
class QListWidget;
class QPushButton;
class WrappedText;

// Every vertex's neighbour list, and beside them the edges in the file's
// order, which the lists are built from: moving an edge earlier or later
// reorders its ends' lists. It shows the lesson and asks for moves; the
// window carries them out.
class AdjacencyView : public QWidget {
    Q_OBJECT

public:
    AdjacencyView(const Lesson& lesson, const PredictionSession& prediction, QWidget* parent);

    // The lists of the lesson's moment (empty while another tab is open);
    // the edge list only when the edges changed, or with `reword` (the
    // language changed).
    void render(bool reword = false);

    // Each vertex's list, as shown (rich text).
    QStringList lists() const;

    QLabel* lblListsHeading;
    QLabel* lblEdgesHeading;
    QListWidget* lstEdges;
    QPushButton* btnEarlier;
    QPushButton* btnLater;

signals:
    // Edge `index` (from 0) one place earlier (-1) or later (+1).
    void moveEdgeRequested(int index, int delta);

private:
    void showEdges(bool reword);
    void showButtons();
    void requestMove(int delta);

    // A line a vertex: a step rewords one or two of them, and only those
    // are laid out again.
    QWidget* listsHolder_;
    QList<WrappedText*> listLines_;
    std::vector<std::vector<int>> shownInputs_; // what each line was worded from
    bool worded_ = false; // the lines say the moment, not nothing
    const Lesson& lesson_;
    const PredictionSession& prediction_;
    std::vector<TEdge> shownEdges_; // what the edge list shows
    int selected_ = -1; // the edge chosen, kept across the redraws a move causes
};
