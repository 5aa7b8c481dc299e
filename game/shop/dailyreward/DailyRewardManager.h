#pragma once
// The calendar itself: seven day holders for the week that holds today, the claim (plain, or
// doubled after a video) and the countdown to the next day. It never calls the game: it raises
// the hooks below, which DailyRewardActionInitializer binds to the game once.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"
#include "game/shop/dailyreward/DailyRewardConfig.h"

namespace engine::ui {
class Button;
}

namespace MetaLayer::DailyReward {

// A day cell as the calendar drives it; the screens draw it.
class RewardUIComponent : public engine::Behaviour {
public:
    virtual void UpdateUI(const std::vector<RewardData>& rewardList, int dayNumber,
                          bool isCurrentDay, bool isClaimed) = 0;
    virtual void UpdateState(bool isCurrentDay, bool isClaimed) = 0;
    virtual void PlayAnimation() = 0;
    virtual engine::Vec3 GetPosition() = 0;
    virtual void OnClick() = 0;
};

// The claim buttons and the countdown.
class IPanelButtonClaim {
public:
    virtual ~IPanelButtonClaim() = default;
    virtual void UpdateUI(bool hasReward, bool canClaim) = 0;
    // Plain claim, bonus claim, plain claim, free bonus claim.
    virtual void SetAction(std::array<std::function<void()>, 4> actions) = 0;
    virtual void UpdateTextTimer(float secondsRemaining) = 0;
};

// One day of the shown week.
class Reward : public engine::Behaviour {
public:
    // The cell's look, which the calendar's builder finds on the cell's object.
    void SetRewardUI(RewardUIComponent* ui);
    RewardUIComponent* GetRewardUI() const { return _rewardUI.get(); }

    // Lays the cell out for dayNumber; true when it is today's and offers the bonus claim.
    bool Init(const DailyRewardDay& day, int dayNumber);
    const std::vector<RewardData>& GetRewardDataList() const { return _rewardList; }
    void PlayAnimation();
    engine::Vec3 GetPosition();

private:
    int _day = 0;
    std::vector<RewardData> _rewardList;
    engine::Ref<RewardUIComponent> _rewardUI;
};

class DailyRewardManager : public engine::Behaviour {
public:
    using ClaimHook = engine::ui::UiEvent<const std::vector<RewardData>&, engine::Vec3, bool, int>;
    // The hooks, one set per engine.
    static engine::ui::UiEvent<>& OnShow();
    static engine::ui::UiEvent<>& OnHide();
    static engine::ui::UiEvent<>& OnUpdate();
    static std::function<void()>& OnCloseClick();
    // Rewards, position in the holder's great-grandparent's space, overlay, multiplier.
    static ClaimHook& OnClaimClick();
    // Asked for a bonus claim; answers whether the video was watched.
    static std::function<void(std::function<void(bool)>)>& OnClaimBonusClick();
    static std::function<void(bool)>& OnUpdateUIButton();
    static IPanelButtonClaim*& DelegatePanelButtonClaim();

    engine::Ref<engine::ui::Button> _buttonClose;
    std::vector<engine::Ref<Reward>> _rewards;  // the seven day holders, in day order
    std::string _rewardTypeJsonData = kDailyRewardTypesJson;
    bool _hasSpriteManager = true;
    bool _isWrongConfig = false;
    bool _isShowing = false;
    bool _isInitComponent = false;
    bool _canClaim = false;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void CustomUpdate();
    void InitData();
    void InitUI();
    virtual void UpdateUIPanelClaim(bool hasReward);
    virtual void UpdateTimeLeft();
    void OnCloseClicked();
    void OnClaimClicked(bool isBonus, bool claimBonusFree);
    const std::string& RewardTypeJsonData() const { return _rewardTypeJsonData; }

private:
    void ClaimStep(bool hasBonus);
    int showId_ = -1, hideId_ = -1, updateId_ = -1;
};

// Binds the calendar's hooks to the game: the grant (kept as a pending claim in the settings
// store until it is handed over), analytics, the bonus video and the network clock.
class DailyRewardActionInitializer {
public:
    static void Init();
    // Hands over a claim that a stop between the claim and the grant left pending; true when
    // there was one.
    static bool GrantPending();
};

}  // namespace MetaLayer::DailyReward
