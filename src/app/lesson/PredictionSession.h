#pragma once

#include "Prediction.h"
#include "Protocol.h"

#include <QObject>
#include <QString>

#include <map>
#include <optional>

class Lesson;

// "Проверь себя": before each step is shown the student says what it will
// do. The session holds the open question, the last verdict, the hint for
// an answer it could not take, and the score; the expected answer and the
// judgement come from the core. It follows the lesson by itself: any move
// it did not make drops the open question and the verdict, and a new graph
// also clears the score. It holds plain facts; the question box words them.
class PredictionSession : public QObject {
    Q_OBJECT

public:
    // Why an answer was not taken; the question stays open.
    enum class Hint {
        None,
        AnswerFirst,      // a step was asked for while the question is open
        NeedNumber,       // a vertex or the head given where a number is asked
        ClickInsideDisk,  // a click on the picture beside every vertex
        HeadIsFirstCell,  // a click on the strip beside its head
        VertexOutOfRange, // typed text that is no vertex of the graph
        NeedDigits,       // typed text that is no number of one or two digits
    };
    struct Pending {
        Question question;
        StepOutcome next;
        int tries = 0;
        // A wrong answer was given: the student chooses between trying
        // again and seeing the step.
        bool choosing = false;
        // The question was answered on an earlier visit of this step: the
        // record of that visit stands, and this one adds nothing to the score.
        bool answeredBefore = false;
    };
    struct Verdict {
        Question question;
        Judgement judgement;
        Mistake mistake = Mistake::None; // the known mistake a wrong answer made
    };

    explicit PredictionSession(Lesson& lesson, QObject* parent = nullptr);

    bool enabled() const { return enabled_; }
    // Switched off mid-question, the step is simply shown.
    void setEnabled(bool on);

    // A step is asked for, by the student or by the timer. In the mode, it
    // asks the step's question first, and shows the step once it is answered;
    // after a wrong answer the student's step asks it again.
    void step(bool byStudent);

    bool questionOpen() const { return pending_.has_value(); }
    // In the mode every step is a question, asked now or at the next press,
    // so nothing on screen may tell what the next step will do: not while a
    // question is open, nor between a verdict and the next question.
    bool nextStepHidden() const { return enabled_; }
    const std::optional<Pending>& pending() const { return pending_; }
    const std::optional<Verdict>& verdict() const { return verdict_; }
    Hint hint() const { return hint_; }

    // The ways to answer: a click on a vertex (0: beside every vertex), the
    // head leaving (Q, the button), a click on the strip, typed text.
    void answerVertex(int vertex);
    void answerHeadLeaves();
    void answerStrip(bool onHead);
    void answerTyped(const QString& text);
    // After a wrong answer: the question again, or the step shown.
    void tryAgain();
    void showStep();
    bool choosing() const { return pending_ && pending_->choosing; }
    // Counts the questions asked and tried again, so that a view can tell a
    // new one from the same one.
    int asked() const { return asked_; }

    void resetScore();
    // Each question counted once: right at the first try, of all asked.
    int right() const;
    int answered() const;
    Score score() const;
    MistakeCounts mistakes() const;
    bool hasAnswers() const { return !records_.empty(); }
    // Each answered step's questions, by step number.
    const std::map<int, ProtocolAnswer>& records() const { return records_; }

signals:
    void changed();

private:
    void judge(const Answer& answer);
    void ask(const Question& question, const StepOutcome& next);
    void reveal();
    std::optional<AnswerRecord>& recordOf(const Pending& pending);
    void setHint(Hint hint);
    void clearQuestion();
    void lessonMoved();
    void graphReplaced();

    Lesson& lesson_;
    bool enabled_ = false;
    bool revealing_ = false;
    std::optional<Pending> pending_;
    std::optional<Verdict> verdict_;
    Hint hint_ = Hint::None;
    int asked_ = 0;
    std::map<int, ProtocolAnswer> records_;
};
