#pragma once
// The team layer: the player's team with its members, or, for a player without one, the teams
// to ask to join. Shown and hidden only through SocialGuildManager.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/social/screens/SocialLayer.h"
#include "game/social/services/CloudFunctionManager.h"

namespace engine::ui {
class Button;
}

class SocialGuildLayer : public SocialLayer {
public:
    static constexpr const char* kNoTeamsText = "No teams to join yet";
    static constexpr const char* kJoinText = "Join";
    static constexpr const char* kSentText = "Sent";
    // How many teams a player without one is offered.
    static constexpr int kTeamsListed = 8;

    struct Member {
        std::string name;
        std::string role;
        int level = 0;  // 0: not known
        bool operator==(const Member&) const = default;
    };
    // A team document's members, in its order: a member's name is its "displayName", else
    // "Player"; its level its whole-number "level", else 0.
    static std::vector<Member> MembersOf(const nlohmann::json& team);
    // A team's member count as its listing shows it: the shared "memberCount" when it is a
    // whole number, else the members listed.
    static int MemberCountOf(const nlohmann::json& team);

    // A hidden layer under parent, size big, its top edge at position from the parent's top
    // centre; the manager knows it from then on.
    static SocialGuildLayer* Build(engine::Transform& parent, engine::Vec2 position,
                                   engine::Vec2 size);

    // Shows the layer and reloads it: the player's team, else the teams to join.
    void Show();
    void Hide() { ShowLayer(false); }
    // The team shown (its document id), empty when none.
    const std::string& TeamShown() const { return _team; }

private:
    enum class Waiting { None, Team, List };
    void Listen();
    void FillTeam(bool faulted, const CloudValue& result);
    void FillList(bool faulted, const CloudValue& result);
    void Apply(const std::string& guildId);
    void Applied(bool faulted);
    Waiting _waiting = Waiting::None;
    std::string _team;
    std::string _applying;
    std::map<std::string, engine::Ref<engine::ui::Button>> _joinButtons;
};
