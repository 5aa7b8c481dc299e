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

// A settings-store entry saying that the day's special offer was already shown at the fixed
// clock's start (2027-01-01 09:00 UTC, packed), so the home screen opens nothing over a script.
inline constexpr const char* kSpecialOfferShown =
    R"("string":{"AutoShowSpecialOffer":"5251029926427387904"})";

}  // namespace tessera::apptest
