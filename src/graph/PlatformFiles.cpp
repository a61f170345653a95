/*
 * Opens, classifies, reads and closes files through plain descriptors, with one set of bodies for
 * Windows and one for POSIX chosen at compile time. A descriptor from OpenForReading goes to
 * KindOfOpened, and on POSIX to WaitOnReads before any read that should block, because it was
 * opened non-blocking. The caller owns it until CloseDescriptor. New files go through
 * CreateExclusively, which gives a stdio stream instead, and the last two functions work on the
 * name alone.
 */
#include "PlatformFiles.h"

#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#ifdef _WIN32

int OpenForReading(const std::filesystem::path& path)
{
    // Binary, so that CR LF and Ctrl-Z reach the reader as they are.
    return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int KindOfOpened(int descriptor)
{
    struct _stat64 info {};
    if (::_fstat64(descriptor, &info) != 0)
        return -2;
    if ((info.st_mode & _S_IFMT) == _S_IFDIR)
        return -1;
    return (info.st_mode & _S_IFMT) == _S_IFREG ? 1 : 0;
}

// Nothing to undo here: the open above sets no non-blocking mode.
void WaitOnReads(int)
{
}

long ReadSome(int descriptor, void* buffer, std::size_t size)
{
    // _read rejects counts above INT_MAX, so a request is cut to 2^30 bytes; a caller must accept
    // fewer bytes than it asked for.
    return ::_read(descriptor, buffer, unsigned(std::min<std::size_t>(size, 1u << 30)));
}

void CloseDescriptor(int descriptor)
{
    ::_close(descriptor);
}

std::FILE* CreateExclusively(const std::filesystem::path& path)
{
    const int descriptor =
        ::_wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::_fdopen(descriptor, "wb");
    // Once _fdopen succeeds the stream owns the descriptor and fclose closes it; only on failure
    // is it still ours to close.
    if (!file)
        ::_close(descriptor);
    return file;
}

#else

int OpenForReading(const std::filesystem::path& path)
{
    // Without waiting, so that a named pipe with no writer cannot hold the program.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int KindOfOpened(int descriptor)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return -2;
    if (S_ISDIR(info.st_mode))
        return -1;
    return S_ISREG(info.st_mode) ? 1 : 0;
}

void WaitOnReads(int descriptor)
{
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
}

long ReadSome(int descriptor, void* buffer, std::size_t size)
{
    return long(::read(descriptor, buffer, size));
}

void CloseDescriptor(int descriptor)
{
    ::close(descriptor);
}

std::FILE* CreateExclusively(const std::filesystem::path& path)
{
    // "x": create exclusively, so a file that appeared meanwhile is never overwritten.
    return std::fopen(path.c_str(), "wbx");
}

#endif

std::string NameForMessages(const std::filesystem::path& path)
{
#ifdef _WIN32
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
#else
    return path.string();
#endif
}

bool IsDeviceName([[maybe_unused]] const std::filesystem::path& path)
{
#ifdef _WIN32
    std::wstring stem = path.filename().wstring();
    // Cut at the first dot, so "nul.tar.gz" leaves "nul"; without a dot, find gives npos and the
    // whole name stays.
    stem = stem.substr(0, stem.find(L'.'));
    while (!stem.empty() && (stem.back() == L' ' || stem.back() == L':'))
        stem.pop_back();
    for (wchar_t& c : stem)
        c = wchar_t(std::towupper(c));
    static const std::wstring devices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    if (std::find(std::begin(devices), std::end(devices), stem) != std::end(devices))
        return true;
    // One digit from 1 to 9 must follow, so "COM0" and "COM10" are ordinary names.
    return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) && stem[3] >= L'1'
        && stem[3] <= L'9';
#else
    return false;
#endif
}
