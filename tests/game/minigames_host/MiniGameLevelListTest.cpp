#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/minigames/host/FakeAdMGHomeManager.h"
#include "game/minigames/host/LinkingLevelItem.h"
#include "game/minigames/host/LinkingLevelItemGenerator.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteValues.h"

namespace {

using State = LinkingLevelItem::LevelItemState;

class MiniGameLevelListTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FirebaseRemoteConfigMgr::ResetToDefaults();
        LinkingLevelItemGenerator::RegisterTemplates();
        config = LevelUnlockConfig::FromJson(FirebaseRemoteConfigMgr::MiniGameLevelUnlock);
        auto* root = engine::GameObject::CreateUI("List");
        container = root->rectTransform();
        hub = engine::GameObject::Create("Hub")->AddComponent<FakeAdMGHomeManager>();
    }
    const LinkingLevelItem& Row(int level) const {
        return *static_cast<const LinkingLevelItem*>(generator.GetItem(level - 1));
    }

    LevelUnlockConfig config;
    engine::RectTransform* container = nullptr;
    FakeAdMGHomeManager* hub = nullptr;
    LinkingLevelItemGenerator generator;
};

TEST_F(MiniGameLevelListTest, TheDefaultRangesGiveEachLevelItsTileGameLevel) {
    const std::vector<int> needs = LevelRequirements(config, 1, false);
    ASSERT_EQ(needs.size(), 41u);
    const std::pair<int, int> cases[] = {{1, 1},    {3, 1},    {4, 3},    {5, 5},    {6, 10},
                                         {10, 30},  {11, 40},  {17, 100}, {18, 120}, {32, 400},
                                         {33, 430}, {37, 550}, {38, 600}, {40, 700}, {41, 700}};
    for (auto [level, need] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(needs[level - 1], need);
    }
    // Unsorted ranges are put in order of `to`; `from` changes nothing.
    LevelUnlockConfig shuffled = LevelUnlockConfig::FromJson(
        R"({"unlockLevelsData":[{"from":99,"to":5,"step":2,"reward":2},)"
        R"({"from":-4,"to":3,"step":0,"reward":2}]})");
    EXPECT_EQ(LevelRequirements(shuffled, 1, false), (std::vector<int>{1, 1, 1, 3, 5, 5}));
    EXPECT_TRUE(LevelRequirements(LevelUnlockConfig::FromJson("not json"), 1, false).empty());
    // A range past the cap would make a row for each of its levels: it is left out.
    const LevelUnlockConfig capped = LevelUnlockConfig::FromJson(
        R"({"unlockLevelsData":[{"to":2000000000,"step":1},{"to":2,"step":1}]})");
    ASSERT_EQ(capped.unlockLevelsData.size(), 1u);
    EXPECT_EQ(capped.unlockLevelsData[0].to, 2);
    // Steps that would overflow stay at the ends of int's range.
    const LevelUnlockConfig steep = LevelUnlockConfig::FromJson(
        R"({"unlockLevelsData":[{"to":2,"step":2147483647},{"to":3,"step":-2147483648}]})");
    const int top = std::numeric_limits<int>::max();
    EXPECT_EQ(LevelRequirements(steep, 1, false), (std::vector<int>{top, top, -1, -1}));
}

TEST_F(MiniGameLevelListTest, AFreshPlayerGetsThreePlayableRowsAndTheRestLocked) {
    generator.GenerateLevelItems(1, config, *container);
    ASSERT_EQ(generator.Count(), 41);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Row(level).levelItemData().State, State::Unlock);
        EXPECT_EQ(Row(level).levelItemData().CoinReward, 2);
    }
    EXPECT_EQ(Row(4).levelItemData().State, State::Lock);
    EXPECT_EQ(Row(4).lockLevelText->text, "Unlock at level 3 main game");
    EXPECT_EQ(Row(40).levelItemData().State, State::Lock);
    EXPECT_EQ(Row(41).levelItemData().State, State::ComingSoon);
    EXPECT_FALSE(Row(41).levelPart->activeSelf());
    EXPECT_EQ(Row(1).levelText->text, "LEVEL 1");
    EXPECT_EQ(container->anchoredPosition.y, 0);  // the first row is playable: no scroll
    EXPECT_EQ(Pellarin::CurrentUserData().lastUnlockLevel, 3);
    EXPECT_FALSE(hub->NeedToPlayHintOnMainGameButton);

    // A second opening replaces the rows instead of adding to them.
    generator.GenerateLevelItems(1, config, *container);
    Step();
    EXPECT_EQ(generator.Count(), 41);
    EXPECT_EQ(container->transform().childCount(), 41);
}

TEST_F(MiniGameLevelListTest, NothingLeftToPlayScrollsToTheLockAndPointsBackToTheTileGame) {
    Pellarin::CurrentUserData().completeLevelList = {1, 2, 3, 4, 5, 6};
    generator.GenerateLevelItems(10, config, *container);
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Row(level).levelItemData().State, State::Complete);
        EXPECT_EQ(Row(level).levelItemData().CoinReward, 0);
    }
    EXPECT_EQ(Row(7).levelItemData().State, State::Lock);
    EXPECT_EQ(Row(7).lockLevelText->text, "Unlock at level 15 main game");
    EXPECT_EQ(container->anchoredPosition.y, 7 * 414 - 599);
    EXPECT_TRUE(hub->NeedToPlayHintOnMainGameButton);
    EXPECT_EQ(Pellarin::CurrentUserData().lastUnlockLevel, 0);  // no playable row to record
}

