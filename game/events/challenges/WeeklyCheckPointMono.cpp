/*
 * Fills the views of the checkpoint track from reward data and progress. CheckPointMono::Init is
 * the entry for one checkpoint: it hands the reward to its item, passes the status to its
 * sub-objects, then picks poles, ladders and sprites. The reward items fetch the reward list and
 * theme through ActionDelegate on each InitUI, and both must be in place before an icon is looked
 * up. Parts left unset in the scene are skipped.
 */
#include "game/events/challenges/WeeklyCheckPointMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "game/events/challenges/ChallengeScroll.h"
#include "game/events/framework/ui/GameEventTemplates.h"

namespace QVXGameEvent::WeeklyChallenge {
namespace {

void Toggle(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// An empty sprite leaves the image as it was, so a style without a sprite for some state keeps the
// one already shown.
void SetSprite(const engine::Ref<engine::ui::Image>& image, const engine::ui::Sprite& sprite) {
    if (image && !sprite.empty()) image->sprite = sprite;
}

}  // namespace

// The list and the theme are stored before the base call, so that an icon look-up made during it
// finds them.
void AssignableRewardItem::InitUI(const DynamicReward::RewardData& rewardData) {
    _inUseRewardTypeList = ActionDelegate::GameEventRewardTypeList();
    _themData = ActionDelegate::ThemeData();
    DynamicReward::RewardItem::InitUI(rewardData);
}

// The reward list wins; the theme's icon is only a fallback for a double-collect reward the list
// doesn't know. The result can be null.
const engine::Sprite* AssignableRewardItem::IconFor(
    const DynamicReward::RewardData& rewardData) const {
    const engine::Sprite* sprite =
        _inUseRewardTypeList ? _inUseRewardTypeList->GetSpriteByName(rewardData.RewardName)
                             : nullptr;
    if (!sprite && rewardData.DoubleCollect && _themData) sprite = _themData->DoubleCollectIcon();
    return sprite;
}

// Each branch below sets both the parts it shows and those it hides, so an item filled a second
// time keeps nothing from its former reward.
void CheckPointDisplayedRewardItem::InitUI(const DynamicReward::RewardData& rewardData) {
    _inUseRewardTypeList = ActionDelegate::GameEventRewardTypeList();
    _themData = ActionDelegate::ThemeData();
    if (inUseImageIcon)
        inUseImageIcon->sprite =
            DynamicReward::GameEventTemplates::ImageSprite(IconFor(rewardData));
    const bool timed = rewardData.IsTimed();
    const std::string minutes = engine::Text::Format("{0}m", rewardData.Quantity);
    // A timed double-collect reward writes its minutes, such as "15m", in the normal quantity
    // field, without the clock or the infinite icon. It must be tested before the plain timed
    // case, which would also match it.
    if (timed && rewardData.DoubleCollect) {
        Toggle(quantityFrame, true);
        if (normalQuantity) normalQuantity->gameObject().SetActive(true);
        if (normalQuantity) normalQuantity->text = minutes;
        if (timeQuantity) timeQuantity->gameObject().SetActive(false);
        Toggle(infiniteIcon, false);
        Toggle(clock, false);
    } else if (timed) {
        Toggle(quantityFrame, false);
        if (normalQuantity) normalQuantity->gameObject().SetActive(false);
        if (timeQuantity) {
            timeQuantity->gameObject().SetActive(true);
            timeQuantity->text = minutes;
        }
        Toggle(infiniteIcon, true);
        Toggle(clock, true);
    } else {
        Toggle(quantityFrame, true);
        if (normalQuantity) {
            normalQuantity->gameObject().SetActive(true);
            normalQuantity->text = std::to_string(rewardData.Quantity);
        }
        if (timeQuantity) timeQuantity->gameObject().SetActive(false);
        Toggle(infiniteIcon, false);
        Toggle(clock, false);
    }
    // Set outside the branches, so an untimed double-collect reward gets the tag too.
    Toggle(doubleCollectTag, rewardData.DoubleCollect);
}

// Completed outranks active: a checkpoint that is both follows ActivatesWhenCollected.
void CheckPointMonoSubObject::UpdateUIWithStatus(bool isCompleted, bool isActiveIndex) {
    const bool on = isCompleted     ? ActivatesWhenCollected
                    : isActiveIndex ? ActivatesWhenInProgress
                                    : ActivatesWhenLocked;
    gameObject().SetActive(on);
}

void CheckPointMono::Init(int32_t checkPointIndex, bool isActiveIndex, bool isCompleted,
                          const DynamicReward::RewardData& rewardItemData,
                          CheckPointPosition position) {
    const CheckPointMonoDatum& d = checkPointMonoDatum;
    if (rewardItem) rewardItem->InitUI(rewardItemData);
    if (checkPointIndexText) {
        // The index counts from 0, the label from 1.
        checkPointIndexText->text = std::to_string(checkPointIndex + 1);
        checkPointIndexText->gameObject().SetActive(true);
    }
    for (const auto& sub : subObjects)
        if (sub) sub->UpdateUIWithStatus(isCompleted, isActiveIndex);
    SetSprite(indexTextBackground,
              isActiveIndex ? d.IndexTextBackgroundDoneSprite : d.IndexTextBackgroundNormalSprite);
    // First gets the line and the upper pole, Middle just the line, Last just the lower pole, and
    // Only both poles without a line.
    const bool line =
        position == CheckPointPosition::First || position == CheckPointPosition::Middle;
    const bool upper =
        position == CheckPointPosition::First || position == CheckPointPosition::Only;
    const bool lower = position == CheckPointPosition::Last || position == CheckPointPosition::Only;
    Toggle(checkPointSeparateLine, line);
    Toggle(upperPole, upper);
    Toggle(lowerPole, lower);
    // A completed checkpoint has both ladders done. The early return keeps the sprites chosen
    // below for unfinished checkpoints from replacing these.
    if (isCompleted) {
        SetSprite(checkPointBody, d.CheckPointBodyNormalSprite);
        SetSprite(indexTextBackground, d.IndexTextBackgroundDoneSprite);
        SetSprite(beforeLadder, d.CheckPointLadderDoneSprite);
        SetSprite(afterLadder, d.CheckPointLadderDoneSprite);
        return;
    }
    if (checkPointBody) checkPointBody->color = engine::Color::White();
    SetSprite(checkPointBody,
              isActiveIndex ? d.CheckPointBodyActiveSprite : d.CheckPointBodyNormalSprite);
    // For the active checkpoint the way leading to it is done and the way after it is not; a
    // locked one has both ladders normal.
    SetSprite(beforeLadder,
              isActiveIndex ? d.CheckPointLadderDoneSprite : d.CheckPointLadderNormalSprite);
    SetSprite(afterLadder, d.CheckPointLadderNormalSprite);
    SetSprite(indexTextBackground, d.IndexTextBackgroundNormalSprite);
}

// Leaves the scroll position alone when the track has no current checkpoint, or when that
// checkpoint has no view or no rect transform.
void CenterScrollViewToCurrentCheckPoint(CheckPointManager& track, engine::ui::ScrollRect& scroll) {
    if (!track.CurrentCheckPoint()) return;
    engine::Behaviour* view = track.CurrentCheckPointView();
    const engine::RectTransform* item = view ? view->gameObject().rectTransform() : nullptr;
    if (item) ChallengeScroll::FocusOnItem(scroll, *item);
}

}  // namespace QVXGameEvent::WeeklyChallenge
