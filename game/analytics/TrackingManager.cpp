#include "game/analytics/TrackingManager.h"

#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "sdk/attribution/ICostCenterConfig.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/analytics/LevelDependentEventChecker.h"
#include "game/analytics/TrackingHelper.h"
#include "sdk/analytics/LocalAnalyticsBackend.h"
#include "sdk/analytics/LocalAttribution.h"
#include "sdk/analytics/LocalSocialAnalytics.h"

namespace {

struct State {
    std::vector<std::shared_ptr<sdk::IAnalyticsBackend>> general;
    std::vector<std::shared_ptr<sdk::ILimitedAnalyticsBackend>> limited;
    std::shared_ptr<sdk::ISocialAnalyticsBackend> social;
    bool defaultsInstalled = false;
    bool started = false;
    std::string attributionId;
    bool conversionReceived = false;
    bool vendorApplied = false;
    std::function<void(const std::string&)> campaignHandler;
    // The vendor's configuration overrides remote values once it exists and remote
    // configuration has been read; tests may connect their own.
    std::function<bool()> vendorReady = [] {
        return sdk::ICostCenterConfig::Current().Exists() && FirebaseRemoteConfigMgr::isFinish;
    };
    std::function<void()> vendorApply = [] { FirebaseRemoteConfigMgr::UpdateParamsFromCCSdk(); };
};

State& S() { return engine::PerEngine<State>(); }

// Reaches the manager so that it exists (and starts its back ends) once anything is tracked.
void EnsureManager() {
    if (engine::Engine::HasCurrent()) TrackingManager::instance();
}

bool Allowed(const std::string& eventName) {
    if (LevelDependentEventChecker::CanSend(eventName, TrackingHelper::CurrentLevel())) return true;
    engine::Log::Info("TrackingManager - ", eventName, " held back by the level rules");
    return false;
}

int64_t Num(int v) { return v; }

}  // namespace

void TrackingManager::Awake() {
    auto& s = S();
    if (s.defaultsInstalled) return;
    s.defaultsInstalled = true;
    RegisterGeneralBackend(sdk::LocalAnalyticsBackend::Shared());
    RegisterLimitedBackend(sdk::LocalAttribution::Shared());
    if (!s.social) s.social = sdk::LocalSocialAnalytics::Shared();
}

void TrackingManager::Start() {
    auto& s = S();
    if (s.started) return;
    s.started = true;
    engine::Log::Info("TrackingManager - starting ", s.general.size(), " general and ",
                      s.limited.size(), " limited back ends");
    auto general = s.general;
    auto limited = s.limited;
    for (auto& b : general) StartBackend(b);
    for (auto& b : limited) StartBackend(b);
}

void TrackingManager::Update() {
    if (S().conversionReceived && !S().vendorApplied) TryApplyVendorConfig();
}

void TrackingManager::StartBackend(std::shared_ptr<sdk::IAnalyticsBackend> backend) {
    backend->Initialize([backend](bool ok) {
        if (ok) return;
        engine::Log::Warning("TrackingManager - back end ", backend->Name(),
                             " did not start; removed");
        UnregisterGeneralBackend(backend);
    });
}

void TrackingManager::StartBackend(std::shared_ptr<sdk::ILimitedAnalyticsBackend> backend) {
    backend->Initialize([backend](bool ok) {
        if (!ok) {
            engine::Log::Warning("TrackingManager - limited back end ", backend->Name(),
                                 " did not start; removed");
            UnregisterLimitedBackend(backend);
            return;
        }
        backend->GetAttributionId([](std::string id) {
            if (id.empty()) return;
            S().attributionId = std::move(id);
            engine::Log::Info("TrackingManager - attribution id known");
        });
    });
}

// ---- events ----

void TrackingManager::TrackEvent(const std::string& eventName) { TrackEvent(eventName, {}); }

void TrackingManager::TrackEvent(const std::string& eventName, const std::string& key,
                                 sdk::AnalyticsValue value) {
    TrackEvent(eventName, sdk::AnalyticsParams{{key, std::move(value)}});
}

