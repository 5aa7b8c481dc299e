#include "game/minigames/host/MiniGameUtilities.h"

#include <cstdio>

#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace MiniGames {

namespace {
struct Ids {
    std::string currentGameId;
};
}  // namespace

engine::Random& MiniGameUtilities::Rng() { return engine::Random::Shared(); }

const std::string& MiniGameUtilities::currentGameId() {
    return engine::PerEngine<Ids>().currentGameId;
}

void MiniGameUtilities::SetGameId(int miniGameId) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", miniGameId);
    engine::PerEngine<Ids>().currentGameId = std::string("mini_") + digits;
}

void MiniGameUtilities::SetManualGameId(const std::string& miniGameId) {
    engine::PerEngine<Ids>().currentGameId = miniGameId;
}

std::string MiniGameUtilities::GetPrefsPrefix() { return "mini_game_" + currentGameId(); }

bool MiniGameUtilities::DidPlayedTutorial() {
    return engine::PlayerPrefs::GetInt(GetPrefsPrefix() + "_played_tutorial", 0) == 1;
}

void MiniGameUtilities::SetPlayedTutorial() {
    engine::PlayerPrefs::SetInt(GetPrefsPrefix() + "_played_tutorial", 1);
}

engine::Vec2 MiniGameUtilities::WorldToCanvasPosition(const engine::RectTransform& canvas,
                                                      const engine::Camera& camera,
                                                      engine::Vec3 position) {
    const engine::Vec3 v = camera.WorldToViewportPoint(position);
    const engine::Rect r = canvas.rect();
    const engine::Vec2 pivot = canvas.pivot;
    return {v.x * r.width - r.width * pivot.x, v.y * r.height - r.height * pivot.y};
}

}  // namespace MiniGames
