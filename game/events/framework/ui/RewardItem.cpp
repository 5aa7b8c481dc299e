/*
 * Fills the view of one reward line and flies it from a start point to its laid-out place. InitUI
 * sets the icon, text and markers using the shared reward list, which is fetched on first need.
 * For the flight, InitAnimation must run after the layout has placed the item, because it records
 * that place as the target, and PlayAnimation must follow, because the item stays transparent
 * until then.
 */
#include "game/events/framework/ui/RewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/events/framework/ui/GameEventTemplates.h"

namespace QVXGameEvent::DynamicReward {

// Only a successful load is remembered; after a failure each call asks again.
const GameEventRewardTypeList* RewardItem::RewardTypeList() {
    if (!_rewardTypeList) _rewardTypeList = GameEventRewardTypeList::Load(*this);
    return _rewardTypeList;
}

std::string RewardItem::GetRewardPrefix(const std::string& rewardName) {
    const auto* list = RewardTypeList();
    return list ? list->GetRewardPrefixByName(rewardName) : std::string();
}

void RewardItem::InitUI(const RewardData& rewardData) {
    const std::string prefix = GetRewardPrefix(rewardData.RewardName);
    if (centerWhenNoPrefix && textQuantity) {
        auto* rt = textQuantity->rectTransform();
        // Recorded once only: after a line without a prefix the text sits at x = 0, and reading it
        // again would lose the original offset.
        if (originOffsetTextQuantity == std::numeric_limits<float>::lowest())
            originOffsetTextQuantity = rt->anchoredPosition.x;
        rt->SetAnchoredPosition(
            {prefix.empty() ? 0.0f : originOffsetTextQuantity, rt->anchoredPosition.y});
    }
    if (imageIcon) {
        imageIcon->sprite = GameEventTemplates::ImageSprite(IconOf(rewardData, RewardTypeList()));
        imageIcon->transform().SetLocalEulerAngles({0, 0, 0});
    }
    const bool timed = rewardData.IsTimed();
    // With the prefix "+", 90 minutes read "+1h30m". The member GetFormatTime is called here, so a
    // subclass can change the duration text.
    if (textQuantity)
        textQuantity->text = prefix + (timed ? GetFormatTime(rewardData.Quantity)
                                             : std::to_string(rewardData.Quantity));
    // Both markers are set on every call, so an item reused for another line keeps no old marker;
    // at most one of them is on.
    if (loopIcon) loopIcon->gameObject().SetActive(timed && !rewardData.DoubleCollect);
    if (tagIcon) tagIcon->gameObject().SetActive(timed && rewardData.DoubleCollect);
}

void RewardItem::InitAnimation(engine::Vec3 start, float delay) {
    _delay = delay;
    auto* rt = gameObject().rectTransform();
    // The target has to be read before SetPosition below, which moves the item away from it.
    if (rt) _endPosition = {rt->anchoredPosition.x, rt->anchoredPosition.y, 0};
    _startPosition = start;
    transform().SetPosition(start);
    if (imageIcon) Utitlities::SetAlpha(*imageIcon, 0);
    if (textQuantity) Utitlities::SetAlpha(*textQuantity, 0);
    engine::Log::Info("end position: ", _endPosition.x, ", ", _endPosition.y, ", ", _endPosition.z);
}

void RewardItem::SetActive(bool active) { gameObject().SetActive(active); }

void RewardItem::PlayAnimation() {
    engine::Tweens::DelayedCall(this, _delay, [this] {
        if (imageIcon) Utitlities::SetAlpha(*imageIcon, 1);
        if (textQuantity) Utitlities::SetAlpha(*textQuantity, 1);
        if (auto* rt = gameObject().rectTransform())
            engine::Tweens::AnchorTo(*rt, {_endPosition.x, _endPosition.y}, 0.5f)
                .Ease(engine::Ease::OutBack)
                .Clock(engine::TweenClock::Real);
        // InitAnimation does not touch the scale, so the item visibly grows only if it was made
        // smaller beforehand.
        engine::Tweens::ScaleTo(transform(), 1.0f, 0.5f)
            .Ease(engine::Ease::OutBack)
            .Clock(engine::TweenClock::Real);
    }).Clock(engine::TweenClock::Real);
}

}  // namespace QVXGameEvent::DynamicReward
