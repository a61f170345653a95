/*
 * Converts file names between QString, encoded bytes and filesystem paths, with one set of
 * definitions for Windows and one for other systems. On Windows paths are built from UTF-16 and
 * the encoded form is UTF-8; elsewhere names pass through QFile's encoding and paths are built
 * from the bytes, so encoding and decoding must stay a matching pair.
 */
#include "FilePaths.h"

#include <QFile>

#ifndef _WIN32
#include <unistd.h>
#endif

#ifdef _WIN32

std::filesystem::path FilePath(const QString& name)
{
    return std::filesystem::path(name.toStdWString());
}

QByteArray EncodedName(const QString& name)
{
    return name.toUtf8();
}

QString DecodedName(const QByteArray& encodedName)
{
    return QString::fromUtf8(encodedName);
}

std::filesystem::path FilePathOfEncoded(const QByteArray& encodedName)
{
    return FilePath(DecodedName(encodedName));
}

QString ShownName(const std::filesystem::path& path)
{
    return QString::fromStdWString(path.wstring());
}

int LongestFileName(const QString&)
{
    return 255 * 3; // 255 UTF-16 characters, each at most three bytes of UTF-8
}

std::string ShownNameBytes(const QString& name)
{
    return name.toStdString();
}

#else

std::filesystem::path FilePath(const QString& name)
{
    return FilePathOfEncoded(EncodedName(name));
}

QByteArray EncodedName(const QString& name)
{
    return QFile::encodeName(name);
}

QString DecodedName(const QByteArray& encodedName)
{
    return QFile::decodeName(encodedName);
}

std::filesystem::path FilePathOfEncoded(const QByteArray& encodedName)
{
    // The bytes go in as they are; a detour through QString could change a name that is not valid
    // text.
    return std::filesystem::path(encodedName.toStdString());
}

QString ShownName(const std::filesystem::path& path)
{
    return DecodedName(QByteArray::fromStdString(path.string()));
}

int LongestFileName(const QString& folder)
{
    // pathconf gives -1 on failure or when there is no limit; 255 is used then.
    const long longest = ::pathconf(EncodedName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? int(longest) : 255;
}

std::string ShownNameBytes(const QString& name)
{
    return EncodedName(name).toStdString();
}

#endif
