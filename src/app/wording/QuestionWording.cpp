/*
 * Words the self-check mode: the question, how to answer it, the verdict with its reason, the
 * likely mistake and the score. The texts follow the state of the PredictionSession, where a hint
 * goes before a verdict in the feedback and a pending question goes before a verdict in the
 * heading. A wrong answer is explained in two ways: reasonWhileOpen() while the student may still
 * try again, and reason() once the question is closed. Only the second may give the right answer
 * away. The graph is needed for the vertex count, the farthest vertices and the number of
 * components.
 */
#include "QuestionWording.h"

#include "FormWording.h"
#include "RunSummary.h"
#include "StepWording.h"

QString QuestionWording::heading(const PredictionSession& session, const GraphState& graph)
{
    if (!session.enabled())
        return {};
    // A question stays pending after a wrong answer until it is closed, so it is tested before the
    // verdict and keeps its place in the heading.
    if (session.pending())
        return question(session.pending()->question, graph);
    if (session.verdict())
        return session.verdict()->judgement.right() ? tr("Верно!") : tr("Неверно.");
    return tr("Нажмите «Шаг», чтобы получить вопрос.");
}

QString QuestionWording::question(const Question& question, const GraphState& graph)
{
    switch (question.Kind) {
    case QuestionKind::Radius:
        return tr("Каков радиус вершины %1?").arg(question.Vertex);
    case QuestionKind::Level:
        return tr("Какой уровень получит вершина %1?").arg(question.Vertex);
    // CountComponents() decides the wording here, and reasonWhileOpen() and reason() use the same
    // test, so the question and its explanation agree.
    case QuestionKind::Diameter:
        // The program reports the largest radius; a disconnected graph's
        // true diameter is infinite, so that is what is asked.
        if (CountComponents(graph) > 1)
            return tr("Каков наибольший радиус в таблице?");
        return tr("Каков диаметр графа?");
    default:
        return tr("Что произойдёт дальше?");
    }
}

QString QuestionWording::howToAnswer(const PredictionSession& session, bool finished)
{
    // With no question open there is something to say only after a verdict, and not at the finish,
    // where no next question will come.
    if (!session.pending())
        return session.verdict() && !finished ? tr("Нажмите «Шаг», чтобы получить следующий вопрос.") : QString();
    // After a wrong answer the student first chooses between another try and seeing the step, so
    // the ways of answering below do not apply yet.
    if (session.choosing())
        return tr("Нажмите «Ещё раз» (R), чтобы ответить снова, или «Показать шаг» (S).");
    const Question& question = session.pending()->question;
    // The level is asked about a vertex the student has just named, so the text may repeat its
    // number.
    if (question.Kind == QuestionKind::Level)
        return tr("Вершину %1 вы назвали верно. Введите её уровень и нажмите Enter.").arg(question.Vertex);
    // For this kind of question Vertex is the head of the queue, not the vertex to be found, so
    // the number gives nothing away.
    if (question.Kind == QuestionKind::NextEvent)
        return tr("Щёлкните вершину, которую обнаружит вершина %1, или введите её номер и нажмите "
                  "Enter. Если вершина %1 уйдёт из очереди, щёлкните голову очереди в полосе "
                  "или нажмите Q.")
            .arg(question.Vertex);
    return tr("Введите число и нажмите Enter.");
}

QString QuestionWording::feedback(const PredictionSession& session, const GraphState& graph)
{
    // A hint concerns the latest input, so it hides the verdict while it is set.
    if (session.hint() != PredictionSession::Hint::None)
        return hint(session.hint(), graph.VertexCount);
    if (!session.verdict())
        return {};
    // While the question stays open the verdict says why the answer is
    // wrong, never what is right; the whole reason comes with the step.
    const PredictionSession::Verdict& verdict = *session.verdict();
    const QString why = session.choosing() ? tr("Неверно. %1").arg(reasonWhileOpen(verdict, graph))
                                           : reason(verdict, graph);
    // The guess about the mistake follows the reason in both cases, so its texts must not name the
    // right answer either.
    if (verdict.mistake == Mistake::None)
        return why;
    return why + QLatin1Char(' ') + mistake(verdict.mistake);
}

