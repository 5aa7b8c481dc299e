/*
 * Draws the team screen and runs its requests. Show asks whether the player has a team, then loads
 * that team or the list of teams with room; the answers come back through the GuildListener
 * events, and FillTeam or FillList rebuilds the rows. _waiting names the one load, search or
 * create answer the layer will take, so events for other requests are dropped. A join request is
 * tracked apart, in _applying. A successful create reads the user document again and then returns
 * to Show.
 */
#include "game/social/screens/SocialGuildLayer.h"

#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/social/screens/ISocialServicesData.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/services/CachedReads.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/GuildListener.h"
#include "game/social/services/GuildManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/LocalBackend.h"
#include "sdk/cloudstore/TextRules.h"

using nlohmann::json;

namespace {
int WholeNumber(const json& doc, const char* key) {
    auto it = doc.find(key);
    // A missing key, a string or a fraction gives 0; so does 12.0, which the JSON library holds as
    // a float.
    return it != doc.end() && it->is_number_integer() ? it->get<int>() : 0;
}
std::string MembersText(int n) { return std::to_string(n) + (n == 1 ? " member" : " members"); }
// The name field and its two buttons over the list.
constexpr float kFormHeight = 130;
void EmptyTeamCache() {
    // Called after the answer to a create or an application, so that team data cached before it is
    // not shown again.
    if (GuildManager* teams = GuildManager::instance()) teams->Caching->Clear();
}
}  // namespace

std::vector<SocialGuildLayer::Member> SocialGuildLayer::MembersOf(const json& team) {
    std::vector<Member> out;
    if (!team.is_object()) return out;
    auto members = team.find("members");
    if (members == team.end() || !members->is_array()) return out;
    for (const json& m : *members) {
        // A malformed entry is skipped, so the result can be shorter than the array, and than the
        // number MemberCountOf gives.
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
        // The shared count wins even when it differs from the array: a memberCount of 7 beside 5
        // listed members gives 7.
        if (count != shared->end() && count->is_number_integer()) return count->get<int>();
    }
    auto members = team.find("members");
    return members != team.end() && members->is_array() ? static_cast<int>(members->size()) : 0;
}

SocialGuildLayer* SocialGuildLayer::Build(engine::Transform& parent, engine::Vec2 position,
                                          engine::Vec2 size) {
    engine::GameObject* go = UiLayout::Create("GuildLayer", parent, {0.5f, 1}, position, size);
    // With the pivot at the top centre, position sets the top edge and the layer extends downwards
    // from it.
    go->rectTransform()->pivot = {0.5f, 1};
    auto* layer = go->AddComponent<SocialGuildLayer>();
    layer->rowHeight = 110;
    layer->BuildFrame(size);
    layer->BuildForm(size.x);
    layer->Listen();
    go->SetActive(false);
    SocialGuildManager::AddLayer(layer);
    return layer;
}

