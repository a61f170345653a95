#include "StatusLine.h"

#include "FormWording.h"
#include "Lesson.h"
#include "PredictionSession.h"

StatusLine::StatusLine(const Lesson& lesson, const PredictionSession& prediction, QWidget* parent)
    : QLabel(parent)
    , lesson_(lesson)
    , prediction_(prediction)
{
    setObjectName(QStringLiteral("lblStatus"));
    connect(&lesson_, &Lesson::graphReplaced, this, &StatusLine::render);
    connect(&lesson_, &Lesson::titleChanged, this, &StatusLine::render);
    connect(&lesson_, &Lesson::moved, this, &StatusLine::render);
    connect(&prediction_, &PredictionSession::changed, this, &StatusLine::render);
    render();
}

void StatusLine::render()
{
    setText(FormWording::status(lesson_, prediction_));
}
