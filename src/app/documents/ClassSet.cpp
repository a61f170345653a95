#include "ClassSet.h"

#include "DocumentParts.h"
#include "GraphFile.h"
#include "WorkProgress.h"
#include "Worksheet.h"
#include "WorksheetPdf.h"

namespace {

// The graph's number as wide as the last one's.
QString PaddedNumber(const ClassSetGraphs& graphs, int index)
{
    return QStringLiteral("%1").arg(graphs.first + std::uint32_t(index), int(QString::number(graphs.last).size()), 10,
                                    QLatin1Char('0'));
}

QString SheetName(const ClassSetGraphs& graphs, int index)
{
    return ClassSet::tr("лист %1").arg(PaddedNumber(graphs, index));
}

void Advance(WorkProgress* progress)
{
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
        booklet.sheets.push_back({MakeWorksheetKey(run, request.sources), id.VertexCount, name, fileName, id});
        Advance(request.progress);
    }
    files.push_back({bookletFileName(), WorksheetPdf::writeAnswerBooklet(booklet)});
    Advance(request.progress);
    return files;
}

std::optional<ClassSetGraphs> ClassSet::graphsFromText(const QString& text, QString& error)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const QStringList numbers = parts.value(2).split(QStringLiteral(".."));
    if (parts.size() != 3 || numbers.size() != 2) {
        error = tr("Графы набора задаются так: вершины, плотность, первый..последний номер (например, 10,30,1..30), "
                   "а не «%1».")
                    .arg(text);
        return std::nullopt;
    }
    return graphsFromParts(parts[0], parts[1], numbers[0], numbers[1], error);
}

std::optional<ClassSetGraphs> ClassSet::graphsFromParts(const QString& vertexCount, const QString& density,
                                                        const QString& firstNumber, const QString& lastNumber,
                                                        QString& error)
{
    GraphIdPart bad = GraphIdPart::Number;
    const auto first =
        RandomGraphIdFromText(vertexCount.toStdString(), density.toStdString(), firstNumber.toStdString(), bad);
    const auto last = GraphNumberFromText(lastNumber.toStdString());
    if (!first && bad == GraphIdPart::VertexCount)
        error = tr("В наборе неверно количество вершин «%1»: нужно от %2 до %3.")
                    .arg(vertexCount)
                    .arg(MinRandomVertices)
                    .arg(MaxVertices);
    else if (!first && bad == GraphIdPart::Density)
        error = tr("В наборе неверна плотность «%1»: нужно от 0 до %2.").arg(density).arg(MaxDensity);
    else if (!first)
        error = tr("В наборе неверен первый номер «%1»: нужно целое от 0 до %2.").arg(firstNumber).arg(MaxGraphNumber);
    else if (!last || *last < first->Number)
        error = tr("В наборе неверен последний номер «%1»: нужно целое от %2 до %3.")
                    .arg(lastNumber)
                    .arg(first->Number)
                    .arg(MaxGraphNumber);
    else if (*last - first->Number >= std::uint32_t(MaxClassSetSheets))
        error = tr("В наборе не больше %1 листов, а задано %2.").arg(MaxClassSetSheets).arg(qint64(*last) - first->Number + 1);
    if (!error.isEmpty())
        return std::nullopt;
    return ClassSetGraphs{first->VertexCount, first->Density, first->Number, *last};
}
