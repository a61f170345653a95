/*
 * Builds the Russian texts that describe a breadth-first traversal: a sentence for a step, a
 * summary of the finished run, neighbour lists, paths and tree edges. The functions keep nothing
 * between calls; each text comes from the arguments, with tr() supplying the translation. Small
 * helpers answer questions about the state, such as whether a vertex is queued or is the head, and
 * the wording is chosen from their answers. The state passed with a step has to be the one that
 * step left, because levels and the count of farthest vertices are read from it.
 */
#include "StepWording.h"

#include "RunSummary.h"
#include "TraversalTree.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps the first occurrence of each vertex, so the order of the input survives, which sorting
// would lose. The search is linear for each vertex, which suits short lists.
std::vector<int> Distinct(std::span<const int> vertices)
{
    std::vector<int> distinct;
    for (const int v : vertices)
        if (std::find(distinct.begin(), distinct.end(), v) == distinct.end())
            distinct.push_back(v);
    return distinct;
}

bool InQueue(const GraphState& state, int vertex)
{
    // Queue slots count from 1, with the head in slot 1. The bound by MaxVertices keeps the loop
    // within the vertex limit even if QueueLength is larger.
    for (int i = 1; i <= std::min(state.QueueLength, MaxVertices); ++i)
        if (state.Queue[i] == vertex)
            return true;
    return false;
}

} // namespace

// Counts only visited vertices, so whatever Dist holds for an unreached vertex can't add to the
// result.
int FarthestCount(const GraphState& state, int distance)
{
    int count = 0;
    for (int v = 1; v <= std::min(state.VertexCount, MaxVertices); ++v)
        if (state.Visited[v] && state.Dist[v] == distance)
            ++count;
    return count;
}

QString StepWording::vertexList(std::span<const int> vertices)
{
    // Duplicates go first, because the number of distinct vertices decides the form: 3, 1, 3, 4
    // becomes "3, 1 и 4", while 2, 2 becomes just "2".
    const std::vector<int> distinct = Distinct(vertices);
    QStringList numbers;
    for (const int v : distinct)
        numbers << QString::number(v);
    // An empty list gives an empty string and a single vertex stands alone. Past this point there
    // are at least two numbers, so takeLast() has one to take and leaves something before "и".
    if (numbers.size() < 2)
        return numbers.join(QString());
    const QString last = numbers.takeLast();
    return tr("%1 и %2").arg(numbers.join(QStringLiteral(", ")), last);
}

QString StepWording::sentence(const StepOutcome& step, const GraphState& after)
{
    // Only the first SkippedCount entries of Skipped belong to this step.
    const std::span<const int> skipped(step.Skipped.data(), step.SkippedCount);
    // Stays empty when nothing was skipped. Singular or plural depends on distinct vertices:
    // skipping 4 twice still reads "Сосед 4".
    QString passedOver;
    if (Distinct(skipped).size() == 1)
        passedOver = tr(" Сосед %1 уже посещён.").arg(vertexList(skipped));
    else if (!skipped.empty())
        passedOver = tr(" Соседи %1 уже посещены.").arg(vertexList(skipped));

    switch (step.Kind) {
    case StepKind::Start:
        return tr("Обход из вершины %1: вершина %1 в очереди, уровень 0.").arg(step.Source);
    case StepKind::Discovery:
        return tr("Из вершины %1 обнаружена вершина %2, уровень %3; вершина %2 встаёт в конец очереди.")
                   .arg(step.From)
                   .arg(step.Discovered)
                   .arg(after.Dist[step.Discovered])
               + passedOver;
    case StepKind::Dequeue: {
        QString text = tr("У вершины %1 больше нет непосещённых соседей: она уходит из очереди.").arg(step.Head)
                       + passedOver;
        // Radius 0 has to be tested before the count of farthest vertices: the source lies at
        // distance 0 from itself, so the later branches would name a farthest vertex where none
        // other was reached. Without RadiusRecorded none of the three endings is added.
        if (step.RadiusRecorded && step.Radius == 0)
            text += tr(" Очередь пуста: радиус вершины %1 равен 0 — из неё не достичь ни одной другой вершины.")
                        .arg(step.Source);
        else if (step.RadiusRecorded && FarthestCount(after, step.Radius) > 1)
            text += tr(" Очередь пуста: радиус вершины %1 равен %2 — вершина %3 одна из самых дальних.")
                        .arg(step.Source)
                        .arg(step.Radius)
                        .arg(step.Farthest);
        else if (step.RadiusRecorded)
            text += tr(" Очередь пуста: радиус вершины %1 равен %2 — самая дальняя вершина %3.")
                        .arg(step.Source)
                        .arg(step.Radius)
                        .arg(step.Farthest);
        return text;
    }
    // Leaves the switch for the closing sentences below, which depend on the number of components.
    case StepKind::Finish:
        break;
    }
    // The program's diameter is the largest radius; a disconnected graph's
    // true diameter is infinite, and the finish says so as the verdict does.
    if (CountComponents(after) > 1)
        return tr("Обходы из всех вершин завершены. Наибольший радиус в таблице равен %1; граф несвязный, "
                  "поэтому его настоящий диаметр бесконечен.")
            .arg(step.Diameter);
    return tr("Обходы из всех вершин завершены. Диаметр графа — наибольший из радиусов — равен %1.")
        .arg(step.Diameter);
}