void SocialGuildLayer::BuildForm(float width) {
    engine::GameObject* form = UiLayout::Create("Form", transform(), {0.5f, 1},
                                                {0, -kFormHeight / 2}, {width, kFormHeight});
    _form = form;
    const float buttonWidth = 200, gap = 16;
    // The field gets what the two buttons and their gaps leave: a width of 900 gives 900 - 2 * 216
    // = 468.
    const float fieldWidth = width - 2 * (buttonWidth + gap);
    engine::GameObject* back =
        UiLayout::Panel(form->transform(), "TeamName", {-width / 2 + fieldWidth / 2, 0},
                        {fieldWidth, kFormHeight - 20}, "Sprites/UI/progress_back");
    // The panel has to receive the taps for the input field; the two labels lying over it let them
    // through.
    if (auto* image = back->GetComponent<engine::ui::Image>()) image->raycastTarget = true;
    engine::ui::Text* typed =
        UiLayout::Label(back->transform(), "Text", "", {0, 0}, {fieldWidth - 40, 90}, 42);
    typed->raycastTarget = false;
    typed->alignment = engine::ui::TextAnchor::MiddleLeft;
    engine::ui::Text* hint = UiLayout::Label(back->transform(), "Placeholder", "Team name", {0, 0},
                                             {fieldWidth - 40, 90}, 42);
    hint->raycastTarget = false;
    hint->alignment = engine::ui::TextAnchor::MiddleLeft;
    hint->color = engine::Color{1, 1, 1, 0.55f};
    _name = back->AddComponent<engine::ui::InputField>();
    _name->textComponent = typed;
    _name->placeholder = &hint->gameObject();
    // The server keeps a team name of at most this many bytes; a longer one would be refused.
    _name->byteLimit = sdk::backend::kMaxTeamNameBytes;
    // Positions count from the form's middle. At width 900 the field spans -450 to 18, Create is
    // centred at 350 - 216 = 134 and Search at 350, which leaves a gap of 16 between neighbours.
    const float right = width / 2 - buttonWidth / 2;
    UiLayout::Button(form->transform(), "Create", "Create", {right - buttonWidth - gap, 0},
                     {buttonWidth, kFormHeight - 20}, [this] { CreateTeam(); });
    UiLayout::Button(form->transform(), "Search", "Search", {right, 0},
                     {buttonWidth, kFormHeight - 20}, [this] { SearchTeams(); });
    ShowForm(false);
}

void SocialGuildLayer::ShowForm(bool on) {
    if (!_form) return;
    _form->SetActive(on);
    // With the form on, the rows start 130 below the layer's top. The status label goes half its
    // own height further down: one 100 high gets y = -130 - 50 = -180.
    const float top = on ? -kFormHeight : 0;
    if (rows) rows->anchoredPosition.y = top;
    if (status)
        status->rectTransform()->anchoredPosition.y =
            top - status->rectTransform()->sizeDelta.y / 2;
}

std::string SocialGuildLayer::TypedName() const {
    if (!_name) return "";
    // What the server would keep: trimmed; blank when nothing sound is left.
    return sdk::backend::TeamName(_name->text()).value_or("");
}

void SocialGuildLayer::CreateTeam() {
    GuildManager* teams = GuildManager::instance();
    // A second tap while a create is under way does nothing, so it cannot send a second request. A
    // list or search under way does not block: its answer is dropped once _waiting changes.
    if (!teams || _waiting == Waiting::Create) return;
    const std::string name = TypedName();
    if (name.empty()) return SetStatus(kNameFirstText);
    if (!LoginManager::IsLoggedIn()) return SetStatus(kOfflineText);
    // Set before the request goes out, so that the answer is recognised however soon it arrives.
    _waiting = Waiting::Create;
    ClearRows();
    _joinButtons.clear();
    SetStatus(kCreatingText);
    nlohmann::ordered_json info = {{"name", name}, {"description", ""}};
    // Without a user document, or with a display name that is not text, the key is left out of the
    // request.
    if (UserManager* users = UserManager::instance())
        if (const json* user = users->CurrentUser())
            if (auto it = user->find("displayName"); it != user->end() && it->is_string())
                info["displayName"] = *it;
    teams->Create(info);
}

void SocialGuildLayer::SearchTeams() {
    GuildManager* teams = GuildManager::instance();
    // A search may replace a list load or an earlier search, but not a create, whose answer would
    // then no longer be recognised.
    if (!teams || _waiting == Waiting::Create) return;
    const std::string name = TypedName();
    if (name.empty()) return SetStatus(kNameFirstText);
    if (!LoginManager::IsLoggedIn()) return SetStatus(kOfflineText);
    _waiting = Waiting::Search;
    // Kept for FillList, which filters the answer by it.
    _searched = name;
    ClearRows();
    _joinButtons.clear();
    SetStatus(kLoadingText);
    teams->Search("name", name, kTeamsListed);
}

