#pragma once

#include <QString>
#include <QWidget>

class Lesson;
class PredictionSession;

// The status bar's lasting line: the graph, its size, the step, and the
// score in prediction mode. Passing messages (an edit done) go over it.
//
// It paints its one line itself, cut with "…" when the bar is too narrow.
// A label would ask the whole window to lay itself out again at every step,
// since its size follows its text.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    StatusLine(const Lesson& lesson, const PredictionSession& prediction, QWidget* parent);

    void render();
    QString text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Lesson& lesson_;
    const PredictionSession& prediction_;
    QString text_;
};
