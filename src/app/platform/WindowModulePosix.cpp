/*
 * Tries two places for the module, loads the first file that exists and hands control to its
 * entry. Any failure on the way is kept as text and printed at the end, in both languages.
 */
#include "WindowModule.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

fs::path ProgramFolder()
{
    // The link names the running executable itself, however the program was called; the error code
    // keeps a failed read from throwing.
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

} // namespace

int RunWindowModule(int argc, char* argv[], const char* moduleFile)
{
    const fs::path folder = ProgramFolder();
    std::string failure;
    for (const fs::path& module : {folder / moduleFile, folder / BFS_TUTOR_MODULE_DIR / moduleFile}) {
        if (!fs::exists(module))
            continue;
        // RTLD_NOW resolves the module's functions here, so a missing one is reported below
        // instead of stopping the program later.
        void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            failure = ::dlerror();
            // A module that exists but does not load ends the search, so its own reason is what
            // gets printed.
            break;
        }
        using Entry = int (*)(int, char**);
        if (const auto run = reinterpret_cast<Entry>(::dlsym(handle, "bfs_tutor_run")))
            return run(argc, argv); // the module stays loaded to the end
        failure = module.string() + ": no entry bfs_tutor_run";
        break;
    }
    // Still empty only when neither file exists.
    if (failure.empty())
        failure = std::string(moduleFile) + " is neither beside the program nor in " BFS_TUTOR_MODULE_DIR;
    std::fprintf(stderr, "Окно программы не загружено: %s.\nThe program's window could not be loaded: %s.\n",
                 failure.c_str(), failure.c_str());
    return 1;
}
