/*
 * Writes a run as CSV text, with the student's answers, their score and the random graph's
 * identity when given. FormatProtocol moves a copy of the history to the last wanted step, then
 * builds each row from that step's outcome and the state after it, passing the cells to CsvWriter.
 * ScoreOf and MistakesOf tally the same answers up to the same step, so the totals agree with the
 * rows above them. Headers and cells are separate lists matched only by position, so a column has
 * to be changed in both.
 */
#include "Protocol.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Spaces keep the whole list inside one cell whichever separator the form uses; a count of 0 gives
// an empty cell.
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

// The cells of a step's row, without its answers.
struct StepCells {
    // Kept apart from the other group because the answer columns go between the two.
    std::vector<std::string> main;  // step to diameter
    std::vector<std::string> found; // vertex_level and parent
};

StepCells CellsOf(int step, const StepOutcome& outcome, const GraphState& after)
{
    const auto number = [](int value) { return std::to_string(value); };
    // These stay empty where the step has no such value, so each row keeps the same number of
    // cells.
    std::string vertex;
    std::string from;
    std::string level;
    if (outcome.Kind == StepKind::Discovery) {
        vertex = number(outcome.Discovered);
        from = number(outcome.From);
        level = number(after.Level[outcome.Discovered]);
    } else if (outcome.Kind == StepKind::Dequeue) {
        vertex = number(outcome.Head);
    }
    const bool finish = outcome.Kind == StepKind::Finish;
    // The clamp keeps the read inside the table; the copy starts at index 1, where the queue's
    // head is.
    const int queued = std::clamp(after.QueueLength, 0, MaxVertices);
    // Nine cells in the order of the header's first nine names. The parent in the second group
    // repeats the from cell.
    return {{number(step), KindName(outcome.Kind), finish ? std::string() : number(outcome.Source), vertex, from,
             Numbers(outcome.Skipped.data(), outcome.SkippedCount), Numbers(after.Queue.data() + 1, queued),
             outcome.RadiusRecorded ? number(outcome.Radius) : std::string(),
             finish ? number(outcome.Diameter) : std::string()},
            {level, from}};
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
std::vector<std::string> AnswerCells(const std::optional<AnswerRecord>& record)
{
    // A question not asked still fills its three columns, or the cells after it would shift left.
    if (!record)
        return {{}, {}, {}};
    return {record->FirstAnswer, VerdictName(record->Verdict), std::to_string(record->Tries)};
}

// The code of the first known mistake a question's wrong answers made.
std::string MistakeCell(const std::optional<AnswerRecord>& record)
{
    return record && !record->Mistakes.empty() ? MistakeCode(record->Mistakes.front()) : std::string();
}

// Writes rows of cells: no cell holds the separator, a quote or a line break,
// so none needs quoting.
class CsvWriter {
public:
    explicit CsvWriter(ProtocolForm form)
        : separator_(form == ProtocolForm::Standard ? ',' : ';')
    {
        // The UTF-8 byte order mark has to be the very first bytes of the text, so it is written
        // here, before any row.
        if (form == ProtocolForm::RussianSpreadsheet)
            text_ = "\xEF\xBB\xBF";
    }

    // May be called several times for one row; endRow closes it. The separator depends on
    // rowStarted_ and not on the text so far, so an empty first cell still counts: an empty cell
    // and then "a" give ",a".
    CsvWriter& operator<<(const std::vector<std::string>& cells)
    {
        for (const std::string& cell : cells) {
            if (!rowStarted_)
                rowStarted_ = true;
            else
                text_ += separator_;
            text_ += cell;
        }
        return *this;
    }

    // Called with no cells since the last row, this writes the blank row that sets the sections
    // apart.
    void endRow()
    {
        text_ += "\r\n";
        rowStarted_ = false;
    }

    // Gives the text away, so it can be called only on an expiring writer, which should not be
    // used afterwards.
    std::string text() && { return std::move(text_); }

private:
    char separator_;
    std::string text_;
    bool rowStarted_ = false;
};

void Count(ScoreLine& line, const AnswerRecord& record)
{
    // Asked grows together with one of the four verdict counts, which keeps it equal to their sum.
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
    // The finish and the recorded radius are tested first, because a dequeue that empties the
    // queue asks for the radius and must not count among the plain dequeues.
    if (outcome.Kind == StepKind::Finish)
        return ScoreKind::Diameter;
    if (outcome.RadiusRecorded)
        return ScoreKind::Radii;
    return outcome.Kind == StepKind::Discovery ? ScoreKind::Discoveries : ScoreKind::Dequeues;
}

MistakeCounts MistakesOf(const std::map<int, ProtocolAnswer>& answers, int lastStep)
{
    MistakeCounts counts{};
    for (const auto& [step, answer] : answers) {
        // Step 0 is the loaded state and asks nothing; steps after lastStep are left out so that
        // the tally covers only the rows shown.
        if (step < 1 || step > lastStep)
            continue;
        // Pointers let one loop visit both questions without copying the records. A question with
        // three recognised wrong answers adds three here, but only one to the score.
        for (const std::optional<AnswerRecord>* record : {&answer.Step, &answer.Level})
            if (*record)
                for (const Mistake mistake : (*record)->Mistakes)
                    ++counts[std::size_t(mistake)];
    }
    return counts;
}

Score ScoreOf(const std::map<int, ProtocolAnswer>& answers, int lastStep)
{
    Score score{};
    for (const auto& [step, answer] : answers) {
        if (step < 1 || step > lastStep)
            continue;
        // The first question counts under the kind stored with it, the level question under
        // Levels. The enumerator is the index into the score.
        if (answer.Step)
            Count(score[int(answer.Kind)], *answer.Step);
        if (answer.Level)
            Count(score[int(ScoreKind::Levels)], *answer.Level);
    }
    return score;
}

std::string FormatProtocol(const StepHistory& history, const std::map<int, ProtocolAnswer>* answers,
                           ProtocolForm form, const RandomGraphId* randomGraph, std::optional<int> upToStep)
{
    // A copy, because goTo moves the position and records steps, and the caller's history must
    // stay where it is.
    StepHistory whole = history;
    // goTo clamps its target: a limit past the end gives the whole run, a negative one only the
    // header. It also records the steps that the loop below reads.
    whole.goTo(upToStep.value_or(whole.totalSteps()));
    CsvWriter csv(form);
    csv << std::vector<std::string>{"step", "kind", "source", "vertex", "from", "skipped", "queue", "radius",
                                    "diameter"};
    if (answers)
        csv << std::vector<std::string>{"answer",      "verdict", "tries",        "level", "level_verdict",
                                        "level_tries", "mistake", "level_mistake"};
    csv << std::vector<std::string>{"vertex_level", "parent"};
    csv.endRow();
    for (int step = 1; step <= whole.step(); ++step) {
        const StepCells cells = CellsOf(step, whole.outcomeAt(step), whole.stateAt(step));
        csv << cells.main;
        if (answers) {
            const auto answer = answers->find(step);
            // The conditional makes a temporary, which the reference keeps alive to the end of
            // this pass. A step without an entry gets an empty answer and so eight empty cells.
            const ProtocolAnswer& given = answer == answers->end() ? ProtocolAnswer{} : answer->second;
            csv << AnswerCells(given.Step) << AnswerCells(given.Level)
                << std::vector<std::string>{MistakeCell(given.Step), MistakeCell(given.Level)};
        }
        csv << cells.found;
        csv.endRow();
    }
    if (answers) {
        // Indexed by ScoreKind, so the names must stay in the order of its enumerators.
        static const char* const kinds[ScoreKinds] = {"discoveries", "dequeues", "levels", "radii", "diameter"};
        csv.endRow();
        csv << std::vector<std::string>{"score", "asked", "right", "right_later", "shown", "wrong"};
        csv.endRow();
        const Score score = ScoreOf(*answers, whole.step());
        for (int kind = 0; kind < ScoreKinds; ++kind) {
            const ScoreLine& line = score[kind];
            csv << std::vector<std::string>{kinds[kind],
                                            std::to_string(line.Asked),
                                            std::to_string(line.Right),
                                            std::to_string(line.RightLater),
                                            std::to_string(line.Shown),
                                            std::to_string(line.Wrong)};
            csv.endRow();
        }
        csv.endRow();
        csv << std::vector<std::string>{"mistake", "count"};
        csv.endRow();
        const MistakeCounts mistakes = MistakesOf(*answers, whole.step());
        // Starts at 1 to pass over Mistake::None, which has no code. Kinds with a count of 0 get a
        // row too, so the table has the same shape for each run.
        for (int kind = 1; kind < MistakeKinds; ++kind) {
            csv << std::vector<std::string>{MistakeCode(Mistake(kind)), std::to_string(mistakes[std::size_t(kind)])};
            csv.endRow();
        }
    }
    if (randomGraph) {
        csv.endRow();
        csv << std::vector<std::string>{"graph", "vertices", "density", "number"};
        csv.endRow();
        csv << std::vector<std::string>{"random", std::to_string(randomGraph->VertexCount),
                                        std::to_string(randomGraph->Density), std::to_string(randomGraph->Number)};
        csv.endRow();
    }
    return std::move(csv).text();
}
