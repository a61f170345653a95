#pragma once

#include <functional>

class QWidget;

// Starts the program as a user starts it: the application, Russian texts for
// Qt's own dialogs, the main window, the event loop. The hook, if given,
// sees the window just before the event loop starts (the start-up benchmark
// uses it to stop after the first paint).
int RunProgram(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeEventLoop = {});
