#pragma once

#include "StepHistory.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPdfWriter>
#include <QString>

struct WorkProgress;

// What the documents that show a run step by step (slides, an animation)
// share: the run recorded to its end, and the steps asked, first and last
// (0 for the last: the run's last), kept within it.
struct StepsToShow {
    StepHistory run;
    int from = 1;
    int to = 1;
};
// Also tells the progress how many steps there are.
StepsToShow RunSteps(const StepHistory& history, int from, int to, WorkProgress* progress);

// A PDF written into memory: A4 in the given orientation, at 72 dots per
// inch (a dot a point), with its title and the program as its creator.
class PdfBytes {
public:
    PdfBytes(QPageLayout::Orientation orientation, const QString& title);
    QPdfWriter& writer() { return writer_; }
    // The document, once its painter has ended.
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    QBuffer buffer_{&bytes_};
    QPdfWriter writer_{&buffer_};
};
