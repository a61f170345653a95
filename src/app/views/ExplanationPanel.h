#pragma once

#include <QDockWidget>

class AdjacencyView;
class Lesson;
class LegendView;
class PredictionSession;
class PseudocodeView;
class StepLog;
class QuestionBox;
class QLabel;
class QTabWidget;
class QTableWidget;
class TreeView;
class ViewOptions;
class WrappedText;

// The panel beside the form: the question box, what the last step did, the
// neighbours of the vertex being expanded, the shortest path asked for,
// every step so far, the finish summary; the tree of the traversal by
// levels; every neighbour list with the edges they are built from; the
// pseudocode and the legend. It shows the lesson and never
// changes it. While hidden it draws nothing, and it catches up when shown;
// the pseudocode and the legend are built when first looked at.
class ExplanationPanel : public QDockWidget {
    Q_OBJECT

public:
    // Its width at the form's own size.
    static constexpr int Width = 270;
    // As tall as `height`, whatever it shows, so that the window keeps its size.
    ExplanationPanel(const Lesson& lesson, const PredictionSession& prediction, const ViewOptions& options,
                     int height, QWidget* parent);

    // Everything again, in the language now in use.
    void render();
    // Its text that much larger, and as tall as the form at that size.
    void setZoom(qreal zoom);
    QSize sizeHint() const override;

    PseudocodeView* algorithm();
    LegendView* legend();

    QTabWidget* tabs;
    QuestionBox* questionBox;
    QLabel* lblWhatHeading;
    WrappedText* lblWhat;
    WrappedText* lblNeighbours;
    WrappedText* lblPath; // the shortest path shown, if any
    WrappedText* lblSummary;
    QLabel* lblTraversalHeading;
    QTableWidget* tblTraversal; // what the traversal just finished found
    QLabel* lblLogHeading;
    StepLog* log;
    TreeView* tree;
    WrappedText* lblTreePath;     // the same path, under the tree
    WrappedText* lblTreeProperty; // at a traversal's end, what its tree shows
    AdjacencyView* adjacency;
    // The log, one line per step so far.
    QStringList logLines() const;
    // The text selected in the panel: where the focus is, or else anywhere.
    QString selectedText() const;

signals:
    // A click on a vertex of the tree picture (0: beside every vertex).
    void vertexClicked(int vertex);
    // A click on an edge of the tree picture.
    void treeEdgeClicked(int u, int v);
    // Edge `index` (from 0) of the file's list one place earlier (-1) or later (+1).
    void moveEdgeRequested(int index, int delta);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool drawing() const { return !isHidden(); }
    void showMoment();
    void showQuestion();
    void showTraversalFound();
    void showPath();
    void renderTab(int index);

    const Lesson& lesson_;
    const PredictionSession& prediction_;
    const ViewOptions& options_;
    int height_; // at 100 %, the form's
    qreal zoom_ = 1;
    QFont font_; // at 100 %, kept at the first zoom
    PseudocodeView* algorithm_ = nullptr;
    LegendView* legend_ = nullptr;
    bool questionWasOpen_ = false;
    bool predictionWasOn_ = false;
};
