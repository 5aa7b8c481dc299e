#include "game/events/framework/host/GESocial_SocialServiceAdapter.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/tween/Tweens.h"
#include "game/events/framework/GESocial_CountriesConfig.h"
#include "game/social/screens/SSSetting.h"
#include "game/social/services/LeaderboardManager.h"
#include "game/social/services/UserManager.h"

namespace QVXGameEvent {
namespace {

void Said(const char* what) {
    engine::Log::Info("IGameEventSocialManager call ", what, " from GESocial_SocialServiceAdapter");
}

struct Slot {
    GESocial_SocialServiceAdapter::AroundRanksRequest request;
    bool saidMissing = false;
};
Slot& S() { return engine::PerEngine<Slot>(); }

// A registered request goes first (tests stand one in); else the leaderboard manager asks the
// backend, whose answer reaches every adapter through its listener event. Without either every
// request fails, so the caller is answered with generated players.
void RequestAroundRanks(GESocial_SocialServiceAdapter& adapter, const nlohmann::json& parameters) {
    Slot& slot = S();
    if (slot.request) {
        slot.request(parameters);
        return;
    }
    if (LeaderboardManager* boards = LeaderboardManager::instance()) {
        boards->GetAroundRanks(parameters.value("leaderboardId", ""), parameters.value("count", 0),
                               std::nullopt, parameters.value("filtered", false));
        return;
    }
    if (!slot.saidMissing) {
        slot.saidMissing = true;
        engine::Log::Info("GESocial_SocialServiceAdapter - no leaderboard service");
    }
    adapter.OnGetAroundRanks(true, "no leaderboard service", parameters, nlohmann::json::object());
}

std::string FirebaseUserId() {
    UserManager* users = UserManager::instance();
    const nlohmann::json* user = users ? users->CurrentUser() : nullptr;
    if (!user || !user->is_object()) return "";
    const auto it = user->find("firebaseUserId");
    return it != user->end() && it->is_string() ? it->get<std::string>() : "";
}

std::string Text(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::vector<GameEventLeaderboardData> GESocial_SocialServiceAdapter::GetLeaderboardIDs() {
    const SSSetting* setting = SSSetting::I();
    if (!setting || !setting->LeaderboardSetting)
        return {{"Nope", "Nope from GESocial_SocialServiceAdapter"}};
    std::vector<GameEventLeaderboardData> out;
    for (const SSLeaderboard& board : setting->LeaderboardSetting->Leaderboards)
        out.push_back({board.LeaderboardID, board.LeaderboardName});
    return out;
}

GameEventUser GESocial_SocialServiceAdapter::GetCurrentUser() {
    Said("GetCurrentUser");
    UserManager* users = UserManager::instance();
    if (const nlohmann::json* user = users ? users->CurrentUser() : nullptr) {
        if (user->is_object()) return GameEventUser::parse(user->dump());
    }
    return GetFakeCurrentUser();
}

void GESocial_SocialServiceAdapter::SetAroundRanksRequest(AroundRanksRequest request) {
    S().request = std::move(request);
}

nlohmann::json GESocial_SocialServiceAdapter::AroundRanksParameters(
    const std::string& leaderboardId, int count) {
    return {{"leaderboardId", leaderboardId}, {"count", count}, {"filtered", false}};
}

void GESocial_SocialServiceAdapter::GetAroundUsers(const std::string& LeaderboardID,
                                                   int numberOfUser,
                                                   GameEventUsersCallback callBack) {
    Said("GetAroundUsers");
    _onGetAroundRanksCallBack = std::move(callBack);
    _onGetAroundRanks_num = numberOfUser;
    _pendingParameters = AroundRanksParameters(LeaderboardID, numberOfUser + 1);
    if (!_listening) {
        _listening = true;
        LeaderboardListener::OnGetAroundRanks().AddListener(
            this, [this](bool failed, std::optional<std::string> error,
                         nlohmann::ordered_json parameters, CloudValue result) {
                OnGetAroundRanks(failed, error.value_or(""), nlohmann::json(parameters),
                                 result ? nlohmann::json(*result) : nlohmann::json::object());
            });
    }
    const uint64_t serial = ++_requestSerial;
    engine::Tweens::DelayedCall(this, kAroundRanksTimeoutSeconds, [this, serial] {
        if (serial != _requestSerial || !_onGetAroundRanksCallBack) return;
        engine::Log::Info("GESocial_SocialServiceAdapter - around players timed out");
        Answer(GetFakeUsers(_onGetAroundRanks_num));
    }).Clock(engine::TweenClock::Real);
    RequestAroundRanks(*this, _pendingParameters);
}

void GESocial_SocialServiceAdapter::OnGetAroundRanks(bool failed, const std::string& error,
                                                     const nlohmann::json& parameters,
                                                     const nlohmann::json& result) {
    if (!_onGetAroundRanksCallBack || parameters != _pendingParameters) return;
    if (failed) {
        engine::Log::Info("GESocial_SocialServiceAdapter - around players failed: ", error);
        Answer(GetFakeUsers(_onGetAroundRanks_num));
        return;
    }
    engine::Log::Info("In Get Around rank");
    Answer(AroundPlayers(result, _onGetAroundRanks_num, FirebaseUserId()));
}

void GESocial_SocialServiceAdapter::Answer(std::vector<GameEventUser> users) {
    // Cleared before the call: the callback may ask again.
    GameEventUsersCallback callback = std::move(_onGetAroundRanksCallBack);
    _onGetAroundRanksCallBack = nullptr;
    _pendingParameters = nullptr;
    callback(std::move(users));
}

std::vector<GameEventUser> GESocial_SocialServiceAdapter::AroundPlayers(
    const nlohmann::json& result, int numberOfUser, const std::string& ownUid) {
    std::vector<GameEventUser> out;
    const auto list = result.is_object() ? result.find("aroundPlayers") : result.end();
    if (list != result.end() && list->is_array()) {
        int k = 0;
        for (const auto& player : *list) {
            ++k;
            if (!player.is_object()) continue;
            engine::Log::Info("Around Rank ", k, ": ",
                              Text(player.value("displayName", nlohmann::json())), " (",
                              Text(player.value("value", nlohmann::json())), ") ",
                              Text(player.value("filterValue", nlohmann::json())));
            if (static_cast<int>(out.size()) >= numberOfUser) continue;
            const auto uid = player.find("uid");
            if (!ownUid.empty() && uid != player.end() && uid->is_string() && *uid == ownUid)
                continue;
            GameEventUser user = GameEventUser::parse(player.dump());
            if (!user.contains("country"))
                user["country"] = Text(player.value("filterValue", nlohmann::json()));
            out.push_back(std::move(user));
        }
    }
    const int missing = numberOfUser - static_cast<int>(out.size());
    if (missing > 0)
        for (GameEventUser& fake : GetFakeUsers(missing)) out.push_back(std::move(fake));
    return out;
}

std::shared_ptr<engine::Sprite> GESocial_SocialServiceAdapter::GetFlagSprite(
    const std::string& countryCode) {
    Said("GetFlagSprite");
    const SSSetting* setting = SSSetting::I();
    if (setting && setting->LoginSetting)
        return setting->LoginSetting->GetFlagSpriteByCode(countryCode);
    return GESocial_CountriesConfig::GetFlagSprite(countryCode);
}

}  // namespace QVXGameEvent
