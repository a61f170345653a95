#pragma once

#include "PredictionSession.h"

#include <QCoreApplication>
#include <QString>

// Prediction mode in words: the question, how to answer it, the hint for an
// answer that was not taken, and the verdict with its reason.
class QuestionWording {
    Q_DECLARE_TR_FUNCTIONS(QuestionWording)

public:
    // The box's heading: the question, the verdict, or how to get a question.
    static QString heading(const PredictionSession& session, const GraphState& graph);
    // How to answer the open question, or what to do after a wrong answer.
    static QString howToAnswer(const PredictionSession& session);
    // The verdict's reason, or the hint for an answer not taken.
    static QString feedback(const PredictionSession& session, const GraphState& graph);
    static QString score(const PredictionSession& session);
    // The score by kind of question, a line each kind that was asked.
    static QString scoreByKind(const Score& score);
    static QString answerPlaceholder(const PredictionSession& session);
    static QString headLeavesButton();
    static QString tryAgainButton();
    static QString showStepButton();
    static QString loseScoreQuestion();
    // The mode's name, as the title of its own boxes.
    static QString modeName();

private:
    static QString question(const Question& question, const GraphState& graph);
    static QString hint(PredictionSession::Hint hint, int vertexCount);
    static QString reason(const PredictionSession::Verdict& verdict, const GraphState& graph);
    static QString reasonWhileOpen(const PredictionSession::Verdict& verdict, const GraphState& graph);
};
