/*
 * Shows messages in the status bar and follows the bar's own change signal, so that a message set
 * or cleared by other code is announced and tracked too.
 */
#include "WindowNotices.h"

#include "EditWording.h"
#include "Lesson.h"
#include "Page.h"
#include "ViewOptions.h"

#include <QStatusBar>

namespace {

constexpr int NoticeMilliseconds = 5000;

} // namespace

WindowNotices::WindowNotices(QStatusBar& bar, const Lesson& lesson, const ViewOptions& options, QObject* parent)
    : QObject(parent)
    , bar_(bar)
{
    connect(&bar_, &QStatusBar::messageChanged, this, [this](const QString& text) {
        modeHintShown_ = false; // whatever replaced it, the hint is gone
        Page::Announce(text);
    });
    // Clearing emits messageChanged as well, which resets the hint flag.
    connect(&lesson, &Lesson::moved, &bar_, &QStatusBar::clearMessage);
    connect(&options, &ViewOptions::changed, this, [this, &options] {
        if (modeHintShown_ && !options.edgeMode())
            bar_.clearMessage();
    });
}

void WindowNotices::say(const QString& text)
{
    bar_.showMessage(text, NoticeMilliseconds);
}

void WindowNotices::sayUntilNext(const QString& text)
{
    bar_.showMessage(text);
}

void WindowNotices::sayEdit(const EditNotice& notice)
{
    say(EditWording::text(notice));
    // Set after say(): showing the text emits messageChanged at once, and the handler above would
    // clear a flag set earlier.
    modeHintShown_ = notice.kind == EditNotice::Kind::EdgeModeOn;
}