// Explains a recognised mistake in full sentences for the feedback. The texts speak of the rule in
// general and take no numbers, which lets them appear while the question is still open. None gives
// an empty string, and a new kind needs a case both here and in mistakeName().
QString QuestionWording::mistake(Mistake mistake)
{
    switch (mistake) {
    case Mistake::DepthFirst:
        return tr("Похоже на обход в глубину: берут соседей вершины, найденной последней; здесь соседей берут у "
                  "головы очереди.");
    case Mistake::ListOrder:
        return tr("Похоже, порядок списка соседей пропущен: голова обнаруживает соседей строго по порядку своего "
                  "списка.");
    case Mistake::VisitedTwice:
        return tr("Похоже, вершину отмечают, только когда она уходит из очереди; здесь её отмечают, как только "
                  "обнаружат, и второй раз не обнаруживают.");
    case Mistake::EarlyLeave:
        return tr("Похоже, голову выпускают из очереди раньше времени: она уходит, только когда обнаружит всех "
                  "своих непосещённых соседей.");
    case Mistake::LateLeave:
        return tr("Похоже, голову держат в очереди слишком долго: когда у неё не осталось непосещённых соседей, "
                  "она уходит.");
    case Mistake::HeadLevel:
        return tr("Похоже, назван уровень вершины, которая обнаруживает, а не той, которую обнаружили.");
    // A vertex at level 3 is reached over 3 edges and 4 vertices, so counting the vertices gives
    // one too many.
    case Mistake::LevelPlusOne:
        return tr("Похоже, посчитаны вершины пути от источника; уровень — это число рёбер пути, а источник "
                  "на уровне 0.");
    case Mistake::DiscoveryOrder:
        // If the source has three neighbours, the last of them is the third found but still has
        // level 1.
        return tr("Похоже, назван порядковый номер открытия; уровень — это расстояние от источника в рёбрах.");
    // In a star seen from its centre with 5 leaves, 5 other vertices are reached but the radius is
    // 1.
    case Mistake::ReachedCount:
        return tr("Похоже, посчитаны достигнутые вершины; радиус — это наибольший уровень, расстояние до самой "
                  "дальней.");
    case Mistake::FirstLevel:
        return tr("Похоже, назван уровень первой найденной вершины; радиус — это наибольший уровень.");
    case Mistake::SmallestRadius:
        return tr("Похоже, назван наименьший радиус; диаметр — наибольший из радиусов.");
    // For radii 2, 3 and 3 the sum is 8, while the diameter is 3.
    case Mistake::RadiusSum:
        return tr("Похоже, радиусы сложены; диаметр — наибольший из них, а не сумма.");
    case Mistake::None:
        break;
    }
    return {};
}

// The short names for the summary, written in lower case because they stand inside a sentence,
// after a colon or a semicolon.
QString QuestionWording::mistakeName(Mistake mistake)
{
    switch (mistake) {
    case Mistake::DepthFirst:
        return tr("обход в глубину");
    case Mistake::ListOrder:
        return tr("не по порядку списка");
    case Mistake::VisitedTwice:
        return tr("повторное посещение");
    case Mistake::EarlyLeave:
        return tr("ранний уход из очереди");
    case Mistake::LateLeave:
        return tr("поздний уход из очереди");
    case Mistake::HeadLevel:
        return tr("уровень обнаружившей вершины");
    case Mistake::LevelPlusOne:
        return tr("уровень на единицу больше");
    case Mistake::DiscoveryOrder:
        return tr("порядок открытия вместо уровня");
    case Mistake::ReachedCount:
        return tr("число вершин вместо радиуса");
    case Mistake::FirstLevel:
        return tr("уровень первой вершины вместо радиуса");
    case Mistake::SmallestRadius:
        return tr("наименьший радиус вместо диаметра");
    case Mistake::RadiusSum:
        return tr("сумма радиусов вместо диаметра");
    case Mistake::None:
        break;
    }
    return {};
}

// Passes the count as the %n of tr(), which picks the plural form: 1 раз, 2 раза, 5 раз. Without a
// loaded translation the source text with its «раз(а)» is shown.
QString QuestionWording::times(int count)
{
    // Russian forms come from the plural-only translation of the source.
    return tr("%n раз(а)", nullptr, count);
}

