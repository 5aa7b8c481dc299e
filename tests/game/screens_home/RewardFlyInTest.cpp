#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/screens/components/BoosterAnimController.h"
#include "game/screens/components/CoinFountainController.h"
#include "game/screens/components/FakeShadowText.h"
#include "game/screens/components/RewardAnimController.h"
#include "game/screens/components/TextFadeInThenFlyUp.h"
#include "game/screens/components/UIParticleAttractor.h"
#include "support/EngineFixture.h"

namespace {

// A reward popup's fly-in rig: the coin counter, the fountain with its rising text, the
// booster items' template and the play button they fly to.
class RewardFlyInTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioSystem::Init();
        root = engine::GameObject::CreateUI("RewardRig");
        coinTarget = engine::GameObject::CreateUI("CoinIcon", &root->transform())->rectTransform();
        coinText = engine::GameObject::CreateUI("CoinText", &root->transform())
                       ->AddComponent<engine::ui::Text>();

        auto* rise = engine::GameObject::CreateUI("AmountText", &root->transform());
        rise->rectTransform()->SetAnchoredPosition({0, 40});
        rise->AddComponent<engine::ui::CanvasGroup>();
        auto* fake = rise->AddComponent<FakeShadowText>();
        fake->shadowText2 = engine::GameObject::CreateUI("Shadow", &rise->transform())
                                ->AddComponent<engine::ui::Text>();
        fake->mainText = engine::GameObject::CreateUI("Main", &rise->transform())
                             ->AddComponent<engine::ui::Text>();
        flyUp = root->AddComponent<TextFadeInThenFlyUp>();
        flyUp->text = rise->rectTransform();

        auto* fountainGo = engine::GameObject::CreateUI("Fountain", &root->transform());
        attractor = fountainGo->AddComponent<UIParticleAttractor>();
        fountainGo->SetActive(false);
        fountain = fountainGo->AddComponent<CoinFountainController>();
        fountain->coinAttractor = attractor;
        fountain->textFadeInThenFlyUp = flyUp;
        fountainGo->SetActive(true);

        playButton =
            engine::GameObject::CreateUI("PlayButton", &root->transform())->rectTransform();
        playButton->SetAnchoredPosition({0, -500});
        auto* boostersGo = engine::GameObject::CreateUI("Boosters", &root->transform());
        boosters = boostersGo->AddComponent<BoosterAnimController>();
        boosters->container = &boostersGo->transform();
        boosters->boosterTemplate = std::make_shared<engine::Prefab>(
            "BoosterItem",
            [](engine::GameObject& item) {
                auto* ui = item.AddComponent<BoosterRewardUI>();
                auto* image = engine::GameObject::CreateUI("Reward", &item.transform())
                                  ->AddComponent<engine::ui::Image>();
                ui->rewardImage = image;
                ui->icon = image;
                ui->thunderSprite.path = "Sprites/UI/Thunder";
                ui->hintSprite.path = "Sprites/UI/Hint";
                auto* q = engine::GameObject::CreateUI("Quantity", &item.transform())
                              ->AddComponent<FakeShadowText>();
                q->mainText = q->gameObject().AddComponent<engine::ui::Text>();
                ui->quantityText = q;
                ui->rectTransform = item.rectTransform();
            },
            true);

        controller = root->AddComponent<RewardAnimController>();
        controller->coinFountainController = fountain;
        controller->desUICoinHome = coinTarget;
        controller->txtCoinHome = coinText;
        controller->boosterAnimController = boosters;
        controller->playButtonHome = playButton;
        Step();
    }

    engine::GameObject* root = nullptr;
    engine::RectTransform* coinTarget = nullptr;
    engine::ui::Text* coinText = nullptr;
    TextFadeInThenFlyUp* flyUp = nullptr;
    UIParticleAttractor* attractor = nullptr;
    CoinFountainController* fountain = nullptr;
    engine::RectTransform* playButton = nullptr;
    BoosterAnimController* boosters = nullptr;
    RewardAnimController* controller = nullptr;
};

TEST_F(RewardFlyInTest, NothingToPlayCallsBackAtTheFirstCheck) {
    for (bool withEmptyList : {false, true}) {
        int calls = 0;
        controller->PlayRewardAnim(0,
                                   withEmptyList ? std::optional<RewardAnimController::RewardList>(
                                                       RewardAnimController::RewardList{})
                                                 : std::nullopt,
                                   [&calls] { ++calls; });
        Step();
        EXPECT_EQ(calls, 1) << withEmptyList;
        EXPECT_FALSE(flyUp->IsAnimating());
    }
}

