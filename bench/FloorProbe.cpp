// The floor for start-up: the least a Qt Widgets program does to show a
// window of the same size with one line of text (so that, like any window
// with words on it, it loads the fonts), exiting after its first paint.
// The size is the program's window at its first start: the form with the
// panel beside it, the menu bar above and the status bar below. A larger
// window costs more to fill and to hand to the display, whatever is in it.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1013, 556);
    new QLabel(QStringLiteral("Обход в ширину"), &window);
    window.show();
    new QuitAfterFirstPaint(window);
    return QApplication::exec();
}
