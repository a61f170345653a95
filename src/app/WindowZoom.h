#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class ExplanationPanel;
class FormView;
class QMainWindow;
class QScreen;
class ViewOptions;

// How large the window shows the form and the panel: the zoom the student
// chose or dragged the window to, presentation on the whole screen, and
// the screen's room.
class WindowZoom : public QObject {
public:
    WindowZoom(QMainWindow& window, FormView& form, ExplanationPanel& panel, ViewOptions& options);

    // Shows the options' zoom or presentation; the window takes the size
    // that fits, wholly on its screen.
    void apply();
    // No larger than the screen the window opens on.
    void fitScreen();
    // The window was made this size: the zoom follows it.
    void followResize(QSize size);
    // The window is a web page: it fills the page, the form keeps the zoom
    // chosen and the panel takes the width beside it.
    void fillPage();

private:
    // The zoom at which the form and the panel fill this much room beside
    // the menu and status bars, which keep their size.
    qreal zoomFor(QSize room) const;
    // The largest zoom at which the window, with its frame, fits the screen.
    qreal zoomThatFits(const QScreen& screen) const;
    void present();
    void showPage();
    void keepOnScreen();

    QMainWindow& window_;
    FormView& form_;
    ExplanationPanel& panel_;
    ViewOptions& options_;
    // A zoom that comes from the window's new size does not resize it back.
    bool followingResize_ = false;
    bool fillsPage_ = false;
};
