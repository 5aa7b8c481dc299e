#include "game/level/play/runner/AutomationProbe.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/automation/StateProbe.h"
#include "engine/core/Find.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace {

// The machine of the loaded scenes, never a new one.
const StateManager* Machine() { return engine::FindObjectOfType<StateManager>(); }

// Tiles on the board, in the runner's order: what a script taps by index. A tile not yet
// poured is out of the scene and not on the board.
std::vector<DragableObject*> BoardTiles(const GameManager& runner) {
    std::vector<DragableObject*> out;
    for (const auto& ref : runner.DragableObjects()) {
        DragableObject* tile = ref.get();
        if (tile && tile->gameObject().activeInHierarchy() && !runner.IsHeld(tile) &&
            !runner.Holder().IsQueued(tile))
            out.push_back(tile);
    }
    return out;
}

const engine::Camera* BoardCamera(const GameManager& runner) {
    return runner.GetCameraMain() ? runner.GetCameraMain() : engine::Camera::main();
}

// The middle of the tile's top face: what a player aims at.
engine::Vec3 FaceMiddle(const DragableObject& tile) {
    const engine::Transform& t = tile.transform();
    return t.position() + t.up() * DragableObject::kHalfHeight;
}

engine::Vec2 ScreenPoint(const engine::Camera& camera, engine::Vec3 world) {
    const engine::Vec3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

// What a player sees of the tile: its face middle, and the corners of the box a tap hits.
void AddLook(const engine::Camera& camera, const DragableObject& tile,
             engine::automation::BoardTile& out) {
    const engine::Vec3 face = FaceMiddle(tile);
    out.screen = ScreenPoint(camera, face);
    out.faceHeight = face.y;
    const auto* box = tile.GetComponent<engine::BoxCollider>();
    if (!box) return;
    const engine::Vec3 half = box->size() * 0.5f;
    out.top = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 8; ++i) {
        const engine::Vec3 local =
            box->center() + engine::Vec3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                         i & 4 ? half.z : -half.z};
        const engine::Vec3 corner = tile.transform().TransformPoint(local);
        out.outline.push_back(ScreenPoint(camera, corner));
        out.top = std::max(out.top, corner.y);
    }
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
    // The live events' popups stand on their own layer above the machine's; a frame popup
    // holds its event's own popups as children, the last one on top. They are named by their
    // templates, without the copy's suffix.
    auto templateName = [](const engine::GameObject& go) {
        const std::string& name = go.name();
        const std::string suffix = "(Clone)";
        return name.ends_with(suffix) ? name.substr(0, name.size() - suffix.size()) : name;
    };
    if (const GameEventPopupManager* events = GameEventPopupManager::I())
        for (const auto& popup : events->CurrentPopups()) {
            if (!popup) continue;
            out.push_back(templateName(popup->gameObject()));
            const engine::Transform& frame = popup->transform();
            for (int i = 0; i < frame.childCount(); ++i)
                if (const engine::GameObject& child = frame.GetChild(i)->gameObject();
                    child.activeSelf())
                    out.push_back(templateName(child));
        }
    return out;
}

std::vector<engine::automation::BoardTile> AutomationProbe::Board() const {
    std::vector<engine::automation::BoardTile> out;
    const GameManager* runner = GameManager::Existing();
    if (!runner) return out;
    int index = 0;
    const engine::Camera* camera = BoardCamera(*runner);
    for (DragableObject* tile : BoardTiles(*runner)) {
        engine::automation::BoardTile t{.kind = KindOf(&*tile),
                                        .position = tile->transform().position(),
                                        .held = false,
                                        .index = index++};
        if (camera) AddLook(*camera, *tile, t);
        out.push_back(std::move(t));
    }
    int slot = 0;
    auto addHeld = [&](const DragableObject* tile) {
        if (tile)
            out.push_back({.kind = KindOf(&*tile),
                           .position = tile->transform().position(),
                           .held = true,
                           .index = slot++});
    };
    for (const auto& ref : runner->Holder().HoldObjects()) addHeld(ref.get());
    for (const auto& entry : runner->Holder().TilesFlyingToHolder()) addHeld(entry.tile.get());
    return out;
}

std::optional<engine::Vec2> AutomationProbe::TileScreenPoint(int index) const {
    const GameManager* runner = GameManager::Existing();
    if (!runner || index < 0) return std::nullopt;
    const auto tiles = BoardTiles(*runner);
    if (static_cast<size_t>(index) >= tiles.size()) return std::nullopt;
    const engine::Camera* camera = BoardCamera(*runner);
    if (!camera) return std::nullopt;
    return ScreenPoint(*camera, FaceMiddle(*tiles[static_cast<size_t>(index)]));
}

bool AutomationProbe::BoardTakesTaps() const {
    const GameManager* runner = GameManager::Existing();
    return runner && runner->IsStarted() && runner->TakesBoardTaps() &&
           !BoardTiles(*runner).empty();
}

std::vector<engine::automation::SentEvent> AutomationProbe::AnalyticsEvents() const {
    std::vector<engine::automation::SentEvent> out;
    for (const sdk::AnalyticsRecord& r : sdk::AnalyticsJournal::Records())
        out.push_back({r.backend, r.name, ParamsJson(r.params)});
    return out;
}