void SocialGuildLayer::Created(bool faulted, const std::optional<std::string>& error) {
    _waiting = Waiting::None;
    EmptyTeamCache();
    if (faulted) {
        // A taken name is recognised by "exists" in the error text; any other error, or none
        // given, shows the general failure message.
        const bool taken = error && error->find("exists") != std::string::npos;
        return SetStatus(taken ? kNameTakenText : kCreateFailedText);
    }
    if (_name) _name->SetText("");
    // The new team sees its leader's level, as every member's.
    const ISocialServicesConstant* host = ISocialServicesData::Delegate();
    if (GuildManager* teams = GuildManager::instance(); teams && host)
        teams->UpdateMemberInfo({{"level", host->UserLevel()}});
    // The player's user document now names the team: read it again, then show the team.
    engine::Ref<SocialGuildLayer> self(this);
    UserManager* users = UserManager::instance();
    if (!users) return Show();
    // The Ref turns empty if the layer is destroyed before the answer comes. Both result flags are
    // ignored, so a shown layer reloads after a failed read too.
    users->LoadUser([self](bool, bool) {
        if (self && self->IsShown()) self->Show();
    });
}

// The events are shared by all layers, so each handler first checks that this layer is waiting for
// the answer. Those that fill rows also need the layer shown; the create and join answers are
// taken while it is hidden too, since they clear _waiting and _applying.
void SocialGuildLayer::Listen() {
    // Owned by the layer: the subscriptions end when it is destroyed.
    GuildListener::OnLoadInfo().AddListener(
        this, [this](bool faulted, std::optional<std::string>, CloudValue result) {
            if (_waiting == Waiting::Team && IsShown()) FillTeam(faulted, result);
        });
    GuildListener::OnLoadList().AddListener(
        this, [this](bool faulted, std::optional<std::string>, CloudValue result) {
            if (_waiting == Waiting::List && IsShown()) FillList(faulted, result, kNoTeamsText);
        });
    GuildListener::OnSearch().AddListener(
        this, [this](bool faulted, std::optional<std::string>, CloudValue result) {
            if (_waiting == Waiting::Search && IsShown()) FillList(faulted, result, kNoMatchText);
        });
    GuildListener::OnCreate().AddListener(
        this, [this](bool faulted, std::optional<std::string> error, CloudValue) {
            if (_waiting == Waiting::Create) Created(faulted, error);
        });
    GuildListener::OnSendApplication().AddListener(
        this, [this](bool faulted, std::optional<std::string>, CloudValue) { Applied(faulted); });
}

void SocialGuildLayer::Show() {
    ShowLayer(true);
    // Each call takes a new ticket, so the team check of an earlier Show finds its own outdated
    // and does nothing.
    const int ticket = NextTicket();
    // Until the team check answers, no load is expected, so a late answer from before this call
    // cannot fill the layer.
    _waiting = Waiting::None;
    _team.clear();
    _joinButtons.clear();
    ClearRows();
    ShowForm(false);
    SetStatus(kLoadingText);
    GuildManager* teams = GuildManager::instance();
    if (!teams || !LoginManager::IsLoggedIn()) return SetStatus(kOfflineText);
    engine::Ref<SocialGuildLayer> self(this);
    teams->HasGuild([self, ticket](bool has) {
        GuildManager* teams = GuildManager::instance();
        if (!self || !self->Current(ticket) || !teams) return;
        self->_waiting = has ? Waiting::Team : Waiting::List;
        // A name left from an earlier search would make FillList filter the plain list by it.
        self->_searched.clear();
        self->ShowForm(!has);
        if (has) return teams->LoadInfo();
        // Teams with room first, the fullest of them first.
        teams->LoadGuildList(
            kTeamsListed,
            {{FirestoreQueryMethod::LESS,
              {"sharedData.memberCount", sdk::backend::kTeamMemberLimit},
              std::nullopt},
             {FirestoreQueryMethod::ORDER_DESCENDING, "sharedData.memberCount", std::nullopt}},
            std::nullopt);
    });
}

