#include "game/minigames/linking/MiniGameHubExit.h"

#include "engine/core/PerEngine.h"

namespace {
struct Slot {
    MiniGameHubExit::Exit exit;
};
}  // namespace

void MiniGameHubExit::Set(Exit exit) { engine::PerEngine<Slot>().exit = std::move(exit); }

void MiniGameHubExit::Leave(std::function<void()> callback) {
    if (const Exit& exit = engine::PerEngine<Slot>().exit) {
        exit(std::move(callback));
        return;
    }
    if (callback) callback();
}
