#pragma once
// The game's skin of the live events' claim-all panel: the title decoration changes for the
// weekly challenge, and the home screen hears when the panel opens for another event and
// whenever it closes (the panel is no popup of the state machine, so home would not know).
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"

class Yorp_GameEventClaimAllReward : public QVXGameEvent::DynamicReward::GameEventClaimAllReward {
public:
    // The scene's panel, built as the framework's, with this class on it.
    static Yorp_GameEventClaimAllReward* Create(engine::Transform* parent, int sortingOrder);

    // Raised when a showing for an event other than the weekly challenge begins.
    static engine::ui::UiEvent<>& OnShowClaimAll();
    // Raised every time the panel hides.
    static engine::ui::UiEvent<>& OnHideClaimAll();

    void PlayAnimation() override;
    void Hide() override;

    // The title decoration and the picture it takes for the weekly challenge.
    const engine::ui::Image* DecorTitle() const { return _decorTitle.get(); }
    const engine::ui::Sprite& WeeklyChallengeDecorTitleSprite() const {
        return _weeklyChallengeDecorTitleSprite;
    }

private:
    engine::Ref<engine::ui::Image> _decorTitle;
    // Taken from the decoration on first use when not set.
    std::optional<engine::ui::Sprite> _defaultDecorTitleSprite;
    engine::ui::Sprite _weeklyChallengeDecorTitleSprite;
};
