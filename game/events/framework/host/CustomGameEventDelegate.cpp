#include "game/events/framework/host/CustomGameEventDelegate.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerCalculator.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/host/WeeklyChallengeLink.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/RewardGrant.h"
#include "game/shop/StateShop.h"

using EventTracking::ItemIDSource;
using EventTracking::ItemType;

namespace {

// Analytics take flat values: texts, whole numbers, decimals and flags; anything else as its
// JSON text.
sdk::AnalyticsParams ToAnalytics(const nlohmann::json& parameters) {
    sdk::AnalyticsParams out;
    if (!parameters.is_object()) return out;
    for (const auto& [key, value] : parameters.items()) {
        if (value.is_string())
            out[key] = value.get<std::string>();
        else if (value.is_boolean())
            out[key] = value.get<bool>();
        else if (value.is_number_integer())
            out[key] = value.get<int64_t>();
        else if (value.is_number())
            out[key] = value.get<double>();
        else
            out[key] = value.dump();
    }
    return out;
}

struct TrackedItem {
    ItemType type;
    bool timed;
};

// How a granted reward name shows in resource analytics; none for what is not tracked.
std::optional<TrackedItem> TrackedItemOf(const std::string& name) {
    if (auto booster = BoosterTypeExtensions::TryToConvertBoosterType(name))
        return TrackedItem{BoosterTypeExtensions::ToEventTrackingItemType(*booster), false};
    if (name == "C") return TrackedItem{ItemType::Coin, false};
    if (name == "ETime") return TrackedItem{ItemType::ExtraTime, true};
    if (name == "TTime") return TrackedItem{ItemType::Thunder, true};
    return std::nullopt;
}

}  // namespace

void CustomGameEventDelegate::Awake() {
    for (CustomGameEventDelegate* other : gameObject().GetComponents<CustomGameEventDelegate>()) {
        if (other != this) {
            engine::GameObject::Destroy(this);
            return;
        }
    }
    // The manager keeps a handle; the component owns itself, so the handle never deletes it and
    // OnDestroy takes it back.
    GameEventManager::SetDelegate(
        std::shared_ptr<IGameEventManager>(std::shared_ptr<void>(), this));
}

void CustomGameEventDelegate::OnDestroy() {
    if (GameEventManager::Delegate() == this) GameEventManager::SetDelegate(nullptr);
}

int32_t CustomGameEventDelegate::GetCurrentLevel() { return GameData::GetCurrentLevel(); }

void CustomGameEventDelegate::TrackEvent(const std::string& eventName,
                                         const nlohmann::json* parameters) {
    if (parameters) {
        engine::Log::Info("IGameEventManager.TrackEvent: ", eventName,
                          " with parameters: ", parameters->dump());
        TrackingManager::TrackEvent(eventName, ToAnalytics(*parameters));
    } else {
        engine::Log::Info("IGameEventManager.TrackEvent: ", eventName, " without parameters");
        TrackingManager::TrackEvent(eventName);
    }
}

ItemIDSource CustomGameEventDelegate::SourceOf(const QVXGameEvent::GameEvent* fromGameEvent) {
    if (!fromGameEvent) return ItemIDSource::Error;
    const GameEventInfo& type = fromGameEvent->GameEventType();
    if (type.IsSameId(GameEventConstant::WEEKLY_CHALLENGE)) return ItemIDSource::WeeklyChallenge;
    if (type.IsSameId(GameEventConstant::BUTTERFLY_CHALLENGE))
        return ItemIDSource::ButterflyChallenge;
    return ItemIDSource::MissionPass;
}

void CustomGameEventDelegate::OnGetRewards(const GameEventRewards& rewards,
                                           QVXGameEvent::GameEvent* fromGameEvent) {
    const ItemIDSource source = SourceOf(fromGameEvent);
    const int32_t finishedLevels = GameData::GetCurrentLevel();
    for (const auto& [name, amount] : rewards) {
        GrantRewardLine(name, amount);
        if (source == ItemIDSource::Error) continue;
        if (auto item = TrackedItemOf(name))
            EventTracking::BoosterTrackingHelper::TrackClaim(source, item->type, amount,
                                                             finishedLevels, item->timed);
    }
    StateShop::UpdateCoinText(0);
    if (fromGameEvent &&
        fromGameEvent->GameEventType().IsSameId(GameEventConstant::WEEKLY_CHALLENGE)) {
        if (auto record = WeeklyChallengeLink::Record())
            QVXGameEvent::WeeklyChallengeTracking::TrackClaims(
                *record, WeeklyChallengeLink::CheckpointsToAnimate(), finishedLevels);
    }
}

void CustomGameEventDelegate::SetEnableBannerAds(bool enable) {
    engine::Log::Info("IGameEventManager.SetEnableBannerAds ", enable ? "True" : "False");
    if (enable) {
        AdsManager::ShowBanner();
        BannerCalculator::ShowBannerBackground();
    } else {
        AdsManager::HideBanner();
        BannerCalculator::HideBannerBackground();
    }
}

void CustomGameEventDelegate::ShowLoadingPanel(const std::string& message) {
    RestorePanel::I()->Show(message);
}

void CustomGameEventDelegate::HideLoadingPanel() { RestorePanel::I()->InstantHide(); }
