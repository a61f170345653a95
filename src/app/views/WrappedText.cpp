#include "WrappedText.h"

#include <QEvent>

#include <algorithm>

WrappedText::WrappedText(QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void WrappedText::showText(const QString& shown)
{
    if (shown == text())
        return;
    forgetSizes();
    setText(shown);
}

int WrappedText::heightForWidth(int width) const
{
    for (const Measure& measure : measured_)
        if (measure.width == width)
            return measure.height;
    // The scroll area asks for two widths, with and without its scroll bar.
    measured_[1] = measured_[0];
    measured_[0] = {width, QLabel::heightForWidth(width)};
    return measured_[0].height;
}

QSize WrappedText::sizeHint() const
{
    // Layouts take the height from heightForWidth(); this is only a guess.
    const QSize least = minimumSizeHint();
    return {least.width(), std::max(least.height(), measured_[0].height)};
}

QSize WrappedText::minimumSizeHint() const
{
    // A few words wide, one line high: the column decides the width.
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * 8 + margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

void WrappedText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetSizes();
    QLabel::changeEvent(event);
}

void WrappedText::forgetSizes()
{
    measured_ = {};
}
