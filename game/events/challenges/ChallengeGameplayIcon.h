#pragma once
// What both collection challenges' counters on the level screen share: the visual (icon, count
// and flash) and the controller's show, hide and hit. Each challenge names its own copy
// (WeeklyChallenge::GameplayIcon, ButterflyChallenge::GameplayIcon) and brings its own flight.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/framework/GameEvent.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace QVXGameEvent::Challenge {

// The counter's visual: icon, count and the flash.
template <int Variant>
class GameplayIcon : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> objectCollectIcon;
    engine::Ref<engine::ui::Text> objectCollectedCount;

    engine::ui::Image* ObjectCollectIcon() const { return objectCollectIcon.get(); }
    engine::RectTransform* RectTransform() { return gameObject().rectTransform(); }
    // The icon's picture; empty without an icon.
    engine::ui::Sprite GetIcon() const;
    // Icon and count together.
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShow() const { return _isShow; }
    int Count() const { return _count; }
    void SetMatchCount(int count);
    void ResetMatchCount() { SetMatchCount(0); }
    // One more; a hidden counter shows first.
    void IncreaseMatchCount();
    // The flash: the tint rises to 0.2 in 0.25 s and falls back in 0.2 s; a new one restarts it.
    void StartEffect();
    // The flash's strength: 0 is the plain icon.
    float ColorFactor() const { return _colorFactor; }

    void OnDisable() override;

private:
    void SetShown(bool shown);
    void SetColorFactor(float factor);

    int _count = 0;
    bool _isShow = false;
    float _colorFactor = 0;
    engine::TweenHandle _sequence;
};

// The counter's controller, a node of its challenge event on the level screen. Event is the
// challenge's event class.
template <int Variant, class Event>
class GameplayIconNode : public GameEventNode {
public:
    using GameplayIcon = Challenge::GameplayIcon<Variant>;

    // Whether a collected object flies to the counter before the hit.
    bool _includeIconHitGameplayIconAnimation = true;
    // Raised at each hit (the challenge's hit sound), when the counter hides and when it shows.
    engine::ui::UiEvent<> OnAnimationIconHitGameplayIconEvent;
    engine::ui::UiEvent<> OnHideSuccessEvent;
    engine::ui::UiEvent<> OnShowSuccessEvent;

    // False when the event says the counter may not show this level.
    bool OnShow() override;
    void OnHide() override;
    void CallOnShow() { OnShow(); }

    // Takes the theme's counter template; a changed one replaces the visual at the next show.
    void Setup(GPoolManager::Template iconToInstantiate);
    // The current theme's counter template; none when the theme has none.
    GPoolManager::Template GetGameplayIcon();
    void SetCorrectPositionAndScaleForIcon();

    GameplayIcon* Visual() const { return _iconMonoBehavior.get(); }
    bool CanMatch() const { return _canMatch; }

    // The fail and restore notices show the counter again, while enabled.
    void OnEnable() override;
    void OnDisable() override;

protected:
    Event* GameEvent();
    // The challenge's own first-use set-up, run by Setup.
    virtual void SetupVariant() {}
    // Raises the hit, counts one, flashes and plays the burst on the icon.
    void Hit();

    engine::Ref<GameplayIcon> _iconMonoBehavior;
    GPoolManager::Template _effect;

private:
    GPoolManager::Template _iconTemplateToInstantiate;
    engine::Ref<Event> _gameEvent;
    bool _isNewTemplate = false;
    bool _canMatch = false;
    int _failListener = 0;
    int _restoreListener = 0;
};

}  // namespace QVXGameEvent::Challenge
