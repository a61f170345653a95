#include "ProgramIcons.h"

#include "LevelColors.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

QPixmap Blank(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A small graph: three vertices of levels 0, 1, 2 joined by tree edges.
QPixmap GraphPixmap(int size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    const std::array<QPointF, 3> at{QPointF(16, 7), QPointF(6, 24), QPointF(26, 24)};
    painter.setPen(QPen(QColor(0, 0, 255), 2.5));
    painter.drawLine(at[0], at[1]);
    painter.drawLine(at[0], at[2]);
    painter.setPen(QPen(QColor(255, 0, 0), 1.5));
    painter.drawLine(at[1], at[2]);
    for (int level = 0; level < 3; ++level) {
        painter.setPen(QPen(QColor(0, 0, 255), 1.5));
        painter.setBrush(LevelColor(level));
        painter.drawEllipse(at[level], 5.5, 5.5);
    }
    return pixmap;
}

QPixmap DicePixmap(int size, bool enabled)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    const QColor ink = enabled ? QColor(40, 40, 40) : QColor(150, 150, 150);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(enabled ? QColor(255, 255, 255) : QColor(235, 235, 235));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled ? QColor(200, 0, 0) : ink);
    for (const QPointF dot : {QPointF(5, 5), QPointF(8, 8), QPointF(11, 11), QPointF(11, 5), QPointF(5, 11)})
        painter.drawEllipse(dot, 1.3, 1.3);
    return pixmap;
}

} // namespace

QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64})
        icon.addPixmap(GraphPixmap(size));
    return icon;
}

QIcon DiceIcon()
{
    // Two images: the normal one and a greyed one for the disabled state.
    QIcon icon;
    for (const int size : {16, 32}) {
        icon.addPixmap(DicePixmap(size, true), QIcon::Normal);
        icon.addPixmap(DicePixmap(size, false), QIcon::Disabled);
    }
    return icon;
}
