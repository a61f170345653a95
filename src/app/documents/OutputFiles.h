#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <vector>

struct DocumentFile;
struct GraphState;
class QImage;

// Every file the program writes goes out through here: whole or not at
// all, under exactly the name it was given, and only over a regular file or
// a missing name (see AtomicSave.h). Throws an IoError that says why not.
void SaveOutput(const std::filesystem::path& path, const QByteArray& bytes);
// The same for a name from the window, which is always valid text.
void SaveOutput(const QString& path, const QByteArray& bytes);

// A new folder of files, written whole or not at all, into a missing name
// or an empty folder (see AtomicSave.h).
void SaveOutputFolder(const std::filesystem::path& folder, const std::vector<DocumentFile>& files);
void SaveOutputFolder(const QString& folder, const std::vector<DocumentFile>& files);

// The graph file as the program writes it (the loader's format, CR LF).
QByteArray GraphFileBytes(const GraphState& graph);
QByteArray PngBytes(const QImage& image);
