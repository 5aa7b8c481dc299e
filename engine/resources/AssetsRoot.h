#pragma once
// Where the assets folder is when nothing sets it (Resources::SetRoot overrides it).
#include <filesystem>

namespace engine {

// The first that applies: the folder the TESSERA_ASSETS_DIR environment variable names;
// "assets" beside the executable (a copied bundle); "../share/tessera/assets" from the
// executable's folder (installed under a prefix); else `builtIn`, the source tree's folder
// compiled in, so a build runs where it was built.
std::filesystem::path FindAssetsRoot(const char* envValue, const std::filesystem::path& executable,
                                     const std::filesystem::path& builtIn);

}  // namespace engine
