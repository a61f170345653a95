#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct GraphState;

// A lesson as a link, for the program in a browser:
//   index.html?graph=N:U-V,U-V,…&step=K&lang=ru|en
// or source=S instead of step (the start of the traversal from S). The
// graph's edges come in the link's order, as in a graph file, so the link
// gives the same traversal as the file would.
struct LessonLink {
    // The graph as a graph file's text, for the loader to read and check
    // as it reads any file (its messages name the count as line 1 and the
    // k-th edge as line k + 1). None when the link names no graph.
    std::optional<QByteArray> graphText;
    // The other parts as written; empty when absent.
    QString step;
    QString source;
    QString language;
    // Why the link was not read at all: too long, or a graph that does not
    // read as counts and pairs (a blank inside a number, a lone dash).
    enum class Fault { None, TooLong, UnreadableGraph };
    Fault fault = Fault::None;
};

// Reads the query part of a page's address ("graph=…&step=…", with or
// without its "?"). Never fails: what cannot be read is named in `refusal`.
LessonLink ReadLessonLink(const QString& query);

// The query for the graph at a step, in a language: what ReadLessonLink
// reads back into the same lesson.
QString LessonLinkQuery(const GraphState& graph, int step, const QString& language);

// A link longer than this is refused unread: the largest graph (20
// vertices, 190 edges) takes under 2 KiB.
constexpr int MaxLessonLinkLength = 16 * 1024;
