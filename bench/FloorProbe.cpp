// The floor for start-up: the least a Qt Widgets program does to show a
// window of the same size with one line of text (so that, like any window
// with words on it, it loads the fonts), exiting after its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(737, 521);
    new QLabel(QStringLiteral("Обход в ширину"), &window);
    window.show();
    new QuitAfterFirstPaint(window);
    return QApplication::exec();
}
