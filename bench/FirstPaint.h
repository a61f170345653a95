#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Ends the event loop right after the watched window's first paint, and
// says on standard output how large the window was then (the timed runs
// drop it; scripts/bench.sh compares the program's with the floor's).
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            const QSize size = static_cast<QWidget*>(watched)->size();
            std::printf("first paint at %dx%d\n", size.width(), size.height());
            // Queued, so that this paint finishes and reaches the screen first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
