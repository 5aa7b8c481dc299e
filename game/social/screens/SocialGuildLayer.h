#pragma once
// The team layer: the player's team with its members, or, for a player without one, a name field
// to create a team or search the teams by name, over the teams to ask to join. Shown and hidden
// only through SocialGuildManager.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/InputField.h"
#include "game/social/screens/SocialLayer.h"
#include "game/social/services/CloudFunctionManager.h"

namespace engine::ui {
class Button;
}

class SocialGuildLayer : public SocialLayer {
public:
    static constexpr const char* kNoTeamsText = "No teams to join yet.\nCreate one above!";
    static constexpr const char* kNoMatchText = "No team of that name";
    static constexpr const char* kNameFirstText = "Type a team name first";
    static constexpr const char* kCreatingText = "Creating the team...";
    static constexpr const char* kCreateFailedText = "The team could not be created";
    static constexpr const char* kNameTakenText = "A team of that name exists";
    static constexpr const char* kJoinText = "Join";
    static constexpr const char* kSentText = "Sent";
    // How many teams a player without one is offered, and a search finds.
    static constexpr int kTeamsListed = 10;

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
    // The name field of a player without a team (hidden while a team shows).
    engine::ui::InputField* NameField() const { return _name.get(); }
    // What the create and search buttons do with the name typed (trimmed).
    void CreateTeam();
    void SearchTeams();

private:
    enum class Waiting { None, Team, List, Search, Create };
    void Listen();
    void BuildForm(float width);
    // The form over the list, or the list alone from the layer's top.
    void ShowForm(bool on);
    std::string TypedName() const;
    void FillTeam(bool faulted, const CloudValue& result);
    // The teams of a list answer; a search's only those whose name starts with the name searched.
    void FillList(bool faulted, const CloudValue& result, const char* emptyText);
    void Created(bool faulted, const std::optional<std::string>& error);
    void Apply(const std::string& guildId);
    void Applied(bool faulted);
    Waiting _waiting = Waiting::None;
    std::string _team;
    std::string _applying;
    std::string _searched;  // the name searched, empty for the teams with room
    engine::Ref<engine::GameObject> _form;
    engine::Ref<engine::ui::InputField> _name;
    std::map<std::string, engine::Ref<engine::ui::Button>> _joinButtons;
};
