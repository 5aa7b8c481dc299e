#include "engine/automation/ScriptPlayer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/automation/StateProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiDriver.h"

namespace engine::automation {
namespace {

double RealNow() { return Engine::Current().clock.unscaledTime; }

// The top popup while any shows, else the screen.
bool IsCurrent(const IStateProvider& game, const std::string& name) {
    const auto popups = game.PopupStack();
    return popups.empty() ? game.CurrentScreen() == name : popups.back() == name;
}

}  // namespace

void ScriptPlayer::BeforeFrame() {
    const auto& cmds = script_.commands();
    while (!failed_ && next_ < cmds.size()) {
        if (!started_) {
            if (cmds[next_].atFrame >= 0 && frame_ < cmds[next_].atFrame) break;
            started_ = true;
            startFrame_ = frame_;
            startTime_ = RealNow();
            if (!Start(cmds[next_])) break;
        }
        // Read again: a next command grows the list, which may move it.
        if (!Done(cmds[next_])) break;
        ++next_;
        started_ = false;
    }
    ++frame_;
}

bool ScriptPlayer::Start(const ScriptCommand& cmd) {
    Log::Info("Script - line ", cmd.line, " at frame ", frame_);
    switch (cmd.op) {
        case ScriptOp::Down: InputInjector::PointerDown(cmd.point); break;
        case ScriptOp::Move: InputInjector::PointerMove(cmd.point); break;
        case ScriptOp::Up:
            if (cmd.hasPoint)
                InputInjector::PointerUp(cmd.point);
            else
                InputInjector::PointerUp();
            break;
        case ScriptOp::Tap: {
            // A player cannot tap what is hidden or shut to input: the step fails rather than
            // passing without effect.
            GameObject* target = GameObject::Find(cmd.text);
            if (!target) {
                Fail(cmd, "no active UI object \"" + cmd.text + "\"");
                return false;
            }
            if (const std::string why = ui::WhyNotTappable(*target); !why.empty()) {
                Fail(cmd, "cannot tap \"" + cmd.text + "\": " + why);
                return false;
            }
            ui::ClickObject(*target);
            break;
        }
        case ScriptOp::Tile: {
            IStateProvider* game = StateProbe::Current();
            const auto point = game ? game->TileScreenPoint(cmd.count) : std::nullopt;
            if (!point) {
                Fail(cmd, "no tile " + std::to_string(cmd.count) + " on the board");
                return false;
            }
            InputInjector::PointerDown(*point);
            InputInjector::PointerUp(*point);
            break;
        }
        case ScriptOp::Key:
            InputInjector::KeyDown(cmd.key);
            InputInjector::KeyUp(cmd.key);
            break;
        case ScriptOp::Type: InputInjector::Text(cmd.text); break;
        case ScriptOp::Until:
            if (!StateProbe::Current()) {
                Fail(cmd, "the game reports no screens to wait for");
                return false;
            }
            break;
        case ScriptOp::Pause: Application::EnterBackground(Engine::Current()); break;
        case ScriptOp::Resume: Application::EnterForeground(Engine::Current()); break;
        case ScriptOp::Dump:
            if (onDump) onDump(cmd.text);
            break;
        case ScriptOp::Quit:
            if (!Engine::Current().quitRequested()) Engine::Current().Quit();
            break;
        case ScriptOp::Next: {
            // The frame loop stands still while the driving program thinks.
            const auto start = std::chrono::steady_clock::now();
            std::error_code ec;
            while (!std::filesystem::exists(cmd.text, ec)) {
                const std::chrono::duration<double> waited =
                    std::chrono::steady_clock::now() - start;
                if (waited.count() >= cmd.seconds) {
                    Fail(cmd, "no file \"" + cmd.text + "\" after " + Text::ToString(cmd.seconds) +
                                  " s");
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            InputScript more;
            ScriptError error;
            if (!InputScript::Load(cmd.text, more, error)) {
                Fail(cmd, cmd.text + ":" + std::to_string(error.line) + ": " + error.message);
                return false;
            }
            script_.InsertAfter(next_, more.commands());
            break;
        }
        case ScriptOp::WaitFrames:
        case ScriptOp::WaitSeconds: break;
    }
    return true;
}

bool ScriptPlayer::Done(const ScriptCommand& cmd) {
    switch (cmd.op) {
        case ScriptOp::Down:
        case ScriptOp::Move:
        case ScriptOp::Up:
        case ScriptOp::Tap:
        case ScriptOp::Tile:
        case ScriptOp::Key:
        case ScriptOp::Type: {
            // A next command with its own frame does not wait: recorded input lands as it came.
            const auto& cmds = script_.commands();
            const bool nextTimed = next_ + 1 < cmds.size() && cmds[next_ + 1].atFrame >= 0;
            return nextTimed || InputInjector::pending() == 0;
        }
        case ScriptOp::WaitFrames: return frame_ - startFrame_ >= cmd.count;
        // A hair of slack so 0.5 s at 1/60 s is 30 frames, not 31.
        case ScriptOp::WaitSeconds: return RealNow() - startTime_ >= cmd.seconds - 1e-6;
        case ScriptOp::Until: {
            if (IsCurrent(*StateProbe::Current(), cmd.text)) return true;
            if (RealNow() - startTime_ >= cmd.seconds - 1e-6) {
                Fail(cmd, "\"" + cmd.text + "\" was not current after " +
                              Text::ToString(cmd.seconds) + " s");
            }
            return false;
        }
        case ScriptOp::Quit:
            // Nothing after a quit runs.
            next_ = script_.commands().size();
            return false;
        case ScriptOp::Pause:
        case ScriptOp::Resume:
        case ScriptOp::Dump:
        case ScriptOp::Next: return true;
    }
    return true;
}

void ScriptPlayer::Fail(const ScriptCommand& cmd, std::string reason) {
    failed_ = true;
    failedLine_ = cmd.line;
    failure_ = std::move(reason);
    Log::Error("Script - line ", cmd.line, ": ", failure_);
}

}  // namespace engine::automation
