/*
 * Words the messages about a lesson link and decides nothing: the caller has already found what is
 * wrong and passes the values to quote. Rejected parts of the link come as strings, so they are
 * shown as they were written, while the limits come as numbers.
 */
#include "LinkWording.h"

QString LinkWording::tooLong()
{
    return tr("Ссылка на урок слишком длинная: она не прочитана.");
}

QString LinkWording::unreadableGraph()
{
    return tr("Граф в ссылке не прочитан: нужно graph=N:U-V,U-V,… (числа без пробелов).");
}

QString LinkWording::noGraph()
{
    return tr("В ссылке нет графа (graph=…): шаг из неё не применён.");
}

QString LinkWording::stepNotRead(const QString& step, int lastStep)
{
    return tr("Шаг «%1» из ссылки не прочитан: нужен номер от 0 до %2. Показан шаг 0.").arg(step).arg(lastStep);
}

QString LinkWording::stepBeyondTheEnd(const QString& step, int lastStep)
{
    // For step "90" and lastStep 40 the message names both numbers and says that the last step is
    // shown.
    return tr("В ссылке шаг %1, а шагов всего %2: показан последний.").arg(step).arg(lastStep);
}

QString LinkWording::sourceNotRead(const QString& source, int vertexCount)
{
    return tr("Вершина «%1» из ссылки не прочитана: нужен номер от 1 до %2.").arg(source).arg(vertexCount);
}

QString LinkWording::stepAndSource()
{
    return tr("В ссылке и шаг, и вершина: показан шаг.");
}

QString LinkWording::languageNotRead(const QString& language)
{
    return tr("Язык «%1» из ссылки не прочитан: можно ru или en.").arg(language);
}

QString LinkWording::copied(const QString& link)
{
    return tr("Ссылка на урок скопирована: %1").arg(link);
}
