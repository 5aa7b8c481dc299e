#pragma once
// A 2D skeletal animation on an object, headless: no bones or pictures, only the timing of its
// animations and their events (see AnimationState.h), the skin it wears and its tint. It
// advances in its Update, by the game's delta (scaled; stands still at time scale 0) times
// timeScale, so a disabled one stands still.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/fx/AnimationState.h"
#include "engine/fx/SkeletonData.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
public:
    float timeScale = 1;
    // The skin Initialize puts on; empty is the default skin.
    std::string initialSkinName;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return state_.data(); }
    engine::AnimationState& AnimationState() { return state_; }

    // Wears the named skin (empty: the default). A name the data lacks logs, keeps the skin
    // worn and returns false.
    bool SetSkin(const std::string& name);
    const std::string& skinName() const { return skin_; }
    // The colour the whole skeleton is multiplied by; white is untinted.
    void SetColor(Color color) { color_ = color; }
    Color color() const { return color_; }

    // Clears every track (their current entries end).
    void ClearState() { state_.ClearTracks(); }
    // Back to the skeleton as its data makes it: tracks cleared, untinted, wearing
    // initialSkinName (the default skin when the data lacks it).
    void Initialize();

    void Awake() override;
    void Update() override;

private:
    engine::AnimationState state_;
    std::string skin_;
    Color color_ = Color::White();
};

}  // namespace engine
