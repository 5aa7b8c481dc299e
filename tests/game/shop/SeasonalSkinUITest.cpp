#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/shop/themes/SeasonalSkinUI.h"
#include "game/shop/themes/XmasTheme.h"
#include "support/EngineFixture.h"

namespace {

using engine::DateTime;
using engine::PlayerPrefs;

class SeasonalSkinUITest : public testing_support::EngineFixture {
protected:
    // The game scene started at this UTC time (device local time is UTC here), a returning
    // player with nothing else due at home.
    void StartSceneAt(DateTime utc) {
        Restart();
        SetNow(utc);
        PlayerPrefs::SetInt("level", 30);
        PlayerPrefs::SetInt("LevelChestReward", 100);
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step(3);
        states = StateManager::I();
        ASSERT_TRUE(states);
    }
    SeasonHomeBtn* Button(SeasonId season) {
        SeasonEventManager* manager = SeasonEventManager::Of(season);
        return manager ? manager->homeBtn.get() : nullptr;
    }
    StateManager* states = nullptr;
};

TEST_F(SeasonalSkinUITest, OnlyTheOpenSeasonsButtonShowsAndItsTutorialRunsOncePerYear) {
    StartSceneAt(DateTime(2025, 12, 20, 12, 0, 0, engine::DateTimeKind::Utc));
    StepSeconds(2);
    for (SeasonId s :
         {SeasonId::Valentine, SeasonId::Easter, SeasonId::MotherDay, SeasonId::Summer})
        ASSERT_TRUE(Button(s) && !Button(s)->gameObject().activeSelf());
    SeasonHomeBtn* xmas = Button(SeasonId::Xmas);
    ASSERT_TRUE(xmas && xmas->gameObject().activeSelf());
    // The home sequence started the tutorial: the layer is up, the text says the season.
    ASSERT_TRUE(xmas->isTutorial);
    EXPECT_TRUE(xmas->homeTutorialCanvas->enabled());
    EXPECT_TRUE(xmas->tutorialTextBox->activeSelf());
    EXPECT_EQ(xmas->tutorialText->text,
              "<color=#E6D427>It's Christmas Time!</color>\nTap to pick your favorite\ntile skin.");
    ASSERT_TRUE(xmas->overrideCanvas);
    EXPECT_EQ(xmas->overrideCanvas->sortingOrder, 101);

    xmas->OnBtnClick();
    Step(2);
    EXPECT_TRUE(states->IsPopupShowing("StateChooseXmasTile"));
    EXPECT_FALSE(xmas->homeTutorialCanvas->enabled());
    EXPECT_FALSE(xmas->tutorialTextBox->activeSelf());
    EXPECT_FALSE(xmas->overrideCanvas);
    EXPECT_EQ(PlayerPrefs::GetInt("XmasTutorialYear", -1), 2025);
    EXPECT_FALSE(SeasonEventManager::Of(SeasonId::Xmas)->CheckShowTutorial());
}

TEST_F(SeasonalSkinUITest, ThePopupStoresTheChoiceAndShowsItsHighlight) {
    StartSceneAt(DateTime(2025, 12, 20, 12, 0, 0, engine::DateTimeKind::Utc));
    StepSeconds(1);
    states->LoadPopup("StateChooseXmasTile");
    Step(2);
    engine::GameObject* go = engine::GameObject::Find("ScreensCanvas/StateChooseXmasTile");
    auto* popup = go ? go->GetComponent<StateChooseSeasonTile>() : nullptr;
    ASSERT_TRUE(popup);
    ASSERT_TRUE(states->IsPopupShowing("StateChooseXmasTile"));
    // Never chosen: the seasonal tiles.
    EXPECT_TRUE(popup->seasonBtnOutline->activeSelf());
    EXPECT_FALSE(popup->normalBtnOutline->activeSelf());
    popup->UseSeasonTile(false);
    EXPECT_EQ(PlayerPrefs::GetInt("useXmasTile", -1), 0);
    EXPECT_FALSE(popup->seasonBtnOutline->activeSelf());
    EXPECT_TRUE(popup->normalBtnOutline->activeSelf());
    EXPECT_FALSE(SeasonalTiles::Of(SeasonId::Xmas).IsSpawn());
    popup->UseSeasonTile(true);
    EXPECT_TRUE(SeasonalTiles::Of(SeasonId::Xmas).IsSpawn());
    popup->OnCloseClick();
    StepSeconds(1);
    EXPECT_FALSE(states->IsPopupShowing("StateChooseXmasTile"));
}

TEST_F(SeasonalSkinUITest, OutsideEveryWindowNoButtonShows) {
    StartSceneAt(DateTime(2027, 1, 1, 9, 0, 0, engine::DateTimeKind::Utc));
    StepSeconds(1);
    for (const auto& season : SeasonalTiles::Seasons()) {
        SCOPED_TRACE(season.word);
        SeasonHomeBtn* button = Button(season.id);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->gameObject().activeSelf());
        EXPECT_FALSE(button->isTutorial);
    }
}

