#pragma once
// Where the app tests find the game executable.
#include <filesystem>

namespace tessera::apptest {

// The build names the executable; else it sits in the build folder, one above the test binary.
inline std::filesystem::path Executable() {
#ifdef TESSERA_EXECUTABLE
    return TESSERA_EXECUTABLE;
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tessera";
#endif
}

}  // namespace tessera::apptest
