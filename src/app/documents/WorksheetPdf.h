#pragma once

#include "RandomGraph.h"
#include "Worksheet.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class StepHistory;
struct WorkProgress;

// What a worksheet is made from: the graph (in the history, at any step),
// its name, the sources to ask about, and for a numbered random graph its
// number.
struct WorksheetRequest {
    const StepHistory& history;
    QString graphName;
    std::vector<int> sources;
    std::optional<RandomGraphId> randomGraph;
    QDate date = QDate::currentDate();
    // Told of each page; called off, the writing throws WorkCancelled.
    WorkProgress* progress = nullptr;
    // Without, the sheet stops before its answer key (a class set's keys
    // are in the teacher's booklet).
    bool withAnswers = true;
};

// One student sheet of a class set, as its answer booklet names it.
struct BookletSheet {
    WorksheetKey key;
    int vertexCount = 0;
    QString name;     // as the sheet names its graph
    QString fileName; // the sheet's file
    RandomGraphId graph;
};

// The teacher's booklet of a class set: the answer key of every sheet, in
// the order given, each from a page of its own, after a contents line per
// sheet that gives the page its key starts on.
struct AnswerBookletRequest {
    std::vector<BookletSheet> sheets;
    std::vector<int> sources;
    QString title;       // the booklet's, on its first page
    QString description; // what the set is, under the title
    QDate date = QDate::currentDate();
    WorkProgress* progress = nullptr;
};

// An A4 worksheet as PDF: the graph's picture, edge list and neighbour
// lists; for each source empty tables to fill in (the order of discovery
// with level and parent, and the queue after each step); then, from a page
// of its own, the answer key: the same tables filled in, each traversal's
// radius and what the whole run says about the diameter. The text is text,
// in the language in use.
class WorksheetPdf {
    Q_DECLARE_TR_FUNCTIONS(WorksheetPdf)

public:
    static QByteArray write(const WorksheetRequest& request);
    static QByteArray writeAnswerBooklet(const AnswerBookletRequest& request);
};
