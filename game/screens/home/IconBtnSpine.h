#pragma once
// A home button drawn as a skeletal animation: it idles, and plays its action clip once when
// the manager asks, then idles again. Frozen while the player is in a level.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

class IconBtnSpine : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> spineAnim;
    std::string idleAnimation = "IDLE";
    std::string actionAnimation = "ACTION";

    void PlayAction();
    void PauseAnim();
    void ContinueAnim();
};
