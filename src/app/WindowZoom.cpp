#include "WindowZoom.h"

#include "ExplanationPanel.h"
#include "FormGeometry.h"
#include "FormView.h"
#include "ViewOptions.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

// What a window manager's frame may take across and, with the title bar,
// down: a window at 100 % still fits a screen 1024 pixels wide.
constexpr QSize FrameAllowance(8, 32);

} // namespace

WindowZoom::WindowZoom(QMainWindow& window, FormView& form, ExplanationPanel& panel, ViewOptions& options)
    : QObject(&window)
    , window_(window)
    , form_(form)
    , panel_(panel)
    , options_(options)
{
}

qreal WindowZoom::zoomFor(QSize room) const
{
    const QSize form = FormGeometry::ClientSize;
    const int width = form.width() + (options_.panelShown() ? ExplanationPanel::Width : 0);
    const int bars = window_.menuBar()->sizeHint().height() + window_.statusBar()->sizeHint().height();
    return std::min(qreal(room.width()) / width, qreal(room.height() - bars) / form.height());
}

qreal WindowZoom::zoomThatFits(const QScreen& screen) const
{
    return zoomFor(screen.availableGeometry().size() - FrameAllowance);
}

void WindowZoom::apply()
{
    const QScreen* screen = window_.screen();
    if (options_.presenting() && screen) {
        present();
        return;
    }
    if (fillsPage_ && screen) {
        showPage();
        return;
    }
    if (window_.isFullScreen())
        window_.showNormal();
    qreal zoom = options_.zoom();
    if (screen && !followingResize_) // larger only as far as the screen has room
        zoom = std::min(zoom, std::max(qreal(1), zoomThatFits(*screen)));
    form_.setZoom(zoom);
    panel_.setZoom(zoom);
    window_.centralWidget()->updateGeometry();
    if (followingResize_)
        return;
    window_.layout()->activate();
    window_.resize(window_.sizeHint());
    keepOnScreen();
}

void WindowZoom::present()
{
    const QRect screen = window_.screen()->geometry();
    if (!window_.isFullScreen())
        window_.showFullScreen();
    // Without a window manager to do it, the window takes the screen itself.
    window_.setGeometry(screen);
    const int bars = window_.menuBar()->sizeHint().height() + window_.statusBar()->sizeHint().height();
    panel_.setZoom(std::clamp(qreal(screen.height() - bars) / FormGeometry::ClientSize.height(), ViewOptions::MinZoom,
                              qreal(2)));
    const int panelWidth = options_.panelShown() ? panel_.sizeHint().width() : 0;
    form_.present(screen.size() - QSize(panelWidth, bars));
}

void WindowZoom::fillPage()
{
    fillsPage_ = true;
    apply();
}

void WindowZoom::showPage()
{
    if (!window_.isFullScreen())
        window_.showFullScreen();
    const QScreen& screen = *window_.screen();
    const qreal zoom = std::min(options_.zoom(), std::max(qreal(1), zoomThatFits(screen)));
    form_.setZoom(zoom);
    panel_.setZoom(zoom);
    const int formWidth = qRound(FormGeometry::ClientSize.width() * zoom);
    panel_.setFixedWidth(std::max(panel_.width(), screen.geometry().width() - formWidth));
    window_.centralWidget()->updateGeometry();
}

void WindowZoom::keepOnScreen()
{
    const QScreen* screen = window_.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame(window_.pos(), window_.size());
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    window_.move(frame.topLeft());
}

void WindowZoom::fitScreen()
{
    if (const QScreen* screen = window_.screen())
        options_.setZoom(std::min(options_.zoom(), zoomThatFits(*screen)));
    apply();
}

void WindowZoom::followResize(QSize size)
{
    if (fillsPage_ && !options_.presenting()) {
        showPage(); // the page changed its size: the panel follows
        return;
    }
    if (options_.presenting() || window_.isFullScreen())
        return;
    const qreal zoom = zoomFor(size);
    if (std::abs(zoom - options_.zoom()) < 0.01)
        return;
    followingResize_ = true;
    options_.setZoom(zoom);
    followingResize_ = false;
}
