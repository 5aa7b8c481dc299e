/*
 * Plays the badge that slides in beside the home button, leaves again and ends in a burst, showing
 * how many butterflies were collected. Init spawns the panel and keeps its badge and the button,
 * UpdateObjectCollectData stores the count, and PlayAnimation starts the flight after a short
 * delay. When the flight ends, the stored data is cleared and then the done event is raised. Init
 * must come first for the badge to appear.
 */
#include "game/events/challenges/ui/ButterflyHomeRewardAnimator.h"

#include <string>
#include <utility>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFade.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ui/ButterflyHomeButton.h"
#include "game/events/framework/GameEventAudioManager.h"
#include "game/events/framework/GameEventObjectPool.h"
#include "game/events/framework/ui/GameEventTemplates.h"

namespace QVXGameEvent::ButterflyChallenge {
namespace {

constexpr const char* kLog = "Butterfly Challenge - ";

// Gives an empty template when the delegate has no path or the prefab doesn't load. Callers test
// for that and leave the effect out.
GPoolManager::Template VariantTemplate(const char* name) {
    const auto path = ActionDelegate::GetVariantTemplatePath(name);
    auto prefab = path ? engine::Resources::Load<engine::Prefab>(*path) : nullptr;
    return prefab ? GPoolManager::Template(prefab) : GPoolManager::Template();
}

}  // namespace

// ---- the badge ----

void ObjectIcon::ChangeObjectCountTo(int32_t count) {
    // A count of 3 reads "+3"; 0 or less clears the label.
    if (objectCount) objectCount->text = count < 1 ? std::string() : "+" + std::to_string(count);
}

void ObjectIcon::ChangeSprite(const engine::Sprite* sprite) {
    // A null sprite keeps the current picture, so a theme without an icon leaves the template's
    // own in place.
    if (iconImage && sprite)
        iconImage->sprite = DynamicReward::GameEventTemplates::ImageSprite(sprite);
}

void ObjectIcon::PreserveAspectRatio(bool value) {
    if (iconImage) iconImage->preserveAspect = value;
}

GPoolManager::Template ObjectIcon::CollisionEffect() {
    // The flag, not the template, marks the lookup as done, so a failed lookup isn't repeated on
    // every flight.
    if (!_collisionEffectLoaded) {
        _collisionEffectLoaded = true;
        _collisionEffect = VariantTemplate("Shared/GameplayObjectEffect");
    }
    return _collisionEffect;
}

void ObjectIcon::PlayAnimation(engine::RectTransform* mainBtnRectTransform,
                               std::function<void()> callback) {
    engine::RectTransform* rt = RectTransform();
    if (!rt) {
        if (callback) callback();
        return;
    }
    // Mirrors the x positions and the tilt, so one set of constants serves both sides of the
    // button.
    const float s = animationOnRightSide ? -1.0f : 1.0f;
    // An earlier flight must stop before the position and alpha are reset, or its tweens would go
    // on moving the badge.
    _sequence.Kill();
    rt->SetAnchoredPosition({kStartX * s, 0});
    if (canvasGroup) canvasGroup->alpha = 0;
    engine::Ref<ObjectIcon> self(this);
    engine::Ref<engine::RectTransform> button(mainBtnRectTransform);
    auto& seq = engine::Tweens::Sequence();
    seq.InsertCallback(0, [] {
        ActionDelegate::PlayAudio(AudioIDName(AudioID::ObjectCollectedInHomeAppear), false);
    });
    seq.Insert(0, engine::Tweens::AnchorX(*rt, kRestX * s, 0.2f));
    if (canvasGroup)
        seq.Insert(0, engine::ui::Fade(*canvasGroup, 1, 0.2f).Ease(engine::Ease::OutQuad));
    seq.Insert(0, engine::Tweens::LocalRotateTo(*rt, {0, 0, 0}, 0.2f).Ease(engine::Ease::InQuad));
    // 0.2 s in, then 0.32 s at rest before it leaves.
    constexpr float kLeave = 0.52f;
    // The exit runs from 0.52 s to 0.82 s. The fade starts at 0.62 s and lasts 0.2 s, so both
    // finish at the hit.
    seq.Insert(kLeave, engine::Tweens::AnchorX(*rt, kLeaveX * s, 0.3f).Ease(engine::Ease::InBack));
    seq.Insert(kLeave, engine::Tweens::LocalRotateTo(*rt, {0, 0, kLeaveAngle * s}, 0.2f)
                           .Ease(engine::Ease::InBack));
    if (canvasGroup)
        seq.Insert(kLeave + 0.1f,
                   engine::ui::Fade(*canvasGroup, 0, 0.2f).Ease(engine::Ease::InSine));
    constexpr float kHit = kLeave + 0.3f;
    seq.InsertCallback(kHit, [self] {
        if (!self) return;
        if (auto effect = self->CollisionEffect()) {
            if (engine::GameObject* fx = GameEventObjectPool::Instance()->Spawn(effect)) {
                // The burst goes under the badge's parent, not the badge, whose alpha is 0 by now.
                // Local zero is the panel's centre, which PlayHomeAnimation has placed on the
                // button.
                fx->transform().SetParent(self->transform().parent(), false);
                fx->transform().SetLocalPosition({0, 0, 0});
            }
        }
        if (self->isVibrate) GameEventVibrateManager::TriggerLightImpact();
        ActionDelegate::PlayAudio(AudioIDName(AudioID::ObjectCollectedInHomeDisappear), false);
    });
    if (button) {
        // The button shrinks to 0.9 and returns to 1.0 within 0.1 s of the hit.
        seq.Insert(kHit, engine::Tweens::ScaleTo(*button, 0.9f, 0.05f));
        seq.Insert(kHit + 0.05f, engine::Tweens::ScaleTo(*button, 1.0f, 0.05f));
    }
    seq.InsertCallback(kFlightSeconds, [callback = std::move(callback)] {
        if (callback) callback();
    });
    // Runs on real time like the delay in StartAnimation, so a changed game time scale doesn't
    // stretch the flight.
    _sequence = seq.Clock(engine::TweenClock::Real);
}

// ---- the panel ----

void HomeRewardPanel::GetAppearEffect() { _appearEffect = VariantTemplate("Shared/AppearEffect"); }

// ---- the sequence ----

engine::ui::UiEvent<>& HomeRewardAnimator::OnDoneAnimationEvent() {
    return engine::PerEngine<engine::ui::UiEvent<>>();
}

void HomeRewardAnimator::Init(HomeButton* homeButton, const GPoolManager::Template& panelTemplate) {
    // A repeated Init keeps the panel already spawned and only refreshes the badge and button
    // references.
    if (!_homeRewardPanel && panelTemplate) {
        if (engine::GameObject* go = GPoolManager::I()->Spawn(panelTemplate)) {
            go->transform().SetParent(&transform(), false);
            _homeRewardPanel = go->GetComponent<HomeRewardPanel>();
            if (_homeRewardPanel) _homeRewardPanel->Init();
        }
    }
    _objectIcon2 = _homeRewardPanel ? _homeRewardPanel->ObjectIcon2() : nullptr;
    _mainBtnRectTransform = homeButton ? homeButton->gameObject().rectTransform() : nullptr;
    engine::Log::Info(kLog, "Home Reward Animator Initialized");
}

void HomeRewardAnimator::UpdateObjectCollectData(int32_t objectCollected, int32_t multiplyBonus) {
    _hasAnimation = objectCollected > 0;
    _objectCollected = objectCollected;
    _multiplyBonus = multiplyBonus;
    engine::Log::Info(kLog, "Has Animation In Home: ", _hasAnimation ? "True" : "False");
}

void HomeRewardAnimator::PlayAnimation() {
    _isAnimating = true;
    if (_objectCollected >= 1) StartRoutine(StartAnimation());
}

engine::Routine HomeRewardAnimator::StartAnimation() {
    co_await engine::Wait::RealSeconds(kDelayStartFirstStep);
    PlayHomeAnimation(engine::Bound(this, [this] {
        // Clearing comes before the event, so listeners see the animator idle and can store a new
        // count without it being wiped afterwards.
        ResetAnimationData();
        OnDoneAnimationEvent().Invoke();
    }));
}

void HomeRewardAnimator::PlayHomeAnimation(std::function<void()> callback) {
    // Without a badge the callback still runs, so the reset and the done event aren't lost.
    if (!_objectIcon2) {
        if (callback) callback();
        return;
    }
    // The badge shows beside the button wherever the button stands.
    if (_homeRewardPanel && _mainBtnRectTransform)
        _homeRewardPanel->transform().SetPosition(_mainBtnRectTransform->position());
    const QVXGameEvent::ThemeData* theme = ActionDelegate::ThemeData();
    _objectIcon2->ChangeSprite(theme ? theme->DoubleCollectIcon() : nullptr);
    _objectIcon2->ChangeObjectCountTo(_objectCollected);
    _objectIcon2->PreserveAspectRatio(true);
    _objectIcon2->gameObject().SetActive(true);
    // The reference is checked when the flight ends, since the badge may be gone by then; the
    // callback runs either way.
    engine::Ref<ObjectIcon> icon(_objectIcon2);
    _objectIcon2->PlayAnimation(_mainBtnRectTransform.get(),
                                [icon, callback = std::move(callback)] {
                                    if (icon) icon->gameObject().SetActive(false);
                                    if (callback) callback();
                                });
}

void HomeRewardAnimator::ResetAnimationData() {
    _hasAnimation = false;
    _isAnimating = false;
    _objectCollected = 0;
    _multiplyBonus = 0;
    if (_homeRewardPanel) _homeRewardPanel->Reset();
}

}  // namespace QVXGameEvent::ButterflyChallenge
