#pragma once
// The events' own social adapter: the player is "You" and the players around the player are
// drawn from built-in tables of given names and countries, with no service, sign-in or network.
// The game's social-service adapter derives from it and falls back on its static draws.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/framework/IGameEventSocialManager.h"

namespace QVXGameEvent {

class GESocial_Adapter : public engine::Behaviour, public IGameEventSocialManager {
public:
    virtual IGameEventSocialManager* InitDelegate();
    virtual std::vector<GameEventLeaderboardData> GetLeaderboardIDs();
    GameEventUser GetCurrentUser() override;
    void GetAroundUsers(const std::string& LeaderboardID, int numberOfUser,
                        GameEventUsersCallback callBack) override;
    std::shared_ptr<engine::Sprite> GetFlagSprite(const std::string& countryCode) override;

    // "You", with the device's language name as its country.
    static GameEventUser GetFakeCurrentUser();
    // Up to numberOfUser players in the order drawn, no name twice; none for 0 or less. Each
    // takes two draws of the shared random source: the name, then the country.
    static std::vector<GameEventUser> GetFakeUsers(int numberOfUser);

    // The built-in tables, built on first use and the same object on every read.
    static const std::vector<std::string_view>& FakeNames();
    static const std::vector<std::string_view>& FakeCountries();
};

}  // namespace QVXGameEvent