// Lists the kinds of mistake that were made, then names the most frequent on a second line. With
// no mistakes the result is empty, so a caller can leave the whole paragraph out.
QString QuestionWording::mistakesMade(const MistakeCounts& counts)
{
    QStringList made;
    // The count starts from 1, so slot 0 is not listed.
    for (int kind = 1; kind < MistakeKinds; ++kind)
        if (counts[std::size_t(kind)] > 0)
            made << tr("%1 — %2").arg(mistakeName(Mistake(kind))).arg(counts[std::size_t(kind)]);
    if (made.isEmpty())
        return {};
    // The most frequent kind is asked for only after the empty case has returned, so at least one
    // listed count is above zero.
    const Mistake most = MostFrequent(counts);
    return tr("Ошибки: %1.").arg(made.join(QStringLiteral("; "))) + QLatin1Char('\n')
           + tr("Чаще всего: %1 — %2.").arg(mistakeName(most), times(counts[std::size_t(most)]));
}

// Words the reply to input that could not be taken as an answer. vertexCount is used by the
// out-of-range hint alone.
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

// Says why an answer is wrong without giving the right one. It never uses the Expected or Farthest
// of the judgement, and a new text here has to keep to that. The reason is tried first and names
// the vertex answered or the head. Reasons without a text of their own fall through to the kind of
// question.
QString QuestionWording::reasonWhileOpen(const PredictionSession::Verdict& verdict, const GraphState& graph)
{
    const Judgement& j = verdict.judgement;
    switch (j.Why) {
    case Reason::AlreadyVisited:
        return tr("Нет: вершина %1 уже посещена.").arg(j.Answered);
    case Reason::NotANeighbour:
        return tr("Нет: вершина %1 не соседка вершины %2.").arg(j.Answered).arg(j.Head);
    // Admits that another neighbour stands earlier in the list but does not say which; reason()
    // names it later.
    case Reason::LaterInList:
        return tr("Нет: вершина %1 тоже непосещённый сосед вершины %2, но в её списке раньше стоит другой.")
            .arg(j.Answered)
            .arg(j.Head);
    case Reason::HeadHasNeighbour:
        return tr("Нет: у вершины %1 ещё есть непосещённый сосед.").arg(j.Head);
    case Reason::HeadIsDone:
        // Unlike the closed form, this does not say that the head leaves the queue, since that is
        // the answer.
        return tr("Нет: вершина %1 не будет обнаружена на этом шаге.").arg(j.Answered);
    default:
        break;
    }
    switch (verdict.question.Kind) {
    case QuestionKind::Radius:
        return tr("Нет: радиус — расстояние от вершины %1 до самой дальней вершины, которую она достигает.")
            .arg(verdict.question.Vertex);
    // Gives the rule but not the head's level, because that level plus one is the answer.
    case QuestionKind::Level:
        return tr("Нет: уровень вершины %1 на единицу больше уровня вершины %2, которая её обнаруживает.")
            .arg(verdict.question.Vertex)
            .arg(j.Head);
    default:
        break;
    }
    // What is left is the question about the diameter. For a disconnected graph the word itself is
    // avoided, as in the question.
    if (CountComponents(graph) > 1)
        return tr("Нет: посмотрите, какой радиус в таблице наибольший.");
    return tr("Нет: диаметр — наибольший из радиусов в таблице.");
}

// Gives the whole reason once the question is closed, with the right answer in it. A mistake about
// the next event is explained by the judgement's reason, and a wrong number by the kind of
// question, which is why WrongNumber leaves the first switch. Right answers are worded here too.
QString QuestionWording::reason(const PredictionSession::Verdict& verdict, const GraphState& graph)
{
    const Judgement& j = verdict.judgement;
    // The components are counted only for a question about the diameter, as && stops at the first
    // false test.
    const bool disconnectedDiameter = verdict.question.Kind == QuestionKind::Diameter && CountComponents(graph) > 1;
    switch (j.Why) {
    case Reason::Right:
        // A right answer here means the largest radius in the table, so the text adds that the
        // true diameter is infinite.
        if (disconnectedDiameter)
            return tr("Вы ответили правильно. Но граф несвязный: его настоящий диаметр бесконечен.");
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
        // Expected is not quoted in this case: the right answer was that the head leaves, and no
        // vertex is to be named.
        return tr("Нет: у вершины %1 больше нет непосещённых соседей, поэтому она уходит из очереди.").arg(j.Head);
    case Reason::WrongNumber:
        break;
    }
    switch (verdict.question.Kind) {
    case QuestionKind::Radius:
        // A radius of 0 has no farthest vertex to name, so it gets its own sentence before the
        // others are tried.
        if (j.Expected == 0)
            return tr("Нет: радиус вершины %1 равен 0 — из неё не достичь ни одной другой вершины.")
                .arg(verdict.question.Vertex);
        // With several vertices at the greatest distance the text calls Farthest one of them. With
        // a single one it can be called the last found, since the traversal finds vertices in
        // order of their distance.
        if (FarthestCount(graph, j.Expected) > 1)
            return tr("Нет: радиус вершины %1 равен %2 — это расстояние до самых дальних вершин, одна из них — %3.")
                .arg(verdict.question.Vertex)
                .arg(j.Expected)
                .arg(j.Farthest);
        return tr("Нет: радиус вершины %1 равен %2 — это расстояние до вершины %3, найденной последней.")
            .arg(verdict.question.Vertex)
            .arg(j.Expected)
            .arg(j.Farthest);
    case QuestionKind::Level:
        // The head's level is worked out from the answer: if the vertex gets level 3, the one that
        // discovers it is at level 2.
        return tr("Нет: вершину %1 обнаруживает вершина %2 уровня %3, поэтому её уровень — %4.")
            .arg(verdict.question.Vertex)
            .arg(j.Head)
            .arg(j.Expected - 1)
            .arg(j.Expected);
    default:
        break;
    }
    if (disconnectedDiameter)
        return tr("Нет: наибольший радиус в таблице равен %1. Граф несвязный, поэтому его настоящий диаметр "
                  "бесконечен.")
            .arg(j.Expected);
    return tr("Нет: диаметр равен %1 — наибольший из радиусов в таблице.").arg(j.Expected);
}

