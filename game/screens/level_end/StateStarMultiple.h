#pragma once
// The star multiplier "StarMultiple" (won levels from the fifth on, after the piggy bank): a
// pointer swings over a scale of zones (x2 at the ends, x5 in the middle). The player claims the
// level's stars once, or watches a rewarded video to claim them times the zone under the pointer
// at the tap. The stars go into the star chest; then the game mode opens the next popup.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace testing_support {
struct StarMultipleProbe;
}

class StateStarMultiple : public GameState {
public:
    void Update() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override { GameState::OnExit(isAnim); }
    void GoBack() override { GameState::GoBack(); }
    void OnKeyBack() override { GameState::OnKeyBack(); }

    void OnClaimClicked();
    void OnMultipleClaimClicked();
    // The multiplier (2 to 5) under the pointer.
    int MultipleIndex() const;
    // The multiplier at pointer x on a scale of half width h.
    static int MultipleAt(float x, float halfWidth);

    // The popup with its authored layout.
    static StateStarMultiple* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    // Tests read and arrange the popup's widgets through this one helper.
    friend struct testing_support::StarMultipleProbe;

    engine::Ref<engine::ui::Button> ButtonMultiple;
    engine::Ref<engine::ui::Text> TextMultiple;
    engine::Ref<engine::ui::Text> TextStarQuanlity;
    engine::Ref<engine::RectTransform> Indicator;
    // Only the second component is used: the half width of the scale.
    engine::Vec2 Limit{-310, 310};
    // The x positions between which the pointer swings.
    engine::Vec2 MoveLimit{-267, 267};
    GPoolManager::Template StarTemplate;
    engine::Ref<engine::RectTransform> StarTargetl;

    void OnVideoClaimed(int multiplier);
    engine::Routine AfterMultiple(int multiplier, int stars);
    static void NextPopup();
};
