#include "game/merge/core/toolkit/SceneComponents.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace MergeGame {

void ApplicationSettings::OnEnable() {
    engine::Input::SetMultiTouchEnabled(false);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
}

void TransformMimic::Update() {
    engine::Transform* target = _target.get();
    if (!target || !target->hasChanged()) return;
    engine::Transform& own = transform();
    own.SetPosition(target->position());
    own.SetRotation(target->rotation());
    own.SetLocalScale(target->localScale());
}

void TimeScaleControl::Update() {
    if (engine::Time::timeScale() != _timeScale) engine::Time::SetTimeScale(_timeScale);
}

void InitializerTracker::CountFinishInitializer() {
    ++_finishInitializerCount;
    if (_finishInitializerCount == static_cast<int32_t>(_initializers.size()) &&
        _onAllTrackedInitializersFinished)
        _onAllTrackedInitializersFinished->Raise();
}

void ButtonSpriteSwitch::OnEnable() {
    engine::ui::Button* button = _target.get();
    _lastFrameInteractable = button && button->interactable();
    ShowPicture(_lastFrameInteractable);
    _watching = true;
}

void ButtonSpriteSwitch::Update() {
    engine::ui::Button* button = _target.get();
    if (!_watching || !button) return;
    const bool now = button->interactable();
    if (now == _lastFrameInteractable) return;
    _lastFrameInteractable = now;
    ShowPicture(now);
}

void ButtonSpriteSwitch::ShowPicture(bool interactable) {
    engine::ui::Button* button = _target.get();
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::ui::Image>())
        image->sprite = interactable ? _interactable : _noninteractable;
}

void SkeletonUiBridge::PlayAnimation(const std::string& animationName) {
    if (engine::SkeletonAnimation* target = _target.get())
        target->AnimationState().SetAnimation(_trackIndex, animationName, _loop);
}

}  // namespace MergeGame
