#pragma once
// Sets up an automated run from its options and tidies up after it: the data folder (a fresh
// temporary one unless named, for automated and headless runs; a windowed run plays in the
// player's profile), the seed of the random source, the device clock (from the start
// instant, advancing with the engine's real time, so with the frames), the log file, and no
// network for an automated run (what outside servers answer is not part of a replay, unless a
// file of their answers is, which then stands for the whole outside world). Begin
// before the engine exists (the folder and clock).
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/automation/SessionOptions.h"

namespace engine {
class Engine;
}

namespace engine::automation {

class Session {
public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False with the reason when the folder, the clock file or the log cannot be set up.
    bool Begin(const SessionOptions& options, std::string& error);
    // After a failed Begin: the options were at fault (a clock file that holds no time), not
    // the machine.
    bool badInput() const { return badInput_; }
    // Restores the system clock, closes the log and removes a fresh data folder.
    void End();

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    bool freshFolder() const { return fresh_; }
    // The start instant of a fixed clock (ticks of the DateTime it was given).
    int64_t startTicks() const { return startTicks_; }

private:
    bool SetUpClock(const SessionOptions& options, std::string& error);
    bool SetUpWeb(const SessionOptions& options, std::string& error);

    std::filesystem::path dataFolder_;
    bool fresh_ = false;
    bool fixedClock_ = false;
    bool offline_ = false;
    bool canned_ = false;
    int64_t startTicks_ = 0;
    std::FILE* log_ = nullptr;
    bool ended_ = false;
    bool badInput_ = false;
};

}  // namespace engine::automation
