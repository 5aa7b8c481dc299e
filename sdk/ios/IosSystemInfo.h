#pragma once
// What the iOS system reports about itself. Off iOS (this machine) there is no version; tests
// set one. Reset with every engine.
#include <optional>
#include <string>

namespace sdk {

class IosSystemInfo {
public:
    // For example "17.4.1"; nullopt when not running on iOS.
    static std::optional<std::string> SystemVersion();
    static void SetSystemVersion(std::optional<std::string> version);
};

}  // namespace sdk
