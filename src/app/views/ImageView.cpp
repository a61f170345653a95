#include "ImageView.h"

#include "GraphPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

ImageView::ImageView(QSize size, QWidget* parent)
    : QWidget(parent)
    , size_(size)
    , canvasRatio_(parent ? parent->devicePixelRatioF() : 1.0)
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
    // Qt paints at no fewer pixels than the picture's own: below that, the
    // picture is painted at its own size and reduced smoothly on the screen.
    canvasRatio_ = std::max(qreal(1), devicePixelRatioF() * zoom);
    canvas_ = QImage();
    update();
}

QImage& ImageView::canvas()
{
    return const_cast<QImage&>(std::as_const(*this).canvas());
}

const QImage& ImageView::canvas() const
{
    if (canvas_.isNull())
        canvas_ = NewCanvas(size_, canvasRatio_);
    return canvas_;
}

void ImageView::showPainted(const QRect& painted)
{
    // Reduced smoothly, a part comes out a shade different on the screen from
    // the same part of the whole: then the whole is shown again.
    if (canvasRatio_ != devicePixelRatioF() * zoom_) {
        update();
        return;
    }
    const QRectF scaled(QPointF(painted.topLeft()) * zoom_, QSizeF(painted.size()) * zoom_);
    update(zoom_ == 1 ? painted : scaled.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The canvas has a pixel for each of the screen's (a copy, not a
    // scaling), unless it is reduced.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (canvas_.isNull())
        painter.fillRect(rect(), Qt::white);
    else if (canvasRatio_ == devicePixelRatioF() * zoom_)
        // Pixel for pixel: at a zoom where the picture's size is not a whole
        // number of pixels, the canvas and the widget are rounded alike, and
        // drawing into the exact size would resample every pixel.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(canvas_.size()) / devicePixelRatioF()), canvas_);
    else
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
    QImage shown = canvas().copy();
    if (overlay_) {
        QPainter painter(&shown);
        overlay_(painter);
    }
    return shown;
}
