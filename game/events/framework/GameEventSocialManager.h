#pragma once
// The events' social front: who the player is, who stands around the player on an event
// leaderboard, and the flag of a country, through the host's implementation; without one the
// default adapter's generated players answer, inside the call.
//
// Each around-players request is answered exactly once, with its own answer: an answer that
// comes after the request was answered (a second answer, or one after the time-out) is dropped,
// and a request still unanswered after kAroundUsersTimeoutSeconds of real time is answered with
// generated players, as is an empty answer to a request for players.
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "game/events/fakeplayers/GESocial_Adapter.h"
#include "game/events/framework/GameEventServiceSlot.h"
#include "game/events/framework/IGameEventSocialManager.h"

namespace QVXGameEvent {

class GameEventSocialManager {
public:
    static constexpr float kAroundUsersTimeoutSeconds = 10;

    static GESocial_Adapter* InitWithAdapter(GESocial_Adapter* adapter,
                                             engine::Transform* transform, bool isRunTime);
    static IGameEventSocialManager* GetDelegate();
    static void SetDelegate(IGameEventSocialManager* implementation,
                            engine::Component* source = nullptr);
    static GameEventAdapterTypes<GESocial_Adapter>& AdapterTypes();

    static GameEventUser GetCurrentUser();
    static void GetAroundUsers(const std::string& LeaderboardID, int numberOfUser,
                               GameEventUsersCallback callBack);
    // None without an implementation.
    static std::shared_ptr<engine::Sprite> GetFlagSprite(const std::string& countryCode);
};

}  // namespace QVXGameEvent
