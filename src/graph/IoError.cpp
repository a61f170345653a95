/*
 * Builds the errors reported for files, each a code with a message form and its arguments. An
 * errno value goes to the table for the action that failed, which picks code and wording; a failed
 * save is judged from facts the caller has gathered. File names pass through PrintableText before
 * they reach the tables, which insert them as given.
 */
#include "IoError.h"

#include "PrintableText.h"

#include <cerrno>

std::string FillForm(const std::string& form, const std::vector<std::string>& arguments)
{
    std::string text;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // A marker is one digit long: "%10" is the first argument followed by a 0.
        const bool marker = form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9';
        const std::size_t index = marker ? std::size_t(form[i + 1] - '1') : 0;
        // A marker without an argument is copied as it stands: "%1 %2" with only "a" gives "a %2".
        // Inserted text is not scanned again, so a file name containing "%2" stays whole.
        if (marker && index < arguments.size()) {
            text += arguments[index];
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

// The base class is initialised first, so FillForm reads the arguments before they are moved into
// the member. Only the pointer to the form is kept, so the form must outlive the error, as a
// string literal does.
IoError::IoError(int code, const char* form, std::vector<std::string> arguments)
    : std::runtime_error("Ошибка ввода-вывода " + std::to_string(code) + ": " + FillForm(form, arguments))
    , code_(code)
    , form_(form)
    , arguments_(std::move(arguments))
{
}

namespace {

IoError OpenError(int error, const std::string& name)
{
    switch (error) {
    case ENOENT:
        return {FileNotFound, QT_TRANSLATE_NOOP("IoError", "файл \"%1\" не найден"), {name}};
    // The graph reader passes this value when the folder itself is missing, so ENOENT is left for
    // a missing file.
    case ENOTDIR:
        return {PathNotFound, QT_TRANSLATE_NOOP("IoError", "путь к файлу \"%1\" не найден"), {name}};
    case EISDIR:
        return {AccessDenied, QT_TRANSLATE_NOOP("IoError", "\"%1\" — это папка, а не файл"), {name}};
    case EACCES:
    case EPERM:
        return {AccessDenied, QT_TRANSLATE_NOOP("IoError", "нет доступа к файлу \"%1\""), {name}};
    case ENXIO: // a socket, or a device with nothing behind it
        return NotARegularFileError(name);
    default:
        return {DiskReadError, QT_TRANSLATE_NOOP("IoError", "не удалось прочитать файл \"%1\""), {name}};
    }
}

IoError CreateError(int error, const std::string& name)
{
    switch (error) {
    case ENAMETOOLONG:
        return {AccessDenied,
                QT_TRANSLATE_NOOP("IoError", "имя файла \"%1\" слишком длинное для этой файловой системы"), {name}};
    // A file about to be created need not exist, so here ENOENT speaks of the folder, unlike when
    // opening.
    case ENOENT:
    case ENOTDIR:
        return {PathNotFound, QT_TRANSLATE_NOOP("IoError", "папка для файла \"%1\" не найдена"), {name}};
    case EACCES:
    case EPERM:
        return {AccessDenied, QT_TRANSLATE_NOOP("IoError", "нет права создать файл \"%1\" в этой папке"), {name}};
    case EROFS:
        return {AccessDenied,
                QT_TRANSLATE_NOOP("IoError", "диск, на котором должен быть файл \"%1\", только для чтения"),
                {name}};
    default:
        return {DiskWriteError, QT_TRANSLATE_NOOP("IoError", "не удалось создать файл \"%1\""), {name}};
    }
}

IoError WriteError(int error, const std::string& name)
{
#ifdef EDQUOT
    // Not every platform defines EDQUOT, so it is named only where it exists.
    const bool quotaExceeded = error == EDQUOT;
#else
    const bool quotaExceeded = false; // Windows reports a full quota as ENOSPC
#endif
    // EFBIG, a file grown past the size limit, is also told as lack of space.
    if (error == ENOSPC || quotaExceeded || error == EFBIG)
        return {DiskWriteError, QT_TRANSLATE_NOOP("IoError", "не удалось записать файл \"%1\": на диске нет места"),
                {name}};
    return {DiskWriteError, QT_TRANSLATE_NOOP("IoError", "не удалось записать файл \"%1\""), {name}};
}

} // namespace

IoError SystemIoError(int error, const std::string& fileName, FileAction action)
{
    const std::string name = PrintableText(fileName);
    switch (action) {
    case FileAction::Open:
        return OpenError(error, name);
    case FileAction::Create:
        return CreateError(error, name);
    // Leaves the switch so that the return below ends every path.
    case FileAction::Write:
        break;
    }
    return WriteError(error, name);
}

std::optional<IoError> SaveFailure(const SaveFacts& facts)
{
    const std::string name = PrintableText(facts.fileName);
    // The order decides which cause is named when several hold. A missing folder comes first, as
    // nothing else can be judged without it.
    if (!facts.folderExists)
        return CreateError(ENOENT, name);
    // Tested before the general case below, which would call the file read-only when the whole
    // disk is.
    if (facts.fileExists && facts.fileWriteError == EROFS)
        return CreateError(EROFS, name);
    if (facts.fileExists && facts.fileWriteError != 0)
        return IoError{AccessDenied, QT_TRANSLATE_NOOP("IoError", "файл \"%1\" только для чтения"), {name}};
    // Reached for a new file, and for an existing one that may be written. A new file in a folder
    // giving EACCES ends here with the message about the right to create it.
    if (facts.folderWriteError != 0)
        return CreateError(facts.folderWriteError, name);
    return std::nullopt;
}

IoError NotARegularFileError(const std::string& fileName)
{
    return {AccessDenied,
            QT_TRANSLATE_NOOP("IoError", "\"%1\" — не обычный файл (канал, устройство или сокет): граф читается "
                                         "только из обычного файла"),
            {PrintableText(fileName)}};
}

IoError NotARegularOutputError(const std::string& fileName)
{
    return {AccessDenied,
            QT_TRANSLATE_NOOP("IoError", "\"%1\" — не обычный файл (канал, устройство или сокет): программа "
                                         "записывает только в обычные файлы, а его оставляет как есть"),
            {PrintableText(fileName)}};
}
