// The browser (Qt's WebAssembly platform).
#include "Platform.h"

#include <QFile>

namespace Platform {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    return arguments;
}

// Each argument's bytes are copied up to the closing zero, so the list does not depend on argv
// afterwards.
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
    return true;
}

// Nothing is begun here, so FinishStartUpWork has nothing to wait for.
void BeginStartUpWork()
{
}

void FinishStartUpWork()
{
}

} // namespace Platform
