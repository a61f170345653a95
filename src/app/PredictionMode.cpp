/*
 * Holds back the next step of the traversal until the student has predicted it, then judges the
 * answer and keeps score. holdsStep is the gate: it looks at the coming outcome while the history
 * stays where it is, and if that outcome yields a question, stores both in pending_ and tells the
 * caller to wait. Clicks, the button and typed text all end in judge, which clears pending_,
 * updates the score and has the window reveal the held step. An unusable answer gets only a hint
 * and leaves the question open. dropQuestion abandons a question without revealing anything, for
 * jumps and new graphs.
 */
#include "PredictionMode.h"

#include "MainForm.h"
#include "QuestionBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

PredictionMode::PredictionMode(TfrmMain& window, QuestionBox& box)
    : QObject(&window)
    , window_(window)
    , box_(box)
{
    // returnPressed carries no text, so the lambda reads the field itself.
    connect(box_.edtAnswer, &QLineEdit::returnPressed, this, [this] { answerTyped(box_.edtAnswer->text()); });
    connect(box_.btnHeadLeaves, &QPushButton::clicked, this, &PredictionMode::answerHeadLeaves);
    box_.hide();
}

void PredictionMode::setEnabled(bool on)
{
    // Repeating the current setting must not wipe the feedback or disturb an open question.
    if (on == enabled_)
        return;
    enabled_ = on;
    box_.setVisible(on);
    box_.lblFeedback->clear();
    if (!on && pending_) {
        // Switched off mid-question: the step is simply shown.
        pending_.reset();
        window_.revealStep();
        return;
    }
    box_.lblQuestion->setText(on ? tr("Нажмите «Шаг», чтобы получить вопрос.") : QString());
    closeAnswerFields();
    // Switching the mode does not reset the counts, so the score carries on from where it was.
    showScore();
}

// True means the caller must not take the step now. A further attempt while a question is open is
// held too, with a hint only if the student made it.
bool PredictionMode::holdsStep(bool byStudent)
{
    if (!enabled_)
        return false;
    if (pending_) {
        if (byStudent)
            hint(tr("Сначала ответьте на вопрос."));
        return true;
    }
    const StepOutcome next = window_.history().nextOutcome();
    const Question question = QuestionFor(next);
    if (question.Kind == QuestionKind::None || window_.history().finished())
        return false;
    // The outcome is kept with its question, so the answer is judged against the same outcome the
    // question was made from.
    ask({question, next});
    return true;
}

void PredictionMode::ask(const Pending& pending)
{
    pending_ = pending;
    const bool nextEvent = pending.question.Kind == QuestionKind::NextEvent;
    switch (pending.question.Kind) {
    case QuestionKind::NextEvent:
        box_.lblQuestion->setText(tr("Что произойдёт дальше?"));
        // The single arg call fills both %1 places, since Qt replaces every occurrence of the
        // lowest marker.
        box_.lblHint->setText(tr("Щёлкните вершину, которую обнаружит вершина %1, или введите её номер и нажмите "
                                 "Enter. Если вершина %1 уйдёт из очереди, щёлкните голову очереди в полосе "
                                 "или нажмите Q.")
                                  .arg(pending.question.Vertex));
        break;
    case QuestionKind::Radius:
        box_.lblQuestion->setText(tr("Каков радиус вершины %1?").arg(pending.question.Vertex));
        box_.lblHint->setText(tr("Введите число и нажмите Enter."));
        break;
    // QuestionKind::None never gets here, because holdsStep filters it out.
    default:
        box_.lblQuestion->setText(tr("Каков диаметр графа?"));
        box_.lblHint->setText(tr("Введите число и нажмите Enter."));
        break;
    }
    box_.edtAnswer->setEnabled(true);
    box_.edtAnswer->clear();
    box_.btnHeadLeaves->setEnabled(nextEvent);
    window_.showPanelForQuestion();
    // The field has to be enabled before this, as Qt gives no focus to a disabled widget.
    box_.edtAnswer->setFocus();
    window_.updateCommands();
}

void PredictionMode::answerVertexClick(int vertex)
{
    if (!pending_)
        return;
    if (pending_->question.Kind != QuestionKind::NextEvent) {
        hint(tr("Здесь нужно число: введите его и нажмите Enter."));
        return;
    }
    // Vertex 0 stands for a click outside every circle; it costs the student nothing.
    if (vertex == 0) {
        hint(tr("Щёлкните внутри круга вершины."));
        return;
    }
    judge({Answer::Kind::Vertex, vertex});
}