void TrackingManager::TrackEvent(const std::string& eventName,
                                 const sdk::AnalyticsParams& parameters) {
    EnsureManager();
    if (!Allowed(eventName)) return;
    sdk::AnalyticsParams params = parameters;
    if (!S().attributionId.empty()) params["appsflyer_id"] = S().attributionId;
    engine::Log::Info("TrackingManager - TrackEvent ", eventName);
    auto backends = S().general;  // a back end may drop itself while we walk
    for (auto& b : backends) b->LogEvent(eventName, params);
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName) {
    TrackLimitedEvent(eventName, {});
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName,
                                        const sdk::AnalyticsParams& parameters) {
    EnsureManager();
    if (!Allowed(eventName)) return;
    engine::Log::Info("TrackingManager - TrackLimitedEvent ", eventName);
    auto backends = S().limited;
    for (auto& b : backends) b->LogEvent(eventName, parameters);
}

void TrackingManager::TrackEarnVirtualCurrency(const std::string& currencyName, int64_t amount) {
    TrackEvent("earn_virtual_currency",
               {{"virtual_currency_name", currencyName}, {"value", amount}});
}

void TrackingManager::TrackSpendVirtualCurrency(const std::string& currencyName, int64_t amount,
                                                const std::string& itemName) {
    TrackEvent(
        "spend_virtual_currency",
        {{"virtual_currency_name", currencyName}, {"value", amount}, {"item_name", itemName}});
}

sdk::AnalyticsParams TrackingManager::StandardParameters() {
    sdk::AnalyticsParams p;
    p["level"] = Num(TrackingHelper::GetGameModeLevel());
    if (auto coins = TrackingHelper::CoinBalance()) p["coin_balance"] = Num(*coins);
    return p;
}

void TrackingManager::TrackLevelStart(const std::string& levelMode, int level,
                                      const std::string& oldPlacement, const std::string& placement,
                                      int timeLimit, int goalCount,
                                      const std::string& internetConnection,
                                      const std::string& hardLabel, int winStreak) {
    sdk::AnalyticsParams p;
    p["level"] = Num(level);
    if (auto coins = TrackingHelper::CoinBalance()) p["coin_balance"] = Num(*coins);
    p["level_mode"] = levelMode;
    p["time_limit"] = Num(timeLimit);
    p["goal_count"] = Num(goalCount);
    p["internet_connection"] = internetConnection;
    p["placement"] = placement;
    p["hard_label"] = hardLabel;
    p["winstreak"] = Num(winStreak);
    p["param_placement"] = oldPlacement;
    TrackEvent("level_start", p);
    engine::PlayerPrefs::SetString("lastPlayedGameMode", levelMode);
    engine::PlayerPrefs::SetInt("lastPlayedGameLevel", level);
}

void TrackingManager::TrackLevelEnd(const std::string& levelMode, int level, bool success,
                                    const std::string& failReason, int playingTime,
                                    int remainingTime, int totalGoalsAchieved, int starEarn,
                                    const std::string& placement,
                                    const std::string& internetConnection,
                                    const std::string& hardLabel, int miniLightingAmount,
                                    int miniClockAmount) {
    sdk::AnalyticsParams p;
    p["level"] = Num(level);
    p["success"] = success;
    p["level_mode"] = levelMode;
    p["playing_time"] = Num(playingTime);
    p["remaining_time"] = Num(remainingTime);
    p["total_goals_achieved"] = Num(totalGoalsAchieved);
    p["star_earn"] = Num(success ? starEarn : 0);
    p["placement"] = placement;
    p["internet_connection"] = internetConnection;
    p["hard_label"] = hardLabel;
    if (miniLightingAmount > 0) p["mini_lighting_amount"] = Num(miniLightingAmount);
    if (miniClockAmount > 0) p["mini_clock_amount"] = Num(miniClockAmount);
    if (!success) p["fail_reason"] = failReason;
    TrackEvent("level_end", p);
}

