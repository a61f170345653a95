#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <string>

// File names between Qt and the core, without loss: on POSIX a name is the
// bytes the system spells it with (which need not be valid text), on
// Windows its UTF-16.

std::filesystem::path FilePath(const QString& name);
// From the name as the system passed it (a command-line argument, a drop).
std::filesystem::path FilePathOfEncoded(const QByteArray& encodedName);
// A path's name for the window and its messages.
QString ShownName(const std::filesystem::path& path);
// The same for the core's messages, which carry UTF-8 or, on POSIX, bytes.
std::string ShownNameBytes(const QString& name);

// Whether the user may write to the file or folder: 0, or errno.
int WriteAccessError(const QString& name);
