#pragma once
// The butterfly challenge's counter on the level screen: the butterfly icon with the number
// collected in this level. The butterfly logic flies a collected butterfly up here itself and
// tells the event, which raises its match event with a delay; after that delay the counter goes
// up by one, the icon flashes and a burst plays on it.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/framework/GameEvent.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class ButterflyChallengeGameEvent;

namespace QVXGameEvent::ButterflyChallenge {

// The counter's visual: icon, count and the flash.
class GameplayIcon : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> objectCollectIcon;
    engine::Ref<engine::ui::Text> objectCollectedCount;

    engine::ui::Image* ObjectCollectIcon() const { return objectCollectIcon.get(); }
    engine::RectTransform* RectTransform() { return gameObject().rectTransform(); }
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

}  // namespace QVXGameEvent::ButterflyChallenge

class ButterflyChallengeGameplayIcon : public GameEventNode {
public:
    using GameplayIcon = QVXGameEvent::ButterflyChallenge::GameplayIcon;

    // Whether a collected object flies to the counter before the hit.
    bool _includeIconHitGameplayIconAnimation = true;
    // Raised at each hit (the challenge's hit sound), when the counter hides and when it shows.
    engine::ui::UiEvent<> OnAnimationIconHitGameplayIconEvent;
    engine::ui::UiEvent<> OnHideSuccessEvent;
    engine::ui::UiEvent<> OnShowSuccessEvent;

    const GameEventInfo& GameEventType() const override;
    // False when the event says the counter may not show this level.
    bool OnShow() override;
    void OnHide() override;
    void CallOnShow() { OnShow(); }

    // Takes the theme's counter template; a changed one replaces the visual at the next show.
    void Setup(GPoolManager::Template iconToInstantiate);
    // The current theme's counter template; none when the theme has none.
    GPoolManager::Template GetGameplayIcon();
    void SetCorrectPositionAndScaleForIcon();
    // A collected object: after `delay` seconds the count goes up, the icon flashes and the
    // burst plays; then `callback` runs. Ignored until a show found a visual.
    void OnMatch(engine::GameObject* gameObj, float delay, std::function<void()> callback);

    GameplayIcon* Visual() const { return _iconMonoBehavior.get(); }
    // A flown object's path from its place to the counter: bowed out to one side, then in.
    static std::vector<engine::Vec3> FlightPath(engine::Vec3 from, engine::Vec3 to);
    // A sequence that flies the object along that path to the destination in 1.5 s, facing
    // ahead, and turns it to rest from 1 s on; empty without an object.
    engine::Sequence& GetMatchObjectToMatchIconAnimation(engine::GameObject* matchObject,
                                                         engine::Vec3 destinationPos);
    bool CanMatch() const { return _canMatch; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static void InsertFlight(engine::Sequence& seq, float at, engine::GameObject* object,
                             engine::Vec3 target);
    ButterflyChallengeGameEvent* GameEvent();
    void Hit();

    engine::Ref<GameplayIcon> _iconMonoBehavior;
    GPoolManager::Template _effect;
    GPoolManager::Template _iconTemplateToInstantiate;
    engine::Ref<ButterflyChallengeGameEvent> _gameEvent;
    bool _isNewTemplate = false;
    bool _canMatch = false;
    int _matchListener = 0;
};