TEST_F(RewardFlyInTest, EachCoinAddsAFifthAndTheLastShowsTheBalance) {
    GameData::SetGem(123);  // the caller stores the new balance first
    coinText->text = "100";
    int calls = 0;
    controller->PlayCoinAnim(23, nullptr, nullptr, [&calls] { ++calls; });
    EXPECT_EQ(flyUp->CurrentText(), "+23");
    std::vector<std::string> shown;
    std::string last = coinText->text;
    for (int i = 0; i < 200 && calls == 0; ++i) {
        Step();
        if (coinText->text != last) shown.push_back(last = coinText->text);
    }
    EXPECT_EQ(calls, 1);
    const std::vector<std::string> expected = {"104", "108", "112", "116", "123"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(fountain->countCoinParticle, 0);
    // The target squashed to 0.9 on an arrival and comes back to 1.
    StepSeconds(0.2);
    EXPECT_NEAR(coinTarget->localScale().x, 1, 1e-4);
}

TEST_F(RewardFlyInTest, FountainTextPopsInAfterADelayAndRisesAway) {
    flyUp->SetTextValue(50.0f);
    EXPECT_EQ(flyUp->CurrentText(), "+50");
    auto* group = flyUp->text->gameObject().GetComponent<engine::ui::CanvasGroup>();
    flyUp->StartAnimation(0.3f);
    StepSeconds(0.28);
    EXPECT_NEAR(group->alpha, 0, 1e-4);
    StepSeconds(0.24);  // 0.52 s: fully in
    EXPECT_NEAR(group->alpha, 1, 0.05);
    EXPECT_NEAR(flyUp->text->localScale().x, 1, 0.02);
    StepSeconds(1.6);
    EXPECT_FALSE(flyUp->text->gameObject().activeSelf());
    EXPECT_NEAR(flyUp->text->anchoredPosition.y, 40 + 150, 0.5);
}

TEST_F(RewardFlyInTest, MidwayChangeSwitchesTheTextOnceAtItsPeak) {
    flyUp->SetTextValue(20.0f);
    flyUp->SetSuddenChangeTextMidway(100);
    flyUp->StartAnimation(0);
    StepSeconds(0.25);
    EXPECT_EQ(flyUp->CurrentText(), "+20");
    StepSeconds(0.15);
    EXPECT_EQ(flyUp->CurrentText(), "+100");
    StepSeconds(2);
    flyUp->SetTextValue(30.0f);
    flyUp->StartAnimation(0);
    StepSeconds(0.6);
    EXPECT_EQ(flyUp->CurrentText(), "+30");
}

TEST_F(RewardFlyInTest, BoostersStartApartAndTheCallbackComesBeforeTheLastLanding) {
    using Data = BoosterRewardUI::BoosterRewardData;
    const RewardAnimController::RewardList list = {Data(BoosterType::Thunder, 2, false),
                                                   Data(BoosterType::Hint, 1, true),
                                                   Data(BoosterType::Thunder, 5, false)};
    engine::AudioRecorder::Clear();
    const double start = engine::Time::realtimeSinceStartup();
    double calledAt = -1;
    controller->PlayRewardAnim(0, list,
                               [&calledAt] { calledAt = engine::Time::realtimeSinceStartup(); });
    std::vector<BoosterRewardUI*> items;
    for (int i = 0; i < boosters->container->childCount(); ++i)
        items.push_back(
            boosters->container->GetChild(i)->gameObject().GetComponent<BoosterRewardUI>());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->rewardImage->sprite.path, "Sprites/UI/Thunder");
    EXPECT_EQ(items[1]->rewardImage->sprite.path, "Sprites/UI/Hint");
    EXPECT_EQ(items[1]->quantityText->GetText(), "+1");
    EXPECT_FALSE(items[1]->RewardData.IsUnlimitedTime);  // the fly-in shows a count either way
    EXPECT_EQ(items[2]->quantityText->GetText(), "+5");

    StepSeconds(2.2);
    ASSERT_GE(calledAt, 0);
    EXPECT_NEAR(calledAt - start, 3 * 0.166 + 1.0, 0.04);
    std::vector<double> appear, land;
    for (const auto& e : engine::AudioRecorder::Events()) {
        if (e.kind != engine::AudioEventKind::Play) continue;
        if (e.clip == "Sound1_Appear") appear.push_back(e.time - start);
        if (e.clip == "Sound1_BoosterFly") land.push_back(e.time - start);
    }
    ASSERT_EQ(appear.size(), 3u);
    ASSERT_EQ(land.size(), 3u);
    EXPECT_NEAR(appear[1] - appear[0], 0.166, 0.03);
    EXPECT_NEAR(land[2], 2 * 0.166 + 1.3, 0.04);
    EXPECT_FALSE(items[2]->icon->gameObject().activeSelf());
    // Back to the pool a second after their flights.
    StepSeconds(1.2);
    for (auto* item : items) EXPECT_FALSE(item->gameObject().activeSelf());
}

TEST_F(RewardFlyInTest, CoinsAndBoostersTogetherCallBackOnceBothAreOver) {
    GameData::SetGem(50);
    coinText->text = "0";
    using Data = BoosterRewardUI::BoosterRewardData;
    int calls = 0;
    controller->PlayRewardAnim(50,
                               RewardAnimController::RewardList{Data(BoosterType::Hint, 1, false)},
                               [&calls] { ++calls; });
    EXPECT_FALSE(controller->DoneCoinEffect());
    EXPECT_FALSE(controller->DoneBoosterEffect());
    StepSeconds(1.05);
    EXPECT_EQ(calls, 0);  // the coins are in, the booster's 1.166 s not yet
    EXPECT_TRUE(controller->DoneCoinEffect());
    StepSeconds(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coinText->text, "50");
}

}  // namespace
