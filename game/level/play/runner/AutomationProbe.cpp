#include "game/level/play/runner/AutomationProbe.h"

#include <memory>

#include "engine/automation/StateProbe.h"
#include "engine/core/Find.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/StateManager.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace {

// The machine of the loaded scenes, never a new one.
const StateManager* Machine() { return engine::FindObjectOfType<StateManager>(); }

// Tiles still on the board, in the runner's order: what a script taps by index.
std::vector<DragableObject*> BoardTiles(const GameManager& runner) {
    std::vector<DragableObject*> out;
    for (const auto& ref : runner.DragableObjects()) {
        DragableObject* tile = ref.get();
        if (tile && !runner.IsHeld(tile) && !runner.IsQueued(tile)) out.push_back(tile);
    }
    return out;
}

std::string KindOf(const DragableObject& tile) {
    return tile.ObjectData ? tile.ObjectData->UniqueID() : std::string();
}

nlohmann::ordered_json ParamsJson(const sdk::AnalyticsParams& params) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params)
        std::visit([&out, &k = key](const auto& v) { out[k] = v; }, value);
    return out;
}

}  // namespace

std::string AutomationProbe::CurrentScreen() const {
    const StateManager* machine = Machine();
    return machine ? machine->CurrentStateName() : std::string();
}

std::vector<std::string> AutomationProbe::PopupStack() const {
    std::vector<std::string> out;
    if (const StateManager* machine = Machine())
        for (const auto& popup : machine->ShowingPopups())
            if (popup) out.push_back(popup->gameObject().name());
    return out;
}

std::vector<engine::automation::BoardTile> AutomationProbe::Board() const {
    std::vector<engine::automation::BoardTile> out;
    const GameManager* runner = GameManager::Existing();
    if (!runner) return out;
    int index = 0;
    const engine::Camera* camera = runner->GetCameraMain() ? runner->GetCameraMain() : engine::Camera::main();
    for (DragableObject* tile : BoardTiles(*runner)) {
        engine::automation::BoardTile t{KindOf(*tile), tile->transform().position(), false, index++};
        if (camera) {
            const engine::Transform& tt = tile->transform();
            const engine::Vec3 face = tt.position() + tt.up() * DragableObject::kHalfHeight;
            const engine::Vec3 p = camera->WorldToScreenPoint(face);
            t.screen = engine::Vec2{p.x, p.y};
        }
        out.push_back(std::move(t));
    }
    int slot = 0;
    auto addHeld = [&](const DragableObject* tile) {
        if (tile) out.push_back({KindOf(*tile), tile->transform().position(), true, slot++});
    };
    for (const auto& ref : runner->HoldObjects()) addHeld(ref.get());
    for (const auto& entry : runner->TilesFlyingToHolder()) addHeld(entry.tile.get());
    return out;
}

std::optional<engine::Vec2> AutomationProbe::TileScreenPoint(int index) const {
    const GameManager* runner = GameManager::Existing();
    if (!runner || index < 0) return std::nullopt;
    const auto tiles = BoardTiles(*runner);
    if (static_cast<size_t>(index) >= tiles.size()) return std::nullopt;
    const engine::Camera* camera =
        runner->GetCameraMain() ? runner->GetCameraMain() : engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vec3 p =
        camera->WorldToScreenPoint(tiles[static_cast<size_t>(index)]->transform().position());
    return engine::Vec2{p.x, p.y};
}

std::vector<engine::automation::SentEvent> AutomationProbe::AnalyticsEvents() const {
    std::vector<engine::automation::SentEvent> out;
    for (const sdk::AnalyticsRecord& r : sdk::AnalyticsJournal::Records())
        out.push_back({r.backend, r.name, ParamsJson(r.params)});
    return out;
}
