#include "QuestionWording.h"

#include "FormWording.h"

QString QuestionWording::heading(const PredictionSession& session)
{
    if (!session.enabled())
        return {};
    if (session.pending())
        return question(session.pending()->question);
    if (session.verdict())
        return session.verdict()->judgement.right() ? tr("Верно!") : tr("Неверно.");
    return tr("Нажмите «Шаг», чтобы получить вопрос.");
}

QString QuestionWording::question(const Question& question)
{
    switch (question.Kind) {
    case QuestionKind::Radius:
        return tr("Каков радиус вершины %1?").arg(question.Vertex);
    case QuestionKind::Diameter:
        return tr("Каков диаметр графа?");
    default:
        return tr("Что произойдёт дальше?");
    }
}

QString QuestionWording::howToAnswer(const PredictionSession& session)
{
    if (!session.pending())
        return {};
    const Question& question = session.pending()->question;
    if (question.Kind == QuestionKind::NextEvent)
        return tr("Щёлкните вершину, которую обнаружит вершина %1, или введите её номер и нажмите "
                  "Enter. Если вершина %1 уйдёт из очереди, щёлкните голову очереди в полосе "
                  "или нажмите Q.")
            .arg(question.Vertex);
    return tr("Введите число и нажмите Enter.");
}

QString QuestionWording::feedback(const PredictionSession& session, int vertexCount)
{
    if (session.hint() != PredictionSession::Hint::None)
        return hint(session.hint(), vertexCount);
    if (session.verdict())
        return reason(*session.verdict());
    return {};
}

QString QuestionWording::hint(PredictionSession::Hint hint, int vertexCount)
{
    using Hint = PredictionSession::Hint;
    switch (hint) {
    case Hint::AnswerFirst:
        return tr("Сначала ответьте на вопрос.");
    case Hint::NeedNumber:
        return tr("Здесь нужно число: введите его и нажмите Enter.");
    case Hint::ClickInsideDisk:
        return tr("Щёлкните внутри круга вершины.");
    case Hint::HeadIsFirstCell:
        return tr("Голова очереди — первая клетка полосы слева.");
    case Hint::VertexOutOfRange:
        return tr("Введите номер вершины от 1 до %1 (или Q, если голова уйдёт из очереди).").arg(vertexCount);
    case Hint::NeedDigits:
        return tr("Введите число из одной или двух цифр.");
    case Hint::None:
        break;
    }
    return {};
}

QString QuestionWording::reason(const PredictionSession::Verdict& verdict)
{
    const Judgement& j = verdict.judgement;
    switch (j.Why) {
    case Reason::Right:
        return tr("Вы ответили правильно.");
    case Reason::AlreadyVisited:
        return tr("Нет: вершина %1 уже посещена; следующий непосещённый сосед вершины %2 в её списке — %3.")
            .arg(j.Answered)
            .arg(j.Head)
            .arg(j.Expected);
    case Reason::NotANeighbour:
        return tr("Нет: вершина %1 не соседка вершины %2; следующий непосещённый сосед вершины %2 в её списке — %3.")
            .arg(j.Answered)
            .arg(j.Head)
            .arg(j.Expected);
    case Reason::LaterInList:
        return tr("Нет: вершина %1 тоже непосещённый сосед вершины %2, но в её списке раньше стоит %3.")
            .arg(j.Answered)
            .arg(j.Head)
            .arg(j.Expected);
    case Reason::HeadHasNeighbour:
        return tr("Нет: у вершины %1 ещё есть непосещённый сосед — %2; его она и обнаружит.")
            .arg(j.Head)
            .arg(j.Expected);
    case Reason::HeadIsDone:
        return tr("Нет: у вершины %1 больше нет непосещённых соседей, поэтому она уходит из очереди.").arg(j.Head);
    case Reason::WrongNumber:
        break;
    }
    if (verdict.question.Kind == QuestionKind::Radius)
        return tr("Нет: радиус вершины %1 равен %2 — это расстояние до вершины %3, найденной последней.")
            .arg(verdict.question.Vertex)
            .arg(j.Expected)
            .arg(j.Farthest);
    return tr("Нет: диаметр равен %1 — наибольший из радиусов в таблице.").arg(j.Expected);
}

QString QuestionWording::score(const PredictionSession& session)
{
    return session.enabled() ? tr("Счёт: %1").arg(FormWording::score(session)) : QString();
}

QString QuestionWording::answerPlaceholder()
{
    return tr("№");
}

QString QuestionWording::headLeavesButton()
{
    return tr("Голова уходит (Q)");
}
