#pragma once

#include <QWidget>

#include <set>

// What the colours, rings, edges and marks of the pictures mean: the level
// colours in use, each with its number in its number colour.
class LegendView : public QWidget {
    Q_OBJECT

public:
    explicit LegendView(QWidget* parent = nullptr);

    void showLevels(std::set<int> levels);
    // The hints' marks, when on; the hollow unvisited vertices among them
    // only when `unvisitedMarked` (they are not drawn in prediction mode).
    void showHints(bool on, bool unvisitedMarked);
    QSize sizeHint() const override;
    // The words under the marks: the queue strip, and the hints when on.
    QString closingText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int levelRows() const;

    std::set<int> levels_{0};
    bool hints_ = false;
    bool unvisitedMarked_ = true;
};
