/*
 * Builds the words of the main window from the state of the lesson and keeps no state of its own.
 * The status line is put together from two other methods here: the graph's title, which looks
 * example files up in the list of examples, and the score of the self-check mode. The texts are
 * translated at the moment of the call, so a caller has to ask again after the language changes.
 */
#include "FormWording.h"

#include "Lesson.h"
#include "PredictionSession.h"

QString FormWording::applicationTitle()
{
    return tr("Обход в ширину, диаметр графа, радиус каждой вершины");
}

QString FormWording::settingsDamaged(const QString& copyPath)
{
    return tr("Файл настроек повреждён: взяты настройки по умолчанию, а его копия останется в %1")
        .arg(copyPath);
}

QString FormWording::note(const StepHistory& history)
{
    // At step 0 the vertex is written as a fixed 1 and is not read from the state.
    if (history.step() == 0)
        return tr("Обход из вершины №%1").arg(1);
    // The finish is tested before the ordinary caption, and the diameter comes from the outcome of
    // the step now shown.
    if (history.finished())
        return tr("Обход завершён!\nДиаметр графа: %1").arg(history.outcomeAt(history.step()).Diameter);
    return tr("Обход из вершины №%1").arg(history.state().StartVertex);
}

QString FormWording::autoButton(bool running)
{
    return running ? tr("Стоп") : tr("Авто");
}

QString FormWording::queueHead()
{
    return tr("голова");
}

QString FormWording::queueTail()
{
    return tr("хвост");
}

QString FormWording::graphTitle(const GraphTitle& title)
{
    switch (title.kind) {
    case GraphTitle::Kind::File:
        return title.randomGraph ? tr("%1 (случайный граф № %2, плотность %3 %)")
                                       .arg(title.name)
                                       .arg(title.randomGraph->Number)
                                       .arg(title.randomGraph->Density)
                                 : title.name;
    // For an example the name is its file name: "star.txt" gives «Звезда». A name missing from the
    // list is shown as it is.
    case GraphTitle::Kind::Example:
        for (const ExampleGraph& example : examples())
            if (title.name == QLatin1String(example.file))
                return example.title;
        return title.name;
    case GraphTitle::Kind::NewGraph:
        return tr("Новый граф");
    case GraphTitle::Kind::Link:
        return tr("Граф из ссылки");
    case GraphTitle::Kind::None:
        break;
    }
    return {};
}

QString FormWording::score(const PredictionSession& prediction)
{
    return tr("Верно %1 из %2").arg(prediction.right()).arg(prediction.answered());
}

QString FormWording::status(const Lesson& lesson, const PredictionSession& prediction)
{
    // The suffix is prepared first because both returns below append it: the score shows even with
    // no graph loaded.
    const QString mode = prediction.enabled() ? tr(" — Проверь себя: %1").arg(score(prediction)) : QString();
    if (!lesson.hasGraph())
        return tr("Граф не загружен") + mode;
    const GraphState& state = lesson.graph();
    return tr("%1 — вершин: %2, рёбер: %3 — Шаг %4 из %5")
               .arg(graphTitle(lesson.title()))
               .arg(state.VertexCount)
               .arg(state.EdgeCount)
               .arg(lesson.step())
               .arg(lesson.history().totalSteps())
           + mode;
}

std::vector<ExampleGraph> FormWording::examples()
{
    // The file names are keys that graphTitle() compares exactly, so they stay outside tr() and
    // only the titles are translated.
    return {
        {"path.txt", tr("Путь из 6 вершин")},
        {"cycle.txt", tr("Цикл из 7 вершин")},
        {"star.txt", tr("Звезда")},
        {"binary-tree.txt", tr("Двоичное дерево")},
        {"grid-4x4.txt", tr("Решётка 4×4")},
        {"petersen.txt", tr("Граф Петерсена")},
        {"two-components.txt", tr("Две компоненты и изолированная вершина")},
        {"complete-20.txt", tr("Полный граф K20")},
        {"neighbour-order.txt", tr("Порядок соседей решает, какое дерево строится")},
    };
}

QString FormWording::closeTheTab()
{
    return tr("В браузере программу закрывают вместе с вкладкой.");
}

QString FormWording::dropInBrowser()
{
    return tr("В браузере файл не перетаскивают, а открывают: Файл → Открыть граф (Ctrl+O).");
}

QString FormWording::zoomCapped(int percent)
{
    return tr("Крупнее не помещается на экран: показано %1 %.").arg(percent);
}
