// The class set's graphs read from text: Qt Core only, so that the command
// line reads them without the documents' painting.
#include "ClassSet.h"

std::optional<ClassSetGraphs> ClassSet::graphsFromText(const QString& text, QString& error)
{
    // "10,30,1..30" gives the parts "10", "30" and "1..30", and the last of them the numbers "1"
    // and "30". value(2) yields an empty string when there are fewer parts, so the second split
    // may come before the sizes are checked; "1..2..3" splits in three and is refused.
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

// `error` must come in empty: any text in it at the end counts as a refusal.
std::optional<ClassSetGraphs> ClassSet::graphsFromParts(const QString& vertexCount, const QString& density,
                                                        const QString& firstNumber, const QString& lastNumber,
                                                        QString& error)
{
    GraphIdPart bad = GraphIdPart::Number;
    const auto first =
        RandomGraphIdFromText(vertexCount.toStdString(), density.toStdString(), firstNumber.toStdString(), bad);
    const auto last = GraphNumberFromText(lastNumber.toStdString());
    // The order of the checks matters. `first` is read only once it is known to hold a value, and
    // the unsigned difference is taken only once the last number is known not to be below the
    // first. A difference of 99 is 100 sheets and passes; 1 to 101 differs by 100 and is refused.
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