TEST_F(MiniGameLevelListTest, TheRedDotShowsUntilTheRecordCatchesUp) {
    struct Case {
        int mainLevel;
        int lastUnlockLevel;
        bool dot;
    };
    const Case cases[] = {{1, 0, true}, {1, 4, false}, {800, 0, false}, {800, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainLevel * 100 + c.lastUnlockLevel);
        Pellarin::CurrentUserData().lastUnlockLevel = c.lastUnlockLevel;
        EXPECT_EQ(generator.CheckNewLevelUnlock(c.mainLevel, config), c.dot);
    }
    MiniGameLevelItemGenerator base;
    base.GenerateLevelItems(1, config, *container);
    EXPECT_EQ(base.Count(), 0);
    EXPECT_FALSE(base.CheckNewLevelUnlock(1, config));
}

TEST_F(MiniGameLevelListTest, ReorderingMovesTheRowsOnScreenToo) {
    generator.GenerateLevelItems(1, config, *container);
    MiniGameLevelItem* third = generator.GetItem(2);
    generator.ReOrder(third, -5);
    EXPECT_EQ(generator.GetOrder(third), 0);
    EXPECT_EQ(container->transform().GetChild(0), &third->gameObject().transform());
    generator.ReOrder(third, 1000);
    EXPECT_EQ(generator.GetOrder(third), 40);
    EXPECT_EQ(container->transform().GetChild(40), &third->gameObject().transform());
    generator.RemoveItem(third);
    EXPECT_EQ(generator.GetOrder(third), -1);
    EXPECT_EQ(generator.Count(), 40);
    EXPECT_EQ(generator.GetItem(40), nullptr);
}

}  // namespace

namespace {

class MiniGameHubTest : public testing_support::EngineFixture {
protected:
    void Remote(const std::string& key, const std::string& text) {
        testing_support::SetRemoteValue(key, text, [this] { Step(); });
    }
};

TEST_F(MiniGameHubTest, TheHubComesOnOnlyForACampaignMiniGameWithTheRemoteSwitchOn) {
    Remote("MiniGameForCampaignPairs", R"({"DefaultOrNotFound":"Linking"})");
    Remote("MiniGameLevelUnlock", R"({"unlockLevelsData":[{"from":1,"to":9,"step":3,"reward":4},)"
                                  R"({"from":1,"to":2,"step":0,"reward":1}]})");
    auto* page = engine::GameObject::CreateUI("HomePage");
    auto* play = engine::GameObject::CreateUI("ButtonPlay", &page->transform());
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<FakeAdMGHomeManager>();
    hub->mainGameButton = play;

    hub->Init();  // the switch is off by default
    EXPECT_FALSE(hub->IsEnable());
    EXPECT_FALSE(hub->currentLevelItemGenerator);
    EXPECT_FALSE(hub->miniGameButton);

    Remote("MiniGameForCampaign", "true");
    hub->Init();
    ASSERT_TRUE(hub->IsEnable());
    EXPECT_TRUE(dynamic_cast<LinkingLevelItemGenerator*>(hub->currentLevelItemGenerator.get()));
    ASSERT_EQ(hub->levelUnlockConfig.unlockLevelsData.size(), 2u);
    EXPECT_EQ(hub->levelUnlockConfig.unlockLevelsData[0].to, 2);
    ASSERT_TRUE(hub->miniGameButton);
    EXPECT_EQ(hub->miniGameButton->transform().parent(), &page->transform());
    EXPECT_EQ(play->rectTransform()->anchoredPosition.x, 130);  // Play makes room beside it

    hub->NeedToPlayHintOnMainGameButton = true;
    EXPECT_TRUE(hub->CheckTutorialMainGameAtHome());
    hub->StartTutorialMainGame();
    EXPECT_FALSE(hub->CheckTutorialMainGameAtHome());
}

}  // namespace

namespace {

// The walk needs one range at least: an unusable remote list gives the built-in one.
TEST_F(MiniGameHubTest, AnEmptyOrUnreadableUnlockListGivesTheBuiltInRanges) {
    const LevelUnlockConfig builtIn =
        LevelUnlockConfig::FromJson(FirebaseRemoteConfigMgr::MiniGameLevelUnlockDefault());
    ASSERT_EQ(builtIn.unlockLevelsData.size(), 7u);
    Remote("MiniGameForCampaign", "true");
    Remote("MiniGameForCampaignPairs", R"({"DefaultOrNotFound":"Linking"})");
    const char* cases[] = {"", "not json", "{}", R"({"unlockLevelsData":[]})",
                           R"({"unlockLevelsData":[1,"two"]})"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Remote("MiniGameLevelUnlock", text);
        auto* hub = engine::GameObject::Create("Hub")->AddComponent<FakeAdMGHomeManager>();
        hub->Init();
        ASSERT_TRUE(hub->IsEnable());
        const auto& ranges = hub->levelUnlockConfig.unlockLevelsData;
        ASSERT_EQ(ranges.size(), builtIn.unlockLevelsData.size());
        for (size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].to, builtIn.unlockLevelsData[i].to);
            EXPECT_EQ(ranges[i].step, builtIn.unlockLevelsData[i].step);
            EXPECT_EQ(ranges[i].reward, builtIn.unlockLevelsData[i].reward);
        }
        engine::GameObject::Destroy(&hub->gameObject());
        Step();
    }
}

}  // namespace
