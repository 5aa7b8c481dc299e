#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::ui {

void Animator::SetState(const std::string& name, float clipLength) {
    states_[name] = std::max(0.0f, clipLength);
}

bool Animator::Play(const std::string& state) {
    if (!HasState(state)) {
        Log::Warning("Animator - ", name(), " has no state \"", state, "\"");
        return false;
    }
    playing_ = state;
    ++plays_;
    return true;
}

std::optional<std::string> Animator::CurrentState(int layer) const {
    if (layer != 0) return std::nullopt;
    return playing_;
}

std::optional<float> Animator::CurrentClipLength(int layer) const {
    if (layer != 0 || !playing_) return std::nullopt;
    return states_.at(*playing_);
}

}  // namespace engine::ui
