#pragma once
// The weekly track's views: one checkpoint (number badge, body, poles and ladders to its
// neighbours, its reward, parts that show only in some states) and the reward it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/CheckPointManager.h"
#include "game/events/framework/ui/RewardItem.h"

namespace QVXGameEvent::WeeklyChallenge {

// A reward view that takes its kinds and theme from the challenge's action delegate.
class AssignableRewardItem : public DynamicReward::RewardItem {
public:
    void InitUI(const DynamicReward::RewardData& rewardData) override;
    virtual void ChangeColor(engine::Color /*color*/) {}

protected:
    // The kinds' icon for the line; the theme's double-collect icon for a double-collect line
    // without one.
    const engine::Sprite* IconFor(const DynamicReward::RewardData& rewardData) const;

    const GameEventRewardTypeListWrapper* _inUseRewardTypeList = nullptr;
    const QVXGameEvent::ThemeData* _themData = nullptr;
};

// The reward on a checkpoint: minutes of a timed reward as "{0}m", the double-collect tag.
class CheckPointDisplayedRewardItem : public AssignableRewardItem {
public:
    engine::Ref<engine::GameObject> quantityFrame;
    engine::Ref<engine::ui::Image> inUseImageIcon;
    engine::Ref<engine::ui::Text> normalQuantity;
    engine::Ref<engine::ui::Text> timeQuantity;
    engine::Ref<engine::GameObject> doubleCollectTag;
    engine::Ref<engine::GameObject> clock;
    engine::Ref<engine::GameObject> infiniteIcon;

    void InitUI(const DynamicReward::RewardData& rewardData) override;
};

// Shown by state: collected, in progress (the active checkpoint) or locked.
class CheckPointMonoSubObject : public engine::Behaviour {
public:
    bool ActivatesWhenLocked = true;
    bool ActivatesWhenInProgress = true;
    bool ActivatesWhenCollected = true;
    virtual void UpdateUIWithStatus(bool isCompleted, bool isActiveIndex);
};

struct CheckPointMonoDatum {
    engine::ui::Sprite IndexTextBackgroundDoneSprite;
    engine::ui::Sprite IndexTextBackgroundNormalSprite;
    engine::ui::Sprite CheckPointBodyActiveSprite;
    engine::ui::Sprite CheckPointBodyNormalSprite;
    engine::ui::Sprite CheckPointLadderDoneSprite;
    engine::ui::Sprite CheckPointLadderNormalSprite;
};

class CheckPointMono : public engine::Behaviour {
public:
    std::vector<engine::Ref<CheckPointMonoSubObject>> subObjects;
    engine::Ref<engine::GameObject> checkPointSeparateLine;
    engine::Ref<engine::GameObject> upperPole;
    engine::Ref<engine::GameObject> lowerPole;
    engine::Ref<engine::ui::Image> checkPointBody;
    engine::Ref<engine::ui::Image> indexTextBackground;
    engine::Ref<engine::ui::Text> checkPointIndexText;
    engine::Ref<AssignableRewardItem> rewardItem;
    engine::Ref<engine::ui::Image> beforeLadder;
    engine::Ref<engine::ui::Image> afterLadder;
    CheckPointMonoDatum checkPointMonoDatum;

    // The caller passes the claimed flag as isCompleted.
    virtual void Init(int32_t checkPointIndex, bool isActiveIndex, bool isCompleted,
                      const DynamicReward::RewardData& rewardItemData, CheckPointPosition position);
};

// Centres the scroll view on the current checkpoint's view; nothing when every one is full.
void CenterScrollViewToCurrentCheckPoint(CheckPointManager& track, engine::ui::ScrollRect& scroll);

}  // namespace QVXGameEvent::WeeklyChallenge
