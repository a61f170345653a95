#include "PaintText.h"

#include "LevelColors.h"

#include <QFontMetrics>

QFont NumberFont()
{
    // Crisp, not smoothed: small digits on strong colours read better, and
    // every glyph pixel has exactly the number colour.
    QFont font = ProgramFont();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PaintNumber(QPainter& painter, int vertex, QPoint centre, int level)
{
    const QString text = QString::number(vertex);
    const QFontMetrics metrics = painter.fontMetrics();
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    const QRect box(centre.x() - w / 2, centre.y() - h / 2, w, h);
    painter.fillRect(box, LevelColor(level));
    painter.setPen(NumberColor(level));
    painter.drawText(box.left(), box.top() + metrics.ascent(), text);
}
