#include "Protocol.h"

#include <algorithm>

namespace {

std::string Numbers(const int* first, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += std::to_string(first[i]);
    }
    return text;
}

const char* KindName(StepKind kind)
{
    switch (kind) {
    case StepKind::Start:
        return "start";
    case StepKind::Discovery:
        return "discover";
    case StepKind::Dequeue:
        return "dequeue";
    case StepKind::Finish:
        break;
    }
    return "finish";
}

std::string Row(int step, const StepOutcome& outcome, const GraphState& after)
{
    const auto number = [](int value) { return std::to_string(value); };
    std::string vertex;
    std::string from;
    if (outcome.Kind == StepKind::Discovery) {
        vertex = number(outcome.Discovered);
        from = number(outcome.From);
    } else if (outcome.Kind == StepKind::Dequeue) {
        vertex = number(outcome.Head);
    }
    const int queued = std::clamp(after.QueueLength, 0, MaxVertices);
    return number(step) + ',' + KindName(outcome.Kind) + ',' + number(outcome.Source) + ',' + vertex + ',' + from + ','
           + Numbers(outcome.Skipped.data(), outcome.SkippedCount) + ',' + Numbers(after.Queue.data() + 1, queued) + ','
           + (outcome.RadiusRecorded ? number(outcome.Radius) : std::string()) + ','
           + (outcome.Kind == StepKind::Finish ? number(outcome.Diameter) : std::string());
}

} // namespace

std::string FormatProtocol(const StepHistory& history, int lastStep, const std::map<int, ProtocolAnswer>* answers)
{
    std::string csv = "step,kind,source,vertex,from,skipped,queue,radius,diameter";
    if (answers)
        csv += ",answer,verdict";
    csv += '\n';
    for (int step = 1; step <= lastStep; ++step) {
        csv += Row(step, history.outcomeAt(step), history.stateAt(step));
        if (answers) {
            const auto answer = answers->find(step);
            if (answer == answers->end())
                csv += ",,";
            else
                csv += ',' + answer->second.Answer + ',' + (answer->second.Right ? "right" : "wrong");
        }
        csv += '\n';
    }
    return csv;
}
