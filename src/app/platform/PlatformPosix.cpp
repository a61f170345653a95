// Linux and the other POSIX systems.
#include "Platform.h"

#include <QFile>

#include <cstdlib>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <thread>
#endif

namespace Platform {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

QList<QByteArray> RawArguments(int argc, char* argv[])
{
    QList<QByteArray> raw;
    for (int i = 0; i < argc; ++i)
        raw << QByteArray(argv[i]);
    return raw;
}

void AnswerOnTheTerminal()
{
}

bool HasDisplay()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

#ifdef Q_OS_LINUX
namespace {
std::jthread fontConfiguration;
} // namespace

// Under Qt's fonts on Linux, fontconfig reads its configuration and looks
// over the installed fonts once, when the first text is measured: a good
// part of start-up, on the one thread that builds the window. Begun here, it
// is done on the other core while the application connects to the display.
// The library is already loaded with Qt; without it nothing is begun.
void BeginStartUpWork()
{
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        fontConfiguration = std::jthread(init);
}

void FinishStartUpWork()
{
    // Done before any text is measured, or Qt would read it all again.
    if (fontConfiguration.joinable())
        fontConfiguration.join();
}
#else
void BeginStartUpWork()
{
}

void FinishStartUpWork()
{
}
#endif

} // namespace Platform
