#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// Shows a picture's persistent canvas. Whatever is painted on the canvas
// stays there until someone clears it; the widget only copies it to the
// screen.
class ImageView : public QWidget {
public:
    ImageView(QSize size, QWidget* parent);

    // At a zoom other than 1 the widget is that much larger and its canvas
    // has that many more pixels, painted in the picture's own coordinates:
    // the picture is drawn afresh at that size, not stretched. (Below 100 %
    // it is painted at 100 % and reduced.) The canvas is new and white; its
    // owner paints it again.
    void setZoom(qreal zoom);
    qreal zoom() const { return zoom_; }

    // Made white when first asked for: until a picture is painted on it,
    // the widget shows white without holding a canvas at all (which spares
    // start-up the memory of two pictures).
    QImage& canvas();
    const QImage& canvas() const;

    // Shows again the part of the canvas inside `painted` (in the picture's
    // pixels), when only that part changed and no marks are drawn over it:
    // the rest of the screen's copy stays. (Reduced, the whole is shown.)
    void showPainted(const QRect& painted);

    // Marks drawn over the canvas on the screen only; an empty function
    // shows the canvas alone.
    using Overlay = std::function<void(QPainter&)>;
    void setOverlay(Overlay overlay);

    // The canvas with the marks over it: what the screen shows.
    QImage shownImage() const;

    // Called with the point of a left click, in the picture's pixels (at
    // any zoom).
    std::function<void(QPoint)> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QSize size_;
    qreal zoom_ = 1;
    qreal canvasRatio_; // the canvas's pixels per picture pixel
    mutable QImage canvas_;
    Overlay overlay_;
};
