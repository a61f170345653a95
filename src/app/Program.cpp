#include "Program.h"

#include "MainForm.h"
#include "Prompts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

bool HasDisplay()
{
#ifdef Q_OS_LINUX
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int RunProgram(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeEventLoop)
{
    if (!HasDisplay()) {
        std::fputs("Нет экрана для окна программы: запустите её в графическом сеансе (или задайте DISPLAY).\n"
                   "No display to show the window on: start the program from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(TfrmMain::applicationTitle());
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtPrompts prompts;
    TfrmMain frmMain(prompts);
    frmMain.show();
    if (beforeEventLoop)
        beforeEventLoop(frmMain);
    return QApplication::exec();
}
