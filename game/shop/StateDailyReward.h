#pragma once
// The popup "DailyReward": the seven-day calendar, its claim panel and countdown. Opening it
// records the day it was last shown (the home screen opens it by itself at most once a
// calendar day); while today's reward is due the player cannot close it without claiming.
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

class YorpDailyRewardManager;
class MissionPassMessage;

class StateDailyReward : public GameState {
public:
    // While set, the popup opens without its entry animation and sound; the opener clears it.
    static inline bool ShouldShowWithoutAnim = false;
    // The key of the daily reward's own once-a-day gate of the automatic showing.
    static constexpr const char* KeyUserDataDailyRewardAutoShow = "DailyRewardAutoShow";

    engine::Ref<YorpDailyRewardManager> yorpDailyRewardManager;
    engine::Ref<engine::RectTransform> mainPanel;
    // The tooltip bubble the calendar manager is lent when the screen is loaded on demand.
    engine::Ref<MissionPassMessage> rewardPreview;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnCloseClicked();
    // The claim panel's buttons: 0 claim, 1 bonus claim, 2 text-only claim.
    static constexpr int kBonusClaim = 1;
    void OnBtnClaimClick(int index);

    // The popup and, beside it under the same parent, the calendar manager that opens it.
    static StateDailyReward* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    void TrackClaim();
    // A claim button was pressed and its claim is not reported yet.
    bool _trackNextClaim = false;
};
