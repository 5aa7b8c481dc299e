/*
 * Passes the events' UI requests on to the popup manager, the floating reward burst, the claim-all
 * panel and the tool tip. Each call looks its screen up again and keeps no pointer, so a screen
 * may come and go between calls. The popup functions share one lookup that logs a missing manager.
 * A handler connected at program start ties the OpenPopup signal to the two Show overloads, so
 * raising the signal is enough to open an event's popup.
 */
#include "game/events/framework/ui/GameEventUiExtensions.h"

#include "engine/core/Log.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/events/framework/ui/GameEventPopupManager.h"

namespace GameEventExtensions {
namespace {

// Null means that the scene has no manager; the error is already logged here, so callers only test
// the pointer and return.
GameEventPopupManager* Popups() {
    auto* manager = GameEventPopupManager::I();
    if (!manager) engine::Log::Error("GameEventExtensions - no GameEventPopupManager in the scene");
    return manager;
}

// An event's own popup: its demo popup in demo mode, else its "GE_Popup" template.
const bool kOpensEventPopups = [] {
    // The bool exists for its initialiser, which connects the handler once during static
    // initialisation. Without it, raising OpenPopup would not reach Show from here.
    QVXGameEvent::GameEvent::OpenPopup.Connect([](QVXGameEvent::GameEvent& event) {
        // The argument type picks the overload: the demo popup is an object and goes to the
        // template version, while the other branch builds a path string and goes to the path
        // version.
        if (event.isDemoGameEvent) {
            GameEventExtensions::Show(&event, event.DemoPopup.get());
            return;
        }
        GameEventExtensions::Show(&event,
                                  FolderPathExtensions::GetVariantTemplatePath(event, "GE_Popup"));
    });
    return true;
}();

}  // namespace

// Returns null when there is no manager, so callers must test the result before using the popup.
GameEventPopup* Show(QVXGameEvent::GameEvent* gameEvent, const std::string& popupResourcePath) {
    auto* manager = Popups();
    return manager ? manager->Show(gameEvent, popupResourcePath) : nullptr;
}

GameEventPopup* Show(QVXGameEvent::GameEvent* gameEvent, GameEventPopup* popupTemplate) {
    auto* manager = Popups();
    return manager ? manager->Show(gameEvent, popupTemplate) : nullptr;
}

void HidePopup(QVXGameEvent::GameEvent* gameEvent) {
    if (auto* manager = Popups()) manager->Hide(gameEvent);
}

void HideAllPopups(QVXGameEvent::GameEvent* gameEvent) {
    if (auto* manager = Popups()) manager->HideAllPopups(gameEvent);
}

// Closes exactly the given popup; the event is not consulted, unlike in the overload that takes
// only the event.
void HidePopup(QVXGameEvent::GameEvent* /*gameEvent*/, GameEventPopup* popup) {
    if (auto* manager = Popups()) manager->Hide(popup);
}

// Works through the popup's owner and not the popup itself. If an event showed A and then B,
// Hide(A) asks the manager to hide for that event, which concerns B.
void Hide(GameEventPopup* popup) {
    if (!popup) return;
    if (auto* manager = Popups()) manager->Hide(popup->gameEvent.get());
}

void PlayAnimationClaim(QVXGameEvent::GameEvent* gameEvent,
                        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards,
                        engine::Vec3 position, bool hasOverlay, int32_t bonus,
                        bool useLocalPosition, bool addData) {
    auto* burst = QVXGameEvent::DynamicReward::GameEventFloatingReward::Instance();
    if (!burst) {
        engine::Log::Error("GameEventExtensions - no GameEventFloatingReward in the scene");
        return;
    }
    burst->PlayAnimation(gameEvent, rewards, position, hasOverlay, bonus, useLocalPosition,
                         addData);
}

// The callback is moved into the panel, which then owns it. With no panel in the scene it is
// dropped without being called.
void ShowClaimAllReward(QVXGameEvent::GameEvent* gameEvent,
                        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards,
                        const std::string& description, std::function<void()> onCompletedAction) {
    if (auto* panel = QVXGameEvent::DynamicReward::GameEventClaimAllReward::Instance())
        panel->Show(gameEvent, rewards, description, std::move(onCompletedAction));
}

// The list is the one the claim-all panel uses, so it is null without that panel. IconOf and
// MergeRewardLines both accept a null list.
const QVXGameEvent::DynamicReward::GameEventRewardTypeList* GetGameEventRewardTypeList() {
    auto* panel = QVXGameEvent::DynamicReward::GameEventClaimAllReward::Instance();
    return panel ? panel->RewardTypeList() : nullptr;
}

// The event plays no part in the placement or the content. There is one shared tool tip, so this
// overload and the reward one below drive the same bubble.
void ShowToolTip(QVXGameEvent::GameEvent* /*gameEvent*/,
                 QVXGameEvent::ToolTip::GameEventToolTipPosition placement, engine::Vec3 position,
                 const std::string& message, bool useSpriteAsset, float scale,
                 const std::optional<QVXGameEvent::ToolTip::ToolTipSprites>& backgroundSprite) {
    if (auto* tip = QVXGameEvent::ToolTip::GameEventToolTip::Instance())
        tip->Show(placement, position, message, useSpriteAsset, scale, backgroundSprite);
}

void ShowToolTip(QVXGameEvent::GameEvent* /*gameEvent*/,
                 QVXGameEvent::ToolTip::GameEventToolTipPosition placement, engine::Vec3 position,
                 const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards, float scale,
                 bool enableSeparator,
                 const std::optional<QVXGameEvent::ToolTip::ToolTipSprites>& backgroundSprite) {
    if (auto* tip = QVXGameEvent::ToolTip::GameEventToolTip::Instance())
        tip->Show(placement, position, rewards, scale, enableSeparator, backgroundSprite);
}

}  // namespace GameEventExtensions
