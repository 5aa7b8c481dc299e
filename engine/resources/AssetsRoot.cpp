#include "engine/resources/AssetsRoot.h"

namespace fs = std::filesystem;

namespace engine {

fs::path FindAssetsRoot(const char* envValue, const fs::path& executable, const fs::path& builtIn) {
    if (envValue && *envValue) return fs::path(envValue);
    if (!executable.empty()) {
        std::error_code ec;
        const fs::path dir = executable.parent_path();
        for (const fs::path& candidate :
             {dir / "assets", dir / ".." / "share" / "tessera" / "assets"})
            if (fs::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return builtIn;
}

}  // namespace engine
