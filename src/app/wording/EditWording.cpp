/*
 * Turns an edit notice into a sentence in the language in use at the call. The notice's kind picks
 * the sentence and decides how many of its numbers are read.
 */
#include "EditWording.h"

#include "GraphState.h"

QString EditWording::text(const EditNotice& notice)
{
    using Kind = EditNotice::Kind;
    switch (notice.kind) {
    case Kind::EdgeModeOn:
        return tr("Щёлкните вершину, затем другую: ребро между ними появится или исчезнет. Esc — отмена.");
    case Kind::VertexAdded:
        return tr("Добавлена вершина %1.").arg(notice.a);
    case Kind::VertexRemoved:
        return tr("Удалена вершина %1 с её рёбрами.").arg(notice.a);
    case Kind::EdgeAdded:
        return tr("Добавлено ребро %1–%2.").arg(notice.a).arg(notice.b);
    case Kind::EdgeRemoved:
        return tr("Удалено ребро %1–%2.").arg(notice.a).arg(notice.b);
    case Kind::EdgeRefused:
        // Each arg() fills the lowest-numbered marker left, so the order of the calls must follow
        // %1 to %4.
        return tr("Ребро %1–%2 не добавлено: в графе не больше %3 рёбер и у вершины не больше %4 соседей.")
            .arg(notice.a)
            .arg(notice.b)
            .arg(MaxEdges)
            .arg(AdjacencySlots - 1);
    case Kind::EdgeMoved:
        // The place is shown as given, with nothing added: a = 2, b = 5, c = 4 names edge 2–5 as
        // the 4th.
        return tr("Ребро %1–%2 теперь %3-е в списке рёбер: списки смежности его концов изменились, обход начат заново.")
            .arg(notice.a)
            .arg(notice.b)
            .arg(notice.c);
    case Kind::TooManyVertices:
        return tr("Больше %1 вершин быть не может.").arg(MaxVertices);
    case Kind::LastVertex:
        return tr("В графе должна остаться хотя бы одна вершина.");
    }
    // Reached only by a kind without a case above, which gives an empty text.
    return {};
}
