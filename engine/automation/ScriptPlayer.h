#pragma once
// Plays an InputScript into the engine: call BeforeFrame before every Engine::Step. Commands run
// in order; input goes through InputInjector as a player's would. A command that cannot be done
// (no such object or tile, an "until" that times out, no state provider for an "until") fails
// the run: the player stops and keeps the line and the reason.
#include <functional>
#include <string>

#include "engine/automation/InputScript.h"

namespace engine::automation {

class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Runs the commands that are due before the coming frame.
    void BeforeFrame();

    // Every command done, or the run failed, or the script quit.
    bool finished() const { return failed_ || next_ >= script_.commands().size(); }
    bool failed() const { return failed_; }
    int failedLine() const { return failedLine_; }
    const std::string& failure() const { return failure_; }
    // The line of the command running or due next; 0 when finished.
    int currentLine() const { return finished() ? 0 : script_.commands()[next_].line; }
    // Frames seen (BeforeFrame calls that returned).
    int frame() const { return frame_; }

    // Called by "dump": the file named, or "" for the run's numbered dump.
    std::function<void(const std::string& file)> onDump;

private:
    // Starts the current command; false when it failed.
    bool Start(const ScriptCommand& cmd);
    bool Done(const ScriptCommand& cmd);
    void Fail(const ScriptCommand& cmd, std::string reason);

    InputScript script_;
    size_t next_ = 0;
    bool started_ = false;
    int frame_ = 0;
    int startFrame_ = 0;
    double startTime_ = 0;
    bool failed_ = false;
    int failedLine_ = 0;
    std::string failure_;
};

}  // namespace engine::automation
