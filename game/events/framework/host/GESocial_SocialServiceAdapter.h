#pragma once
// The live events' social adapter over the game's social services: the signed-in user, the
// leaderboards of the social settings, the players around the player on an event leaderboard
// and the country flags. What the services cannot give falls back on the generated players.
//
// Around-players requests: one at a time (a second replaces the first, whose caller then gets
// no answer). An answer counts only when its parameters are those of the pending request; a
// failed request, or none within kAroundRanksTimeoutSeconds of real time, is answered with
// generated players, so a caller always hears back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/events/fakeplayers/GESocial_Adapter.h"

namespace QVXGameEvent {

class GESocial_SocialServiceAdapter : public GESocial_Adapter {
public:
    static constexpr float kAroundRanksTimeoutSeconds = 10.0f;

    std::vector<GameEventLeaderboardData> GetLeaderboardIDs() override;
    GameEventUser GetCurrentUser() override;
    void GetAroundUsers(const std::string& LeaderboardID, int numberOfUser,
                        GameEventUsersCallback callBack) override;
    std::shared_ptr<engine::Sprite> GetFlagSprite(const std::string& countryCode) override;

    // The leaderboard service's around-players answer (raised for every such answer, whoever
    // asked): (failure flag, error, the request's parameters, the result).
    void OnGetAroundRanks(bool failed, const std::string& error, const nlohmann::json& parameters,
                          const nlohmann::json& result);
    bool HasPendingRequest() const { return static_cast<bool>(_onGetAroundRanksCallBack); }

    // The answer to a request for numberOfUser players: the result's "aroundPlayers" in order,
    // without the player (ownUid) and at most numberOfUser of them, each with "country" set to
    // its "filterValue" text unless it has one; then generated players up to numberOfUser.
    static std::vector<GameEventUser> AroundPlayers(const nlohmann::json& result, int numberOfUser,
                                                    const std::string& ownUid);
    // The parameters of an around-players request as the leaderboard service receives them.
    static nlohmann::json AroundRanksParameters(const std::string& leaderboardId, int count);

    // A stand-in for the leaderboard manager's around-players request; it answers every adapter
    // through OnGetAroundRanks. Without one (and without a leaderboard manager) every request
    // fails at once.
    using AroundRanksRequest = std::function<void(const nlohmann::json& parameters)>;
    static void SetAroundRanksRequest(AroundRanksRequest request);

private:
    void Answer(std::vector<GameEventUser> users);

    GameEventUsersCallback _onGetAroundRanksCallBack;
    int32_t _onGetAroundRanks_num = 0;
    nlohmann::json _pendingParameters;
    uint64_t _requestSerial = 0;
    bool _listening = false;  // to the leaderboard manager's around-players answers
};

}  // namespace QVXGameEvent