// Each named manager answers for its own season only.
TEST_F(SeasonalSkinUITest, TheNamedManagersAnswerForTheirOwnSeason) {
    struct Case {
        DateTime now;
        SeasonId open;
        const char* uniqueId;
        const char* id;
    };
    const Case cases[] = {
        {DateTime(2025, 12, 20, 12, 0, 0, engine::DateTimeKind::Utc), SeasonId::Xmas,
         "PackXmas_Cube.027_Xmas", "Cube.027_Xmas"},
        {DateTime(2026, 2, 10, 12, 0, 0, engine::DateTimeKind::Utc), SeasonId::Valentine,
         "PackValentine_Cube.003_Valentine", "Cube.003_Valentine"},
        {DateTime(2026, 4, 1, 12, 0, 0, engine::DateTimeKind::Utc), SeasonId::Easter,
         "PackEaster_Cube.039_Easter", "Cube.039_Easter"},
        {DateTime(2026, 5, 10, 12, 0, 0, engine::DateTimeKind::Utc), SeasonId::MotherDay,
         "PackMotherDay_Cube.000_MotherDay", "Cube.000_MotherDay"},
        {DateTime(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc), SeasonId::Summer,
         "PackSummer_Cube.011_Summer", "Cube.011_Summer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SeasonalTiles::Of(c.open).word);
        SetNow(c.now);
        const bool spawn[] = {
            XmasEventManager::IsSpawnXmasTile(),     ValentineEventManager::IsSpawnValentineTile(),
            EasterEventManager::IsSpawnEasterTile(), MotherDayEventManager::IsSpawnMotherDayTile(),
            SummerEventManager::IsSpawnSummerTile(),
        };
        for (int s = 0; s < 5; ++s) EXPECT_EQ(spawn[s], s == static_cast<int>(c.open)) << s;
        DataTable::ObjectDataPtr kinds[] = {
            XmasEventManager::GetXmasObjectData(c.uniqueId),
            ValentineEventManager::GetValentineObjectData(c.uniqueId),
            EasterEventManager::GetEasterObjectData(c.uniqueId),
            MotherDayEventManager::GetMotherDayObjectData(c.uniqueId),
            SummerEventManager::GetSummerObjectData(c.uniqueId),
        };
        const DataTable::ObjectDataPtr& own = kinds[static_cast<int>(c.open)];
        ASSERT_TRUE(own);
        EXPECT_EQ(own->ID, c.id);
    }
    EXPECT_EQ(XmasEventManager::LoadTileInPack(5).second->ID, "Cube.005_Xmas");
    EXPECT_EQ(SummerEventManager::GetListObjDataForTutorial().size(), 3u);
    // No scene, no manager: no tutorial is due and none starts.
    EXPECT_FALSE(ValentineEventManager::CheckShowTutorial());
    ValentineEventManager::StartTutorial();
}

}  // namespace
