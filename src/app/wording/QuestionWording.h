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
    static QString heading(const PredictionSession& session);
    // How to answer the open question.
    static QString howToAnswer(const PredictionSession& session);
    // The verdict's reason, or the hint for an answer not taken.
    static QString feedback(const PredictionSession& session, int vertexCount);
    static QString score(const PredictionSession& session);
    static QString answerPlaceholder();
    static QString headLeavesButton();

private:
    static QString question(const Question& question);
    static QString hint(PredictionSession::Hint hint, int vertexCount);
    static QString reason(const PredictionSession::Verdict& verdict);
};
