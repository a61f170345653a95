#pragma once

#include "QuestionWording.h"

#include <functional>

class CommandRunner;
class PredictionSession;

// Answers given in prediction mode are kept nowhere else: whatever would
// lose them (a new graph, an edit, Заново, closing) asks first. `then` runs
// at once when there are none, or once the student agrees.
void WhenAnswersMayGo(CommandRunner& runner, const PredictionSession& prediction, ScoreLoss loss,
                      const std::function<void()>& then);