void TrackingManager::SendLevelFailLike(const char* eventName, const std::string& playMode,
                                        int level, int playingTime, int remainingTime,
                                        int totalGoalsAchieved, const std::string& failReason,
                                        const std::string& internetConnection,
                                        const std::string& placement,
                                        const std::string& hardLabel) {
    TrackEvent(eventName, {{"level", Num(level)},
                           {"level_mode", playMode},
                           {"playing_time", Num(playingTime)},
                           {"remaining_time", Num(remainingTime)},
                           {"total_goals_achieved", Num(totalGoalsAchieved)},
                           {"fail_reason", failReason},
                           {"internet_connection", internetConnection},
                           {"placement", placement},
                           {"hard_label", hardLabel}});
}

void TrackingManager::TrackLevelFail(const std::string& playMode, int level, int playingTime,
                                     int remainingTime, int totalGoalsAchieved,
                                     const std::string& failReason,
                                     const std::string& internetConnection,
                                     const std::string& placement, const std::string& hardLabel) {
    SendLevelFailLike("level_fail", playMode, level, playingTime, remainingTime, totalGoalsAchieved,
                      failReason, internetConnection, placement, hardLabel);
}

void TrackingManager::TrackLevelContinue(const std::string& playMode, int level, int playingTime,
                                         int remainingTime, int totalGoalsAchieved,
                                         const std::string& failReason,
                                         const std::string& internetConnection,
                                         const std::string& placement,
                                         const std::string& hardLabel) {
    SendLevelFailLike("level_continue", playMode, level, playingTime, remainingTime,
                      totalGoalsAchieved, failReason, internetConnection, placement, hardLabel);
}

void TrackingManager::SendCheckpoint(const char* what, const std::string& trackingName,
                                     const std::string& eventId, const std::string& eventName,
                                     int32_t checkpoint, int32_t mission, const std::string& type,
                                     int32_t level) {
    engine::Log::Info(what, " trackingName: ", trackingName, ", id: ", eventId,
                      ", name: ", eventName, ", checkpoint: ", checkpoint, ", mission:", mission,
                      ", type: ", type, ", level: ", level);
    TrackEvent(trackingName, {{"id", eventId},
                              {"name", eventName},
                              {"checkpoint", int64_t{checkpoint}},
                              {"mission", int64_t{mission}},
                              {"type", type},
                              {"level", std::to_string(level)}});
}

void TrackingManager::TrackEventClaim(const std::string& trackingName, const std::string& eventId,
                                      const std::string& eventName, int32_t checkpoint,
                                      int32_t mission, const std::string& type, int32_t level) {
    SendCheckpoint("TrackEventClaim", trackingName, eventId, eventName, checkpoint, mission, type,
                   level);
}

void TrackingManager::TrackEventReach(const std::string& trackingName, const std::string& eventId,
                                      const std::string& eventName, int32_t checkpoint,
                                      int32_t mission, const std::string& type, int32_t level) {
    SendCheckpoint("TrackEventReach", trackingName, eventId, eventName, checkpoint, mission, type,
                   level);
}

void TrackingManager::SendTheme(const char* eventName, const std::string& themeEvent) {
    auto p = StandardParameters();
    p["event"] = themeEvent;
    TrackEvent(eventName, p);
}

void TrackingManager::TrackEventThemeShow(const std::string& e) { SendTheme("theme_show", e); }
void TrackingManager::TrackEventThemeClose(const std::string& e) { SendTheme("theme_close", e); }
void TrackingManager::TrackEventThemeUseNew(const std::string& e) { SendTheme("theme_new", e); }
void TrackingManager::TrackEventThemeUseBasic(const std::string& e) { SendTheme("theme_basic", e); }
void TrackingManager::TrackEventThemeTutorial(const std::string& e) {
    SendTheme("theme_tutorial", e);
}

void TrackingManager::TrackMiniGameEntry(const std::string& type) {
    if (type.empty()) return;
    TrackEvent("minigame_entry", "type", type);
}

void TrackingManager::TrackMiniGameStart(const std::string& type, int level) {
    if (type.empty()) return;
    TrackEvent("minigame_start", {{"type", type}, {"level", Num(level)}});
}

