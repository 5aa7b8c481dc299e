#pragma once
// The view of one reward line (icon, prefix and quantity or duration, timed-reward markers) that
// the claim-all panel, the tool tip and the events' tracks lay out, with the fly-in the claim-all
// panel plays on it.
#include <limits>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/RewardData.h"

namespace QVXGameEvent::DynamicReward {

class RewardItem : public GameEventElement {
public:
    static constexpr const char* kTemplateName = "GE_RewardItem";

    engine::Ref<engine::ui::Image> imageIcon;
    engine::Ref<engine::ui::Text> textQuantity;
    engine::Ref<engine::ui::Image> loopIcon;  // optional: timed lines that are not double collect
    engine::Ref<engine::ui::Image> tagIcon;   // optional: timed double-collect lines
    bool centerWhenNoPrefix = false;
    // The text's own horizontal place, remembered on first use (the lowest float: not yet).
    float originOffsetTextQuantity = std::numeric_limits<float>::lowest();

    virtual void InitUI(const RewardData& rewardData);
    virtual std::string GetRewardPrefix(const std::string& rewardName);
    virtual std::string GetFormatTime(int32_t minutes) {
        return DynamicReward::GetFormatTime(minutes);
    }
    // Starts the item invisible at the world position `start`; it will fly back to where it is
    // laid out now.
    virtual void InitAnimation(engine::Vec3 start, float delay);
    virtual void SetActive(bool active);
    // After the delay (real time): visible, flies home and grows to full size in 0.5 s.
    virtual void PlayAnimation();
    virtual void StopAnimation() {}

    engine::Vec3 EndPosition() const { return _endPosition; }

protected:
    const GameEventRewardTypeList* RewardTypeList();

private:
    const GameEventRewardTypeList* _rewardTypeList = nullptr;
    engine::Vec3 _startPosition;
    engine::Vec3 _endPosition;
    float _delay = 0;
};

}  // namespace QVXGameEvent::DynamicReward
