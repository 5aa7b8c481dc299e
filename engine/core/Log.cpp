/*
 * Hands each line to the installed sink, or to stderr behind a one-letter level tag when none is
 * set; the mutex stays held while the sink runs, so a sink must not log or call SetSink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink s;
    return s;
}
}  // namespace

void Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

void Log::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
    std::fprintf(stderr, "%s%s\n", tag, line.c_str());
}

}  // namespace engine
