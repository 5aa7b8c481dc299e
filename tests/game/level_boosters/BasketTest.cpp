// The basket feature: the points a win streak earns, the panels that show them, and the basket
// that brings the mini boosters into a level.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/boosters/BurstBasketInGame.h"
#include "game/level/play/boosters/BurstInfoPanel.h"
#include "game/level/play/boosters/BurstLoseStreakPanel.h"
#include "game/level/play/boosters/BurstProgressStartPanel.h"
#include "game/level/play/boosters/BurstTutorialPanel.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"
#include "support/level/GameSceneFixture.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

using engine::PlayerPrefs;

class BasketFixture : public testing_support::GameSceneFixture {
protected:
    void TearDown() override {
        testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = false;
        testing_support::RemoteConfigProbe::Values().PalvineBurstStartLevel = 20;
        GameSceneFixture::TearDown();
    }
    // The feature runs from level index 19 (fixed for this player); the player is on index
    // `level` with `streak` wins in a row.
    static void Player(bool featureOn, int level, int streak) {
        testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = featureOn;
        testing_support::RemoteConfigProbe::Values().PalvineBurstStartLevel = 20;
        PlayerPrefs::SetInt("level", level);
        PlayerPrefs::SetInt("requiredLevelForPalvineBurst", 19);
        PlayerPrefs::SetInt("WinningStreakOnThisLevel", streak);
    }
    template <class T>
    static T* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(BasketFixture, PointsFollowTheStreakWhileTheFeatureRuns) {
    struct Case {
        const char* name;
        bool on;
        int level, streak, expected;
    };
    const Case cases[] = {
        {"no streak", true, 25, 0, 0},        {"feature off", false, 25, 3, 0},
        {"before its level", true, 10, 3, 0}, {"three wins", true, 25, 3, 3},
        {"capped at five", true, 25, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        Player(c.on, c.level, c.streak);
        EXPECT_EQ(BurstStatePanel::CurrentBurstPoint(), c.expected);
    }
}

TEST_F(BasketFixture, TheProgressAndInformationPanelsShowThePoints) {
    auto* panel = Make<BurstProgressStartPanel>("Progress");
    panel->ProgressImage = Make<engine::ui::Image>("Fill");
    panel->ProgressText = Make<engine::ui::Text>("Text");
    for (int i = 0; i < 4; ++i)
        panel->Progress_Dividers.push_back(engine::GameObject::Create("Divider"));
    panel->IconLighting = engine::GameObject::Create("Lighting");
    panel->BasketIcon = Make<BurstBasketIcon>("Icon");
    for (int i = 0; i <= 5; ++i)
        panel->BasketIcon->BasketIconList.push_back(engine::GameObject::Create("Basket"));
    auto* info = Make<BurstInfoPanel>("Info");
    info->ProgressImage = Make<engine::ui::Image>("InfoFill");
    info->HeadObject = engine::GameObject::Create("Head");
    info->HighlightObject = engine::GameObject::Create("Highlight");
    for (int i = 0; i < 5; ++i) {
        auto* mark = engine::GameObject::Create("Checkpoint");
        mark->transform().SetPosition({0, 100.0f * static_cast<float>(i + 1), 0});
        info->Checkpoints.push_back(mark);
    }
    panel->InfoPanel = info;

    struct Case {
        int streak;
        float fill;
        const char* text;
        int dividers;
        float infoFill;
    };
    const Case cases[] = {{0, 0, "0/5", 0, 0}, {3, 0.6f, "3/5", 2, 0.5f}, {7, 1, "5/5", 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Player(true, 25, c.streak);
        panel->OnEnter();
        EXPECT_FLOAT_EQ(panel->ProgressImage->fillAmount(), c.fill);
        EXPECT_EQ(panel->ProgressText->text, c.text);
        int shown = 0;
        for (auto& d : panel->Progress_Dividers) shown += d->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.dividers);
        EXPECT_FALSE(info->gameObject().activeSelf());
        EXPECT_EQ(panel->IconLighting->activeSelf(), c.streak > 0);
        const int points = std::min(c.streak, 5);
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(panel->BasketIcon->BasketIconList[i]->activeSelf(), i == points);

        panel->ShowInfo();
        EXPECT_NEAR(info->ProgressImage->fillAmount(), c.infoFill, 1e-5);
        EXPECT_EQ(info->HeadObject->activeSelf(), points > 0);
        if (points > 0) {
            EXPECT_FLOAT_EQ(info->HeadObject->transform().position().y,
                            100.0f * static_cast<float>(points));
        }
        panel->OnExit();
        EXPECT_EQ(panel->ProgressText->text, "0/5");
        EXPECT_FALSE(info->gameObject().activeSelf());
    }

    auto* lose = Make<BurstLoseStreakPanel>("Lose");
    lose->burstAmountText = Make<engine::ui::Text>("Amount");
    Player(true, 25, 4);
    lose->OnEnter();
    EXPECT_EQ(lose->burstAmountText->text, "4");
}

TEST_F(BasketFixture, TheLessonRunsOnceAndTheInformationButtonEndsIt) {
    auto* panel = Make<BurstProgressStartPanel>("Progress");
    panel->TutorialPanel = Make<BurstTutorialPanel>("Tutorial");
    panel->InfoPanel = Make<BurstInfoPanel>("Info");
    int calls = 0;
    panel->ShowTutorialIfNeed([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "the lesson calls back when it ends";
    EXPECT_TRUE(panel->TutorialPanel->IsShowing());
    EXPECT_TRUE(BurstTutorialPanel::CheckDidShowTut()) << "counted as shown once it starts";
    panel->ShowInfo();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(panel->TutorialPanel->gameObject().activeSelf());
    EXPECT_TRUE(panel->InfoPanel->gameObject().activeSelf());

    panel->ShowTutorialIfNeed([&] { ++calls; });
    EXPECT_EQ(calls, 2) << "the second time it calls back at once";
    EXPECT_FALSE(panel->TutorialPanel->IsShowing());
}

// Runs the basket's delivery as the spawn routine does, and notes when it ends.
class DeliveryHost : public engine::Behaviour {
public:
    engine::Ref<BurstBasketInGame> basket;
    float ended = -1;
    engine::Routine Run() {
        co_await basket->IStartAnimation();
        ended = engine::Time::time();
    }
};

TEST_F(BasketFixture, TheBasketThrowsItsTilesOntoTheBoardInTwoPointNineSeconds) {
    Player(true, 25, 2);
    auto* basketObject = engine::GameObject::Create("Basket");
    basketObject->transform().SetPosition({5, 3, -3});
    auto* basket = basketObject->AddComponent<BurstBasketInGame>();
    basket->BasketInfoList.resize(5);
    Step();  // its Start: remembers its place and hides
    EXPECT_FALSE(basketObject->activeSelf());
    basket->Repair();

    const auto template_ = std::make_shared<engine::Prefab>(
        "Mini", [](engine::GameObject& root) { root.AddComponent<engine::BoxCollider>(); });
    std::vector<DragableObject*> tiles;
    for (MiniBoosterType type : MiniBoosterTypeExtensions::AllMiniBoosters)
        for (int i = 0; i < BurstStatePanel::CurrentBurstPoint(); ++i) {
            DragableObject* tile = DragableObject::OfSpawned(*GPoolManager::I()->Spawn(template_));
            tile->ObjectData = MiniBoosterTypeExtensions::GetObjectData(type);
            tile->SetMiniBoosterType(type);
            tile->InitStep1(0, 0);
            basket->AddMiniBooster(tile, type);
            tiles.push_back(tile);
        }
    EXPECT_EQ(basket->MiniClockList.size(), 2u);
    EXPECT_EQ(basket->MiniLightingList.size(), 2u);
    EXPECT_EQ(tiles[0]->transform().parent(), &basketObject->transform());

    auto* host = engine::GameObject::Create("Host")->AddComponent<DeliveryHost>();
    host->basket = basket;
    const float start = engine::Time::time();
    host->StartRoutine(host->Run());
    EXPECT_TRUE(basketObject->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return host->ended >= 0; }, 400));
    EXPECT_NEAR(host->ended - start, BurstBasketInGame::kDeliverySeconds, 0.1f);
    for (DragableObject* tile : tiles) {
        EXPECT_NE(tile->transform().parent(), &basketObject->transform())
            << "thrown out of the basket";
        EXPECT_FALSE(tile->Rig()->isKinematic());
    }
    StepSeconds(1);
    EXPECT_FALSE(basketObject->activeSelf()) << "the basket leaves and hides";
}

}  // namespace
