#include "PaintText.h"

#include "LevelColors.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>

QFont NumberFont()
{
    // Crisp, not smoothed: small digits on strong colours read better, and
    // every glyph pixel has exactly the number colour.
    QFont font = ProgramFont();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PaintNumberDirectly(QPainter& painter, int vertex, QPoint centre, int level)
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

// Every picture repaints every number at every step, and nine passes of text
// a number are most of a picture's cost: each number is drawn once into a
// transparent image and copied after that. The copy has exactly the pixels
// that drawing gives, since the glyphs are not smoothed.
void PaintNumber(QPainter& painter, int vertex, QPoint centre, int level)
{
    constexpr int Margin = 4; // room for the outline and any overhang of a glyph
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QFontMetrics metrics = painter.fontMetrics();
    const QString text = QString::number(vertex);
    const QSize box(metrics.horizontalAdvance(text), metrics.height());
    const QString key = QStringLiteral("%1/%2/%3/%4/%5")
                            .arg(vertex)
                            .arg(level)
                            .arg(ratio)
                            .arg(painter.font().key())
                            .arg(int(CurrentPalette()));
    static QHash<QString, QImage> drawn;
    auto found = drawn.constFind(key);
    if (found == drawn.constEnd()) {
        QImage image((box + QSize(2 * Margin, 2 * Margin)) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter number(&image);
        number.setFont(painter.font());
        PaintNumberDirectly(number, vertex, QPoint(Margin + box.width() / 2, Margin + box.height() / 2), level);
        found = drawn.insert(key, image);
    }
    painter.drawImage(QPoint(centre.x() - box.width() / 2 - Margin, centre.y() - box.height() / 2 - Margin), *found);
    painter.setPen(NumberColor(level)); // as drawing leaves it
}
