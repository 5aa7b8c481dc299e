#pragma once
// The maker's native video player as the game reaches it through the platform's bridge to
// Android classes: static methods of a class looked up by name, with typed arguments, and events
// sent back as one JSON text to a named method of a named scene object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// The host application's current Android activity, as the engine's player class hands it out.
struct NativeActivity {};

// One argument of a static call: absent text (null), text, a 32-bit integer, a flag, or the
// activity.
using NativeArg = std::variant<std::nullptr_t, std::string, int32_t, bool, NativeActivity>;

class INativeVideoPlayer {
public:
    // Delivers one event on the main thread: scene object name, method name, JSON text.
    using MessageChannel = std::function<void(const std::string& object, const std::string& method,
                                              const std::string& text)>;

    virtual ~INativeVideoPlayer() = default;
    // Calls a static method of the class. Throws std::runtime_error when the class or method is
    // missing or the arguments do not match, as the platform call would. The answer is the
    // method's boolean result ("hasCached"); false for the methods without one.
    virtual bool CallStatic(const std::string& className, const std::string& method,
                            const std::vector<NativeArg>& args) = 0;
    // Where events go; the engine side installs it.
    virtual void SetMessageChannel(MessageChannel channel) = 0;
};

}  // namespace sdk
