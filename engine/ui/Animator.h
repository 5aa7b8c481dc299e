#pragma once
// A stand-in for a state-machine animator: named states, each with the length of its clip in
// seconds. Playing a state makes its clip the one playing on layer 0; nothing plays until then.
// The clips move nothing themselves: what reads an animator asks which clip plays and how long
// it lasts, on the clock its update mode names.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {

class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    UpdateMode updateMode = UpdateMode::Normal;

    // Adds or replaces a state; a negative length counts as 0.
    void SetState(const std::string& name, float clipLength);
    bool HasState(const std::string& name) const { return states_.count(name) != 0; }
    // False (and logged, naming the object) when no state has that name; what played before
    // keeps playing then.
    bool Play(const std::string& state);
    // The state playing on the layer and the length of its clip; none when nothing plays (or
    // for a layer other than 0, the only one).
    std::optional<std::string> CurrentState(int layer = 0) const;
    std::optional<float> CurrentClipLength(int layer = 0) const;
    // How many times Play started a state.
    int playCount() const { return plays_; }

private:
    std::map<std::string, float> states_;
    std::optional<std::string> playing_;
    int plays_ = 0;
};

}  // namespace engine::ui
