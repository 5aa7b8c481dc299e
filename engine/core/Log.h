#pragma once
// One log for the whole program. Lines carry a subject prefix chosen by the caller
// ("UMP - ", "TimeServer - "). Logging is off at start, like the engine's; when off, a call
// formats nothing.
#include <atomic>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string& line)>;

    static bool Enabled() { return enabled_; }
    // While kept on (a run that asked for a log file), switching off is ignored.
    static void SetEnabled(bool on) { enabled_ = on || keptOn_; }
    static void KeepEnabled(bool on) {
        keptOn_ = on;
        if (on) enabled_ = true;
    }
    // Replaces where lines go (stderr by default); an empty sink restores stderr.
    static void SetSink(Sink sink);

    template <class... A>
    static void Info(const A&... parts) {
        if (enabled_) Write(LogLevel::Info, Concat(parts...));
    }
    template <class... A>
    static void Warning(const A&... parts) {
        if (enabled_) Write(LogLevel::Warning, Concat(parts...));
    }
    template <class... A>
    static void Error(const A&... parts) {
        if (enabled_) Write(LogLevel::Error, Concat(parts...));
    }

    // What happened to the player's stored data (a damaged file set aside, a backup loaded, a
    // save that failed): written as an error whether or not logging is on, so a run shows it on
    // stderr (or in its log file) without asking for developer logs.
    template <class... A>
    static void Report(const A&... parts) {
        Write(LogLevel::Error, Concat(parts...));
    }

    template <class... A>
    static std::string Concat(const A&... parts) {
        std::ostringstream os;
        os.imbue(std::locale::classic());
        (os << ... << parts);
        return os.str();
    }

private:
    static void Write(LogLevel level, const std::string& line);
    static inline std::atomic<bool> enabled_{false};
    static inline std::atomic<bool> keptOn_{false};
};

}  // namespace engine