void TrackingManager::TrackMiniGameWin(const std::string& type, int level) {
    if (type.empty()) return;
    TrackEvent("minigame_win", {{"type", type}, {"level", Num(level)}});
}

void TrackingManager::TrackMiniGameFail(const std::string& type, int level) {
    if (type.empty()) return;
    TrackEvent("minigame_fail", {{"type", type}, {"level", Num(level)}});
}

void TrackingManager::TrackMiniGameTutorialShow(const std::string& type) {
    TrackEvent("minigame_tutorial_show", "type", type);
}

void TrackingManager::TrackMiniGameTutorialFinish(const std::string& type) {
    TrackEvent("minigame_tutorial_finish", "type", type);
}

void TrackingManager::LogSpendCreditsEvent(const std::string& reason, double value) {
    EnsureManager();
    if (!S().social) {
        engine::Log::Warning("TrackingManager - no social back end; spent credits not sent");
        return;
    }
    S().social->LogSpentCredits(value, reason);
}

// ---- attribution ----

void TrackingManager::onConversionDataSuccess(const std::map<std::string, std::string>& data) {
    if (data.empty()) return;
    engine::Log::Info("TrackingManager - conversion data with ", data.size(), " entries");
    S().conversionReceived = true;
    if (auto it = data.find("campaign_id"); it != data.end()) {
        if (S().campaignHandler)
            S().campaignHandler(it->second);
        else
            engine::Log::Warning("TrackingManager - campaign handler not connected yet; campaign ",
                                 it->second, " not passed on");
    }
    TryApplyVendorConfig();
}

void TrackingManager::TryApplyVendorConfig() {
    auto& s = S();
    if (s.vendorApplied || !s.conversionReceived || !s.vendorReady || !s.vendorApply) return;
    if (!s.vendorReady()) return;
    s.vendorApplied = true;
    s.vendorApply();
}

void TrackingManager::ConnectCampaignHandler(std::function<void(const std::string&)> handler) {
    S().campaignHandler = std::move(handler);
}

void TrackingManager::ConnectVendorConfig(std::function<bool()> isReady,
                                          std::function<void()> apply) {
    S().vendorReady = std::move(isReady);
    S().vendorApply = std::move(apply);
}

// ---- registry ----

void TrackingManager::RegisterGeneralBackend(std::shared_ptr<sdk::IAnalyticsBackend> backend) {
    if (!backend) return;
    auto& v = S().general;
    if (std::find(v.begin(), v.end(), backend) != v.end()) return;
    v.push_back(backend);
    if (S().started) StartBackend(backend);
}

void TrackingManager::RegisterLimitedBackend(
    std::shared_ptr<sdk::ILimitedAnalyticsBackend> backend) {
    if (!backend) return;
    auto& v = S().limited;
    if (std::find(v.begin(), v.end(), backend) != v.end()) return;
    v.push_back(backend);
    backend->SetConversionDataListener(
        [](const sdk::ILimitedAnalyticsBackend::ConversionData& d) { onConversionDataSuccess(d); });
    if (S().started) StartBackend(backend);
}

void TrackingManager::UnregisterGeneralBackend(
    const std::shared_ptr<sdk::IAnalyticsBackend>& backend) {
    auto& v = S().general;
    v.erase(std::remove(v.begin(), v.end(), backend), v.end());
}

void TrackingManager::UnregisterLimitedBackend(
    const std::shared_ptr<sdk::ILimitedAnalyticsBackend>& backend) {
    auto& v = S().limited;
    v.erase(std::remove(v.begin(), v.end(), backend), v.end());
}

void TrackingManager::SetSocialBackend(std::shared_ptr<sdk::ISocialAnalyticsBackend> backend) {
    S().social = std::move(backend);
}

size_t TrackingManager::GeneralBackendCount() { return S().general.size(); }
size_t TrackingManager::LimitedBackendCount() { return S().limited.size(); }
std::string TrackingManager::AttributionId() { return S().attributionId; }
