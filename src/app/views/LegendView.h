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
    void showHints(bool on);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int levelRows() const;

    std::set<int> levels_{0};
    bool hints_ = false;
};
