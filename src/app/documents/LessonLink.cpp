#include "LessonLink.h"

#include "GraphEdit.h"
#include "GraphFile.h"

#include <QUrlQuery>

namespace {

// A part of the link that would read as more than one number: the loader
// treats every byte of value 32 or less as a blank.
bool HasBlank(const QByteArray& token)
{
    return std::any_of(token.begin(), token.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

// "N:U-V,U-V" as a graph file: the count on the first line, an edge a line.
std::optional<QByteArray> GraphFileText(const QByteArray& value)
{
    const qsizetype colon = value.indexOf(':');
    const QByteArray count = colon < 0 ? value : value.left(colon);
    QByteArray text = count;
    if (HasBlank(count))
        return std::nullopt;
    const QByteArray edges = colon < 0 ? QByteArray() : value.mid(colon + 1);
    if (edges.isEmpty())
        return text;
    for (const QByteArray& edge : edges.split(',')) {
        // The second end follows the first '-' after the first character,
        // so that a negative first end stays one token for the loader.
        const qsizetype dash = edge.indexOf('-', 1);
        const QByteArray u = dash < 0 ? edge : edge.left(dash);
        const QByteArray v = dash < 0 ? QByteArray() : edge.mid(dash + 1);
        if (u.isEmpty() || HasBlank(u) || HasBlank(v) || (dash >= 0 && v.isEmpty()))
            return std::nullopt;
        text += "\r\n" + u;
        if (dash >= 0)
            text += ' ' + v;
    }
    return text;
}

} // namespace

LessonLink ReadLessonLink(const QString& query)
{
    LessonLink link;
    const QString text = query.startsWith(QLatin1Char('?')) ? query.mid(1) : query;
    if (text.size() > MaxLessonLinkLength) {
        link.fault = LessonLink::Fault::TooLong;
        return link;
    }
    const QUrlQuery parts(text);
    const auto value = [&parts](const char* key) {
        return parts.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    };
    link.step = value("step");
    link.source = value("source");
    link.language = value("lang");
    if (parts.hasQueryItem(QStringLiteral("graph"))) {
        const std::optional<QByteArray> graph = GraphFileText(value("graph").toUtf8());
        if (graph)
            link.graphText = *graph;
        else
            link.fault = LessonLink::Fault::UnreadableGraph;
    }
    return link;
}

QString LessonLinkQuery(const GraphState& graph, int step, const QString& language)
{
    const GraphText text = GraphTextOf(graph);
    QStringList edges;
    for (const TEdge& edge : text.Edges)
        edges << QStringLiteral("%1-%2").arg(edge.U).arg(edge.V);
    return QStringLiteral("graph=%1:%2&step=%3&lang=%4")
        .arg(text.VertexCount)
        .arg(edges.join(QLatin1Char(',')))
        .arg(step)
        .arg(language);
}