void SocialGuildLayer::FillTeam(bool faulted, const CloudValue& result) {
    _waiting = Waiting::None;
    ClearRows();
    // A fault, an absent value and a value that is no document all end in the offline text.
    auto snapshot = !faulted && result ? SnapshotFromValue(*result) : std::nullopt;
    if (!snapshot) return SetStatus(kOfflineText);
    SetStatus("");
    _team = snapshot->id;
    // Makes the chat follow the team on screen; a chat already listening to it is left alone.
    SocialGuildManager::FollowTeam(_team);
    // Columns on the right are placed back from the row's width. At 900 the team name takes 30 to
    // 610 and the member count 620 to 870.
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
        // If a row cannot be added, the remaining members are left out as well.
        if (!row) break;
        RowLabel(*row, "Name", m.name, 30, width - 560);
        RowLabel(*row, "Role", m.role, width - 520, 240, 34);
        // Level 0 means not known, so no label is shown for it.
        if (m.level > 0)
            RowLabel(*row, "Level", "Level " + std::to_string(m.level), width - 260, 230);
    }
}

void SocialGuildLayer::FillList(bool faulted, const CloudValue& result, const char* emptyText) {
    _waiting = Waiting::None;
    ClearRows();
    _joinButtons.clear();
    // An empty array passes this test and ends in emptyText, so "no teams" and "no connection"
    // read differently.
    if (faulted || !result || !result->is_array()) return SetStatus(kOfflineText);
    // The query answers the names from the one searched on in text order; a player looks for
    // the names that begin with what was typed.
    const std::string prefix = engine::Text::ToLower(_searched);
    const float width = rows ? rows->sizeDelta.x : 0;
    for (const auto& value : *result) {
        auto team = SnapshotFromValue(value);
        if (!team) continue;
        // rfind from position 0 can match only at the start. Typing "Red" keeps "red foxes" and
        // drops "The Reds"; an empty prefix keeps every team.
        if (!prefix.empty() &&
            engine::Text::ToLower(TextField(team->data, "name")).rfind(prefix, 0) != 0)
            continue;
        engine::GameObject* row = AddRow("Team" + std::to_string(RowCount()));
        if (!row) break;
        RowLabel(*row, "Name", TextField(team->data, "name"), 30, width - 560);
        RowLabel(*row, "Members", MembersText(MemberCountOf(team->data)), width - 520, 250, 34);
        // Copied for the button's callback, because team lives only for this pass of the loop.
        const std::string id = team->id;
        engine::ui::Button* join =
            UiLayout::Button(row->transform(), "Join", kJoinText, {width / 2 - 120, 0}, {200, 86},
                             [this, id] { Apply(id); });
        _joinButtons[id] = join;
    }
    // Counts the rows added, not the teams answered: a search whose results all fail the prefix
    // test still shows emptyText.
    SetStatus(RowCount() == 0 ? emptyText : "");
}

void SocialGuildLayer::Apply(const std::string& guildId) {
    GuildManager* teams = GuildManager::instance();
    // One application at a time for the whole layer: the other Join buttons do nothing until
    // Applied clears _applying.
    if (!teams || !_applying.empty()) return;
    _applying = guildId;
    // An id without a button gets an empty entry here, which the test then skips.
    if (auto& button = _joinButtons[guildId]) button->SetInteractable(false);
    // The team's leader sees who asks.
    nlohmann::ordered_json about = nlohmann::ordered_json::object();
    const ISocialServicesConstant* host = ISocialServicesData::Delegate();
    // Without a host the application goes out with no level.
    if (host) about["level"] = host->UserLevel();
    teams->SendApplication(guildId, about);
}

void SocialGuildLayer::Applied(bool faulted) {
    // The event reaches every layer, so one that sent no application ignores it.
    if (_applying.empty()) return;
    // Cleared before the early return below, which would otherwise block every later application.
    const std::string id = std::exchange(_applying, "");
    EmptyTeamCache();
    // The rows may have been rebuilt since the request; then there is no button left to update.
    engine::ui::Button* button = _joinButtons[id].get();
    if (!button) return;
    // A refused application may be sent again.
    button->SetInteractable(faulted);
    if (auto* caption = button->gameObject().GetComponentInChildren<engine::ui::Text>())
        caption->text = faulted ? kJoinText : kSentText;
}
