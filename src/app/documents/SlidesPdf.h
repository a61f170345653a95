#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class StepHistory;
struct WorkProgress;

// What slides are made from: the graph's run (in the history, at any step),
// its name, and the steps to show, first and last (0: the run's last).
struct SlidesRequest {
    const StepHistory& history;
    QString graphName;
    int from = 1;
    int to = 0;
    // Told of each page; called off, the writing throws WorkCancelled.
    WorkProgress* progress = nullptr;
};

// The run as slides, a PDF page in landscape for each step: the picture and
// the queue strip as the form shows them after the step, large, as lines,
// shapes and text, and the step's sentence under them; each page numbered
// by its step. The text is in the language in use.
class SlidesPdf {
    Q_DECLARE_TR_FUNCTIONS(SlidesPdf)

public:
    static QByteArray write(const SlidesRequest& request);
};
