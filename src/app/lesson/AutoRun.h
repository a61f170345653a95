#pragma once

#include <QObject>

class Lesson;
class QTimer;

// Stepping by itself: the timer `tmrAuto` ticks at the chosen interval and
// stops when the lesson reaches the finish. Loading a graph does not stop
// it: a running timer goes on stepping the new graph.
class AutoRun : public QObject {
    Q_OBJECT

public:
    explicit AutoRun(Lesson& lesson, QObject* parent = nullptr);

    bool running() const;
    int interval() const;
    void toggle();
    void stop();
    void setInterval(int milliseconds);

    QTimer* tmrAuto;

signals:
    void runningChanged(bool running);
    void intervalChanged(int milliseconds);
    void tick();
};
