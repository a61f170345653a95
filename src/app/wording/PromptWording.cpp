/*
 * Supplies the texts of dialogs, message boxes, file filters and suggested file names. The methods
 * hold no state and check nothing: they only word a result that the caller has reached. Limits
 * such as MaxVertices and MaxDensity are filled in from the constants, so the messages follow when
 * a constant changes. Limits that depend on the graph or the file system come in as arguments.
 */
#include "PromptWording.h"

#include "GraphState.h"
#include "RandomGraph.h"

QString PromptWording::errorCaption()
{
    return tr("Ошибка");
}

QString PromptWording::badVertexCount()
{
    // The place %1 stands twice in the text and one arg() fills both, so the maximum comes first
    // and the minimum goes to %2. A translation may reorder the places but must keep their
    // numbers.
    return tr("Неверно задано количество вершин! Максимум: %1 (от %2 до %1)").arg(MaxVertices).arg(MinRandomVertices);
}

QString PromptWording::badDensity()
{
    return tr("Неверно задана плотность графа! (от 0 до %1)").arg(MaxDensity);
}

QString PromptWording::randomCaption()
{
    return tr("ОК");
}

QString PromptWording::randomWritten(const QString& fileName)
{
    return tr("Файл \"%1\" успешно сгенерирован и загружен!").arg(fileName);
}

QString PromptWording::badGraphNumber()
{
    return tr("Неверно задан номер графа! (целое от 0 до %1)").arg(MaxGraphNumber);
}

QString PromptWording::numberedRandomCaption()
{
    return tr("Случайный граф по номеру");
}

QString PromptWording::numberedRandomVertices()
{
    // Here the minimum is %1 and the maximum %2, the reverse of badVertexCount(), so the arg()
    // calls cannot be copied from one to the other.
    return tr("Вершин (от %1 до %2):").arg(MinRandomVertices).arg(MaxVertices);
}

QString PromptWording::numberedRandomDensity()
{
    return tr("Плотность, % (от 0 до %1):").arg(MaxDensity);
}

QString PromptWording::numberedRandomNumber()
{
    return tr("Номер графа (у всех, кто введёт его, граф тот же):");
}

QString PromptWording::worksheetCaption()
{
    return tr("Рабочий лист");
}

QString PromptWording::worksheetSource()
{
    return tr("Из какой вершины обход на листе?");
}

QString PromptWording::worksheetFilter()
{
    return tr("Документы PDF (*.pdf)");
}

// The suggested name is translated with its extension inside the string, so a translation has to
// keep the ".pdf".
QString PromptWording::defaultWorksheetName()
{
    return tr("рабочий лист.pdf");
}

QString PromptWording::aboutCaption()
{
    return tr("О программе");
}

QString PromptWording::aboutText()
{
    // QStringLiteral accepts only a string literal, so the build has to define BFS_TUTOR_VERSION
    // with its quotes. Without the definition this does not compile.
    return tr("Обход в ширину: радиус каждой вершины и диаметр графа.\n"
              "Учебная программа, версия %1, написана в 2026 году.")
        .arg(QStringLiteral(BFS_TUTOR_VERSION));
}

QString PromptWording::notOneFile(int count)
{
    return tr("Перетащите в окно один файл графа: %1 — не один файл.").arg(count);
}

QString PromptWording::notAFile()
{
    return tr("Можно перетащить только файл графа.");
}

QString PromptWording::notLocal(const QString& url)
{
    return tr("Файл %1 не на этом компьютере: можно открыть только файл с этого компьютера.").arg(url);
}

QString PromptWording::goToTraversalCaption()
{
    return tr("Перейти к обходу");
}

QString PromptWording::goToTraversalLabel(int vertexCount)
{
    return tr("Обход из вершины (от 1 до %1):").arg(vertexCount);
}

QString PromptWording::newGraphCaption()
{
    return tr("Новый граф");
}

