/*
 * Puts a question before a step of the lesson is shown, judges the answer and keeps a record of it
 * for the score. step() either lets the lesson go on or opens a question through ask(); the answer
 * methods check their input and hand it to judge(). A wrong answer waits for tryAgain() or
 * showStep(), while a right one leads on to reveal(), which moves the lesson. Records are keyed by
 * the number of the step being predicted, and any other movement of the lesson drops the open
 * question.
 */
#include "PredictionSession.h"

#include "Lesson.h"

#include <algorithm>

PredictionSession::PredictionSession(Lesson& lesson, QObject* parent)
    : QObject(parent)
    , lesson_(lesson)
{
    connect(&lesson_, &Lesson::moved, this, &PredictionSession::lessonMoved);
    connect(&lesson_, &Lesson::graphReplaced, this, &PredictionSession::graphReplaced);
}

void PredictionSession::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    // Noted before clearing, because switching off with a question open takes the step it was
    // holding back.
    const bool wasOpen = pending_.has_value();
    clearQuestion();
    emit changed();
    if (!on && wasOpen)
        lesson_.stepForward();
}

void PredictionSession::step(bool byStudent)
{
    if (!enabled_) {
        lesson_.stepForward();
        return;
    }
    // Here a step not made by the student changes nothing, so a wrong answer stays on view until
    // the student chooses.
    if (choosing()) {
        // Step (Space) after a wrong answer asks the question again.
        if (byStudent)
            tryAgain();
        return;
    }
    if (pending_) {
        if (byStudent)
            setHint(Hint::AnswerFirst);
        return;
    }
    const StepOutcome next = lesson_.history().nextOutcome();
    const Question question = QuestionFor(next);
    if (question.Kind == QuestionKind::None || lesson_.finished()) {
        lesson_.stepForward();
        return;
    }
    ask(question, next);
}

void PredictionSession::ask(const Question& question, const StepOutcome& next)
{
    // A new question: the last verdict was about another one.
    ++asked_;
    pending_ = Pending{question, next};
    // The lesson still stands before the predicted step, hence + 1: at step 4 the record is that
    // of step 5. A question already answered, met again after stepping back, is judged but no
    // longer changes its record.
    const auto found = records_.find(lesson_.step() + 1);
    pending_->answeredBefore =
        found != records_.end()
        && (question.Kind == QuestionKind::Level ? found->second.Level : found->second.Step).has_value();
    verdict_.reset();
    hint_ = Hint::None;
    emit changed();
}

std::optional<AnswerRecord>& PredictionSession::recordOf(const Pending& pending)
{
    // Creates the entry if there is none. It must be called before the lesson moves, or the key
    // would name the following step.
    ProtocolAnswer& answers = records_[lesson_.step() + 1];
    answers.Kind = ScoreKindOf(pending.next);
    return pending.question.Kind == QuestionKind::Level ? answers.Level : answers.Step;
}

void PredictionSession::answerVertex(int vertex)
{
    if (!pending_ || pending_->choosing)
        return;
    if (pending_->question.Kind != QuestionKind::NextEvent)
        setHint(Hint::NeedNumber);
    else if (vertex == 0)
        setHint(Hint::ClickInsideDisk);
    else
        judge({Answer::Kind::Vertex, vertex});
}

void PredictionSession::answerHeadLeaves()
{
    if (!pending_ || pending_->choosing)
        return;
    if (pending_->question.Kind != QuestionKind::NextEvent)
        setHint(Hint::NeedNumber);
    else
        judge({Answer::Kind::HeadLeaves, 0});
}

void PredictionSession::answerStrip(bool onHead)
{
    if (!pending_ || pending_->choosing)
        return;
    if (onHead)
        answerHeadLeaves();
    else
        setHint(Hint::HeadIsFirstCell);
}

void PredictionSession::answerTyped(const QString& typed)
{
    if (!pending_ || pending_->choosing)
        return;
    const QString text = typed.trimmed();
    const bool nextEvent = pending_->question.Kind == QuestionKind::NextEvent;
    if (nextEvent && text.compare(QStringLiteral("q"), Qt::CaseInsensitive) == 0) {
        answerHeadLeaves();
        return;
    }
    // At most two characters, so the number cannot overflow. "123" is turned away unread: as a
    // vertex it gives VertexOutOfRange, as a level NeedDigits.
    const bool digitsOnly = !text.isEmpty() && text.size() <= 2
                            && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const int value = digitsOnly ? text.toInt() : 0;
    if (nextEvent && (!digitsOnly || value < 1 || value > lesson_.graph().VertexCount))
        setHint(Hint::VertexOutOfRange);
    else if (!nextEvent && !digitsOnly)
        setHint(Hint::NeedDigits);
    else
        judge({nextEvent ? Answer::Kind::Vertex : Answer::Kind::Number, value});
}