QStringList StepWording::finishSummary(const RunSummary& summary)
{
    QStringList facts{
        tr("Радиус графа (наименьший эксцентриситет): %1. Центр: %2.")
            .arg(summary.Radius)
            .arg(vertexList(summary.Centre)),
        tr("Диаметр (наибольший эксцентриситет): %1. Периферия: %2.")
            .arg(summary.Diameter)
            .arg(vertexList(summary.Periphery)),
    };
    if (summary.Components > 1)
        facts << tr("Внимание: граф несвязный, компонент связности: %1. Диаметр несвязного графа бесконечен; "
                    "здесь все расстояния взяты внутри компоненты каждой вершины.")
                     .arg(summary.Components);
    facts << tr("«Радиус» вершины в таблице — это её эксцентриситет: наибольшее расстояние от неё до вершин, "
                "которых можно достичь.");
    return facts;
}

QStringList StepWording::foundColumns()
{
    return {tr("№"), tr("Вершина"), tr("Уровень"), tr("Родитель")};
}

QString StepWording::neighbourList(const GraphState& state, bool marked)
{
    // Queue[1] is read only after this test, since it names a head only while the queue holds
    // something and the run isn't finished.
    if (state.QueueLength < 1 || state.Finished)
        return {};
    const int head = state.Queue[1];
    QStringList items;
    // A neighbour list ends at its first entry that isn't positive, or at the end of the row when
    // every slot is used. The slot bound comes first so that the row isn't read past its end.
    for (int slot = 0; slot < AdjacencySlots && state.Adjacency[head][slot] > 0; ++slot) {
        const int v = state.Adjacency[head][slot];
        if (!marked) {
            items << QString::number(v);
            continue;
        }
        // The queue is tested before Visited, so a vertex that is both is shown as "в очереди".
        const QString mark = InQueue(state, v) ? tr("в очереди") : state.Visited[v] ? tr("посещена") : tr("новая");
        // The arrow shows where the scan of the list goes on.
        items << (slot == state.ScanPos ? QStringLiteral("→ ") : QString()) + tr("%1 — %2").arg(v).arg(mark);
    }
    if (items.isEmpty())
        return tr("У вершины %1 (голова очереди) нет соседей.").arg(head);
    return tr("Соседи вершины %1 (голова очереди) по порядку списка:").arg(head) + QLatin1Char('\n')
           + items.join(QLatin1Char('\n'));
}

namespace {

bool IsHead(const GraphState& state, int vertex)
{
    return state.QueueLength >= 1 && !state.Finished && state.Queue[1] == vertex;
}

} // namespace

std::vector<int> StepWording::adjacencyListInputs(const GraphState& state, int vertex, bool marked)
{
    const bool head = IsHead(state, vertex);
    // The first two values are the head flag and the scan position, or -1 where no arrow can
    // appear. With neighbours 2 and 5, a marked head at ScanPos 1 gives 1, 1, 2, 5, and a vertex
    // that isn't the head gives 0, -1, 2, 5. The vertex number isn't included, so compare values
    // of the same vertex only. Anything new that adjacencyList reads must be added here too, or a
    // view would keep an outdated line.
    std::vector<int> inputs{head, head && marked ? state.ScanPos : -1};
    for (int slot = 0; slot < AdjacencySlots && state.Adjacency[vertex][slot] > 0; ++slot)
        inputs.push_back(state.Adjacency[vertex][slot]);
    return inputs;
}

