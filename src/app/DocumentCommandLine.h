#pragma once

#include <QString>

#include <cstdio>

struct CommandLine;

// The documents the command line writes without a window: a worksheet, a
// class set, slides or an animation. They paint text, and so start a
// QGuiApplication with no screen.
int RunDocumentWithoutWindow(int argc, char* argv[], const QString& language);

// Writes the document the command line asks for. Everything is checked
// before anything is written (the graph, the sources or steps, the output),
// and a failure leaves nothing behind. On an error, writes the message to
// `err` and returns its code (64 for bad sources or steps); else 0.
int WriteDocumentFile(const CommandLine& line, std::FILE* err);
