#pragma once
// What the look tests share: an object's path of names, whether a sprite path has its file, and
// the screens they look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "sdk/offlinead/OfflineAdNetwork.h"
#include "support/EngineFixture.h"

namespace screens_look {

inline std::string PathOf(const engine::Transform& t) {
    std::string path = t.gameObject().name();
    for (const engine::Transform* p = t.parent(); p; p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}

// The sprite file the renderer loads for a path ("Sprites/UI/Coin" is "Sprites/UI/Coin.png").
inline bool SpriteExists(const std::string& path) {
    std::filesystem::path file = engine::Resources::Root() / path;
    if (file.extension() != ".png") file = engine::Resources::Root() / (path + ".png");
    return std::filesystem::is_regular_file(file);
}

// Where a UI object lies on the screen, in pixels.
inline engine::Rect ScreenRect(const engine::GameObject& go) {
    return engine::ui::RectTransformUtility::ScreenRect(*go.rectTransform());
}

// Whether two screen rectangles share more than an edge.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 1;
    return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack &&
           a.y < b.y + b.height - kSlack && b.y < a.y + a.height - kSlack;
}

// A dimmer or a tap-anywhere control spans the whole screen.
inline bool CoversWholeScreen(const engine::GameObject& go) {
    const engine::Rect r = ScreenRect(go);
    return r.width >= static_cast<float>(engine::Screen::Width()) - 1 &&
           r.height >= static_cast<float>(engine::Screen::Height()) - 1;
}

// A device screen: its size in pixels and its unsafe strips, a notch at the top and a gesture bar
// at the bottom.
struct Aspect {
    const char* name;
    int width, height;
    int insetTop = 0, insetBottom = 0;

    void Apply() const {
        engine::Screen::SetSize(width, height);
        engine::Screen::SetSafeArea({0, static_cast<float>(insetBottom), static_cast<float>(width),
                                     static_cast<float>(height - insetTop - insetBottom)});
    }
};

// The reference 9:16 phone, the narrowest portrait phone (9:21), a 3:4 tablet and a notched phone.
inline const Aspect kAspects[] = {{"Phone9x16", 1080, 1920},
                                  {"Tall9x21", 1080, 2520},
                                  {"Tablet3x4", 1440, 1920},
                                  {"Notched9x19", 1080, 2280, 130, 70}};

class GameSceneAtAspect : public testing_support::EngineFixture,
                          public testing::WithParamInterface<Aspect> {
protected:
    void TearDown() override {
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }

    // The same player each time, whatever the screen looked at before wrote: on level 15 (booster
    // selection with its tutorial, one slot locked), with nothing due on the home screen, so no
    // popup opens by itself. A new engine each time: nothing left pending reaches the next look.
    StateManager* FreshScene() {
        Restart();
        GetParam().Apply();
        GameScenes::Register();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("level", 14);
        engine::PlayerPrefs::SetInt("LevelChestReward", 100);
        // The day's special offer was shown already.
        TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
        // The offline-rewards popup lists a ready reward and a waiting one.
        auto& offlineAds = sdk::LocalOfflineAdNetwork::Shared();
        offlineAds.Clear();
        offlineAds.Add({"walk-waiting"}, false);
        offlineAds.Add({"walk-ready"}, true);
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step(3);
        StateManager* sm = StateManager::I();
        // The first screen's entry holds the machine busy for a moment.
        for (int i = 0; sm && sm->IsBusy() && i < 180; ++i) Step();
        return sm;
    }
};

// The game scene drawn into a headless 540 x 960 window for a returning player at `level`, with
// the level chest not due and the day's special offer shown (nothing opens over home by itself):
// the look tests that read the drawn pixels.
class GameSceneInWindow : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
    }
    void Open(int level) {
        engine::PlayerPrefs::SetInt("level", level);
        engine::PlayerPrefs::SetInt("LevelChestReward", 100);
        TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        window = engine::Window::Open(engine(), {.headless = true, .width = 540, .height = 960});
        ASSERT_TRUE(window);
        Step(3);
        states = StateManager::I();
        ASSERT_NE(states, nullptr);
    }
    void TearDown() override {
        window.reset();
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }

    std::unique_ptr<engine::Window> window;
    StateManager* states = nullptr;
};

}  // namespace screens_look
