#include "PaintText.h"

#include "LevelColors.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainterPath>

QFont NumberFont()
{
    // Crisp, not smoothed: small digits on strong colours read better, and
    // every glyph pixel has exactly the number colour.
    QFont font = ProgramFont();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

namespace {

// Fills the number's background with the level's colour and returns where
// its text starts (the baseline's left end).
QPoint NumberOrigin(QPainter& painter, const QString& text, QPoint centre, int level)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    const QRect box(centre.x() - w / 2, centre.y() - h / 2, w, h);
    painter.fillRect(box, LevelColor(level));
    return QPoint(box.left(), box.top() + metrics.ascent());
}

} // namespace

void PaintNumberDirectly(QPainter& painter, int vertex, QPoint centre, int level)
{
    const QString text = QString::number(vertex);
    const QPoint origin = NumberOrigin(painter, text, centre, level);
    // A one-pixel outline all round the glyphs, then the glyphs themselves.
    painter.setPen(NumberOutlineColor(level));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                painter.drawText(origin + QPoint(dx, dy), text);
    painter.setPen(NumberColor(level));
    painter.drawText(origin, text);
}

void PaintNumberVector(QPainter& painter, int vertex, QPoint centre, int level)
{
    const QString text = QString::number(vertex);
    const QPoint origin = NumberOrigin(painter, text, centre, level);
    // The outline as one stroked shape under the glyphs, which stay text.
    QPainterPath glyphs;
    glyphs.addText(origin, painter.font(), text);
    painter.strokePath(glyphs, QPen(NumberOutlineColor(level), 2));
    painter.setPen(NumberColor(level));
    painter.drawText(origin, text);
}

namespace {

// What a drawn number looks like: equal keys, equal pixels.
struct NumberKey {
    int vertex;
    int level;
    qreal ratio;
    QFont font;
    int palette;

    bool operator==(const NumberKey&) const = default;
};

size_t qHash(const NumberKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.vertex, key.level, key.ratio, key.font, key.palette);
}

// A number drawn once, and where its image goes from the number's centre.
struct DrawnNumber {
    QImage image;
    QPoint offset;
};

} // namespace

// Every picture repaints every number at every step, and nine passes of text
// a number are most of a picture's cost: each number is drawn once into a
// transparent image and copied after that. The copy has exactly the pixels
// that drawing gives, since the glyphs are not smoothed. Measuring is part
// of drawing, so a copy needs no measuring either.
void PaintNumber(QPainter& painter, int vertex, QPoint centre, int level)
{
    constexpr int Margin = 4; // room for the outline and any overhang of a glyph
    const NumberKey key{vertex, level, painter.device()->devicePixelRatioF(), painter.font(), int(CurrentPalette())};
    // A cache for each thread: a worksheet is painted aside from the window.
    thread_local QHash<NumberKey, DrawnNumber> drawn;
    auto found = drawn.constFind(key);
    if (found == drawn.constEnd()) {
        const QFontMetrics metrics = painter.fontMetrics();
        const QSize box(metrics.horizontalAdvance(QString::number(vertex)), metrics.height());
        const QPoint middle(Margin + box.width() / 2, Margin + box.height() / 2);
        QImage image((box + QSize(2 * Margin, 2 * Margin)) * key.ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(key.ratio);
        image.fill(Qt::transparent);
        QPainter number(&image);
        number.setFont(painter.font());
        PaintNumberDirectly(number, vertex, middle, level);
        found = drawn.insert(key, {image, middle});
    }
    painter.drawImage(centre - found->offset, found->image);
    painter.setPen(NumberColor(level)); // as drawing leaves it
}
