#pragma once
// The mailbox popup ("StateMailBox"): it opens the social screens' mail layer and, while it is
// up, turns gifts claimed from the player's team into a reward fly-in. Only known rewards are
// granted (coins, the six boosters, unlimited Extra Time and Thunder), each capped; anything
// else a mail may carry is ignored.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/state/GameState.h"

class StateMailBox : public GameState {
public:
    // The most one gift may grant: coins, booster uses, minutes of an unlimited booster.
    static constexpr int kMaxGiftCoins = 1000;
    static constexpr int kMaxGiftBoosters = 10;
    static constexpr int kMaxGiftMinutes = 180;

    // The reward line a gift grants: the reward name ("C" for "coin") and the amount, capped;
    // none for an unknown item or an amount below 1.
    struct Gift {
        std::string name;
        int amount = 0;
    };
    static std::optional<Gift> GiftOf(const std::string& item, int amount);

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnCloseClicked();
    void OnClickRequest();
    void OnClickJoin();
    void OnReceiveDonate(const std::string& item, int amount);

    static StateMailBox* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    // After the popup has closed, as the team invitation waits before its Join opens the tab.
    static constexpr float kOpenTeamDelay = 0.2f;
    static void ShowTheTeamTab();

    engine::Vec3 RewardEffectPosition{};
    int donateListener_ = -1;
    engine::TweenHandle removal_;
};
