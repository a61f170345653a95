#pragma once

#include "RandomGraph.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

struct CommandLine;

// The program's answers without a window: --help, --version, --protocol,
// --worksheet and bad arguments, on the terminal. It starts a
// QCoreApplication (for the worksheet's fonts a QGuiApplication with no
// screen), never widgets. Returns the exit status.
int RunWithoutWindow(int argc, char* argv[], const QString& language);

// Writes the text to `out`. When it cannot (a full or closed output),
// writes why to `err` and returns the error's code; else 0.
int WriteAll(const QByteArray& text, std::FILE* out, std::FILE* err);

// Loads the file and writes the protocol of its whole run to `out`. On an
// error, writes the message to `err` and returns the error's code; else 0.
int WriteProtocol(const QByteArray& file, std::FILE* out, std::FILE* err);
// The same for a numbered random graph, also written to the next free
// randomK.txt in the current folder; when the protocol cannot be written,
// the file is taken back.
int WriteRandomProtocol(const RandomGraphId& graph, std::FILE* out, std::FILE* err);

// Writes the document the command line asks for (a worksheet, slides or an
// animation). Everything is checked before anything is written (the graph,
// the sources or steps, the output), and a failure leaves nothing behind.
// On an error, writes the message to `err` and returns its code (64 for bad
// sources or steps); else 0.
int WriteDocumentFile(const CommandLine& line, std::FILE* err);
