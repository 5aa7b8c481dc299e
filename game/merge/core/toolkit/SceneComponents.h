#pragma once
// Small scene components of the merge mode that each do one thing: start-up application
// settings, transform copying, a fixed time scale, a persistent holder, an initialisation
// counter, a button picture that follows its interactable flag and a skeletal-animation trigger.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/base/Singleton.h"
#include "game/core/so/GameEvent.h"

namespace MergeGame {

class ApplicationSettings : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;
    // Multi-touch off, 60 frames per second.
    void OnEnable() override;
};

// Copies the target's world position and rotation and its local scale onto its own object on
// every frame once the target has changed; the target's flag is left set, so copying goes on.
class TransformMimic : public engine::Behaviour {
public:
    void SetTarget(engine::Transform* target) { _target = target; }
    void Update() override;

private:
    engine::Ref<engine::Transform> _target;
};

class TimeScaleControl : public engine::Behaviour {
public:
    float _timeScale = 1;
    void Update() override;
};

// Holds objects that survive scene changes (scene data sets the keep-across-loads flag).
class KeepObjectsAlive : public Utils::MonoSingleton<KeepObjectsAlive> {};

class InitializerTracker : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _initializers;
    std::shared_ptr<SoSystem::GameEvent> _onAllTrackedInitializersFinished;

    // Raises the event once, when the count reaches the number of initializers.
    void CountFinishInitializer();
    int32_t FinishedCount() const { return _finishInitializerCount; }

private:
    int32_t _finishInitializerCount = 0;
};

// The button's image shows one picture while the button's own flag is on and another while it
// is off, watched every frame while enabled.
class ButtonSpriteSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> _target;
    engine::ui::Sprite _interactable;
    engine::ui::Sprite _noninteractable;

    void OnEnable() override;
    void OnDisable() override { _watching = false; }
    void Update() override;

private:
    void ShowPicture(bool interactable);
    bool _watching = false;
    bool _lastFrameInteractable = false;
};

class SkeletonUiBridge : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> _target;
    int32_t _trackIndex = 0;
    bool _loop = false;

    // Replaces what the track plays.
    void PlayAnimation(const std::string& animationName);
};

}  // namespace MergeGame
