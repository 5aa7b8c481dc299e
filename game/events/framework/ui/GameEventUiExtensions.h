#pragma once
// The framework's screens as the events reach them: their popups, the floating reward burst, the
// claim-all panel, the reward kind list and the tool tip. Each logs and does nothing when the
// scene lacks the screen it needs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/GameEventToolTip.h"
#include "game/events/framework/ui/RewardData.h"

class GameEventPopup;

namespace GameEventExtensions {

GameEventPopup* Show(QVXGameEvent::GameEvent* gameEvent, const std::string& popupResourcePath);
GameEventPopup* Show(QVXGameEvent::GameEvent* gameEvent, GameEventPopup* popupTemplate);
void HidePopup(QVXGameEvent::GameEvent* gameEvent);
void HideAllPopups(QVXGameEvent::GameEvent* gameEvent);
void HidePopup(QVXGameEvent::GameEvent* gameEvent, GameEventPopup* popup);
// The most recently shown popup of the popup's owner.
void Hide(GameEventPopup* popup);

void PlayAnimationClaim(QVXGameEvent::GameEvent* gameEvent,
                        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards,
                        engine::Vec3 position, bool hasOverlay, int32_t bonus,
                        bool useLocalPosition, bool addData);
void ShowClaimAllReward(QVXGameEvent::GameEvent* gameEvent,
                        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards,
                        const std::string& description, std::function<void()> onCompletedAction);
const QVXGameEvent::DynamicReward::GameEventRewardTypeList* GetGameEventRewardTypeList();

void ShowToolTip(
    QVXGameEvent::GameEvent* gameEvent, QVXGameEvent::ToolTip::GameEventToolTipPosition placement,
    engine::Vec3 position, const std::string& message, bool useSpriteAsset, float scale,
    const std::optional<QVXGameEvent::ToolTip::ToolTipSprites>& backgroundSprite = std::nullopt);
void ShowToolTip(
    QVXGameEvent::GameEvent* gameEvent, QVXGameEvent::ToolTip::GameEventToolTipPosition placement,
    engine::Vec3 position, const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards,
    float scale, bool enableSeparator,
    const std::optional<QVXGameEvent::ToolTip::ToolTipSprites>& backgroundSprite = std::nullopt);

}  // namespace GameEventExtensions