QString StepWording::adjacencyList(const GraphState& state, int vertex, bool marked)
{
    const bool head = IsHead(state, vertex);
    QStringList neighbours;
    for (int slot = 0; slot < AdjacencySlots && state.Adjacency[vertex][slot] > 0; ++slot)
        neighbours << (head && marked && slot == state.ScanPos ? QStringLiteral("→ ") : QString())
                          + QString::number(state.Adjacency[vertex][slot]);
    const QString line =
        tr("%1: %2").arg(vertex).arg(neighbours.isEmpty() ? tr("нет соседей") : neighbours.join(QStringLiteral(", ")));
    // The line is escaped before it goes inside the bold tags, so its own text can't be taken for
    // markup.
    return head ? tr("<b>%1 — голова очереди</b>").arg(line.toHtmlEscaped()) : line.toHtmlEscaped();
}

QString StepWording::edgeItem(int place, const TEdge& edge)
{
    return tr("%1. %2–%3").arg(place).arg(edge.U).arg(edge.V);
}

QString StepWording::shortestPath(const GraphState& state, int target)
{
    const std::vector<int> path = TreePathTo(state, target);
    const int source = state.StartVertex;
    // Mid-traversal a vertex not found yet may still be found.
    const bool traversalOver = state.NewRun || state.Finished;
    // An empty path means the tree doesn't hold the target; whether that is final depends on the
    // traversal being over.
    if (path.empty())
        return traversalOver ? tr("Вершина %1 недостижима из вершины %2.").arg(target).arg(source)
                             : tr("Обход из вершины %1 ещё не дошёл до вершины %2.").arg(source).arg(target);
    QStringList vertices;
    for (int v : path)
        vertices << QString::number(v);
    // The length counts edges, one fewer than the vertices: 1 → 3 → 4 has length 2. The path isn't
    // empty here, so the subtraction can't wrap around.
    return tr("Кратчайший путь из %1 в %2: %3, длина %4")
        .arg(source)
        .arg(target)
        .arg(vertices.join(QStringLiteral(" → ")))
        .arg(path.size() - 1);
}

QString StepWording::treeProperty()
{
    return tr("Каждое ребро графа соединяет вершины одного уровня или соседних уровней — так всегда при обходе в "
              "ширину.");
}

QString StepWording::treeEdge(const GraphState& state, const TEdge& edge)
{
    // The tree's rows are spread into tables indexed by vertex, so both ends of the edge can be
    // looked up directly. Entries for vertices outside the rows stay 0.
    VertexTable<int> level{}, parent{};
    for (const auto& row : TreeOf(state).Rows)
        for (const TreeVertex& t : row) {
            level[t.Vertex] = t.Level;
            parent[t.Vertex] = t.Parent;
        }
    const QString name = QStringLiteral("%1–%2").arg(edge.U).arg(edge.V);
    // The edge may be stored in either direction, so both ends are tried as the parent. For edge
    // 2–5 where 5 is the parent of 2, down is false and the text says 2 was found from 5.
    if (parent[edge.V] == edge.U || parent[edge.U] == edge.V) {
        const bool down = parent[edge.V] == edge.U;
        return tr("Ребро %1 — ребро дерева: по нему вершина %2 найдена из вершины %3.")
            .arg(name)
            .arg(down ? edge.V : edge.U)
            .arg(down ? edge.U : edge.V);
    }
    if (level[edge.U] == level[edge.V])
        return tr("Ребро %1 не входит в дерево: оба его конца на уровне %2.").arg(name).arg(level[edge.U]);
    // The smaller level is named first whichever way the edge is stored: ends on levels 2 and 1
    // read as "1 и 2".
    return tr("Ребро %1 не входит в дерево: оно соединяет соседние уровни %2 и %3.")
        .arg(name)
        .arg(std::min(level[edge.U], level[edge.V]))
        .arg(std::max(level[edge.U], level[edge.V]));
}

QString StepWording::pathHint(bool traversalStarted)
{
    return traversalStarted ? tr("Щёлкните по вершине, чтобы увидеть кратчайший путь к ней из источника.")
                            : tr("Кратчайшие пути появятся, когда начнётся обход: сделайте шаг.");
}
