#pragma once
// A piece of the transition's layout that moves, scales and turns its own object to set targets
// (show) and back to where it rested (hide). The rest values are cached on the first call. The
// hide does not turn the node back; a later show starts its turn again from the cached angles.
// The turn works on the object's rotation in the scene, the cached angles are local ones: the
// two agree for a node whose parents are not turned. Tweens run on real time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

class StateHomeTransitionNode : public engine::Behaviour {
public:
    float duration = 0.3f;
    float outDuration = 0.3f;
    engine::Ease easeInType = engine::Ease::Linear;
    engine::Ease easeOutType = engine::Ease::Linear;
    bool useAnimForPosition = false;
    engine::Vec3 targetPosition{0, 0, 0};
    engine::Vec3 originalPosition{0, 0, 0};
    bool useAnimForScale = false;
    engine::Vec3 targetScale{0, 0, 0};
    engine::Vec3 originalScale{0, 0, 0};
    bool useAnimForRotate = false;
    engine::Vec3 targetRotate{0, 0, 0};    // degrees
    engine::Vec3 originalRotate{0, 0, 0};  // degrees, each in [0, 360)
    bool didCacheOriginalDetail = false;

    void PlayShowAnimation();
    void PlayHideAnimation();

private:
    void CacheIfNeed();
};
