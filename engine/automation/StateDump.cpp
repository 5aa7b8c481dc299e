#include "engine/automation/StateDump.h"

#include <cmath>

#include "engine/automation/StateProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

namespace engine::automation {
namespace {

using Json = nlohmann::ordered_json;

double Round3(float v) {
    const double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    return r == 0 ? 0.0 : r;  // no "-0.0"
}

const char* StateName(ui::SelectionState s) {
    switch (s) {
        case ui::SelectionState::Normal: return "Normal";
        case ui::SelectionState::Highlighted: return "Highlighted";
        case ui::SelectionState::Pressed: return "Pressed";
        case ui::SelectionState::Selected: return "Selected";
        case ui::SelectionState::Disabled: return "Disabled";
    }
    return "Normal";
}

// The store keeps its keys in memory: save it, then read its file, which holds every key.
Json Settings() {
    Json out = Json::object();
    SettingsStore& store = Engine::Current().settings();
    store.Save();
    const auto text = Files::ReadText(store.File());
    if (!text) return out;
    const auto file = engine::ParseUntrusted(*text);
    if (file.is_discarded() || !file.is_object()) return out;
    std::map<std::string, Json> sorted;
    for (const char* type : {"int", "float", "string"}) {
        if (!file.contains(type) || !file[type].is_object()) continue;
        for (const auto& [key, value] : file[type].items())
            sorted[key] = Json{{"type", type}, {"value", value}};
    }
    for (auto& [key, entry] : sorted) out[key] = std::move(entry);
    return out;
}

// The last part of a resource path: "Sprites/UI/coin" is "coin".
std::string SpriteName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const GameObject* p = go.parentObject(); p; p = p->parentObject())
        path = p->name() + "/" + path;
    return path;
}

Json Scenes() {
    Json scenes = Json::array();
    for (Scene* scene : Engine::Current().scenes().LoadedScenes()) {
        Json objects = Json::array();
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->VisitHierarchy(false, [&](const GameObject& go) {
                const bool visible = ui::IsVisible(go);
                Json o{{"path", PathOf(go)}, {"visible", visible}};
                if (auto* canvas = go.GetComponent<ui::Canvas>())
                    o["canvas"] = {{"enabled", canvas->enabled()},
                                   {"sortingOrder", canvas->sortingOrder}};
                if (auto* button = go.GetComponent<ui::Button>())
                    o["button"] = {{"interactable", ui::IsInteractable(go)},
                                   {"state", StateName(button->ComputeState())}};
                if (visible) {
                    if (const auto* text = go.GetComponent<ui::Text>(); text && text->enabled())
                        o["text"] = text->visibleText();
                    if (const auto* image = go.GetComponent<ui::Image>(); image && image->enabled())
                        o["sprite"] = image->sprite.empty() ? Json(nullptr)
                                                            : Json(SpriteName(image->sprite.path));
                }
                objects.push_back(std::move(o));
                return true;
            });
        }
        scenes.push_back({{"name", scene->name()}, {"objects", std::move(objects)}});
    }
    return scenes;
}

Json Board(const IStateProvider* game) {
    Json tiles = Json::array();
    if (!game) return tiles;
    for (const BoardTile& t : game->Board()) {
        Json tile{{"kind", t.kind},
                  {"position", {Round3(t.position.x), Round3(t.position.y), Round3(t.position.z)}},
                  {"held", t.held}};
        tile[t.held ? "slot" : "index"] = t.index;
        if (t.screen) tile["screen"] = {Round3(t.screen->x), Round3(t.screen->y)};
        if (!t.outline.empty()) {
            tile["faceHeight"] = Round3(t.faceHeight);
            Json outline = Json::array();
            for (const Vec2& p : t.outline) outline.push_back({Round3(p.x), Round3(p.y)});
            tile["outline"] = std::move(outline);
            tile["top"] = Round3(t.top);
        }
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

}  // namespace

nlohmann::ordered_json StateDump::Capture() {
    const IStateProvider* game = StateProbe::Current();
    Json dump = Json::object();
    dump["frame"] = Engine::Current().clock.frame;
    dump["screen"] = game ? game->CurrentScreen() : std::string();
    dump["popups"] = game ? Json(game->PopupStack()) : Json::array();
    dump["settings"] = Settings();
    Json events = Json::array();
    if (game)
        for (const SentEvent& e : game->AnalyticsEvents())
            events.push_back({{"backend", e.backend}, {"name", e.name}, {"params", e.params}});
    dump["analytics"] = std::move(events);
    dump["scenes"] = Scenes();
    dump["boardTakesTaps"] = game && game->BoardTakesTaps();
    dump["board"] = Board(game);
    return dump;
}

std::string StateDump::Text() { return Capture().dump(2) + "\n"; }

bool StateDump::Write(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::absolute(path, ec);
    if (ec || !Files::WriteTextAtomic(target, Text())) {
        Log::Error("StateDump - cannot write ", path.string());
        return false;
    }
    return true;
}

}  // namespace engine::automation
