#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/GameStateBackgroundDetail.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/level/content/PlaneManager.h"
#include "game/shop/themes/XmasBackgroundSetters.h"
#include "game/shop/themes/XmasTheme.h"
#include "support/EngineFixture.h"

namespace {

using engine::DateTime;

class XmasThemeTest : public testing_support::EngineFixture {
protected:
    // A game scene started at this device local time (two hours ahead of UTC), at this level.
    void StartSceneAt(DateTime local, int level) {
        Restart();
        engine::DeviceClock::SetLocalOffsetMinutes(120);
        SetNow(DateTime(local.Ticks(), engine::DateTimeKind::Utc).AddHours(-2));
        engine::PlayerPrefs::SetInt("level", level);
        engine::PlayerPrefs::SetInt("LevelChestReward", 100);
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step(3);
        xmas = XmasEventManager::I();
        ASSERT_TRUE(xmas && xmas->xmasThemeManager);
    }
    bool Playing() const {
        auto* snow = xmas->xmasThemeManager->_particleInGameplay.get();
        return snow && snow->isPlaying();
    }
    XmasEventManager* xmas = nullptr;
};

TEST_F(XmasThemeTest, ASceneStartedInTheWindowGetsTheMusicGroundAndSnow) {
    struct Case {
        const char* what;
        DateTime local;
        int level;
        bool themed;
        bool snowAtStart;
    };
    const Case cases[] = {
        {"first day, first level", DateTime(2025, 12, 1, 0, 0, 0), 0, true, true},
        {"last second, later level", DateTime(2026, 1, 15, 23, 59, 59), 7, true, false},
        {"the end day", DateTime(2026, 1, 16, 0, 0, 0), 0, false, false},
        {"the day before", DateTime(2025, 11, 30, 23, 59, 59), 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The theme does not depend on the tile choice.
        engine::PlayerPrefs::SetInt("useXmasTile", 0);
        StartSceneAt(c.local, c.level);
        EXPECT_TRUE(XmasEventManager::isInitialized());
        EXPECT_EQ(XmasEventManager::IsEnableXmasTheme(), c.themed);
        const auto& music = MusicManager::musics();
        ASSERT_EQ(music.size(), 2u);
        EXPECT_EQ(music[0].first, c.themed ? "Xmas_BG_Music1" : "MusicBG1");
        EXPECT_EQ(music[1].first, c.themed ? "Xmas_BG_Music2" : "MusicBG2");
        PlaneManager* plane = PlaneManager::I();
        ASSERT_TRUE(plane && plane->_mainMaterial);
        EXPECT_EQ(plane->_mainMaterial->texture == "Sprites/Xmas/ground", c.themed);
        EXPECT_EQ(static_cast<bool>(xmas->xmasThemeManager->_particleInGameplay), c.themed);
        EXPECT_EQ(Playing(), c.snowAtStart);
        // Snow on the play button, the level timer and the weekly challenge button.
        XmasThemeManager& manager = *xmas->xmasThemeManager;
        for (auto* snowLayer :
             {manager.playBtnImg.get(), manager.timerSnowImg.get(), manager.wcBtnImg.get()}) {
            ASSERT_TRUE(snowLayer);
            EXPECT_EQ(snowLayer->gameObject().activeSelf(), c.themed);
        }
        EXPECT_EQ(manager.wcBtnImg->transform().parent()->gameObject().name(),
                  "WeeklyChallengeButton");
        // The animated Christmas tile takes the play button's tile icon's place.
        ASSERT_TRUE(manager.btnIcon);
        EXPECT_EQ(manager.btnIcon->enabled(), !c.themed);
        EXPECT_EQ(manager.btnIcon->transform().Find("XmasTileIcon(Clone)") != nullptr, c.themed);
        // The cover between home and a level is the Christmas one, with its own timing.
        StateHomeTransition* transition = StateHomeTransition::instance.get();
        ASSERT_TRUE(transition && transition->transitionSkeleton);
        EXPECT_EQ(transition->transitionSkeleton->gameObject().name() == "XmasTransition(Clone)",
                  c.themed);
        EXPECT_FLOAT_EQ(transition->WaittingDuration, c.themed
                                                          ? StateHomeTransition::kThemedWaitDuration
                                                          : StateHomeTransition::kDefaultDuration);
        // The shop opens over its background: the Christmas one in the season, else the theme's.
        ASSERT_TRUE(manager.shopBG);
        StateManager::I()->LoadPopup("Shop");
        StepSeconds(1);
        GameStateBackground* shown = manager.shopBG->_instantiateBackground.get();
        ASSERT_TRUE(shown && shown->Image);
        EXPECT_EQ(shown->Image->sprite.path, c.themed ? "Theme/bg_xmas" : "Theme/bg_meadow");
        EXPECT_TRUE(shown->gameObject().activeInHierarchy());
        StateManager::I()->ExitPopUp();
        StepSeconds(1);
        EXPECT_FALSE(manager.shopBG->_instantiateBackground) << "back in the pool";
    }
}

TEST_F(XmasThemeTest, SnowFallsOnlyWhileALevelIsOnScreen) {
    StartSceneAt(DateTime(2025, 12, 20, 12, 0, 0), 7);
    EXPECT_FALSE(Playing());
    StateManager* states = StateManager::I();
    ASSERT_TRUE(states);
    states->LoadState("Game");
    Step(3);
    EXPECT_TRUE(Playing());
    ASSERT_EQ(states->CurrentStateName(), "Game");
    // Leaving the level screen stops the snow.
    states->CurrentState()->OnExit(false);
    EXPECT_FALSE(Playing());
}

// The two screens shown before the game scene pick their pictures from the window alone.
class XmasStartScreensTest : public testing_support::EngineFixture {
protected:
    void AtLocal(DateTime local) {
        engine::DeviceClock::SetLocalOffsetMinutes(120);
        SetNow(DateTime(local.Ticks(), engine::DateTimeKind::Utc).AddHours(-2));
    }
    // Under the loader's canvas, shown or not.
    static engine::Transform* At(const char* path) {
        engine::GameObject* canvas = engine::GameObject::Find("LoaderCanvas");
        return canvas ? canvas->transform().Find(path) : nullptr;
    }
    static engine::ui::Image* ImageAt(const char* path) {
        engine::Transform* t = At(path);
        return t ? t->gameObject().GetComponent<engine::ui::Image>() : nullptr;
    }
};

TEST_F(XmasStartScreensTest, TheLaunchScreenAndItsTermsPanelWearChristmasOnlyInTheWindow) {
    struct Case {
        const char* what;
        DateTime local;
        bool themed;
    };
    const Case cases[] = {
        {"last second", DateTime(2026, 1, 15, 23, 59, 59), true},
        {"the end day", DateTime(2026, 1, 16, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        AtLocal(c.local);
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kLoaderScene);
        Step(2);
        engine::ui::Image* launch = ImageAt("Background");
        engine::ui::Image* terms = ImageAt("AgreeTermPanel/Background");
        ASSERT_TRUE(launch && terms);
        const char* picture = c.themed ? "Theme/bg_xmas" : "Sprites/UI/loading_background";
        EXPECT_EQ(launch->sprite.path, picture);
        EXPECT_EQ(terms->sprite.path, picture);
        const engine::Rect rect = terms->gameObject().rectTransform()->rect();
        if (c.themed) {
            EXPECT_FLOAT_EQ(rect.width, 1550);
            EXPECT_FLOAT_EQ(rect.height, 2100);
        } else {
            // The panel's own size: it fills the panel.
            const engine::Rect panel = At("AgreeTermPanel")->gameObject().rectTransform()->rect();
            EXPECT_FLOAT_EQ(rect.width, panel.width);
            EXPECT_FLOAT_EQ(rect.height, panel.height);
        }
    }
}

TEST_F(XmasStartScreensTest, TheTrackingScreenSwapsItsBackgroundsAndLogoOnlyInTheWindow) {
    for (const bool themed : {true, false}) {
        SCOPED_TRACE(themed ? "in the window" : "after it");
        Restart();
        AtLocal(themed ? DateTime(2025, 12, 1, 0, 0, 0) : DateTime(2025, 11, 30, 23, 59, 59));
        const auto picture = [](engine::GameObject& parent, const char* name, bool active) {
            engine::GameObject* go = engine::GameObject::CreateUI(name, &parent.transform());
            go->SetActive(active);
            auto* image = go->AddComponent<engine::ui::Image>();
            image->sprite.path = std::string("Sprites/UI/") + name;
            return image;
        };
        engine::GameObject* screen = engine::GameObject::CreateUI("ATTController");
        auto* setter = screen->AddComponent<AttBGSetter>();
        setter->askShowNativeEventBg = picture(*screen, "NativeEventBg", false);
        setter->askShowSettingEventBg = picture(*screen, "SettingEventBg", false);
        setter->askShowSettingBg = picture(*screen, "SettingBg", true);
        setter->eventLogo = picture(*screen, "EventLogo", false);
        engine::ui::Image* normalLogo = picture(*screen, "NormalLogo", true);
        setter->normalLogo = &normalLogo->gameObject();
        setter->xmasLogoSprite = {"Sprites/Xmas/logo", {}};
        Step();
        for (engine::ui::Image* seasonal :
             {setter->askShowNativeEventBg.get(), setter->askShowSettingEventBg.get()}) {
            EXPECT_EQ(seasonal->gameObject().activeSelf(), themed);
            EXPECT_EQ(seasonal->sprite.path == "Theme/bg_xmas", themed);
        }
        EXPECT_EQ(setter->askShowSettingBg->enabled(), !themed);
        EXPECT_EQ(normalLogo->gameObject().activeSelf(), !themed);
        EXPECT_EQ(setter->eventLogo->gameObject().activeSelf(), themed);
        EXPECT_EQ(setter->eventLogo->sprite.path == "Sprites/Xmas/logo", themed);
    }
}

}  // namespace
