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
    // A new question: the last verdict was about another one.
    pending_ = Pending{question, next};
    verdict_.reset();
    hint_ = Hint::None;
    emit changed();
}

void PredictionSession::answerVertex(int vertex)
{
    if (!pending_)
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
    if (!pending_)
        return;
    if (pending_->question.Kind != QuestionKind::NextEvent)
        setHint(Hint::NeedNumber);
    else
        judge({Answer::Kind::HeadLeaves, 0});
}

void PredictionSession::answerStrip(bool onHead)
{
    if (!pending_)
        return;
    if (onHead)
        answerHeadLeaves();
    else
        setHint(Hint::HeadIsFirstCell);
}

void PredictionSession::answerTyped(const QString& typed)
{
    if (!pending_)
        return;
    const QString text = typed.trimmed();
    const bool nextEvent = pending_->question.Kind == QuestionKind::NextEvent;
    if (nextEvent && text.compare(QStringLiteral("q"), Qt::CaseInsensitive) == 0) {
        answerHeadLeaves();
        return;
    }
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
    const Judgement judgement = Judge(lesson_.graph(), pending_->next, answer);
    verdict_ = Verdict{pending_->question, judgement};
    pending_.reset();
    hint_ = Hint::None;
    ++answered_;
    if (judgement.right())
        ++right_;
    records_[lesson_.step() + 1] = {
        answer.Kind == Answer::Kind::HeadLeaves ? std::string("head") : std::to_string(answer.Value), judgement.right()};
    emit changed();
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
    if (revealing_ || (!pending_ && !verdict_ && hint_ == Hint::None))
        return;
    clearQuestion();
    emit changed();
}

void PredictionSession::graphReplaced()
{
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
    right_ = 0;
    answered_ = 0;
    records_.clear();
    emit changed();
}
