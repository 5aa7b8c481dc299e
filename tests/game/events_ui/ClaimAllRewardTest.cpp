#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/shop/CustomRewardItem.h"
#include "game/shop/Yorp_GameEventClaimAllReward.h"
#include "tests/game/events_ui/EventUiKit.h"

namespace {

using namespace QVXGameEvent::DynamicReward;

class ClaimAll : public events_ui::EventUiFixture {
protected:
    void SetUp() override {
        EventUiFixture::SetUp();
        event = MakeEvent();
        panel = GameEventClaimAllReward::Create(nullptr, 50);
        burst = GameEventFloatingReward::Create(nullptr, 60);
    }
    std::vector<std::string> ItemTexts() const {
        std::vector<std::string> out;
        for (const auto& item : panel->RewardItems()) out.push_back(item->textQuantity->text);
        return out;
    }
    events_ui::KitEvent* event = nullptr;
    GameEventClaimAllReward* panel = nullptr;
    GameEventFloatingReward* burst = nullptr;
};

TEST_F(ClaimAll, ShowsMergedItemsInOrderAndFliesThemIn) {
    int done = 0;
    GameEventExtensions::ShowClaimAllReward(
        event, {{"H", 2}, {"C", 100}, {"Unknown", 3}, {"Pearl", 4}, {"C", 50}, {"Gold", 0}},
        "Week 3 complete", [&] { ++done; });
    EXPECT_TRUE(panel->_canvas->enabled());
    EXPECT_TRUE(panel->_description->gameObject().activeSelf());
    EXPECT_EQ(panel->_description->text, "Week 3 complete");
    EXPECT_FALSE(panel->button->interactable());
    EXPECT_TRUE(panel->RewardItems().empty());  // laid out after 0.15 s
    StepSeconds(0.2);
    EXPECT_TRUE(panel->button->interactable());
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"4", "+150", "x2"}));
    StepSeconds(1.2);
    for (const auto& item : panel->RewardItems()) {
        EXPECT_NEAR(item->transform().localScale().x, 1, 1e-3);
        EXPECT_NEAR(item->imageIcon->color.a, 1, 1e-3);
    }
    EXPECT_NEAR(panel->canvasGroup->alpha, 1, 1e-3);
    EXPECT_TRUE(panel->canvasGroup->blocksRaycasts);
    EXPECT_TRUE(host->granted.empty());

    ASSERT_TRUE(Click("GameEventClaimAllReward/ButtonClaim"));
    EXPECT_FALSE(panel->IsShowing());
    // The burst from the panel grants the merged lines once its items are out.
    StepSeconds(0.5);
    ASSERT_EQ(host->granted.size(), 1u);
    EXPECT_EQ(host->granted[0].rewards, (GameEventRewards{{"Pearl", 4}, {"C", 150}, {"H", 2}}));
    EXPECT_EQ(host->granted[0].from, event);
    EXPECT_EQ(event->pearls, 4);
    EXPECT_EQ(done, 1);  // 0.5 s after the claim
    StepSeconds(0.2);
    EXPECT_FALSE(panel->_canvas->enabled());
    EXPECT_FALSE(panel->canvasGroup->blocksRaycasts);
    EXPECT_EQ(done, 1);
}

TEST_F(ClaimAll, WithoutTheBurstTheClaimGrantsAtOnceAndTheCallbackWaitsAtLeastAFifth) {
    panel->ShowFloatingRewardAnimationsAfterClaimed = false;
    panel->returnCallbackAfter = 0;
    int done = 0;
    panel->Show(nullptr, GameEventRewards{{"C", 5}, {"ETime", 60}}, "", [&] { ++done; });
    EXPECT_FALSE(panel->_description->gameObject().activeSelf());
    StepSeconds(0.4);
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"+5", "+1h"}));
    panel->OnClick();
    ASSERT_EQ(host->granted.size(), 1u);
    EXPECT_EQ(host->granted[0].rewards, (GameEventRewards{{"C", 5}, {"ETime", 60}}));
    EXPECT_EQ(host->tracked.back(), R"(ges_claim{"type":"unknown"})");
    EXPECT_EQ(burst->RunningBursts(), 0);
    StepSeconds(0.15);
    EXPECT_EQ(done, 0);
    StepSeconds(0.1);
    EXPECT_EQ(done, 1);
}

