/*
 * Wraps one repeating timer whose timeouts go out as the tick signal, and stops it once the lesson
 * is finished.
 */
#include "AutoRun.h"

#include "Lesson.h"

#include <QTimer>

AutoRun::AutoRun(Lesson& lesson, QObject* parent)
    : QObject(parent)
    , tmrAuto(new QTimer(this))
{
    tmrAuto->setObjectName(QStringLiteral("tmrAuto"));
    tmrAuto->setInterval(1000);
    connect(tmrAuto, &QTimer::timeout, this, &AutoRun::tick);
    connect(&lesson, &Lesson::moved, this, [this, &lesson] {
        if (lesson.finished())
            stop();
    });
}

bool AutoRun::running() const
{
    return tmrAuto->isActive();
}

int AutoRun::interval() const
{
    return tmrAuto->interval();
}

void AutoRun::toggle()
{
    if (running())
        tmrAuto->stop();
    else
        tmrAuto->start();
    // Read back after the change, so the signal carries the new state.
    emit runningChanged(running());
}

void AutoRun::stop()
{
    // Goes through toggle() so that a real stop is announced and a second one stays silent.
    if (running())
        toggle();
}

void AutoRun::setInterval(int milliseconds)
{
    if (milliseconds == interval())
        return;
    // On a running timer this restarts the period.
    tmrAuto->setInterval(milliseconds);
    emit intervalChanged(milliseconds);
}
