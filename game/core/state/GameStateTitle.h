#pragma once
// The shared title of screens and popups: a ribbon, a curved label, a close button and an
// animated flower wreath. Screens borrow a copy from the object pool through a title slot
// (GameStateTitleDetail) and drive it with a delay from their entry and exit.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/core/state/GameStateNode.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class YorlanCurvedText;

class GameStateTitle : public GameStateNode {
public:
    using CloseAction = std::shared_ptr<engine::ui::UiEvent<>>;

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> title;
    CloseAction closeAction;
    engine::Ref<engine::ui::Image> bandroll;
    engine::ui::Sprite rootBandrollSprite;
    engine::Ref<engine::SkeletonAnimation> flowersSkeleton;
    std::string flowersShowAnimation = "Show";
    std::string flowersIdleAnimation = "Idle";
    std::string flowersHideAnimation = "Hide";
    engine::TweenHandle fadeSequence;
    bool waitingForIdleAnimation = false;
    std::optional<std::string> waitingAnimation;
    bool registeredAnimationState = false;

    engine::ui::Button* buttonClose() const { return button.get(); }
    // The curved text on the label's object, or null.
    YorlanCurvedText* _curvedTitle() const;

    void Awake() override;
    void FadeInAnimation(float delayTime, bool isAnim) override;
    void FadeOutAnimation(float delayTime) override;

    // Sets the label and re-bends it at once and again 0.3 s later (values of -1 or less keep
    // the curved text's own scale and height).
    void SetTitle(const std::string& newTitle, float overrideCurveScaleParam = -1,
                  float overridePositionY = -1);
    void SetCloseAction(CloseAction action) { closeAction = std::move(action); }
    // Shows the given sprite, or the ribbon's sprite from before the first call for an empty one.
    void SetBandrollSprite(const engine::ui::Sprite& sprite);
    void SetActiveCloseButton(bool on);
    void SetActiveFlowers(bool on);
    // Runs the close action, or hides the close button when there is none.
    void OnCloseClicked();
    // Plays a flower animation now (delay 0 or less) or after delay seconds of real time; a later
    // delayed request replaces one still waiting.
    void SetFlowerSpineAnimation(const std::string& animation, bool loop, float delay);

    // The title template "GameStateTitle": ribbon "Bandroll", label "Title" with its curved text,
    // close button "ButtonClose" and flowers "Flowers" (animations Show, Idle, Hide).
    static engine::Prefab MakeTemplate();
    // The one template every screen's title slot borrows from, so the pool keeps one stock.
    static std::shared_ptr<engine::Prefab> SharedTemplate();

private:
    void RegisterAnimationState();
    void OnAnimationComplete(const std::string& animationName);
    void PlayWaiting(const std::string& animation, bool loop);
    bool didCacheBandroll_ = false;
};
