#pragma once
// The analytics entry point. Events go to every registered general back end, with
// "appsflyer_id" added once the attribution service has given its id; the few limited events go
// to the limited back ends (attribution) only; spent credits go to the social network's back
// end. The remote per-level filter (LevelDependentEventChecker) can hold back both kinds.
// The manager installs the local stand-ins as back ends when it wakes and starts every back end
// when it starts; one that fails to start is dropped from the registry with a log line.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/base/Singleton.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/analytics/IAnalyticsBackend.h"
#include "sdk/analytics/ILimitedAnalyticsBackend.h"
#include "sdk/analytics/ISocialAnalyticsBackend.h"

class TrackingManager : public AFramework::SingletonMono<TrackingManager> {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // General events.
    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, const sdk::AnalyticsParams& parameters);
    static void TrackEvent(const std::string& eventName, const std::string& key,
                           sdk::AnalyticsValue value);
    // Limited events (attribution only).
    static void TrackLimitedEvent(const std::string& eventName);
    static void TrackLimitedEvent(const std::string& eventName,
                                  const sdk::AnalyticsParams& parameters);

    // "earn_virtual_currency" {"virtual_currency_name", "value"} and "spend_virtual_currency"
    // {"virtual_currency_name", "value", "item_name"}.
    static void TrackEarnVirtualCurrency(const std::string& currencyName, int64_t amount);
    static void TrackSpendVirtualCurrency(const std::string& currencyName, int64_t amount,
                                          const std::string& itemName);

    // The four moments of a level. "level_start" and "level_end" are the analytics service's
    // standard events; all four carry "level".
    static void TrackLevelStart(const std::string& levelMode, int level,
                                const std::string& oldPlacement, const std::string& placement,
                                int timeLimit, int goalCount, const std::string& internetConnection,
                                const std::string& hardLabel, int winStreak);
    static void TrackLevelEnd(const std::string& levelMode, int level, bool success,
                              const std::string& failReason, int playingTime, int remainingTime,
                              int totalGoalsAchieved, int starEarn, const std::string& placement,
                              const std::string& internetConnection, const std::string& hardLabel,
                              int miniLightingAmount, int miniClockAmount);
    static void TrackLevelFail(const std::string& playMode, int level, int playingTime,
                               int remainingTime, int totalGoalsAchieved,
                               const std::string& failReason, const std::string& internetConnection,
                               const std::string& placement, const std::string& hardLabel);
    static void TrackLevelContinue(const std::string& playMode, int level, int playingTime,
                                   int remainingTime, int totalGoalsAchieved,
                                   const std::string& failReason,
                                   const std::string& internetConnection,
                                   const std::string& placement, const std::string& hardLabel);

    // Live-event checkpoints: `trackingName` with "id", "name", "checkpoint", "mission", "type"
    // and "level" (as text).
    static void TrackEventClaim(const std::string& trackingName, const std::string& eventId,
                                const std::string& eventName, int32_t checkpoint, int32_t mission,
                                const std::string& type, int32_t level);
    static void TrackEventReach(const std::string& trackingName, const std::string& eventId,
                                const std::string& eventName, int32_t checkpoint, int32_t mission,
                                const std::string& type, int32_t level);

    // Theme screens: the standard parameters and "event" = eventName.
    static void TrackEventThemeShow(const std::string& eventName);
    static void TrackEventThemeClose(const std::string& eventName);
    static void TrackEventThemeUseNew(const std::string& eventName);
    static void TrackEventThemeUseBasic(const std::string& eventName);
    static void TrackEventThemeTutorial(const std::string& eventName);

    // Mini-games: "minigame_*" with "type" (and "level"); nothing for an empty type where noted.
    static void TrackMiniGameEntry(const std::string& miniGameType);             // skips ""
    static void TrackMiniGameStart(const std::string& miniGameType, int level);  // skips ""
    static void TrackMiniGameWin(const std::string& miniGameType, int level);    // skips ""
    static void TrackMiniGameFail(const std::string& miniGameType, int level);   // skips ""
    static void TrackMiniGameTutorialShow(const std::string& miniGameType);
    static void TrackMiniGameTutorialFinish(const std::string& miniGameType);

    // The social network's spent-credits event.
    static void LogSpendCreditsEvent(const std::string& reason, double value);

    // The attribution service's conversion data: its "campaign_id" goes to the campaign handler;
    // non-empty data also lets the vendor's remote values apply (see ConnectVendorConfig).
    static void onConversionDataSuccess(const std::map<std::string, std::string>& data);

    // The standard parameters: "level" (the mode's level) and "coin_balance", when known.
    static sdk::AnalyticsParams StandardParameters();

    // Registry.
    static void RegisterGeneralBackend(std::shared_ptr<sdk::IAnalyticsBackend> backend);
    static void RegisterLimitedBackend(std::shared_ptr<sdk::ILimitedAnalyticsBackend> backend);
    static void UnregisterGeneralBackend(const std::shared_ptr<sdk::IAnalyticsBackend>& backend);
    static void UnregisterLimitedBackend(
        const std::shared_ptr<sdk::ILimitedAnalyticsBackend>& backend);
    static void SetSocialBackend(std::shared_ptr<sdk::ISocialAnalyticsBackend> backend);
    static size_t GeneralBackendCount();
    static size_t LimitedBackendCount();
    // The attribution id once known, else empty.
    static std::string AttributionId();

    // Seams to parts of the game built elsewhere. The campaign handler receives the install's
    // campaign id. The vendor configuration is applied once, when conversion data has arrived
    // and `isReady` answers true (the vendor's configuration exists and remote configuration
    // has finished).
    static void ConnectCampaignHandler(std::function<void(const std::string&)> handler);
    static void ConnectVendorConfig(std::function<bool()> isReady, std::function<void()> apply);

private:
    static void StartBackend(std::shared_ptr<sdk::IAnalyticsBackend> backend);
    static void StartBackend(std::shared_ptr<sdk::ILimitedAnalyticsBackend> backend);
    static void TryApplyVendorConfig();
    static void SendLevelFailLike(const char* eventName, const std::string& playMode, int level,
                                  int playingTime, int remainingTime, int totalGoalsAchieved,
                                  const std::string& failReason,
                                  const std::string& internetConnection,
                                  const std::string& placement, const std::string& hardLabel);
    static void SendCheckpoint(const char* what, const std::string& trackingName,
                               const std::string& eventId, const std::string& eventName,
                               int32_t checkpoint, int32_t mission, const std::string& type,
                               int32_t level);
    static void SendTheme(const char* eventName, const std::string& themeEvent);
};
