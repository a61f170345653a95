#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// What differs between the systems the program starts on: its arguments,
// its terminal, its display and the work that can be begun before the
// display answers. One file per system implements it.
namespace Platform {

// The arguments as text. On Windows argv is in the ANSI code page, which
// loses Cyrillic, so they come from the UTF-16 command line.
QStringList Arguments(int argc, char* argv[]);
// The same as the bytes names travel in (see EncodedName): on POSIX exactly
// what the system passed, which need not be valid text.
QList<QByteArray> RawArguments(int argc, char* argv[]);

// The answers on the terminal are UTF-8 bytes with their line ends as
// written, on every system, and reach the terminal the program was started
// from.
void AnswerOnTheTerminal();

// Whether a window can be shown at all.
bool HasDisplay();

// Begins, before the application connects to its display, work that would
// otherwise hold up the first window; FinishStartUpWork waits for it and
// must be called before any text is measured.
void BeginStartUpWork();
void FinishStartUpWork();

} // namespace Platform
