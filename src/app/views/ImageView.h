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

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }

    // Marks drawn over the canvas on the screen only; an empty function
    // shows the canvas alone.
    using Overlay = std::function<void(QPainter&)>;
    void setOverlay(Overlay overlay);

    // The canvas with the marks over it: what the screen shows.
    QImage shownImage() const;

    // Called with the point of a left click, in the picture's pixels.
    std::function<void(QPoint)> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage canvas_;
    Overlay overlay_;
};
