#pragma once

#include "Prediction.h"
#include "Protocol.h"

#include <QObject>
#include <QString>

#include <map>
#include <optional>

class QuestionBox;
class TfrmMain;

// "Проверь себя": before each step is shown the student says what it will
// do. The expected answer comes from the core; this class asks, takes the
// answer from a click, a typed number or Q, judges it through the core,
// words the verdict, keeps the score, and then lets the window show the step.
class PredictionMode : public QObject {
    Q_OBJECT

public:
    PredictionMode(TfrmMain& window, QuestionBox& box);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Called before a step is shown; true when the step must wait for an
    // answer (a question was just asked, or one is open).
    bool holdsStep(bool byStudent);
    bool questionOpen() const { return pending_.has_value(); }

    // The three ways to answer.
    void answerVertexClick(int vertex);
    void answerHeadLeaves();
    void answerTyped(const QString& text);
    void answerStripClick(bool onHead);

    // A move that is not a step forward drops the open question.
    void dropQuestion();
    // The window's status bar shows the score too: it is brought up to date
    // with the window's next update.
    void resetScore();

    int right() const { return right_; }
    int answered() const { return answered_; }
    QString scoreText() const;

    // Each answered step's answer and whether it was right, by step number.
    const std::map<int, ProtocolAnswer>& records() const { return records_; }

private:
    struct Pending {
        Question question;
        StepOutcome next;
    };

    void ask(const Pending& pending);
    void judge(const Answer& answer);
    void hint(const QString& text);
    void closeAnswerFields();
    QString verdictText(const Judgement& judgement, const Question& question) const;
    void showScore();

    TfrmMain& window_;
    QuestionBox& box_;
    bool enabled_ = false;
    std::optional<Pending> pending_;
    int right_ = 0;
    int answered_ = 0;
    std::map<int, ProtocolAnswer> records_;
};
