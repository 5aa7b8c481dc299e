#pragma once
// The level-end piggy bank "StatePiggyBankAnimation" (won levels from the fifth on): it adds 50
// coins to the piggy bank at once and shows ten coins flying into the piggy while its counter
// rises in steps of 5; a full piggy bank gains nothing, reads "FULL" and the coins fly through
// it. After 3.2 s, or at once on a tap, it hands over to "StarMultiple".
#include <array>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Text;
}

class StatePiggyBankAnimation : public GameState {
public:
    static constexpr int kCoinsPerLevel = 50;
    static constexpr int kFlyingCoins = 10;

    engine::Ref<engine::RectTransform> CoinTextHolder;
    engine::Ref<engine::RectTransform> Front;
    engine::Ref<engine::RectTransform> Back;
    GPoolManager::Template Coin;
    engine::Ref<engine::Transform> CoinEffectParent;
    engine::Ref<engine::Transform> InsidePB;
    engine::Ref<engine::Transform> OutsidePB;
    engine::Ref<engine::Transform> RightBorder;
    engine::Ref<engine::Transform> LeftBorder;
    engine::Ref<engine::ui::Text> PiggyQuantity;
    int quantityFrom = 0;
    // Two calls per coin, then the end: what a tap cancels.
    std::array<engine::TweenHandle, 2 * kFlyingCoins + 1> _tweenList{};

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override { GameState::OnExit(isAnim); }
    void GoBack() override { GameState::GoBack(); }
    void OnKeyBack() override { GameState::OnKeyBack(); }

    void OnClickToSkipAnimation();

    // The popup with its authored layout.
    static StatePiggyBankAnimation* Create(engine::Transform* parent = nullptr,
                                           int sortingOrder = 0);

private:
    void PlayAnimCoinToPiggy();
    void PlayAnimCoinToPiggyAndOut();
    void CoinToPiggy();
    void CoinToPiggyAndOut();
    void Punch();
    // Runs fn after real seconds unless this screen is gone by then.
    engine::TweenHandle Later(float seconds, std::function<void()> fn);
    void AfterAnimation();
    // One coin along the curve from `from` over a point lifted by `lift` x |dx| to `to`.
    engine::Tween& FlyAlong(engine::GameObject& coin, engine::Vec3 from, engine::Vec3 to,
                            engine::Vec3 middle);

    bool _ended = false;
};
