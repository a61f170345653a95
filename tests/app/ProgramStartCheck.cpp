// Starts the program as a student does, with a graph named on the command
// line (or none), and closes its window once the window shows that graph: the whole
// start (settings, language, the font configuration read on another thread,
// the window, the file opened) and the end, as no test inside one process
// can run them. Exits with 0 when the window showed the graph, and a word in
// the status bar, if any, was not painted over the status line.
#include "Program.h"
#include "StatusLine.h"

#include <QStatusBar>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    int shown = 1;
    const bool graphNamed = argc > 1;
    const int status = RunProgram(argc, argv, [&shown, graphNamed](QWidget& window) {
        // Queued after the opening of the file named on the command line.
        QTimer::singleShot(0, &window, [&window, &shown, graphNamed] {
            shown = !graphNamed || window.windowTitle().startsWith(QStringLiteral("star.txt")) ? 0 : 1;
            if (shown != 0)
                std::fprintf(stderr, "the window's title: %s\n", qUtf8Printable(window.windowTitle()));
            const auto* bar = window.findChild<QStatusBar*>();
            const auto* line = window.findChild<StatusLine*>();
            if (bar && line && !bar->currentMessage().isEmpty() && line->isVisible()) {
                std::fprintf(stderr, "the status bar says \"%s\" over its line\n", qUtf8Printable(bar->currentMessage()));
                shown = 1;
            }
            window.close();
        });
    });
    return status != 0 ? status : shown;
}
