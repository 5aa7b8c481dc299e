/*
 * Keeps accepted vibrations and haptic kinds in two process-wide lists, in call order, and turns
 * bad input away before it reaches them. Entries stay until ClearRecorded empties both lists, so
 * one test's calls are still there for the next unless it is called.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::vector<Haptics::Vibration>& Recording() {
    static std::vector<Haptics::Vibration> recorded;
    return recorded;
}

std::vector<int>& Kinds() {
    static std::vector<int> kinds;
    return kinds;
}

}  // namespace

void Haptics::Play(int kind) {
    if (kind < 0) {
        Log::Warning("Haptics - haptic kind ", kind, " refused");
        return;
    }
    Kinds().push_back(kind);
}

const std::vector<int>& Haptics::PlayedKinds() { return Kinds(); }

void Haptics::Vibrate(int milliseconds) {
    // The leading 0 is the off time, so 50 ms becomes {0, 50}; a negative duration is caught by
    // the span overload's check.
    const int pattern[] = {0, milliseconds};
    Vibrate(std::span<const int>(pattern));
}

void Haptics::Vibrate(std::span<const int> pattern) {
    if (pattern.empty() ||
        std::any_of(pattern.begin(), pattern.end(), [](int ms) { return ms < 0; })) {
        Log::Warning("Haptics - invalid vibration pattern refused");
        return;
    }
    Recording().push_back({std::vector<int>(pattern.begin(), pattern.end())});
}

const std::vector<Haptics::Vibration>& Haptics::Recorded() { return Recording(); }

void Haptics::ClearRecorded() {
    Recording().clear();
    Kinds().clear();
}

}  // namespace engine
