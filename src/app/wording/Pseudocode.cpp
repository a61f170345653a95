/*
 * Shows a step of the traversal as lines of pseudocode and as values of its variables. A table
 * maps the kind of step and a condition on its outcome to line numbers. highlightsFor() walks that
 * table, merges the rows that apply into one mark for a line, and takes the note of a false test
 * from falseNote(). variables() reads the outcome of the last step together with the graph's
 * state, so the two have to belong to the same moment. The line numbers count from 1 in the order
 * of lines(): moving a line there means renumbering the table and falseNote().
 */
#include "Pseudocode.h"

#include "StepWording.h"

#include <algorithm>
#include <map>
#include <span>

namespace {

// When a row of the table applies to a step of its kind.
enum class When { Always, FirstLookAtHead, PassedOver, RadiusRecorded };

// One rule of the table: when it applies, the lines in executed ran and the test on falseLine came
// out false. Several rows may apply to one step.
struct Row {
    StepKind kind;
    When when;
    std::vector<int> executed;
    int falseLine; // 0: none
};

// The one place that ties what the stepper reports to the pseudocode. A step
// expands the head by one neighbour, so a discovery runs the neighbour loop
// once; neighbours passed over in the same step made the test false.
const std::vector<Row>& Table()
{
    static const std::vector<Row> table = {
        {StepKind::Start, When::Always, {1, 2, 3}, 0},
        {StepKind::Discovery, When::FirstLookAtHead, {4, 5}, 0},
        {StepKind::Discovery, When::Always, {6, 7, 8, 9, 10}, 0},
        {StepKind::Discovery, When::PassedOver, {}, 7},
        {StepKind::Dequeue, When::FirstLookAtHead, {4, 5}, 0},
        {StepKind::Dequeue, When::Always, {6, 11}, 0},
        {StepKind::Dequeue, When::PassedOver, {}, 7},
        {StepKind::Dequeue, When::RadiusRecorded, {12}, 4},
        {StepKind::Finish, When::Always, {13}, 1},
    };
    return table;
}

bool Applies(When when, const StepOutcome& step)
{
    switch (when) {
    case When::Always:
        return true;
    case When::FirstLookAtHead:
        // The scan starts at the beginning of the head's list, so the lines that test the queue
        // and take its head belong to this step and not to an earlier one.
        return step.ScanFrom == 0;
    case When::PassedOver:
        return step.SkippedCount > 0;
    case When::RadiusRecorded:
        return step.RadiusRecorded;
    }
    return false;
}

QString Numbers(std::span<const int> vertices)
{
    QStringList numbers;
    for (const int v : vertices)
        numbers << QString::number(v);
    return numbers.isEmpty() ? QStringLiteral("—") : numbers.join(QStringLiteral(" "));
}

} // namespace

QStringList Pseudocode::lines()
{
    // "ур" is the level: the distance from s once v is found.
    return {
        tr("для каждой s от 1 до n:"),
        tr("  снять отметки; очистить очередь"),
        tr("  отметить s; ур[s] := 0; s в очередь"),
        tr("  пока очередь не пуста:"),
        tr("    u := голова очереди"),
        tr("    для каждого v из списка u:"),
        tr("      если v не отмечена:"),
        tr("        отметить v; ур[v] := ур[u]+1"),
        tr("        (u, v) — ребро дерева"),
        tr("        v в конец очереди"),
        tr("    убрать u из очереди"),
        tr("  радиус[s] := ур[последней найденной]"),
        tr("диаметр := наибольший радиус[s]"),
    };
}

std::vector<Pseudocode::Highlight> Pseudocode::highlightsFor(const StepOutcome& step)
{
    // A map keeps one mark for a line and yields the lines in ascending order, whatever the order
    // of the rows.
    std::map<int, Highlight> byLine;
    for (const Row& row : Table()) {
        if (row.kind != step.Kind || !Applies(row.when, step))
            continue;
        for (const int line : row.executed)
            byLine[line] = {line, Mark::Executed, {}};
        if (row.falseLine == 0)
            continue;
        // A test both true (for the neighbour found) and false (for those
        // passed over) shows as true, with the note.
        const auto [at, added] = byLine.try_emplace(row.falseLine, Highlight{row.falseLine, Mark::ConditionFalse, {}});
        // The note is set even when the line was already marked as executed, because try_emplace
        // leaves an existing entry alone.
        at->second.note = falseNote(row.falseLine, step);
    }
    std::vector<Highlight> highlights;
    for (const auto& [line, highlight] : byLine)
        highlights.push_back(highlight);
    return highlights;
}

QString Pseudocode::falseNote(int line, const StepOutcome& step)
{
    switch (line) {
    case 1:
        return tr("все вершины пройдены");
    case 4:
        return tr("очередь пуста");
    default:
        return tr("ложно для %1").arg(StepWording::vertexList({step.Skipped.data(), std::size_t(step.SkippedCount)}));
    }
}

QStringList Pseudocode::variables(const StepOutcome* lastStep, const GraphState& state)
{
    // Zero stands for no vertex and is shown as a dash.
    const auto shown = [](int vertex) { return vertex > 0 ? QString::number(vertex) : QStringLiteral("—"); };
    int head = 0;
    int neighbour = 0;
    QString position = QStringLiteral("—");
    if (lastStep && (lastStep->Kind == StepKind::Discovery || lastStep->Kind == StepKind::Dequeue)) {
        head = lastStep->Head;
        // With ScanFrom 2 and one neighbour skipped the scan stopped at index 3, which a discovery
        // shows as position 4.
        const int looked = lastStep->ScanFrom + lastStep->SkippedCount; // where the scan stopped, from 0
        if (lastStep->Kind == StepKind::Discovery) {
            neighbour = lastStep->Discovered;
            position = tr("%1 из %2").arg(looked + 1).arg(NeighbourCount(state, head));
        } else {
            // A dequeue finds nobody, so v is the last neighbour passed over, or a dash when none
            // was.
            neighbour = lastStep->SkippedCount > 0 ? lastStep->Skipped[lastStep->SkippedCount - 1] : 0;
            position = tr("конец списка (%1 из %1)").arg(NeighbourCount(state, head));
        }
    }
    // The clamp keeps the length within the array and above zero, since a negative one would turn
    // into a huge size below.
    const int queued = std::clamp(state.QueueLength, 0, MaxVertices);
    QStringList levels;
    for (int v = 1; v <= std::min(state.VertexCount, MaxVertices); ++v)
        if (state.Visited[v] && state.StartVertex > 0 && !state.Finished)
            levels << tr("%1: %2").arg(v).arg(state.Level[v]);
    // The queue's cells are used from index 1, so the span starts one past the beginning of the
    // array.
    return {
        tr("s = %1").arg(shown(state.StartVertex)),
        tr("u = %1").arg(shown(head)),
        tr("v = %1").arg(shown(neighbour)),
        tr("позиция v в списке u: %1").arg(position),
        tr("очередь: %1").arg(Numbers({state.Queue.data() + 1, std::size_t(queued)})),
        tr("уровни: %1").arg(levels.isEmpty() ? QStringLiteral("—") : levels.join(QStringLiteral(", "))),
    };
}
