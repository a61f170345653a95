// The form at another size: every control in its place and its text
// scaled, or, for presenting, the picture as large as the room allows.
#include "FormView.h"

#include "FormGeometry.h"
#include "ImageView.h"
#include "Lesson.h"
#include "LevelColors.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

using namespace FormGeometry;

QRect FormView::scaled(QRect rect) const
{
    return {qRound(rect.x() * zoom_), qRound(rect.y() * zoom_), qRound(rect.width() * zoom_),
            qRound(rect.height() * zoom_)};
}

void FormView::rememberPlaces()
{
    if (placed_.empty())
        for (QObject* child : children() + grbManagement->children())
            if (auto* control = qobject_cast<QWidget*>(child))
                placed_.push_back({control, control->geometry(), control->font()});
}

void FormView::setZoom(qreal zoom)
{
    if (zoom == zoom_ && presentation_.isEmpty())
        return;
    rememberPlaces();
    zoom_ = zoom;
    presentation_ = QSize();
    setFixedSize(scaled(QRect(QPoint(), ClientSize)).size());
    for (const Placed& p : placed_) {
        p.control->setVisible(p.control != lblNote || lesson_.step() > 0);
        if (auto* picture = dynamic_cast<ImageView*>(p.control)) {
            picture->setZoom(zoom);
            picture->move(scaled(p.geometry).topLeft());
            continue;
        }
        p.control->setGeometry(scaled(p.geometry));
        p.control->setFont(ScaledFont(p.font, zoom));
        // Text does not grow exactly with its font size: a caption gets
        // the room it needs.
        if (auto* label = qobject_cast<QLabel*>(p.control); label && label != lblNote && label != lblms)
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        if (auto* button = qobject_cast<QPushButton*>(p.control))
            button->setIconSize(QSize(16, 16) * zoom);
    }
    Radiuses->verticalHeader()->setDefaultSectionSize(qRound(18 * zoom));
    retranslate(); // the grid's columns fit the new size
    placeLblms();
    repaintPictures();
}

void FormView::present(QSize area)
{
    rememberPlaces();
    presentation_ = area;
    setFixedSize(area);
    for (const Placed& p : placed_)
        p.control->setVisible(p.control == im || p.control == im2 || (p.control == lblNote && lesson_.step() > 0));
    // As on the form: the strip under the picture from its left edge, and
    // the caption under them, all at the picture's zoom, as large as the
    // room allows. The picture is centred; the strip, wider than it, is
    // reduced only where it would leave the screen.
    constexpr int Margin = 8;
    constexpr int NoteHeight = 2 * 34; // the caption's two lines at the form's size
    const QSize picture = PictureSize;
    const QSize strip = QueueStripSize;
    const qreal zoom =
        std::max(qreal(0.1), std::min(qreal(area.height() - 3 * Margin) / (picture.height() + strip.height() + NoteHeight),
                                      qreal(area.width() - 2 * Margin) / picture.width()));
    im->setZoom(zoom);
    const int left = (area.width() - im->width()) / 2;
    const qreal stripZoom = std::min(zoom, qreal(area.width() - Margin - left) / strip.width());
    im2->setZoom(stripZoom);
    im->move(left, Margin);
    im2->move(left, im->geometry().bottom() + 1 + Margin);
    lblNote->setFont(ScaledFont(ProgramFont(15, true), zoom)); // as the form's caption, grown
    lblNote->setGeometry(0, im2->geometry().bottom() + 1 + Margin, area.width(), qRound(NoteHeight * zoom));
    repaintPictures();
}
