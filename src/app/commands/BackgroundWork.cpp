/*
 * Runs long work on its own thread and brings the result back to the window's thread. The work,
 * the progress box and the delivery share one Outcome, which lives as long as any of them holds
 * it. A timer copies the progress into the box until the thread ends; then the box goes and the
 * result is delivered.
 */
#include "BackgroundWork.h"

#include "Prompts.h"
#include "WorkProgress.h"

#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <exception>
#include <memory>

namespace {

std::atomic<int> underWay{0};

// What the work leaves for the window: its bytes or its error.
struct Outcome {
    WorkProgress progress;
    QByteArray bytes;
    std::exception_ptr error;
    bool cancelled = false;
};

void Run(Outcome& outcome, const std::function<QByteArray(WorkProgress&)>& work)
{
    // An exception must not leave the thread's function, which would end the program, so it is
    // kept here and thrown again on the window's thread.
    try {
        outcome.bytes = work(outcome.progress);
    } catch (const WorkCancelled&) {
        outcome.cancelled = true;
    } catch (...) {
        outcome.error = std::current_exception();
    }
}

} // namespace

int BackgroundWorkUnderWay()
{
    return underWay.load();
}

void RunInBackground(Prompts& prompts, QWidget& window, const QString& caption,
                     std::function<QByteArray(WorkProgress&)> work, std::function<void(const QByteArray&)> finished)
{
    auto outcome = std::make_shared<Outcome>();
    const auto deliver = [&prompts, outcome, finished] {
        // Cancel may be pressed just as the work ends; finished bytes are then dropped too.
        if (outcome->cancelled || outcome->progress.cancelled)
            return;
        prompts.answer([&] {
            if (outcome->error)
                std::rethrow_exception(outcome->error);
            finished(outcome->bytes);
        });
    };
#ifdef Q_OS_WASM
    Q_UNUSED(caption);
    Q_UNUSED(window);
    Run(*outcome, work);
    deliver();
#else
    ++underWay;
    std::shared_ptr<ProgressBox> box =
        prompts.showProgress(&window, caption, [outcome] { outcome->progress.cancelled = true; });
    QThread* thread = QThread::create([outcome, work = std::move(work)] { Run(*outcome, work); });
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, &window,
                     [outcome, box] {
                         if (box)
                             box->show(outcome->progress.done, outcome->progress.total);
                     });
    poll->start(50);
    QObject::connect(thread, &QThread::finished, &window, [thread, poll, box, deliver]() mutable {
        // The timer's lambda shares the box, so it goes before the reset.
        delete poll;
        box.reset();
        thread->deleteLater();
        --underWay;
        deliver();
    });
    thread->start();
#endif
}
