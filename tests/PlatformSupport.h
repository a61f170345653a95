#pragma once

// What the tests need to know of the platform they run on.
#ifdef _WIN32
constexpr bool OnWindows = true;
// Windows has no user that every permission yields to in the same way.
inline bool RunningAsRoot()
{
    return false;
}
// Nor named pipes in its file system: false, made nothing.
inline bool MakeFifo(const char*)
{
    return false;
}
#else
#include <sys/stat.h>
#include <unistd.h>
constexpr bool OnWindows = false;
inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}
inline bool MakeFifo(const char* path)
{
    return ::mkfifo(path, 0600) == 0;
}
#endif
