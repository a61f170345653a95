/*
 * Paints a key to the pictures, top to bottom, as rows of equal height. The setters store which
 * levels and hints are in use, then ask for a new layout and a repaint, since both the height and
 * the content depend on them. Painting moves one vertical position down row by row, and the size
 * hint counts the same rows by formula, so a row added to one has to be added to the other.
 */
#include "LegendView.h"

#include "LevelColors.h"
#include "PaintText.h"
#include "PictureHints.h"
#include "StepWording.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Row = 26;
constexpr int Swatch = 30;
constexpr int PerRow = 7;
constexpr int TextLeft = 40;

} // namespace

LegendView::LegendView(QWidget* parent)
    : QWidget(parent)
{
}

void LegendView::showLevels(std::set<int> levels)
{
    // The same set again costs neither a layout nor a repaint.
    if (levels == levels_)
        return;
    levels_ = std::move(levels);
    updateGeometry();
    update();
}

void LegendView::showHints(bool on, bool unvisitedMarked)
{
    hints_ = on;
    unvisitedMarked_ = unvisitedMarked;
    updateGeometry();
    update();
}

QString LegendView::closingText() const
{
    // The hints being off decides first: `unvisitedMarked_` matters only while they are on.
    if (!hints_)
        return tr("Полоса под рисунком — очередь: голова слева, хвост справа.");
    if (!unvisitedMarked_)
        return tr("Полоса под рисунком — очередь: голова слева, хвост справа. "
                  "Число у вершины — её расстояние от источника; выделенное ребро — "
                  "ребро последнего шага. При проверке себя ненайденные вершины не выделены.");
    return tr("Полоса под рисунком — очередь: голова слева, хвост справа. "
              "Число у вершины — её расстояние от источника; выделенное ребро — "
              "ребро последнего шага; полые вершины ещё не найдены.");
}

int LegendView::levelRows() const
{
    // Division rounded up: 7 levels give 13 / 7 = 1 row, 8 give 14 / 7 = 2, and an empty set gives
    // 0.
    return (int(levels_.size()) + PerRow - 1) / PerRow;
}

QSize LegendView::sizeHint() const
{
    // Of the 12 fixed rows, seven are the heading, the unvisited vertex, two rings and three
    // edges; five are left for the closing text. Hints add the head mark's row and one more for
    // the longer text. With one level and no hints: 26 * 13 + 10 = 348.
    return {250, Row * (levelRows() + 12 + (hints_ ? 2 : 0)) + 10};
}

void LegendView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    int y = 4;
    // Takes `y` by reference, so it writes on the current row, and sets its own pen because the
    // sample drawn before it left a coloured one.
    const auto caption = [&](const QString& text) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(TextLeft, y, width() - TextLeft, Row), Qt::AlignVCenter, text);
    };

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(4, y, width() - 8, Row), Qt::AlignVCenter,
                     tr("Уровень — расстояние от источника:"));
    y += Row;
    int column = 0;
    painter.setFont(NumberFont());
    for (const int level : levels_) {
        const QRect cell(4 + column * (Swatch + 4), y + 3, Swatch, Row - 6);
        painter.fillRect(cell, LevelColor(level));
        painter.setPen(Qt::black);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        PaintNumber(painter, level, cell.center(), level);
        if (++column == PerRow) {
            column = 0;
            y += Row;
        }
    }
    // A full last row has already moved `y` down inside the loop; only a partly filled one still
    // has to.
    if (column != 0)
        y += Row;
    painter.setFont(font());

    // A vertex not reached yet: in the original palette it looks like
    // level 0, which the student has to be told.
    painter.setBrush(LevelColor(UnvisitedShade));
    painter.setPen(QPen(QColor(0, 0, 255), 1));
    painter.drawEllipse(QPoint(18, y + Row / 2), 9, 9);
    caption(CurrentPalette() == Palette::Distinct ? tr("ещё не пройдена")
                                                 : tr("ещё не пройдена: цвет как у уровня 0"));
    y += Row;

    // The vertex has radius 9, so a ring of radius 11 lies around it and one of 7 inside it.
    const auto ring = [&](const QColor& colour, int radius) {
        painter.setBrush(LevelColor(0));
        painter.setPen(QPen(QColor(0, 0, 255), 1));
        painter.drawEllipse(QPoint(18, y + Row / 2), 9, 9);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 3));
        painter.drawEllipse(QPoint(18, y + Row / 2), radius, radius);
    };
    ring(QColor(0, 255, 0), 11);
    caption(tr("источник обхода"));
    y += Row;
    ring(QColor(255, 255, 0), 7);
    caption(tr("текущая вершина (найдена последней)"));
    y += Row;

    const auto line = [&](const QColor& colour, int width) {
        painter.setPen(QPen(colour, width));
        painter.drawLine(4, y + Row / 2, 32, y + Row / 2);
    };
    line(QColor(0, 0, 255), 2);
    caption(tr("ребро дерева обхода"));
    y += Row;
    line(QColor(255, 0, 0), 1);
    caption(tr("другое ребро"));
    y += Row;
    {
        QPainterPath arc(QPointF(4, y + Row * 0.7));
        arc.cubicTo(QPointF(8, y + Row * 0.2), QPointF(28, y + Row * 0.2), QPointF(32, y + Row * 0.7));
        painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
        painter.drawPath(arc);
    }
    caption(tr("другое ребро на дереве обхода"));
    y += Row;

    if (hints_) {
        painter.save();
        painter.scale(0.5, 0.5);
        // At half scale the coordinates are doubled: (36, 2 * y + Row) lands on (18, y + Row / 2),
        // the centre the circles above use.
        PaintHeadMark(painter, QPoint(36, 2 * y + Row));
        painter.restore();
        caption(tr("голова очереди"));
        y += Row;
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(4, y, width() - 8, 6 * Row), Qt::AlignLeft | Qt::TextWordWrap,
                     closingText() + QStringLiteral("\n") + StepWording::treeProperty());
}
