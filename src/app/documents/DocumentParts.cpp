/*
 * Prepares what the step-by-step documents need: the range of steps kept within the run, and a PDF
 * writer that fills a byte array.
 */
#include "DocumentParts.h"

#include "WorkProgress.h"

#include <algorithm>

StepsToShow RunSteps(const StepHistory& history, int from, int to, WorkProgress* progress)
{
    StepsToShow steps{history};
    steps.run.goTo(steps.run.totalSteps());
    const int last = steps.run.totalSteps();
    steps.from = std::clamp(from, 1, std::max(1, last));
    // In a run of 10 steps, 4 to 2 shows step 4 alone, and 4 to 99 ends at 10.
    steps.to = to == 0 ? last : std::min(std::max(to, steps.from), last);
    if (progress)
        progress->total = std::max(1, steps.to - steps.from + 1);
    return steps;
}

PdfBytes::PdfBytes(QPageLayout::Orientation orientation, const QString& title)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_.setResolution(72);
    writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("bfs-tutor " BFS_TUTOR_VERSION));
}
