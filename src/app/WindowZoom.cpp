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
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// What a window manager's frame may take on each side, with the title bar
// on top: a window at 100 % still fits a screen 1024 pixels wide. Where the
// window system says its frame is larger, that counts.
constexpr QMargins FrameAllowance(4, 28, 4, 4);

constexpr std::size_t GivenSizesKept = 8;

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
    // What the window takes beside the form and the panel, at any zoom: the
    // menu and status bars, the panel's edge.
    const QSize shown = form_.size() + QSize(options_.panelShown() ? panel_.width() : 0, 0);
    const QSize chrome = (window_.sizeHint() - shown).expandedTo(QSize(0, 0));
    return std::min(qreal(room.width() - chrome.width()) / width, qreal(room.height() - chrome.height()) / form.height());
}

QMargins WindowZoom::frameMargins() const
{
    const QWindow* handle = window_.windowHandle();
    const QMargins known = handle && window_.isVisible() ? handle->frameMargins() : QMargins();
    return {std::max(known.left(), FrameAllowance.left()), std::max(known.top(), FrameAllowance.top()),
            std::max(known.right(), FrameAllowance.right()), std::max(known.bottom(), FrameAllowance.bottom())};
}

qreal WindowZoom::zoomThatFits(const QScreen& screen) const
{
    const QMargins frame = frameMargins();
    return zoomFor(screen.availableGeometry().size()
                   - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
}

void WindowZoom::apply()
{
    // Capping the zoom below changes the options, which asks here again.
    if (applying_)
        return;
    const QScreen* screen = window_.screen();
    if (options_.presenting() && screen) {
        present();
        return;
    }
    if (fillsPage_ && screen) {
        showPage();
        return;
    }
    applying_ = true;
    if (window_.isFullScreen())
        window_.showNormal();
    // Only as large as the screen has room for; the zoom wanted stays.
    if (screen && !followingResize_)
        options_.setZoomCap(zoomThatFits(*screen));
    const qreal zoom = options_.shownZoom();
    // Said of a command, not of a start that remembered more than fits.
    const bool askedForMore =
        window_.isVisible() && options_.zoom() > lastWanted_ + 0.001 && options_.zoom() > zoom + 0.001;
    lastWanted_ = options_.zoom();
    form_.setZoom(zoom);
    panel_.setZoom(zoom);
    window_.centralWidget()->updateGeometry();
    if (!followingResize_) {
        window_.layout()->activate();
        window_.resize(window_.sizeHint());
        givenSizes_.push_back(window_.size());
        if (givenSizes_.size() > GivenSizesKept)
            givenSizes_.pop_front();
        placeOnScreen();
    }
    applying_ = false;
    if (askedForMore)
        emit capped(zoom);
}

void WindowZoom::present()
{
    const QRect screen = window_.screen()->geometry();
    if (!window_.isFullScreen())
        window_.showFullScreen();
    // Without a window manager to do it, the window takes the screen itself.
    window_.setGeometry(screen);
    const int bars = window_.menuBar()->sizeHint().height() + window_.statusBar()->sizeHint().height();
    // The panel's text grows with the screen, as the picture does.
    panel_.setZoom(std::clamp(qreal(screen.height() - bars) / FormGeometry::ClientSize.height(), ViewOptions::MinZoom,
                              ViewOptions::MaxZoom));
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
    options_.setZoomCap(zoomFor(screen.geometry().size()));
    const qreal zoom = options_.shownZoom();
    form_.setZoom(zoom);
    panel_.setZoom(zoom);
    const int formWidth = qRound(FormGeometry::ClientSize.width() * zoom);
    panel_.setFixedWidth(std::max(panel_.width(), screen.geometry().width() - formWidth));
    window_.centralWidget()->updateGeometry();
}

void WindowZoom::placeOnScreen()
{
    const QScreen* screen = window_.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMargins();
    // pos() is where the frame starts once the window is shown, and where
    // it will start before.
    QRect outer(window_.pos(), window_.size().grownBy(frame));
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    window_.move(outer.topLeft());
}

void WindowZoom::fitScreen()
{
    apply();
}

void WindowZoom::windowShown()
{
    if (!options_.presenting() && !fillsPage_)
        placeOnScreen();
}

void WindowZoom::followResize(QSize size)
{
    if (fillsPage_ && !options_.presenting()) {
        showPage(); // the page changed its size: the panel follows
        return;
    }
    if (options_.presenting() || window_.isFullScreen())
        return;
    if (std::find(givenSizes_.begin(), givenSizes_.end(), size) != givenSizes_.end())
        return;
    const qreal zoom = zoomFor(size);
    if (std::abs(zoom - options_.shownZoom()) < 0.01)
        return;
    followingResize_ = true;
    options_.setZoom(zoom);
    followingResize_ = false;
}
