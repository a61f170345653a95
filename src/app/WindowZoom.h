#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <deque>

class ExplanationPanel;
class FormView;
class QMainWindow;
class QScreen;
class ViewOptions;

// How large the window shows the form and the panel: the zoom the student
// chose or dragged the window to, presentation on the whole screen, and
// the screen's room. The window, with its frame, stays wholly inside the
// screen's available area (without the task bar and panels).
class WindowZoom : public QObject {
    Q_OBJECT

public:
    WindowZoom(QMainWindow& window, FormView& form, ExplanationPanel& panel, ViewOptions& options);

    // Shows the options' zoom or presentation; the window takes the size
    // that fits, wholly on its screen.
    void apply();
    // At start: no larger than the screen the window opens on (the zoom
    // wanted is kept, to come back on a larger screen).
    void fitScreen();
    // The window was made this size: the zoom follows it, unless the size
    // is one the window was given here.
    void followResize(QSize size);
    // The window is on the screen: its frame is known now.
    void windowShown();
    // The window is a web page: it fills the page, the form keeps the zoom
    // chosen and the panel takes the width beside it.
    void fillPage();

signals:
    // A larger zoom was asked for than the screen has room for; `shown` is
    // the zoom shown instead.
    void capped(qreal shown);

private:
    // The zoom at which the form and the panel fill this much room beside
    // the menu and status bars, which keep their size.
    qreal zoomFor(QSize room) const;
    // The largest zoom at which the window, with its frame, fits the screen.
    qreal zoomThatFits(const QScreen& screen) const;
    // The window frame's width on each side: as the window system says once
    // the window is shown, and never less than a frame may take.
    QMargins frameMargins() const;
    void present();
    void showPage();
    void placeOnScreen();

    QMainWindow& window_;
    FormView& form_;
    ExplanationPanel& panel_;
    ViewOptions& options_;
    // A zoom that comes from the window's new size does not resize it back.
    bool followingResize_ = false;
    bool fillsPage_ = false;
    bool applying_ = false;
    qreal lastWanted_ = 0;
    // The sizes the window was last given here: their resize events, which
    // the window system may deliver late, are not the student's.
    std::deque<QSize> givenSizes_;
};
