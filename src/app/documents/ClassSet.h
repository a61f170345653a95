#pragma once

#include "RandomGraph.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct WorkProgress;

// Numbered random graphs of one size and density, numbers first to last:
// a worksheet each for a whole class.
struct ClassSetGraphs {
    int vertexCount = 0;
    int density = 0;
    std::uint32_t first = 0;
    std::uint32_t last = 0;

    int count() const { return int(last - first) + 1; }
    RandomGraphId graph(int index) const { return {vertexCount, density, first + std::uint32_t(index)}; }
};

// The largest set: a class, or several, but not a print run.
constexpr int MaxClassSetSheets = 100;

struct ClassSetRequest {
    ClassSetGraphs graphs;
    std::vector<int> sources;
    QDate date = QDate::currentDate();
    // Told of each sheet; called off, the writing throws WorkCancelled.
    WorkProgress* progress = nullptr;
};

// A file of a document made of several files.
struct DocumentFile {
    QString name;
    QByteArray bytes;
};

// A class set: one worksheet per graph without its answers, named by the
// graph's number (as many digits as the last number, so that the names
// sort in order), and the teacher's booklet with every answer key in
// number order.
class ClassSet {
    Q_DECLARE_TR_FUNCTIONS(ClassSet)

public:
    static std::vector<DocumentFile> make(const ClassSetRequest& request);
    // "N,D,FIRST..LAST", each part in decimal digits; or nothing and why in
    // `error`.
    static std::optional<ClassSetGraphs> graphsFromText(const QString& text, QString& error);
    // The same from its four parts.
    static std::optional<ClassSetGraphs> graphsFromParts(const QString& vertexCount, const QString& density,
                                                         const QString& first, const QString& last, QString& error);
    static QString sheetFileName(const ClassSetGraphs& graphs, int index);
    static QString bookletFileName();
};
