#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture's persistent canvas. Whatever is painted on the canvas
// stays there until someone clears it; the widget only copies it to the
// screen.
class ImageView : public QWidget {
public:
    ImageView(QSize size, QWidget* parent);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage canvas_;
};