void PredictionMode::answerHeadLeaves()
{
    if (!pending_)
        return;
    if (pending_->question.Kind != QuestionKind::NextEvent) {
        hint(tr("Здесь нужно число: введите его и нажмите Enter."));
        return;
    }
    // The 0 is only a filler: judge records this answer as "head", not as a number.
    judge({Answer::Kind::HeadLeaves, 0});
}

void PredictionMode::answerStripClick(bool onHead)
{
    if (!pending_)
        return;
    if (onHead)
        answerHeadLeaves();
    else
        hint(tr("Голова очереди — первая клетка полосы слева."));
}

// Surrounding spaces and the case of Q do not matter. Input that cannot be an answer gets a hint
// and is not counted as a mistake.
void PredictionMode::answerTyped(const QString& typed)
{
    if (!pending_)
        return;
    const QString text = typed.trimmed();
    const bool nextEvent = pending_->question.Kind == QuestionKind::NextEvent;
    if (nextEvent && text.compare(QStringLiteral("q"), Qt::CaseInsensitive) == 0) {
        answerHeadLeaves();
        return;
    }
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // toInt also accepts a sign, so each character is checked as well: "7" passes, while "+5",
    // "-3" and the three-character "007" do not.
    const bool digitsOnly = isNumber && !text.isEmpty() && text.size() <= 2
                            && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const int count = window_.graph().VertexCount;
    // With 20 vertices, "21" brings the hint, while "20" goes on to be judged even if it is the
    // wrong vertex.
    if (nextEvent && (!digitsOnly || value < 1 || value > count)) {
        hint(tr("Введите номер вершины от 1 до %1 (или Q, если голова уйдёт из очереди).").arg(count));
        return;
    }
    if (!nextEvent && !digitsOnly) {
        hint(tr("Введите число из одной или двух цифр."));
        return;
    }
    judge({nextEvent ? Answer::Kind::Vertex : Answer::Kind::Number, value});
}

void PredictionMode::judge(const Answer& answer)
{
    const Judgement judgement = Judge(window_.history().state(), pending_->next, answer);
    // Copied because verdictText still needs the question after pending_ is cleared.
    const Question question = pending_->question;
    pending_.reset();
    ++answered_;
    if (judgement.right())
        ++right_;
    // The history still stands before the held step, hence the + 1: a question asked at step 4 is
    // recorded under 5. Answering the same step again after stepping back replaces its record,
    // though both answers count in the score.
    records_[window_.history().step() + 1] = {
        answer.Kind == Answer::Kind::HeadLeaves ? std::string("head") : std::to_string(answer.Value), judgement.right()};
    box_.lblQuestion->setText(judgement.right() ? tr("Верно!") : tr("Неверно."));
    box_.lblFeedback->setText(verdictText(judgement, question));
    closeAnswerFields();
    showScore();
    window_.revealStep(); // also brings the status bar's score up to date
}

// Leaves lblFeedback alone, so that the verdict judge has just written stays readable.
void PredictionMode::closeAnswerFields()
{
    box_.lblHint->clear();
    box_.edtAnswer->clear();
    box_.edtAnswer->setEnabled(false);
    box_.btnHeadLeaves->setEnabled(false);
}

void PredictionMode::hint(const QString& text)
{
    box_.lblFeedback->setText(text);
}

// The reasons about vertices return from the switch; a wrong number leaves it and is worded by the
// kind of question, radius or diameter.
QString PredictionMode::verdictText(const Judgement& j, const Question& question) const
{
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
    if (question.Kind == QuestionKind::Radius)
        return tr("Нет: радиус вершины %1 равен %2 — это расстояние до вершины %3, найденной последней.")
            .arg(question.Vertex)
            .arg(j.Expected)
            .arg(j.Farthest);
    return tr("Нет: диаметр равен %1 — наибольший из радиусов в таблице.").arg(j.Expected);
}

// The held step is neither revealed nor counted. With no question open nothing changes, so the
// last verdict stays on view when the student steps back.
void PredictionMode::dropQuestion()
{
    if (!pending_)
        return;
    pending_.reset();
    box_.lblQuestion->setText(tr("Нажмите «Шаг», чтобы получить вопрос."));
    box_.lblFeedback->clear();
    closeAnswerFields();
}

// Does not touch pending_: showGraph and restart drop the question before they call this.
void PredictionMode::resetScore()
{
    right_ = 0;
    answered_ = 0;
    records_.clear();
    showScore();
}

QString PredictionMode::scoreText() const
{
    return tr("Верно %1 из %2").arg(right_).arg(answered_);
}

void PredictionMode::showScore()
{
    // With 3 right out of 5 the label reads "Счёт: Верно 3 из 5".
    box_.lblScore->setText(tr("Счёт: %1").arg(scoreText()));
}
