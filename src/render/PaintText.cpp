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
    const QPoint origin(box.left(), box.top() + metrics.ascent());
    // A one-pixel outline all round the glyphs, then the glyphs themselves.
    painter.setPen(NumberOutlineColor(level));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                painter.drawText(origin + QPoint(dx, dy), text);
    painter.setPen(NumberColor(level));
    painter.drawText(origin, text);
}
