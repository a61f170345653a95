#include "ImageView.h"

#include "GraphPicture.h"

#include <QMouseEvent>
#include <QPainter>

ImageView::ImageView(QSize size, QWidget* parent)
    : QWidget(parent)
    , size_(size)
    , canvas_(NewCanvas(size, parent ? parent->devicePixelRatioF() : 1.0))
{
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::setZoom(qreal zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    setFixedSize((QSizeF(size_) * zoom).toSize());
    canvas_ = NewCanvas(size_, devicePixelRatioF() * zoom);
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The canvas has a pixel for each of the screen's: a copy, not a scaling.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size_) * zoom_), canvas_);
    if (overlay_) {
        painter.scale(zoom_, zoom_);
        if (zoom_ != 1)
            painter.setRenderHint(QPainter::Antialiasing);
        overlay_(painter);
    }
}

void ImageView::setOverlay(Overlay overlay)
{
    overlay_ = std::move(overlay);
    update();
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onClick)
        onClick((event->position() / zoom_).toPoint());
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
