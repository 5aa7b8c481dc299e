#pragma once
// The popup "StateUnlockBooster" that presents one booster: its name, picture, explanation and
// "+2" (its starting count). Get records the unlock as shown and plays the reward fly-in of that
// booster, or runs a caller's own action instead; close only closes. Nothing opens it yet.
#include <array>
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/state/GameState.h"
#include "game/level/play/boosters/BoosterType.h"

namespace engine::ui {
class Text;
}

class StateUnlockBooster : public GameState {
public:
    // The booster to present.
    static BoosterType& CurrentUnlockedBooster;  // per engine
    // Run instead of the fly-in when set, once.
    static std::function<void()>& CustomActionGetClick;  // per engine

    engine::Ref<engine::ui::Image> boosterImage;
    engine::Ref<engine::ui::Text> introText, boosterName, boosterQuantity;
    // Magnet, Freeze, Tile Return, Extra Space, Lightning, Clock.
    std::array<engine::ui::Sprite, 6> boosterImageList;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnGetClick();
    void OnCloseClick();

    static StateUnlockBooster* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
