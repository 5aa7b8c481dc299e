#pragma once
// The device's vibration motor and its haptic effects (selection, success, impacts ...: the
// platform's numbered kinds). Headless nothing shakes: every call is recorded so tests can see
// what would have been felt.
#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

class Haptics {
public:
    struct Vibration {
        // Milliseconds, alternating off and on as the platform's pattern call takes them; a
        // single vibration of n ms is recorded as {0, n}.
        std::vector<int> pattern;
        bool operator==(const Vibration&) const = default;
    };

    static void Vibrate(int milliseconds);
    // Refused, with a log line, when empty or holding a negative duration.
    static void Vibrate(std::span<const int> pattern);
    static void Vibrate(std::initializer_list<int> pattern) {
        Vibrate(std::span<const int>(pattern.begin(), pattern.size()));
    }

    // A haptic effect of the platform's kind number; negative kinds are refused.
    static void Play(int kind);

    static const std::vector<Vibration>& Recorded();
    static const std::vector<int>& PlayedKinds();
    static void ClearRecorded();
    static void ResetForTests() { ClearRecorded(); }
};

}  // namespace engine
