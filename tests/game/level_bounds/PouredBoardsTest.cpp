// The shipped levels poured onto the board of the game scene: every tile that comes to rest is
// in sight, between the top bar and the holder and within the screen's sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiDriver.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/EngineFixture.h"
#include "support/level/Lessons.h"
#include "support/level/RunnerProbe.h"

namespace {

class PouredBoardsTest : public testing_support::EngineFixture,
                         public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The game up to its home screen (a returning player who has finished `finished` levels).
    GameManager* StartGame(int finished) {
        engine::PlayerPrefs::SetInt("level", finished);
        testing_support::MarkBoosterLessonsSeen();  // the Tile Return lesson would fill the holder
        GameScenes::StartApp();
        for (int i = 0; i < 20 * 60; ++i) {
            const StateManager* machine = engine::FindObjectOfType<StateManager>();
            if (machine && !machine->CurrentStateName().empty() && GameManager::Existing() &&
                GameManager::Existing()->GetCameraMain())
                break;
            if (engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") &&
                engine::InputInjector::pending() == 0)
                engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
            Step();
        }
        StepSeconds(1);
        return GameManager::Existing();
    }
};

// The screen row of the holder's drawn top edge.
float HolderTopRow(const engine::Camera& camera, const BoxManager& holder) {
    const engine::Transform& t = holder.transform();
    const auto* tray = holder.GetComponent<engine::MeshRenderer>();
    if (!tray) return camera.WorldToScreenPoint(t.position()).y;
    const engine::Vec3 s = t.lossyScale();
    return camera
        .WorldToScreenPoint(t.position() +
                            engine::Vec3{0, tray->size.y * s.y * 0.5f, tray->size.z * s.z * 0.5f})
        .y;
}

TEST_P(PouredBoardsTest, EveryTileAtRestShowsBetweenTheTopBarAndTheHolder) {
    const auto [level, seed] = GetParam();  // the level as the player counts it, from 1
    {
        GameManager* runner = StartGame(level - 1);
        ASSERT_TRUE(runner);
        engine::Random::Shared().Seed(static_cast<uint64_t>(seed));
        runner->StartNewLevel();
        for (int i = 0; i < 30 * 60 && (runner->IsSpawning() || runner->DragableObjects().empty());
             ++i)
            Step();
        ASSERT_FALSE(runner->IsSpawning());
        StepSeconds(4);  // the heap settles

        const testing_support::RunnerProbe probe(runner);
        const engine::Camera& camera = *runner->GetCameraMain();
        const float topRow = probe.TopBarMarker()->position().y;
        const float holderRow = HolderTopRow(camera, *probe.BoxManagers()[0]);
        const float width = static_cast<float>(engine::Screen::Width());
        ASSERT_LT(holderRow, topRow);
        int outside = 0;
        for (const auto& t : runner->DragableObjects()) {
            if (!t || !t->gameObject().activeInHierarchy()) continue;
            const engine::Vec3 p = t->transform().position();
            const engine::Vec3 s = camera.WorldToScreenPoint(p);
            const bool inSight =
                s.x > 0 && s.x < width && s.y > holderRow && s.y < topRow && p.y > -0.5f;
            if (!inSight) {
                ++outside;
                ADD_FAILURE() << t->gameObject().name() << " rests at (" << p.x << ", " << p.y
                              << ", " << p.z << "), on the screen at (" << s.x << ", " << s.y
                              << "); the holder's top is at " << holderRow
                              << ", the top bar's bottom at " << topRow;
            }
        }
        EXPECT_EQ(outside, 0);
        EXPECT_FALSE(runner->DragableObjects().empty());
    }
}

// Three pours of each of the first thirty levels.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, PouredBoardsTest,
                         testing::Combine(testing::Range(1, 31), testing::Values(1, 2, 3)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
