/*
 * Builds answer keys from the recorded steps of a history, and reads the list of sources.
 * MakeWorksheetKey first takes a copy to the finish, because TraversalSoFar looks only at steps up
 * to the current one. Each key is then a pass over the whole run that keeps the steps of one
 * source.
 */
#include "Worksheet.h"

#include "IntegerText.h"

#include <algorithm>

TraversalKey TraversalSoFar(const StepHistory& history, int source)
{
    // The source is put in at once, so Found holds it even before its traversal has begun.
    TraversalKey traversal{.Source = source, .Found = {{source, 0, 0}}, .QueueAfterStep = {}, .Radius = 0};
    for (int step = 1; step <= history.step(); ++step) {
        const StepOutcome& outcome = history.outcomeAt(step);
        if (outcome.Kind == StepKind::Finish || outcome.Source != source)
            continue;
        const GraphState after = history.stateAt(step);
        if (outcome.Kind == StepKind::Discovery)
            traversal.Found.push_back({outcome.Discovered, after.Level[outcome.Discovered], outcome.From});
        // Positions count from 1: a QueueLength of 3 copies Queue[1] to Queue[3].
        traversal.QueueAfterStep.emplace_back(after.Queue.begin() + 1,
                                              after.Queue.begin() + 1 + std::clamp(after.QueueLength, 0, MaxVertices));
        if (outcome.RadiusRecorded)
            traversal.Radius = outcome.Radius;
    }
    return traversal;
}

WorksheetKey MakeWorksheetKey(const StepHistory& history, const std::vector<int>& sources)
{
    StepHistory whole = history;
    whole.goTo(whole.totalSteps());
    WorksheetKey key;
    for (int source : sources)
        key.Traversals.push_back(TraversalSoFar(whole, source));
    key.Summary = SummarizeRun(whole.state(), whole.recordedRadii());
    return key;
}

std::optional<std::vector<int>> SourcesFromText(const std::string& text, int vertexCount, std::string& bad)
{
    std::vector<int> sources;
    std::size_t start = 0;
    // The text after the last comma is an entry too, so "1,3," is refused with an empty `bad`, and
    // so is an empty text.
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string entry = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Decimal digits only, as every number on the command line.
        const std::optional<long long> vertex = DecimalDigits(entry);
        if (entry.empty() || !vertex || *vertex < 1 || *vertex > vertexCount
            || std::find(sources.begin(), sources.end(), *vertex) != sources.end()) {
            bad = entry;
            return std::nullopt;
        }
        sources.push_back(int(*vertex));
        if (comma == std::string::npos)
            return sources;
        start = comma + 1;
    }
}
