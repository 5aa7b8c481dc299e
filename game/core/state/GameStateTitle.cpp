#include "game/core/state/GameStateTitle.h"

#include <memory>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/fx/SkeletonData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/effects/YorlanCurvedText.h"

using engine::TweenClock;
using engine::Tweens;
using engine::Vec3;

YorlanCurvedText* GameStateTitle::_curvedTitle() const {
    return title ? title->GetComponent<YorlanCurvedText>() : nullptr;
}

void GameStateTitle::Awake() {
    if (!button) return;
    button->onClick.AddListener(this, [this] { OnCloseClicked(); });
}

void GameStateTitle::SetTitle(const std::string& newTitle, float overrideCurveScaleParam,
                              float overridePositionY) {
    if (title) title->text = newTitle;
    if (auto* curved = _curvedTitle()) {
        curved->UpdateCurveCurvedText(0, overrideCurveScaleParam, overridePositionY);
        // Again once the label's layout has settled.
        curved->UpdateCurveCurvedText(0.3f, overrideCurveScaleParam, overridePositionY);
    }
}

void GameStateTitle::SetBandrollSprite(const engine::ui::Sprite& sprite) {
    if (!bandroll) return;
    if (!didCacheBandroll_) {
        rootBandrollSprite = bandroll->sprite;
        didCacheBandroll_ = true;
    }
    bandroll->sprite = sprite.empty() ? rootBandrollSprite : sprite;
}

void GameStateTitle::SetActiveCloseButton(bool on) {
    if (!button) return;
    button->gameObject().SetActive(on);
    button->SetInteractable(on);
}

void GameStateTitle::SetActiveFlowers(bool on) {
    if (flowersSkeleton) flowersSkeleton->gameObject().SetActive(on);
}

void GameStateTitle::OnCloseClicked() {
    if (closeAction)
        closeAction->Invoke();
    else
        SetActiveCloseButton(false);
}

void GameStateTitle::FadeInAnimation(float delayTime, bool isAnim) {
    fadeSequence.Kill();
    auto& s = Tweens::Sequence();
    if (bandroll) {
        auto& ribbon = bandroll->transform();
        ribbon.SetLocalScale(Vec3(0, 1, 0));
        s.AppendInterval(delayTime);
        s.Append(
            Tweens::ScaleTo(ribbon, Vec3(1, 1, 1), durationIn * 0.5f).Ease(engine::Ease::OutBack));
        s.AppendInterval(durationIn / 5);
    }
    if (isAnim) {
        SetFlowerSpineAnimation(flowersShowAnimation, false, delayTime);
        waitingForIdleAnimation = true;
    } else {
        SetFlowerSpineAnimation(flowersIdleAnimation, true, delayTime);
    }
    s.Clock(TweenClock::Real);
    fadeSequence = s;
}

void GameStateTitle::FadeOutAnimation(float delayTime) {
    fadeSequence.Kill();
    auto& s = Tweens::Sequence();
    if (bandroll) {
        s.AppendInterval(delayTime);
        s.AppendInterval(durationOut * 0.5f);
        s.Append(Tweens::ScaleTo(bandroll->transform(), Vec3(0.5f, 1, 1), durationOut * 0.5f)
                     .Ease(engine::Ease::InBack));
    }
    SetFlowerSpineAnimation(flowersHideAnimation, false, delayTime);
    waitingForIdleAnimation = false;
    s.Clock(TweenClock::Real);
    fadeSequence = s;
}

void GameStateTitle::SetFlowerSpineAnimation(const std::string& animation, bool loop, float delay) {
    if (!flowersSkeleton || !flowersSkeleton->gameObject().activeInHierarchy()) {
        engine::Log::Error("SetFlowerSpineAnimation disabled");
        return;
    }
    if (!registeredAnimationState) RegisterAnimationState();
    if (delay <= 0) {
        waitingAnimation.reset();
        flowersSkeleton->AnimationState().SetAnimation(0, animation, loop);
        return;
    }
    waitingAnimation = animation;
    Tweens::DelayedCall(this, delay, [this, animation, loop] {
        PlayWaiting(animation, loop);
    }).Clock(TweenClock::Real);
}

void GameStateTitle::PlayWaiting(const std::string& animation, bool loop) {
    if (!waitingAnimation || *waitingAnimation != animation || !flowersSkeleton) return;
    flowersSkeleton->AnimationState().SetAnimation(0, animation, loop);
}

void GameStateTitle::RegisterAnimationState() {
    registeredAnimationState = true;
    auto& state = flowersSkeleton->AnimationState();
    state.Start = [](engine::TrackEntry& e) {
        engine::Log::Info("GameStateTitle - flowers start ", e.animationName());
    };
    state.End = [](engine::TrackEntry& e) {
        engine::Log::Info("GameStateTitle - flowers end ", e.animationName());
    };
    state.Complete = engine::Bound(
        this, [this](engine::TrackEntry& e) { OnAnimationComplete(e.animationName()); });
}

void GameStateTitle::OnAnimationComplete(const std::string& animationName) {
    if (animationName != flowersShowAnimation || !waitingForIdleAnimation) return;
    waitingForIdleAnimation = false;
    if (flowersSkeleton)
        flowersSkeleton->AnimationState().SetAnimation(0, flowersIdleAnimation, true);
}

engine::Prefab GameStateTitle::MakeTemplate() {
    return engine::Prefab(
        "GameStateTitle",
        [](engine::GameObject& root) {
            root.rectTransform()->SetSizeDelta({900, 260});
            auto* ribbonObject = engine::GameObject::CreateUI("Bandroll", &root.transform());
            ribbonObject->rectTransform()->SetSizeDelta({900, 220});
            auto* ribbon = ribbonObject->AddComponent<engine::ui::Image>();
            ribbon->raycastTarget = false;
            ribbon->sprite.path = "Sprites/UI/title_ribbon";

            auto* labelObject = engine::GameObject::CreateUI("Title", &ribbonObject->transform());
            labelObject->rectTransform()->SetSizeDelta({700, 120});
            auto* label = labelObject->AddComponent<engine::ui::Text>();
            label->fontSize = 64;
            label->alignment = engine::ui::TextAnchor::MiddleCenter;
            label->raycastTarget = false;
            labelObject->AddComponent<YorlanCurvedText>();

            auto* flowers = engine::GameObject::CreateUI("Flowers", &root.transform());
            auto* skeleton = flowers->AddComponent<engine::SkeletonAnimation>();
            auto data = std::make_shared<engine::SkeletonData>();
            data->AddAnimation("Show", 0.5f);
            data->AddAnimation("Idle", 2.0f);
            data->AddAnimation("Hide", 0.3f);
            skeleton->SetSkeletonData(data);

            auto* closeObject = engine::GameObject::CreateUI("ButtonClose", &root.transform());
            auto* crt = closeObject->rectTransform();
            crt->SetSizeDelta({120, 120});
            crt->SetAnchoredPosition({400, 60});
            closeObject->AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/close_button";
            auto* close = closeObject->AddComponent<engine::ui::Button>();

            auto* t = root.AddComponent<GameStateTitle>();
            t->bandroll = ribbon;
            t->title = label;
            t->flowersSkeleton = skeleton;
            t->button = close;
        },
        true);
}

std::shared_ptr<engine::Prefab> GameStateTitle::SharedTemplate() {
    static const auto title = std::make_shared<engine::Prefab>(MakeTemplate());
    return title;
}
