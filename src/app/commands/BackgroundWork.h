#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class Prompts;
class QWidget;
struct WorkProgress;

// Makes the bytes of a long piece of work (a worksheet, a class set, slides,
// an animation) on a thread of its own, while a progress box with Cancel
// says how far it has come and the window keeps answering. On the window's
// thread, `finished` then gets the bytes, through the prompts' answer
// boundary (where an error of the work is shown); a cancelled piece of work
// calls nothing. In a browser, which has one thread, the work is done at
// once.
void RunInBackground(Prompts& prompts, QWidget& window, const QString& caption,
                     std::function<QByteArray(WorkProgress&)> work, std::function<void(const QByteArray&)> finished);

// How many pieces of work are under way (tests wait for none).
int BackgroundWorkUnderWay();
