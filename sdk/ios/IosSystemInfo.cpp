/*
 * Holds one process-wide optional version text that engine resets clear.
 */
#include "sdk/ios/IosSystemInfo.h"

#include "engine/core/Engine.h"

namespace sdk {
namespace {

std::optional<std::string>& Version() {
    static std::optional<std::string> v;
    // The static initializer runs once, on the first call, so repeated reads do not register
    // further reset hooks.
    static bool registered = [] {
        engine::Engine::RegisterReset([] { Version().reset(); });
        return true;
    }();
    (void)registered;
    return v;
}

}  // namespace

std::optional<std::string> IosSystemInfo::SystemVersion() { return Version(); }
void IosSystemInfo::SetSystemVersion(std::optional<std::string> version) {
    Version() = std::move(version);
}

}  // namespace sdk
