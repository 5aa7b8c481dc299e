#pragma once
// The fail popup "Fail" closes a lost level: it tells the live events, shows the level number
// and the progress toward the next tile unlock, and offers a retry of the same level or the way
// home (with an interstitial when the general rules allow one). The loss itself was recorded
// before it opens.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class StateFail : public GameState {
public:
    engine::Ref<engine::ui::Image> progressImage;
    engine::Ref<engine::GameObject> hasPackToUnlockPart;
    engine::Ref<engine::GameObject> noPackToUnlockPart;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Text> descriptionText;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override { GameState::OnExit(isAnim); }
    void GoBack() override { GameState::GoBack(); }
    void OnKeyBack() override { GameState::OnKeyBack(); }

    void OnRestartClicked();
    void OnHomeClicked();
    void InitUnlockTileProgress();

    // The popup "Fail" with its authored layout.
    static StateFail* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
