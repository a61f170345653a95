#pragma once

#include "TreePicture.h"

#include <QImage>
#include <QWidget>

class Lesson;
class ViewOptions;

// The tree of the traversal under way, by levels, with the shortest path
// shown (if any) marked on it. Drawn afresh from the lesson whenever it is
// on screen and something changed; a click on a vertex or an edge is passed on.
class TreeView : public QWidget {
    Q_OBJECT

public:
    TreeView(const Lesson& lesson, const ViewOptions& options, QWidget* parent);

    // What the screen shows.
    QImage picture() const;
    QSize sizeHint() const override;
    // The disks and numbers as large as the graph picture's at this zoom.
    void setZoom(qreal zoom);

signals:
    void vertexClicked(int vertex);
    // A click beside every vertex, on an edge's line.
    void edgeClicked(int u, int v);
    // The tree became wider than its room: where to scroll to show its middle.
    void widthGrown(int middle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const Lesson& lesson_;
    const ViewOptions& options_;
    mutable TreeLines lines_; // what the last picture's lines were
    qreal zoom_ = 1;

    // As large as the tree takes in its room, so that a deep or wide one scrolls.
    void fitSize();
    void follow();
};
