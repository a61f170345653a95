#pragma once

#include "GraphFile.h"
#include "GraphTitle.h"
#include "StepHistory.h"

#include <QObject>
#include <QString>

// The lesson: the graph, where its traversal stands, and what the graph is
// called and whether it differs from its file. It changes only through its
// own methods and announces every change by a signal; none of its methods
// asks the user anything. Every view of the window is drawn from it.
class Lesson : public QObject {
    Q_OBJECT

public:
    explicit Lesson(QObject* parent = nullptr);

    const StepHistory& history() const { return history_; }
    const GraphState& graph() const { return history_.state(); }
    int step() const { return history_.step(); }
    bool hasGraph() const { return history_.hasGraph(); }
    bool finished() const { return history_.finished(); }

    const GraphTitle& title() const { return title_; }
    // The file the graph was read from or last saved to; empty for an
    // example or a new graph.
    const QString& path() const { return path_; }
    bool isModified() const { return modified_; }

    // A graph comes in (a file, an example, a new graph): its traversal
    // starts afresh.
    void load(const GraphText& text, const GraphTitle& title, const QString& path, bool modified);
    // An edit: the graph changes, keeps its title and now differs from its file.
    void replaceGraph(const GraphText& text);
    void markSaved(const QString& path, const QString& fileName);

    void stepForward();
    void stepBack();
    // Moves to a recorded moment (clamped to the load and the finish).
    void goTo(int step);
    void goToEndOfTraversal();
    void goToFinish();
    // False when no traversal starts from `source`.
    bool goToTraversalFrom(int source);

signals:
    // A new graph is on screen, at step 0.
    void graphReplaced();
    // The traversal moved between recorded moments: `to == from + 1` is one
    // step forward, anything else a jump.
    void moved(int from, int to);
    void modifiedChanged(bool modified);
    void titleChanged();

private:
    void setModified(bool modified);
    void setTitle(const GraphTitle& title);
    void moveTo(int step);

    StepHistory history_;
    GraphTitle title_;
    QString path_;
    bool modified_ = false;
};
