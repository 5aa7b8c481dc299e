#pragma once
// The game's side of the live events' host delegate: the level count, analytics, rewards into the
// player's coins, boosters, timed boosters and star chest, the banner ad and the loading overlay.
// It sits on the event manager's object and registers itself as the manager's delegate while it
// lives; a second one on the same object removes itself.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/analytics/EventTracking.h"
#include "game/events/framework/GameEvent.h"

class CustomGameEventDelegate : public engine::Behaviour, public IGameEventManager {
public:
    void Awake() override;
    void OnDestroy() override;

    int32_t GetCurrentLevel() override;
    void TrackEvent(const std::string& eventName, const nlohmann::json* parameters) override;
    void OnGetRewards(const GameEventRewards& rewards,
                      QVXGameEvent::GameEvent* fromGameEvent) override;
    void SetEnableBannerAds(bool enable) override;
    void ShowLoadingPanel(const std::string& message) override;
    void HideLoadingPanel() override;

    // The analytics source of a grant by the granting event; Error (not tracked) without one.
    static EventTracking::ItemIDSource SourceOf(const QVXGameEvent::GameEvent* fromGameEvent);
};