// Puts a label before the same words the status line uses, so 3 right of 5 reads «Счёт: Верно 3 из
// 5». Outside the mode it is empty.
QString QuestionWording::score(const PredictionSession& session)
{
    return session.enabled() ? tr("Счёт: %1").arg(FormWording::score(session)) : QString();
}

QString QuestionWording::answerPlaceholder(const PredictionSession& session)
{
    // With no question open the field shows the sign for a vertex number, the same as for a
    // question about the next event. Radius, level and diameter ask for a plain number.
    const bool vertex = !session.pending() || session.pending()->question.Kind == QuestionKind::NextEvent;
    return vertex ? tr("№") : tr("число");
}

QString QuestionWording::tryAgainButton()
{
    return tr("Ещё раз (R)");
}

QString QuestionWording::showStepButton()
{
    return tr("Показать шаг (S)");
}

// Asks before an action that would lose the score, and the last sentence names that action. Close
// leaves the switch for the return at the end, which also keeps the function returning a text for
// an unexpected value.
QString QuestionWording::loseScoreQuestion(ScoreLoss loss)
{
    switch (loss) {
    case ScoreLoss::NewGraph:
        return tr("Счёт и ответы режима «Проверь себя» будут потеряны. Открыть другой граф?");
    case ScoreLoss::Edit:
        return tr("Счёт и ответы режима «Проверь себя» будут потеряны. Изменить граф?");
    case ScoreLoss::Restart:
        return tr("Счёт и ответы режима «Проверь себя» будут потеряны. Начать заново?");
    case ScoreLoss::Close:
        break;
    }
    return tr("Счёт и ответы режима «Проверь себя» будут потеряны. Закрыть программу?");
}

// Breaks the score down by kind of question, a line for each kind that was asked. If nothing was
// asked the result is empty and the heading is left out as well.
QString QuestionWording::scoreByKind(const Score& score)
{
    // The names are matched to the score by position alone, so their order has to be the order of
    // the lines in Score. If ScoreKinds grows, a name must be added here, or the new kind shows an
    // empty one.
    const QString kinds[ScoreKinds] = {tr("открытия вершин"), tr("уходы из очереди"), tr("уровни"), tr("радиусы"),
                                       tr("диаметр")};
    QStringList lines;
    for (int kind = 0; kind < ScoreKinds; ++kind) {
        const ScoreLine& line = score[kind];
        // A kind that was not asked would give a row of zeros, so it is skipped.
        if (line.Asked == 0)
            continue;
        lines << tr("%1: задано %2, верно сразу %3, после повтора %4, показано %5, неверно %6")
                     .arg(kinds[kind])
                     .arg(line.Asked)
                     .arg(line.Right)
                     .arg(line.RightLater)
                     .arg(line.Shown)
                     .arg(line.Wrong);
    }
    return lines.isEmpty() ? QString() : tr("Счёт по видам вопросов:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

QString QuestionWording::headLeavesButton()
{
    return tr("Голова уходит (Q)");
}

QString QuestionWording::modeName()
{
    return tr("Проверь себя");
}
