#pragma once

#include <QLabel>

class Lesson;
class PredictionSession;

// The status bar's lasting line: the graph, its size, the step, and the
// score in prediction mode. Passing messages (an edit done) go over it.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    StatusLine(const Lesson& lesson, const PredictionSession& prediction, QWidget* parent);

    void render();

private:
    const Lesson& lesson_;
    const PredictionSession& prediction_;
};