void PredictionSession::judge(const Answer& answer)
{
    Pending& pending = *pending_;
    const Judgement judgement = pending.question.Kind == QuestionKind::Level
                                    ? JudgeLevel(lesson_.graph(), pending.next, answer)
                                    : Judge(lesson_.graph(), pending.next, answer);
    ++pending.tries;
    verdict_ = Verdict{pending.question, judgement,
                       judgement.right() ? Mistake::None
                                         : MistakeOf(lesson_.graph(), pending.next, pending.question, answer)};
    hint_ = Hint::None;
    // Answering 3 wrongly and then 5 rightly leaves FirstAnswer "3", Tries 2 and the verdict
    // RightLater; the mistake of the first try stays in the list.
    if (!pending.answeredBefore) {
        std::optional<AnswerRecord>& record = recordOf(pending);
        if (!record) {
            record = AnswerRecord{};
            record->FirstAnswer =
                answer.Kind == Answer::Kind::HeadLeaves ? std::string("head") : std::to_string(answer.Value);
        }
        record->Tries = pending.tries;
        record->Verdict = !judgement.right()  ? AnswerVerdict::Wrong
                          : pending.tries == 1 ? AnswerVerdict::Right
                                               : AnswerVerdict::RightLater;
        if (verdict_->mistake != Mistake::None)
            record->Mistakes.push_back(verdict_->mistake);
    }
    if (!judgement.right()) {
        // Until tryAgain() or showStep() ends this state, the answer methods return at once.
        pending.choosing = true;
        emit changed();
        return;
    }
    // A discovery predicted right asks, before it is shown, the level the
    // vertex found will get.
    if (pending.question.Kind == QuestionKind::NextEvent && pending.next.Kind == StepKind::Discovery) {
        // ask() clears the verdict, so it is saved and put back: the student sees that the vertex
        // was right while the level is being asked.
        const Verdict right = *verdict_;
        ask(LevelQuestionFor(pending.next), pending.next);
        verdict_ = right;
        emit changed();
        return;
    }
    reveal();
}

void PredictionSession::tryAgain()
{
    if (!choosing())
        return;
    pending_->choosing = false;
    // Counts askings rather than distinct questions, so a retry raises it too, while pending_
    // keeps its tries.
    ++asked_;
    verdict_.reset();
    emit changed();
}

void PredictionSession::showStep()
{
    if (!choosing())
        return;
    // The record exists here, since judge() made it with the wrong answer that led to choosing.
    // Tries and mistakes are kept; only the verdict is replaced.
    if (!pending_->answeredBefore)
        recordOf(*pending_)->Verdict = AnswerVerdict::Shown;
    reveal();
}

void PredictionSession::reveal()
{
    pending_.reset();
    emit changed();
    // The move calls lessonMoved() while this flag is set, which keeps the verdict on view beside
    // the step it belongs to.
    revealing_ = true;
    lesson_.stepForward();
    revealing_ = false;
}

void PredictionSession::setHint(Hint hint)
{
    hint_ = hint;
    emit changed();
}

void PredictionSession::lessonMoved()
{
    // With nothing to clear, plain steps send no needless changed().
    if (revealing_ || (!pending_ && !verdict_ && hint_ == Hint::None))
        return;
    clearQuestion();
    emit changed();
}

void PredictionSession::graphReplaced()
{
    // Sends no signal itself; the changed() from resetScore() covers both. The records go because
    // their step numbers belong to the old graph.
    clearQuestion();
    resetScore();
}

void PredictionSession::clearQuestion()
{
    pending_.reset();
    verdict_.reset();
    hint_ = Hint::None;
}

void PredictionSession::resetScore()
{
    records_.clear();
    emit changed();
}

Score PredictionSession::score() const
{
    return ScoreOf(records_, lesson_.history().totalSteps());
}

MistakeCounts PredictionSession::mistakes() const
{
    return MistakesOf(records_, lesson_.history().totalSteps());
}

int PredictionSession::right() const
{
    // Added up from the records on each call, so there is no separate total to keep in step with
    // them.
    int right = 0;
    for (const ScoreLine& line : score())
        right += line.Right;
    return right;
}

int PredictionSession::answered() const
{
    int asked = 0;
    for (const ScoreLine& line : score())
        asked += line.Asked;
    return asked;
}
