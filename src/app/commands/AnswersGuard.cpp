/*
 * Runs a step at once when prediction mode holds no answers, and otherwise hands it to the prompt
 * that asks about losing them.
 */
#include "AnswersGuard.h"

#include "CommandRunner.h"
#include "PredictionSession.h"
#include "Prompts.h"

void WhenAnswersMayGo(CommandRunner& runner, const PredictionSession& prediction, ScoreLoss loss,
                      const std::function<void()>& then)
{
    if (!prediction.hasAnswers()) {
        then();
        return;
    }
    runner.prompts().confirmLoseScore(&runner.window(), QuestionWording::loseScoreQuestion(loss), then);
}
