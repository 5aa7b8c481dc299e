#include "game/social/screens/SocialGuildLayer.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/services/CachedReads.h"
#include "game/social/services/GuildListener.h"
#include "game/social/services/GuildManager.h"
#include "game/social/services/LoginManager.h"

using nlohmann::json;

namespace {
int WholeNumber(const json& doc, const char* key) {
    auto it = doc.find(key);
    return it != doc.end() && it->is_number_integer() ? it->get<int>() : 0;
}
std::string MembersText(int n) { return std::to_string(n) + (n == 1 ? " member" : " members"); }
}  // namespace

std::vector<SocialGuildLayer::Member> SocialGuildLayer::MembersOf(const json& team) {
    std::vector<Member> out;
    if (!team.is_object()) return out;
    auto members = team.find("members");
    if (members == team.end() || !members->is_array()) return out;
    for (const json& m : *members) {
        if (!m.is_object()) continue;
        Member member{TextField(m, "displayName"), TextField(m, "role"), WholeNumber(m, "level")};
        if (member.name.empty()) member.name = "Player";
        out.push_back(std::move(member));
    }
    return out;
}

int SocialGuildLayer::MemberCountOf(const json& team) {
    if (!team.is_object()) return 0;
    auto shared = team.find("sharedData");
    if (shared != team.end() && shared->is_object()) {
        auto count = shared->find("memberCount");
        if (count != shared->end() && count->is_number_integer()) return count->get<int>();
    }
    auto members = team.find("members");
    return members != team.end() && members->is_array() ? static_cast<int>(members->size()) : 0;
}

SocialGuildLayer* SocialGuildLayer::Build(engine::Transform& parent, engine::Vec2 position,
                                          engine::Vec2 size) {
    engine::GameObject* go = UiLayout::Create("GuildLayer", parent, {0.5f, 1}, position, size);
    go->rectTransform()->pivot = {0.5f, 1};
    auto* layer = go->AddComponent<SocialGuildLayer>();
    layer->rowHeight = 110;
    layer->BuildFrame(size);
    layer->Listen();
    go->SetActive(false);
    SocialGuildManager::AddLayer(layer);
    return layer;
}

void SocialGuildLayer::Listen() {
    // Owned by the layer: the subscriptions end when it is destroyed.
    GuildListener::OnLoadInfo().AddListener(
        this, [this](bool faulted, std::optional<std::string>, CloudValue result) {
            if (_waiting == Waiting::Team && IsShown()) FillTeam(faulted, result);
        });
    GuildListener::OnLoadList().AddListener(
        this, [this](bool faulted, std::optional<std::string>, CloudValue result) {
            if (_waiting == Waiting::List && IsShown()) FillList(faulted, result);
        });
    GuildListener::OnSendApplication().AddListener(
        this, [this](bool faulted, std::optional<std::string>, CloudValue) { Applied(faulted); });
}

void SocialGuildLayer::Show() {
    ShowLayer(true);
    const int ticket = NextTicket();
    _waiting = Waiting::None;
    _team.clear();
    _joinButtons.clear();
    ClearRows();
    SetStatus(kLoadingText);
    GuildManager* teams = GuildManager::instance();
    if (!teams || !LoginManager::IsLoggedIn()) return SetStatus(kOfflineText);
    engine::Ref<SocialGuildLayer> self(this);
    teams->HasGuild([self, ticket](bool has) {
        GuildManager* teams = GuildManager::instance();
        if (!self || !self->Current(ticket) || !teams) return;
        self->_waiting = has ? Waiting::Team : Waiting::List;
        if (has)
            teams->LoadInfo();
        else
            teams->LoadGuildList(kTeamsListed, {}, std::nullopt);
    });
}

void SocialGuildLayer::FillTeam(bool faulted, const CloudValue& result) {
    _waiting = Waiting::None;
    ClearRows();
    auto snapshot = !faulted && result ? SnapshotFromValue(*result) : std::nullopt;
    if (!snapshot) return SetStatus(kOfflineText);
    SetStatus("");
    _team = snapshot->id;
    const float width = rows ? rows->sizeDelta.x : 0;
    const json& doc = snapshot->data;
    if (engine::GameObject* head = AddRow("Team", true)) {
        RowLabel(*head, "Name", TextField(doc, "name"), 30, width - 320, 48);
        RowLabel(*head, "Members", MembersText(MemberCountOf(doc)), width - 280, 250);
    }
    if (const std::string about = TextField(doc, "description"); !about.empty())
        if (engine::GameObject* row = AddRow("Description"))
            RowLabel(*row, "Text", about, 30, width - 60, 36);
    int n = 0;
    for (const Member& m : MembersOf(doc)) {
        engine::GameObject* row = AddRow("Member" + std::to_string(n++));
        if (!row) break;
        RowLabel(*row, "Name", m.name, 30, width - 560);
        RowLabel(*row, "Role", m.role, width - 520, 240, 34);
        if (m.level > 0)
            RowLabel(*row, "Level", "Level " + std::to_string(m.level), width - 260, 230);
    }
}

void SocialGuildLayer::FillList(bool faulted, const CloudValue& result) {
    _waiting = Waiting::None;
    ClearRows();
    _joinButtons.clear();
    if (faulted || !result || !result->is_array()) return SetStatus(kOfflineText);
    SetStatus(result->empty() ? kNoTeamsText : "");
    const float width = rows ? rows->sizeDelta.x : 0;
    for (const auto& value : *result) {
        auto team = SnapshotFromValue(value);
        if (!team) continue;
        engine::GameObject* row = AddRow("Team" + std::to_string(RowCount()));
        if (!row) break;
        RowLabel(*row, "Name", TextField(team->data, "name"), 30, width - 560);
        RowLabel(*row, "Members", MembersText(MemberCountOf(team->data)), width - 520, 250, 34);
        engine::Ref<SocialGuildLayer> self(this);
        const std::string id = team->id;
        engine::ui::Button* join = UiLayout::Button(row->transform(), "Join", kJoinText,
                                                    {width / 2 - 120, 0}, {200, 86}, [self, id] {
                                                        if (self) self->Apply(id);
                                                    });
        _joinButtons[id] = join;
    }
}

void SocialGuildLayer::Apply(const std::string& guildId) {
    GuildManager* teams = GuildManager::instance();
    if (!teams || !_applying.empty()) return;
    _applying = guildId;
    if (auto& button = _joinButtons[guildId]) button->SetInteractable(false);
    teams->SendApplication(guildId, std::nullopt);
}

void SocialGuildLayer::Applied(bool faulted) {
    if (_applying.empty()) return;
    const std::string id = std::exchange(_applying, "");
    engine::ui::Button* button = _joinButtons[id].get();
    if (!button) return;
    // A refused application may be sent again.
    button->SetInteractable(faulted);
    if (auto* caption = button->gameObject().GetComponentInChildren<engine::ui::Text>())
        caption->text = faulted ? kJoinText : kSentText;
}
