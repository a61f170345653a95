#pragma once

#include <QByteArray>
#include <QCoreApplication>

class StepHistory;
struct WorkProgress;

// What an animation is made from: the graph's run (in the history, at any
// step), the steps to show, first and last (0: the run's last), how long
// each shows, and the zoom of its pictures.
struct AnimationRequest {
    const StepHistory& history;
    int from = 1;
    int to = 0;
    int delayMs = 1000;
    qreal zoom = 1;
    // Told of each frame; called off, the writing throws WorkCancelled.
    WorkProgress* progress = nullptr;
};

// Whether this build can write animations (it needs giflib).
bool AnimationAvailable();

// The run as an animated GIF that loops, a frame a step: each frame the
// picture with the queue strip under it, as the form shows them after that
// step at that zoom. A frame keeps every colour of its picture while they
// are 256 or fewer, which they are at 100 %; a smoothed zoom with more is
// reduced to 256. After the first frame only the rectangle a step changed
// is stored.
class AnimationGif {
    Q_DECLARE_TR_FUNCTIONS(AnimationGif)

public:
    static QByteArray write(const AnimationRequest& request);
};
