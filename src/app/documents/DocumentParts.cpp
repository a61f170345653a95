#include "DocumentParts.h"

#include "WorkProgress.h"

#include "GraphFile.h"
#include "RandomGraph.h"

#include <algorithm>
#include <sstream>

StepHistory RunOf(const GraphText& text)
{
    GraphState graph;
    ApplyGraph(graph, text);
    BuildAdjacency(graph);
    StepHistory history;
    history.reset(graph);
    return history;
}

GraphText NumberedGraph(const RandomGraphId& id)
{
    std::istringstream in(NumberedGraphText(id));
    return ReadGraphText(in);
}

StepsToShow RunSteps(const StepHistory& history, int from, int to, WorkProgress* progress)
{
    StepsToShow steps{history};
    steps.run.goTo(steps.run.totalSteps());
    const int last = steps.run.totalSteps();
    steps.from = std::clamp(from, 1, std::max(1, last));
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
