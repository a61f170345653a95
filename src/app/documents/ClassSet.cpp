/*
 * Makes a class set in memory: each numbered graph is generated, run and written as a worksheet
 * without answers, while its answer key joins one booklet request that is written last. Sheet
 * names, file names and the booklet's entries come from the same padded number, so the contents
 * page names the files exactly as they are returned.
 */
#include "ClassSet.h"

#include "GraphRun.h"
#include "GraphFile.h"
#include "WorkProgress.h"
#include "Worksheet.h"
#include "WorksheetPdf.h"

namespace {

// The graph's number as wide as the last one's.
QString PaddedNumber(const ClassSetGraphs& graphs, int index)
{
    // The width comes from the last number: for 1 to 30 index 0 gives "01", for 1 to 100 it gives
    // "001".
    return QStringLiteral("%1").arg(graphs.first + std::uint32_t(index), int(QString::number(graphs.last).size()), 10,
                                    QLatin1Char('0'));
}

QString SheetName(const ClassSetGraphs& graphs, int index)
{
    return ClassSet::tr("лист %1").arg(PaddedNumber(graphs, index));
}

void Advance(WorkProgress* progress)
{
    // Without a progress the work cannot be called off. The throw unwinds make(), so the documents
    // finished so far are dropped.
    if (progress && !progress->advance())
        throw WorkCancelled{};
}

} // namespace

QString ClassSet::sheetFileName(const ClassSetGraphs& graphs, int index)
{
    return tr("лист-%1.pdf").arg(PaddedNumber(graphs, index));
}

QString ClassSet::bookletFileName()
{
    return tr("ответы для учителя.pdf");
}

std::vector<DocumentFile> ClassSet::make(const ClassSetRequest& request)
{
    const ClassSetGraphs& graphs = request.graphs;
    // One part for each worksheet and one for the booklet: 30 graphs count to 31.
    if (request.progress)
        request.progress->total = graphs.count() + 1;
    std::vector<DocumentFile> files;
    QStringList sources;
    for (int source : request.sources)
        sources << QString::number(source);
    AnswerBookletRequest booklet{{},
                                 request.sources,
                                 tr("Ответы к рабочим листам для класса"),
                                 tr("Случайные графы № %1–%2: %n вершин, плотность %3 %. Обход из вершин: %4.",
                                    nullptr, graphs.vertexCount)
                                     .arg(graphs.first)
                                     .arg(graphs.last)
                                     .arg(graphs.density)
                                     .arg(sources.join(QStringLiteral(", "))),
                                 request.date,
                                 nullptr};
    for (int i = 0; i < graphs.count(); ++i) {
        const RandomGraphId id = graphs.graph(i);
        const StepHistory run = RunOf(NumberedGraph(id));
        const QString name = SheetName(graphs, i);
        const QString fileName = sheetFileName(graphs, i);
        WorksheetRequest sheet{run, name, request.sources, id, request.date};
        sheet.withAnswers = false;
        files.push_back({fileName, WorksheetPdf::write(sheet)});
        // The key comes from the same run as the sheet, so the two agree on the order of
        // neighbours.
        booklet.sheets.push_back({MakeWorksheetKey(run, request.sources), id.VertexCount, name, fileName, id});
        Advance(request.progress);
    }
    files.push_back({bookletFileName(), WorksheetPdf::writeAnswerBooklet(booklet)});
    Advance(request.progress);
    return files;
}
