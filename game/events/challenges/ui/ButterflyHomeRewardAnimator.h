#pragma once
// The home screen's greeting of the butterfly challenge: after won levels a badge with the
// butterflies collected since the last visit slides in beside the home button, leaves into it
// and the button gives a small bump; then the class-wide done event lets the event go on.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"

namespace QVXGameEvent::ButterflyChallenge {

class HomeButton;

// The +N badge; this variant also plays its own fly-in towards the home button.
class ObjectIcon : public engine::Behaviour {
public:
    static constexpr float kStartX = 120;
    static constexpr float kRestX = 60;
    static constexpr float kLeaveX = -70;
    static constexpr float kLeaveAngle = -14;
    // When the badge has gone into the button and the completion runs.
    static constexpr float kFlightSeconds = 0.87f;

    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> objectCount;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    // Mirrors the flight for a button on the right of the screen.
    bool animationOnRightSide = false;
    bool isVibrate = true;

    engine::ui::Image* IconImage() const { return iconImage.get(); }
    engine::ui::Text* ObjectCount() const { return objectCount.get(); }
    engine::RectTransform* RectTransform() { return gameObject().rectTransform(); }
    GPoolManager::Template CollisionEffect();
    // Empty below 1, else "+" and the count.
    virtual void ChangeObjectCountTo(int32_t count);
    virtual void ChangeSprite(const engine::Sprite* sprite);
    virtual void PreserveAspectRatio(bool value);
    virtual void PlayAnimation(engine::RectTransform* mainBtnRectTransform,
                               std::function<void()> callback);

private:
    GPoolManager::Template _collisionEffect;
    bool _collisionEffectLoaded = false;
    engine::TweenHandle _sequence;
};

// The layer that holds the flying badge.
class HomeRewardPanel : public engine::Behaviour {
public:
    engine::Ref<ObjectIcon> objectIcon2;

    ObjectIcon* ObjectIcon2() const { return objectIcon2.get(); }
    GPoolManager::Template AppearEffect() const { return _appearEffect; }
    virtual void Init() { GetAppearEffect(); }
    virtual void Reset() {}
    void GetAppearEffect();

private:
    GPoolManager::Template _appearEffect;
};

class HomeRewardAnimator : public engine::Behaviour {
public:
    static engine::ui::UiEvent<>& OnDoneAnimationEvent();
    static constexpr float kDelayStartFirstStep = 0.2f;

    void Init(HomeButton* homeButton, const GPoolManager::Template& panelTemplate);
    void UpdateObjectCollectData(int32_t objectCollected, int32_t multiplyBonus);
    void PlayAnimation();
    void PlayHomeAnimation(std::function<void()> callback);
    bool IsAnimating() const { return _isAnimating; }
    bool IsAnimationPending() const { return _hasAnimation; }
    int32_t ObjectCollected() const { return _objectCollected; }
    int32_t MultiplyBonus() const { return _multiplyBonus; }
    HomeRewardPanel* Panel() const { return _homeRewardPanel.get(); }

    virtual engine::Routine StartAnimation();
    virtual void PickNextAnimation() {}

private:
    void ResetAnimationData();

    engine::Ref<ObjectIcon> _objectIcon2;
    engine::Ref<HomeRewardPanel> _homeRewardPanel;
    engine::Ref<engine::RectTransform> _mainBtnRectTransform;
    bool _hasAnimation = false;
    bool _isAnimating = false;
    int32_t _multiplyBonus = 0;
    int32_t _objectCollected = 0;
};

}  // namespace QVXGameEvent::ButterflyChallenge
