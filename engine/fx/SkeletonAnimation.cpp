/*
 * Ties an AnimationState to a game object: it passes on the frame time, names the object in the
 * state's warnings and keeps the skin and tint.
 */
#include "engine/fx/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    state_.SetData(std::move(data));
    state_.owner = gameObject().name();
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    const auto& data = state_.data();
    // The empty name is accepted even without data.
    if (!name.empty() && (!data || !data->HasSkin(name))) {
        Log::Warning("SkeletonAnimation - ", gameObject().name(), ": skin not found: ", name);
        return false;
    }
    skin_ = name;
    return true;
}

void SkeletonAnimation::Initialize() {
    // Runs End callbacks, so it comes first: a colour or skin they set is reset below.
    state_.ClearTracks();
    color_ = Color::White();
    // Cleared first, so an unknown initial skin leaves the default one.
    skin_.clear();
    if (!initialSkinName.empty()) SetSkin(initialSkinName);
}

void SkeletonAnimation::Awake() { state_.owner = gameObject().name(); }

void SkeletonAnimation::Update() { state_.Update(Time::deltaTime() * timeScale); }

}  // namespace engine
