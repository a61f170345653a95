#include "ImageView.h"

#include "GraphPicture.h"

#include <QMouseEvent>
#include <QPainter>

ImageView::ImageView(QSize size, QWidget* parent)
    : QWidget(parent)
    , canvas_(NewCanvas(size, parent ? parent->devicePixelRatioF() : 1.0))
{
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas_);
    if (overlay_)
        overlay_(painter);
}

void ImageView::setOverlay(Overlay overlay)
{
    overlay_ = std::move(overlay);
    update();
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onClick)
        onClick(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

QImage ImageView::shownImage() const
{
    QImage shown = canvas_.copy();
    if (overlay_) {
        QPainter painter(&shown);
        overlay_(painter);
    }
    return shown;
}
