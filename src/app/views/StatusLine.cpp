/*
 * Words the state of the lesson and the prediction session as one line and paints it. Signals from
 * both lead to render(), which composes the whole text again and asks for a repaint only if it
 * differs. The cut to the widget's width is made at painting, so text() still returns the full
 * line.
 */
#include "StatusLine.h"

#include "FormWording.h"
#include "Lesson.h"
#include "PredictionSession.h"

#include <QPainter>
#include <QStyle>

StatusLine::StatusLine(const Lesson& lesson, const PredictionSession& prediction, QWidget* parent)
    : QWidget(parent)
    , lesson_(lesson)
    , prediction_(prediction)
{
    setObjectName(QStringLiteral("lblStatus"));
    // With the width hint ignored, the line takes whatever width its layout gives, however long
    // the text grows.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(&lesson_, &Lesson::graphReplaced, this, &StatusLine::render);
    connect(&lesson_, &Lesson::titleChanged, this, &StatusLine::render);
    connect(&lesson_, &Lesson::moved, this, &StatusLine::render);
    connect(&prediction_, &PredictionSession::changed, this, &StatusLine::render);
    render();
}

void StatusLine::render()
{
    const QString text = FormWording::status(lesson_, prediction_);
    if (text == text_)
        return;
    text_ = text;
    update();
}

// One line of the font, at any width.
QSize StatusLine::sizeHint() const
{
    return {0, fontMetrics().lineSpacing()};
}

QSize StatusLine::minimumSizeHint() const
{
    return sizeHint();
}

void StatusLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The cut falls where reading ends: on the left in a right-to-left layout.
    const Qt::TextElideMode cut = layoutDirection() == Qt::RightToLeft ? Qt::ElideLeft : Qt::ElideRight;
    style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                          isEnabled(), fontMetrics().elidedText(text_, cut, width()), foregroundRole());
}