QString PromptWording::newGraphLabel()
{
    // An empty graph drawn by hand may start from 1 vertex, while the random graphs start from
    // MinRandomVertices.
    return tr("Количество вершин (от 1 до %1):").arg(MaxVertices);
}

QString PromptWording::graphFilter()
{
    return tr("Текстовые файлы (*.txt)");
}

QString PromptWording::pictureFilter()
{
    return tr("Рисунки PNG (*.png)");
}

// Qt's file dialogs split a filter list at ";;". The separator is joined on outside tr(), so a
// translation cannot lose it. Both entries end in *.csv, so the extension alone does not tell the
// two forms apart.
QString PromptWording::protocolFilter()
{
    // The second form is for spreadsheets set to Russian.
    return tr("Таблицы CSV (*.csv)") + QStringLiteral(";;") + tr("Таблицы CSV для русского Excel, через «;» (*.csv)");
}

QString PromptWording::defaultGraphName()
{
    return tr("граф.txt");
}

QString PromptWording::defaultPictureName()
{
    return tr("рисунок.png");
}

QString PromptWording::defaultProtocolName()
{
    return tr("протокол.csv");
}

QString PromptWording::downloadCaption()
{
    return tr("Скачать файл");
}

QString PromptWording::downloadName()
{
    return tr("Имя файла:");
}

QString PromptWording::downloadForm()
{
    return tr("Вид:");
}

QString PromptWording::nameTooLong(int longest)
{
    // The limit is worded in bytes, not letters: in UTF-8 a Cyrillic letter takes two, so a limit
    // of 255 bytes leaves room for 127 such letters.
    return tr("Имя слишком длинное (не больше %1 байт):").arg(longest);
}

QString PromptWording::worksheetProgress()
{
    return tr("Рабочий лист пишется…");
}

QString PromptWording::defaultSlidesName()
{
    return tr("слайды.pdf");
}

QString PromptWording::slidesProgress()
{
    return tr("Слайды пишутся…");
}

QString PromptWording::defaultAnimationName()
{
    return tr("обход.gif");
}

QString PromptWording::animationFilter()
{
    return tr("Анимация GIF (*.gif)");
}

QString PromptWording::animationProgress()
{
    return tr("Анимация пишется…");
}

QString PromptWording::classSetCaption()
{
    return tr("Рабочие листы для класса");
}

QString PromptWording::classSetNote()
{
    return tr("По листу на каждый случайный граф с номерами от первого до последнего, у каждого ученика свой граф. "
              "Ответы ко всем листам — в отдельном файле для учителя. Всё пишется в новую папку.");
}

QString PromptWording::classSetFirst()
{
    return tr("Первый номер графа:");
}

QString PromptWording::classSetLast(int maxSheets)
{
    return tr("Последний номер (не больше %1 листов):").arg(maxSheets);
}

QString PromptWording::classSetSources()
{
    return tr("Обход из вершин (через запятую):");
}

QString PromptWording::badClassSetSources(int vertexCount)
{
    // The message states the rule for the list: different numbers, separated by commas, none above
    // vertexCount.
    return tr("Неверно заданы вершины обхода! (разные номера от 1 до %1 через запятую)").arg(vertexCount);
}

QString PromptWording::newFolderFilter()
{
    return tr("Папки и файлы (*)");
}

QString PromptWording::newFolderName()
{
    return tr("Новая папка:");
}

QString PromptWording::newFolderShown()
{
    return tr("Показаны:");
}

QString PromptWording::newFolderAccept()
{
    return tr("Создать");
}

QString PromptWording::defaultClassSetName(const QString& vertexCount, const QString& density, const QString& first,
                                           const QString& last)
{
    // One arg() call with four strings fills the places in a single pass, so a percent sign inside
    // a value is not taken for a place. For "10", "30", "1" and "25" the name is «листы 10-30
    // №1-25».
    return tr("листы %1-%2 №%3-%4").arg(vertexCount, density, first, last);
}

QString PromptWording::classSetProgress()
{
    return tr("Рабочие листы для класса пишутся…");
}
