#pragma once
// The game's side of the daily reward calendar: opens the popup "DailyReward" when the home
// button asks, closes it when the calendar asks, hands the claim panel's buttons to the
// calendar's claim actions and binds the calendar's hooks to the game once.
#include <array>
#include <functional>
#include <string>

#include "game/shop/dailyreward/DailyRewardManager.h"

class GameStateTitleDetail;
class MissionPassMessage;

class YorpDailyRewardManager : public MetaLayer::DailyReward::DailyRewardManager {
public:
    // The popup's close button is its title's: shown and hidden by the calendar's rule for it.
    engine::Ref<GameStateTitleDetail> closeTitle;
    // The bubble of the reward tooltips; the scene's mission-pass bubble when none is lent.
    engine::Ref<MissionPassMessage> rewardPreview;

    // Plain claim, bonus claim, plain claim, free bonus claim, as the claim panel hands them over.
    static std::array<std::function<void()>, 4>& BtnClaimAction();

    bool CanClaim() const { return _canClaim; }

    void Start() override;
    void UpdateUIPanelClaim(bool hasReward) override;
    void OnDestroy() override;

    // Opens and closes the popup (the calendar itself is built by DailyRewardManager::Show,
    // which the popup's entry raises).
    static void Show();
    static void Hide();
    // 0, 1 and 2 are the claim panel's buttons; other indexes do nothing.
    static void OnBtnClaimClick(int index);
    // A reward tooltip anchored at a day cell.
    void ShowMessage(engine::Transform& anchor, const std::string& message);

private:
    int clickId_ = -1;
};
