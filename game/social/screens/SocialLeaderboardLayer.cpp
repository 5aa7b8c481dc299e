#include "game/social/screens/SocialLeaderboardLayer.h"

#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/fakeplayers/GESocial_Adapter.h"
#include "game/social/screens/SocialLeaderboardManager.h"
#include "game/social/services/LoginManager.h"

using nlohmann::ordered_json;

std::vector<SocialLeaderboardLayer::Row> SocialLeaderboardLayer::RowsOf(const ordered_json& answer,
                                                                        const std::string& mine,
                                                                        size_t limit) {
    std::vector<Row> out;
    if (!answer.is_object()) return out;
    auto list = answer.find("topRanks");
    if (list == answer.end() || !list->is_array()) return out;
    auto text = [](const ordered_json& entry, const char* key) {
        auto it = entry.find(key);
        return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (const ordered_json& entry : *list) {
        if (out.size() >= limit) break;
        if (!entry.is_object()) continue;
        auto value = entry.find("value");
        if (value == entry.end() || !value->is_number_integer()) continue;
        Row row;
        row.rank = static_cast<int>(out.size()) + 1;
        row.name = text(entry, "displayName");
        if (row.name.empty()) row.name = text(entry, "guildName");
        if (row.name.empty()) row.name = "Player";
        row.value = value->get<int64_t>();
        const std::string uid = text(entry, "uid");
        row.mine = !mine.empty() && uid == mine;
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<SocialLeaderboardLayer::Row> SocialLeaderboardLayer::FilledRows(
    std::vector<Row> rows, const std::vector<std::string>& fakes, size_t limit) {
    for (const std::string& name : fakes) {
        if (rows.size() >= limit) break;
        rows.push_back({static_cast<int>(rows.size()) + 1, name, 0, false, true});
    }
    return rows;
}

const std::vector<std::string>& SocialLeaderboardLayer::FakePlayers() {
    struct Drawn {
        bool done = false;
        std::vector<std::string> names;
    };
    Drawn& drawn = engine::PerEngine<Drawn>();
    if (!drawn.done) {
        drawn.done = true;
        for (const auto& user : QVXGameEvent::GESocial_Adapter::GetFakeUsers(kRowsShown)) {
            auto it = user.find("displayName");
            if (it != user.end() && it->is_string()) drawn.names.push_back(it->get<std::string>());
        }
    }
    return drawn.names;
}

SocialLeaderboardLayer* SocialLeaderboardLayer::Build(engine::Transform& parent,
                                                      const std::string& leaderboardId,
                                                      engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* go =
        UiLayout::Create("LeaderboardLayer", parent, {0.5f, 1}, position, size);
    go->rectTransform()->pivot = {0.5f, 1};
    auto* layer = go->AddComponent<SocialLeaderboardLayer>();
    layer->_leaderboardId = leaderboardId;
    layer->BuildFrame(size);
    go->SetActive(false);
    SocialLeaderboardManager::AddLayer(layer);
    return layer;
}

int SocialLeaderboardLayer::Begin() {
    ShowLayer(true);
    const int ticket = NextTicket();
    ClearRows();
    SetStatus(kLoadingText);
    return ticket;
}

void SocialLeaderboardLayer::Fill(int ticket, bool faulted, const ordered_json* answer) {
    if (!Current(ticket)) return;
    ClearRows();
    if (faulted || !answer) {
        SetStatus(kOfflineText);
        SocialLeaderboardManager::OnLayerRefreshed().Invoke();
        return;
    }
    auto list = RowsOf(*answer, LoginManager::CurrentUserId());
    if (_leaderboardId == SocialLeaderboardManager::kPlayerLeaderboardId)
        list = FilledRows(std::move(list), FakePlayers());
    SetStatus(list.empty() ? kEmptyText : "");
    const float width = rows ? rows->sizeDelta.x : 0;
    for (const Row& r : list) {
        engine::GameObject* row = AddRow("Row" + std::to_string(r.rank), r.mine);
        if (!row) break;
        RowLabel(*row, "Rank", std::to_string(r.rank), 30, 90, 44);
        RowLabel(*row, "Name", r.name, 130, width - 400);
        engine::ui::Text* value = RowLabel(
            *row, "Value", r.generated ? std::string() : std::to_string(r.value), width - 250, 220);
        value->alignment = engine::ui::TextAnchor::MiddleRight;
    }
    SocialLeaderboardManager::OnLayerRefreshed().Invoke();
}
