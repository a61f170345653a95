// Starts the program as a student does, with a graph named on the command
// line, and closes its window once the window shows that graph: the whole
// start (settings, language, the font configuration read on another thread,
// the window, the file opened) and the end, as no test inside one process
// can run them. Exits with 0 when the window showed the graph.
#include "Program.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    int shown = 1;
    const int status = RunProgram(argc, argv, [&shown](QWidget& window) {
        // Queued after the opening of the file named on the command line.
        QTimer::singleShot(0, &window, [&window, &shown] {
            shown = window.windowTitle().startsWith(QStringLiteral("star.txt")) ? 0 : 1;
            if (shown != 0)
                std::fprintf(stderr, "the window's title: %s\n", qUtf8Printable(window.windowTitle()));
            window.close();
        });
    });
    return status != 0 ? status : shown;
}
