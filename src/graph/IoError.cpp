#include "IoError.h"

#include "PrintableText.h"

#include <cerrno>

namespace {

IoError OpenError(int error, const std::string& quoted)
{
    switch (error) {
    case ENOENT:
        return IoError(FileNotFound, "файл " + quoted + " не найден");
    case ENOTDIR:
        return IoError(PathNotFound, "путь к файлу " + quoted + " не найден");
    case EISDIR:
        return IoError(AccessDenied, quoted + " — это папка, а не файл");
    case EACCES:
    case EPERM:
        return IoError(AccessDenied, "нет доступа к файлу " + quoted);
    case ENXIO: // a socket, or a device with nothing behind it
        return IoError(AccessDenied, quoted + " — не обычный файл");
    default:
        return IoError(DiskReadError, "не удалось прочитать файл " + quoted);
    }
}

IoError CreateError(int error, const std::string& quoted)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return IoError(PathNotFound, "папка для файла " + quoted + " не найдена");
    case EACCES:
    case EPERM:
    case EROFS:
        return IoError(AccessDenied, "нет права создать файл " + quoted + " в этой папке");
    default:
        return IoError(DiskWriteError, "не удалось создать файл " + quoted);
    }
}

IoError WriteError(int error, const std::string& quoted)
{
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return IoError(DiskWriteError, "не удалось записать файл " + quoted + ": на диске нет места");
    return IoError(DiskWriteError, "не удалось записать файл " + quoted);
}

} // namespace

IoError SystemIoError(int error, const std::string& fileName, FileAction action)
{
    const std::string quoted = "\"" + PrintableText(fileName) + "\"";
    switch (action) {
    case FileAction::Open:
        return OpenError(error, quoted);
    case FileAction::Create:
        return CreateError(error, quoted);
    case FileAction::Write:
        break;
    }
    return WriteError(error, quoted);
}

IoError NotARegularFileError(const std::string& fileName)
{
    return IoError(AccessDenied, "\"" + PrintableText(fileName)
                                     + "\" — не обычный файл (канал, устройство или сокет): граф читается только из обычного файла");
}