TEST_F(ClaimAll, ASecondShowReplacesTheLinesAndReusesPooledItems) {
    panel->Show(event, GameEventRewards{{"C", 1}, {"H", 1}, {"Gold", 1}}, "", nullptr);
    StepSeconds(0.4);
    ASSERT_EQ(panel->RewardItems().size(), 3u);
    std::vector<engine::GameObject*> earlier;
    for (const auto& item : panel->RewardItems()) earlier.push_back(&item->gameObject());
    panel->Show(event, GameEventRewards{{"H", 9}}, "", nullptr);
    StepSeconds(0.4);
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"x9"}));
    EXPECT_NE(std::find(earlier.begin(), earlier.end(), &panel->RewardItems()[0]->gameObject()),
              earlier.end());
    panel->OnClick();  // no callback: nothing to call
    StepSeconds(1);
    ASSERT_EQ(host->granted.size(), 1u);
    EXPECT_EQ(host->granted[0].rewards, (GameEventRewards{{"H", 9}}));
}

TEST_F(ClaimAll, TheKindListAndTheMissingPanel) {
    const auto* list = GameEventExtensions::GetGameEventRewardTypeList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->DynamicRewards.front().RewardName, "C");
    engine::GameObject::DestroyImmediate(&panel->gameObject());
    EXPECT_EQ(GameEventClaimAllReward::Instance(), nullptr);
    EXPECT_TRUE(Logged("NullReceiptException: Please check class GameEventClaimAllReward"));
    GameEventExtensions::ShowClaimAllReward(event, {{"C", 1}}, "", nullptr);  // harmless
}

// Another event than the weekly challenge.
TEST_F(ClaimAll, TheRewardItemTemplateCarriesTheGamesClassOnceGivenAndShowsLinesAlike) {
    const auto prefab =
        engine::Resources::Load<engine::Prefab>("GameEvent/Templates/GE_RewardItem_Variant");
    ASSERT_TRUE(prefab);
    engine::GameObject* plain = engine::GameObject::Instantiate(*prefab);
    ASSERT_TRUE(plain->GetComponent<RewardItem>());
    EXPECT_FALSE(plain->GetComponent<CustomRewardItem>());

    CustomRewardItem::UseOnRewardItemTemplate();
    GameEventExtensions::ShowClaimAllReward(event, {{"H", 2}, {"C", 100}, {"Pearl", 4}}, "",
                                            nullptr);
    StepSeconds(0.2);
    ASSERT_EQ(panel->RewardItems().size(), 3u);
    for (const auto& item : panel->RewardItems())
        EXPECT_TRUE(dynamic_cast<CustomRewardItem*>(item.get()));
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"4", "+100", "x2"}));
}

class ButterflyKit : public events_ui::KitEvent {
public:
    const GameEventInfo& GameEventType() const override {
        return *GameEventConstant::BUTTERFLY_CHALLENGE;
    }
};

TEST_F(ClaimAll, TheGamesPanelMarksTheWeeklyChallengeAndAnnouncesOtherShowings) {
    auto* skin = Yorp_GameEventClaimAllReward::Create(nullptr, 51);
    auto* other = engine::GameObject::Create("Other")->AddComponent<ButterflyKit>();
    GameEventManager::I()->AddEvent(other);
    int shown = 0, hidden = 0;
    Yorp_GameEventClaimAllReward::OnShowClaimAll().AddListener([&] { ++shown; });
    Yorp_GameEventClaimAllReward::OnHideClaimAll().AddListener([&] { ++hidden; });
    const engine::ui::Sprite plain = skin->DecorTitle()->sprite;
    ASSERT_FALSE(plain.empty());
    // The loader's logo is no title ribbon.
    EXPECT_NE(skin->WeeklyChallengeDecorTitleSprite().path, "Sprites/UI/Title");
    const struct {
        QVXGameEvent::GameEvent* from;
        bool weeklyTitle;
        int shownAfter;
    } cases[] = {{nullptr, false, 0}, {event, true, 0}, {other, false, 1}, {nullptr, false, 1}};
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(round++);
        skin->Show(c.from, {RewardData("C", 5)}, "", nullptr);
        EXPECT_EQ(skin->DecorTitle()->sprite,
                  c.weeklyTitle ? skin->WeeklyChallengeDecorTitleSprite() : plain);
        EXPECT_EQ(shown, c.shownAfter);
        skin->Hide();
        EXPECT_EQ(hidden, round) << "every hide is announced";
        StepSeconds(0.6);
    }
}

}  // namespace
