#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <string>

// File names between Qt and the core, without loss: on POSIX a name is the
// bytes the system spells it with (which need not be valid text), on
// Windows its UTF-16.

std::filesystem::path FilePath(const QString& name);
// A name as bytes, as it travels from the command line to the core: on
// POSIX the bytes the system passed, on Windows UTF-8.
QByteArray EncodedName(const QString& name);
QString DecodedName(const QByteArray& encodedName);
std::filesystem::path FilePathOfEncoded(const QByteArray& encodedName);
// A path's name for the window and its messages.
QString ShownName(const std::filesystem::path& path);
// The same for the core's messages, which carry UTF-8 or, on POSIX, bytes.
std::string ShownNameBytes(const QString& name);

// The longest file name, in the bytes names are spelled in, that the file
// system of `folder` takes.
int LongestFileName(const QString& folder);
