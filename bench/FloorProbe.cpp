// The floor for start-up: the least a Qt Widgets program does to show a
// window of the same size, exiting after its first paint.
#include "FirstPaint.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(737, 521);
    window.show();
    new QuitAfterFirstPaint(window);
    return QApplication::exec();
}
