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

const char* VerdictName(AnswerVerdict verdict)
{
    switch (verdict) {
    case AnswerVerdict::Right:
        return "right";
    case AnswerVerdict::RightLater:
        return "right-later";
    case AnswerVerdict::Shown:
        return "shown";
    case AnswerVerdict::Wrong:
        break;
    }
    return "wrong";
}

// answer,verdict,tries of one question, or three empty cells.
std::string Cells(const std::optional<AnswerRecord>& record)
{
    if (!record)
        return ",,";
    return record->FirstAnswer + ',' + VerdictName(record->Verdict) + ',' + std::to_string(record->Tries);
}

void Count(ScoreLine& line, const AnswerRecord& record)
{
    ++line.Asked;
    switch (record.Verdict) {
    case AnswerVerdict::Right:
        ++line.Right;
        break;
    case AnswerVerdict::RightLater:
        ++line.RightLater;
        break;
    case AnswerVerdict::Shown:
        ++line.Shown;
        break;
    case AnswerVerdict::Wrong:
        ++line.Wrong;
        break;
    }
}

} // namespace

ScoreKind ScoreKindOf(const StepOutcome& outcome)
{
    if (outcome.Kind == StepKind::Finish)
        return ScoreKind::Diameter;
    if (outcome.RadiusRecorded)
        return ScoreKind::Radii;
    return outcome.Kind == StepKind::Discovery ? ScoreKind::Discoveries : ScoreKind::Dequeues;
}

Score ScoreOf(const std::map<int, ProtocolAnswer>& answers, int lastStep)
{
    Score score{};
    for (const auto& [step, answer] : answers) {
        if (step < 1 || step > lastStep)
            continue;
        if (answer.Step)
            Count(score[int(answer.Kind)], *answer.Step);
        if (answer.Level)
            Count(score[int(ScoreKind::Levels)], *answer.Level);
    }
    return score;
}

std::string FormatProtocol(const StepHistory& history, int lastStep, const std::map<int, ProtocolAnswer>* answers)
{
    std::string csv = "step,kind,source,vertex,from,skipped,queue,radius,diameter";
    if (answers)
        csv += ",answer,verdict,tries,level,level_verdict,level_tries";
    csv += '\n';
    for (int step = 1; step <= lastStep; ++step) {
        csv += Row(step, history.outcomeAt(step), history.stateAt(step));
        if (answers) {
            const auto answer = answers->find(step);
            const ProtocolAnswer none;
            const ProtocolAnswer& given = answer == answers->end() ? none : answer->second;
            csv += ',' + Cells(given.Step) + ',' + Cells(given.Level);
        }
        csv += '\n';
    }
    if (answers) {
        static const char* const kinds[ScoreKinds] = {"discoveries", "dequeues", "levels", "radii", "diameter"};
        csv += "\nscore,asked,right,right_later,shown,wrong\n";
        const Score score = ScoreOf(*answers, lastStep);
        for (int kind = 0; kind < ScoreKinds; ++kind) {
            const ScoreLine& line = score[kind];
            csv += std::string(kinds[kind]) + ',' + std::to_string(line.Asked) + ',' + std::to_string(line.Right) + ','
                   + std::to_string(line.RightLater) + ',' + std::to_string(line.Shown) + ','
                   + std::to_string(line.Wrong) + '\n';
        }
    }
    return csv;
}
