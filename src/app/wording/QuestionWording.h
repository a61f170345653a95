#pragma once

#include "PredictionSession.h"

#include <QCoreApplication>
#include <QString>

// What would lose the answers given in prediction mode.
enum class ScoreLoss { Close, NewGraph, Edit, Restart };

// Prediction mode in words: the question, how to answer it, the hint for an
// answer that was not taken, and the verdict with its reason.
class QuestionWording {
    Q_DECLARE_TR_FUNCTIONS(QuestionWording)

public:
    // The box's heading: the question, the verdict, or how to get a question.
    static QString heading(const PredictionSession& session, const GraphState& graph);
    // How to answer the open question, what to do after a wrong answer, or
    // how to go on after a verdict.
    static QString howToAnswer(const PredictionSession& session, bool finished);
    // The verdict's reason, or the hint for an answer not taken.
    static QString feedback(const PredictionSession& session, const GraphState& graph);
    static QString score(const PredictionSession& session);
    // The score by kind of question, a line each kind that was asked.
    static QString scoreByKind(const Score& score);
    // The known mistakes made, counted by kind, and the most frequent.
    static QString mistakesMade(const MistakeCounts& counts);
    // What a student making this mistake probably thought, and what holds
    // instead; it never names the right answer.
    static QString mistake(Mistake mistake);
    static QString answerPlaceholder(const PredictionSession& session);
    static QString headLeavesButton();
    static QString tryAgainButton();
    static QString showStepButton();
    static QString loseScoreQuestion(ScoreLoss loss);
    // The mode's name, as the title of its own boxes.
    static QString modeName();

private:
    static QString mistakeName(Mistake mistake);
    static QString times(int count);
    static QString question(const Question& question, const GraphState& graph);
    static QString hint(PredictionSession::Hint hint, int vertexCount);
    static QString reason(const PredictionSession::Verdict& verdict, const GraphState& graph);
    static QString reasonWhileOpen(const PredictionSession::Verdict& verdict, const GraphState& graph);
};
