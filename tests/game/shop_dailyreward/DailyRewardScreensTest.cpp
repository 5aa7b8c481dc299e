// The daily reward's screens: the home button's rules and its tap, the calendar popup's day
// cells, the seventh day's detail panel, the claim panel and the tooltip text, on the popup as
// the game builds it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/time/TimeServerManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/mission_pass/ui/MissionPassMessage.h"
#include "game/shop/StateDailyReward.h"
#include "game/shop/dailyreward/DailyRewardButton.h"
#include "game/shop/dailyreward/DailyRewardConfig.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"
#include "game/shop/dailyreward/PanelButtonClaimDailyReward.h"
#include "game/shop/dailyreward/RewardUI.h"
#include "game/shop/dailyreward/YorpDailyRewardManager.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

using namespace MetaLayer::DailyReward;

RewardData R(const std::string& abbreviation, int quantity) {
    RewardTypeManager table = *RewardTypeManager::Build(kDailyRewardTypesJson);
    return RewardData{*table.GetRewardType(abbreviation), quantity};
}

std::string SpriteName(const engine::ui::Image* image) {
    const std::string& path = image->sprite.path;
    return path.substr(path.rfind('/') + 1);
}

TEST(DailyRewardButtonRules, ShownPastTheFirstLevelOutsideTheFirstRunWithAValidCalendar) {
    struct Case {
        int level;
        bool firstSession, valid, shown;
    } cases[] = {
        {1, false, true, true}, {12, false, true, true},  {0, false, true, false},
        {1, true, true, false}, {1, false, false, false}, {0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.firstSession << " " << c.valid);
        EXPECT_EQ(DailyRewardButton::ShouldShow(c.level, c.firstSession, c.valid), c.shown);
    }
}

TEST(DailyRewardTooltip, ThreeRewardsALineEachLineEndingInABreak) {
    struct Case {
        std::vector<RewardData> rewards;
        std::string text;
    } cases[] = {
        {{R("C", 22), R("H", 6), R("E", 6), R("F", 2)},
         "<sprite name=C> +22  <sprite name=H> +6  <sprite name=E> +6\n<sprite name=F> +2\n"},
        {{R("C", 22), R("H", 6), R("E", 6)},
         "<sprite name=C> +22  <sprite name=H> +6  <sprite name=E> +6\n"},
        {{R("C", 5), R("ETime", 90)}, "<sprite name=C> +5  <sprite name=ETime> +1h30m\n"},
        {{R("TTime", 1440), R("C", 1)}, "<sprite name=TTime> +1d  <sprite name=C> +1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RewardUI::TooltipText(c.rewards), c.text);
    }
}

TEST(DailyRewardDetailLayout, ScaleBigItemAndRowByRewardCount) {
    struct Case {
        const char* what;
        std::vector<RewardData> rewards;
        float scale;
        bool big;
        int bigReward;  // -1: none
        std::vector<size_t> row;
    } cases[] = {
        {"default first week",
         {R("C", 27), R("H", 5), R("E", 32), R("H", 5), R("F", 6), R("M", 9)},
         0.8f * 5 / 6,
         true,
         0,
         {1, 2, 3, 4, 5}},
        {"default second week", {R("C", 22), R("H", 6)}, 1, false, -1, {0, 1}},
        {"three", {R("H", 1), R("C", 2), R("E", 3)}, 1, false, -1, {0, 1, 2}},
        {"four without coins",
         {R("H", 1), R("F", 2), R("E", 3), R("T", 4)},
         0.8f,
         false,
         -1,
         {0, 1, 2, 3}},
        {"four with coins", {R("H", 1), R("C", 2), R("E", 3), R("C", 4)}, 0.8f, true, 1, {0, 2, 3}},
        {"one coin", {R("C", 50)}, 0.8f, true, 0, {}},
        {"one booster", {R("H", 3)}, 0.8f, true, 0, {}},
        {"five without coins",
         {R("H", 1), R("F", 2), R("E", 3), R("T", 4), R("B", 5)},
         0.8f,
         true,
         -1,
         {0, 1, 2, 3, 4}},
        {"seven",
         {R("H", 1), R("F", 2), R("E", 3), R("T", 4), R("B", 5), R("R", 6), R("C", 7)},
         0.8f * 5 / 7,
         true,
         6,
         {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto layout = PanelRewardDetail::LayoutFor(c.rewards);
        EXPECT_FLOAT_EQ(layout.scale, c.scale);
        EXPECT_EQ(layout.bigShown, c.big);
        EXPECT_EQ(layout.bigReward.has_value(), c.bigReward >= 0);
        if (layout.bigReward && c.bigReward >= 0) {
            EXPECT_EQ(*layout.bigReward, static_cast<size_t>(c.bigReward));
        }
        EXPECT_EQ(layout.row, c.row);
    }
}

// The popup as the game builds it, in a fresh engine, before any claim.
class CalendarPopupTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        popup = StateDailyReward::Create();
        manager = popup->yorpDailyRewardManager.get();
        Step(2);
        DailyRewardConfig::LoadFromRemoteConfig(kDefaultDailyRewardConfig);
        for (auto& holder : manager->_rewards)
            cells.push_back(static_cast<RewardUI*>(holder->GetRewardUI()));
        big = static_cast<RewardUIBig*>(cells.back());
        detail = big->_panelRewardDetail.get();
        claim = static_cast<PanelButtonClaimDailyReward*>(
            DailyRewardManager::DelegatePanelButtonClaim());
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

    StateDailyReward* popup = nullptr;
    YorpDailyRewardManager* manager = nullptr;
    std::vector<RewardUI*> cells;
    RewardUIBig* big = nullptr;
    PanelRewardDetail* detail = nullptr;
    PanelButtonClaimDailyReward* claim = nullptr;
};

TEST_F(CalendarPopupTest, ShowingTheCalendarFillsTheWeek) {
    ASSERT_EQ(cells.size(), 7u);
    DailyRewardManager::OnShow().Invoke();  // what the popup's entry raises
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(cells[i]->_textDay->text, "DAY " + std::to_string(i + 1));
        EXPECT_EQ(cells[i]->DayNumber(), i + 1);
    }
    EXPECT_EQ(cells[0]->_textQuantity->text, "+20");
    EXPECT_TRUE(cells[0]->IsClaimable());
    EXPECT_FALSE(cells[0]->IsChest());
    EXPECT_TRUE(cells[2]->IsChest());
    EXPECT_FALSE(Shown(cells[2]->_textQuantity.get()));
    EXPECT_EQ(SpriteName(cells[2]->_imageIcon.get()), "chest");
    EXPECT_EQ(detail->rewards.size(), 5u);
}

TEST_F(CalendarPopupTest, DayCellLooksByState) {
    struct Case {
        const char* what;
        std::vector<RewardData> rewards;
        int day;
        bool today, claimed;
        // expected
        bool particle, outline;
        const char* panel;
        bool overlay;
        float overlayAlpha;
        bool tick, icon;
        float iconAlpha;
        const char* iconSprite;
        bool quantity;
    } cases[] = {
        {"future, one",
         {R("C", 21)},
         2,
         false,
         false,
         false,
         false,
         "daily_cell",
         false,
         0,
         false,
         true,
         1,
         "coin",
         true},
        {"claimable, one",
         {R("C", 20)},
         1,
         true,
         false,
         true,
         true,
         "daily_cell_today",
         false,
         0,
         false,
         true,
         1,
         "coin",
         true},
        {"done, one",
         {R("C", 20)},
         1,
         false,
         false,
         false,
         false,
         "daily_cell",
         true,
         0.8f,
         true,
         false,
         0,
         nullptr,
         false},
        {"future, several",
         {R("C", 22), R("H", 6)},
         3,
         false,
         false,
         false,
         false,
         "daily_cell",
         false,
         0,
         false,
         true,
         1,
         "chest",
         false},
        {"claimable, several",
         {R("C", 22), R("H", 6)},
         1,
         true,
         false,
         true,
         true,
         "daily_cell_today",
         false,
         0,
         false,
         true,
         1,
         "chest",
         false},
        {"done, several",
         {R("C", 22), R("H", 6)},
         1,
         true,
         true,
         false,
         false,
         "daily_cell",
         true,
         0.8f,
         true,
         false,
         0,
         nullptr,
         false},
    };
    RewardUI* cell = cells[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cell->UpdateUI(c.rewards, c.day, c.today, c.claimed);
        EXPECT_EQ(Shown(cell->_particle.get()), c.particle);
        EXPECT_EQ(Shown(cell->outline.get()), c.outline);
        EXPECT_EQ(SpriteName(cell->_imagePanel.get()), c.panel);
        EXPECT_FLOAT_EQ(cell->_imagePanel->color.a, 1);
        EXPECT_FALSE(Shown(cell->_textCollect.get()));
        EXPECT_EQ(Shown(cell->_imageOverlay.get()), c.overlay);
        EXPECT_FLOAT_EQ(cell->_imageOverlay->color.a, c.overlayAlpha);
        EXPECT_EQ(Shown(cell->_imageTick.get()), c.tick);
        EXPECT_FLOAT_EQ(cell->_imageTick->color.a, c.tick ? 1 : 0);
        EXPECT_EQ(Shown(cell->_imageIcon.get()), c.icon);
        EXPECT_FLOAT_EQ(cell->_imageIcon->color.a, c.iconAlpha);
        if (c.iconSprite) {
            EXPECT_EQ(SpriteName(cell->_imageIcon.get()), c.iconSprite);
            const bool chest = c.rewards.size() > 1;
            EXPECT_FLOAT_EQ(cell->_imageIcon->transform().localScale().x, chest ? 1.4f : 1);
            EXPECT_FLOAT_EQ(cell->_imageIcon->gameObject().rectTransform()->anchoredPosition.y,
                            chest ? -10.5f : 2);
        }
        EXPECT_EQ(Shown(cell->_textQuantity.get()), c.quantity);
    }
}

TEST_F(CalendarPopupTest, DurationRewardShowsItsTimeAndTheLoopIconUntilClaimed) {
    RewardUI* cell = cells[1];
    cell->UpdateUI({R("ETime", 90)}, 2, false, false);
    EXPECT_EQ(cell->_textQuantity->text, "+1h30m");
    EXPECT_TRUE(Shown(cell->loopIcon.get()));
    cell->UpdateUI({R("ETime", 90)}, 1, true, true);
    EXPECT_FALSE(Shown(cell->loopIcon.get()));
    cell->UpdateUI({R("H", 3)}, 2, false, false);
    EXPECT_EQ(cell->_textQuantity->text, "+3");
    EXPECT_FALSE(Shown(cell->loopIcon.get()));
}

TEST_F(CalendarPopupTest, ClaimAnimationEndsInTheDoneLook) {
    RewardUI* cell = cells[0];
    cell->UpdateUI({R("C", 20)}, 1, true, false);
    cell->PlayAnimation();
    StepSeconds(1.0);
    EXPECT_FALSE(Shown(cell->_imageTick.get())) << "the tick waits for the reward's flight";
    StepSeconds(1.5);
    EXPECT_TRUE(Shown(cell->_imageOverlay.get()));
    EXPECT_NEAR(cell->_imageOverlay->color.a, 0.8f, 1e-3);
    EXPECT_NEAR(cell->_imageTick->color.a, 1, 1e-3);
    EXPECT_NEAR(cell->_imageIcon->color.a, 0, 1e-3);
    EXPECT_NEAR(cell->_textQuantity->color.a, 0, 1e-3);
    EXPECT_FALSE(Shown(cell->_particle.get()));
    EXPECT_FALSE(Shown(cell->outline.get()));
    EXPECT_EQ(SpriteName(cell->_imagePanel.get()), "daily_cell");
}

TEST_F(CalendarPopupTest, SeventhDayDetailPanelByRewardCount) {
    auto rowSprites = [&] {
        std::vector<std::string> out;
        for (auto& item : detail->rewards) out.push_back(SpriteName(item->imagePanel.get()));
        return out;
    };
    auto* bigItem = detail->rewardItems[0].get();
    // The default first week: six rewards, 27 coins in the big item and five in the row.
    big->UpdateUI({R("C", 27), R("H", 5), R("E", 32), R("H", 5), R("F", 6), R("M", 9)}, 7, false,
                  false);
    EXPECT_FLOAT_EQ(detail->transform().localScale().x, 0.8f * 5 / 6);
    EXPECT_TRUE(Shown(bigItem));
    EXPECT_EQ(bigItem->textQuantity->text, "27");
    EXPECT_EQ(SpriteName(bigItem->imageIcon.get()), "coin");
    ASSERT_EQ(detail->rewards.size(), 5u);
    EXPECT_EQ(detail->rewards[1]->textQuantity->text, "32");
    EXPECT_EQ(SpriteName(detail->rewards[4]->imageIcon.get()), "magnet");
    EXPECT_EQ(rowSprites(),
              (std::vector<std::string>{"daily_item_blue_first", "daily_item_blue_middle",
                                        "daily_item_blue_middle", "daily_item_blue_middle",
                                        "daily_item_blue_last"}));
    EXPECT_FALSE(detail->IsCoinOnly());
    EXPECT_EQ(SpriteName(big->_imageIcon.get()), "chest");
    StepSeconds(0.3);
    EXPECT_GT(bigItem->gameObject().rectTransform()->sizeDelta.x, 274.5f)
        << "the big item spans the row";
    EXPECT_FLOAT_EQ(bigItem->gameObject().rectTransform()->sizeDelta.x,
                    detail->rewardItemParent->rect().width);

    // The second week: two rewards, both in the row, the big item hidden, full size.
    big->UpdateUI({R("C", 22), R("H", 6)}, 14, false, false);
    EXPECT_FLOAT_EQ(detail->transform().localScale().x, 1);
    EXPECT_FALSE(Shown(bigItem));
    EXPECT_EQ(detail->rewards.size(), 2u);
    EXPECT_EQ(rowSprites(),
              (std::vector<std::string>{"daily_item_blue_first", "daily_item_blue_last"}));

    // One coin reward: the big item alone, an empty short row, the coin sprites on the cell.
    big->UpdateUI({R("C", 50)}, 7, false, false);
    EXPECT_TRUE(Shown(bigItem));
    EXPECT_TRUE(detail->rewards.empty());
    EXPECT_FLOAT_EQ(bigItem->gameObject().rectTransform()->sizeDelta.x, 274.5f);
    EXPECT_FLOAT_EQ(detail->rewardItemParent->sizeDelta.y, 20);
    EXPECT_TRUE(detail->IsCoinOnly());
    EXPECT_EQ(SpriteName(big->_imageIcon.get()), "coin");

    // Four rewards with coins: the first coins in the big item, three in the row.
    big->UpdateUI({R("H", 1), R("C", 2), R("E", 3), R("C", 4)}, 7, false, false);
    EXPECT_TRUE(Shown(bigItem));
    EXPECT_EQ(bigItem->textQuantity->text, "2");
    ASSERT_EQ(detail->rewards.size(), 3u);
    EXPECT_EQ(detail->rewards[2]->textQuantity->text, "4");
    // Four without: all four in the row.
    big->UpdateUI({R("H", 1), R("F", 2), R("E", 3), R("T", 4)}, 7, false, false);
    EXPECT_FALSE(Shown(bigItem));
    EXPECT_EQ(detail->rewards.size(), 4u);
}

TEST_F(CalendarPopupTest, SeventhDayTodayIsPurpleAndTurnsBlueAfterItsClaim) {
    const std::vector<RewardData> week{R("C", 22), R("H", 5), R("E", 32)};
    // Day 7 is the day shown as today once six days are claimed.
    DailyRewardUtilities::SetDailyRewardCount(6);
    big->UpdateUI(week, 7, true, false);
    auto* bigItem = detail->rewardItems[0].get();
    EXPECT_EQ(SpriteName(bigItem->imagePanel.get()), "daily_item_purple_big");
    ASSERT_EQ(detail->rewards.size(), 3u);
    EXPECT_EQ(SpriteName(detail->rewards[0]->imagePanel.get()), "daily_item_purple_first");
    EXPECT_EQ(SpriteName(detail->rewards[1]->imagePanel.get()), "daily_item_purple_middle");
    EXPECT_TRUE(Shown(big->_particleBlink.get()));
    EXPECT_TRUE(Shown(detail));
    big->PlayAnimation();
    StepSeconds(2.2);
    EXPECT_FALSE(Shown(detail));
    EXPECT_FALSE(Shown(big->_particleBlink.get()));
    EXPECT_EQ(SpriteName(detail->rewards[0]->imagePanel.get()), "daily_item_blue_first");
    EXPECT_EQ(SpriteName(detail->rewards[1]->imagePanel.get()), "daily_item_blue_middle");
    EXPECT_EQ(SpriteName(detail->rewards[2]->imagePanel.get()), "daily_item_blue_last");
    EXPECT_EQ(SpriteName(bigItem->imagePanel.get()), "daily_item_blue_big");
    EXPECT_NEAR(big->_imageTick->color.a, 1, 1e-3);
}

TEST_F(CalendarPopupTest, ClaimPanelByDueStateBonusAndJustClaimed) {
    ASSERT_TRUE(claim);
    auto* claimRect = claim->buttonClaim->gameObject().rectTransform();
    // Due (no claim yet): the claim button, narrow beside the bonus button or wide alone.
    claim->UpdateUI(true, false);
    EXPECT_TRUE(Shown(claim->buttonClaim.get()));
    EXPECT_TRUE(Shown(claim->buttonClaimBonus.get()));
    EXPECT_FALSE(Shown(claim->buttonClaimWithTextOnly.get()));
    EXPECT_FALSE(Shown(claim->panelTextNextReward.get()));
    EXPECT_EQ(claimRect->sizeDelta, (engine::Vec2{235.6f, 119}));
    claim->UpdateUI(false, false);
    EXPECT_FALSE(Shown(claim->buttonClaimBonus.get()));
    EXPECT_EQ(claimRect->sizeDelta, (engine::Vec2{351.5f, 119}));

    // Claimed today: no buttons; the countdown shows unless the day has just been claimed.
    DailyRewardUtilities::SetDailyRewardData();
    claim->UpdateUI(true, true);
    EXPECT_FALSE(Shown(claim->buttonClaim.get()));
    EXPECT_FALSE(Shown(claim->buttonClaimBonus.get()));
    EXPECT_FALSE(Shown(claim->panelTextNextReward.get())) << "left as it was right after the claim";
    claim->UpdateUI(false, false);
    EXPECT_TRUE(Shown(claim->panelTextNextReward.get()));

    claim->UpdateTextTimer(3725.9f);
    EXPECT_EQ(claim->textNextReward->text, "Next reward in\n<color=#FDDC3E><size=120%>01:02:05");
    EXPECT_EQ(claim->textNextReward->visibleText(), "Next reward in\n01:02:05");
    claim->UpdateTextTimer(0);
    EXPECT_EQ(claim->textNextReward->text, "Claim Reward");
    claim->panelTextNextReward->SetActive(false);
    claim->UpdateTextTimer(50);
    EXPECT_EQ(claim->textNextReward->text, "Claim Reward") << "a hidden countdown is not written";
}

TEST_F(CalendarPopupTest, ClaimButtonsReachTheCalendarByIndex) {
    DailyRewardManager::OnShow().Invoke();  // what the popup's entry raises
    ASSERT_TRUE(YorpDailyRewardManager::BtnClaimAction()[0]);
    YorpDailyRewardManager::OnBtnClaimClick(3);
    YorpDailyRewardManager::OnBtnClaimClick(-1);
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 0) << "only 0, 1 and 2 are buttons";
    popup->OnBtnClaimClick(0);
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 1);
    EXPECT_TRUE(Logged("DailyReward_claim, id: , name: , checkpoint: 1, mission:-1, type: common"));
}

TEST_F(CalendarPopupTest, ABonusClaimIsReportedWithItsOwnCountWhenItsVideoReturns) {
    std::function<void(bool)> video;
    auto saved = DailyRewardManager::OnClaimBonusClick();
    DailyRewardManager::OnClaimBonusClick() = [&video](std::function<void(bool)> claim) {
        video = std::move(claim);
    };
    DailyRewardManager::OnShow().Invoke();
    popup->OnBtnClaimClick(StateDailyReward::kBonusClaim);
    ASSERT_TRUE(video) << "the bonus waits for its video";
    EXPECT_FALSE(Logged("DailyReward_claim")) << "nothing is counted yet";
    video(true);
    EXPECT_EQ(DailyRewardUtilities::GetDailyRewardCount(), 1);
    EXPECT_TRUE(Logged("DailyReward_claim, id: , name: , checkpoint: 1, mission:-1, type: common"));
    EXPECT_FALSE(Logged("checkpoint: 0"));
    DailyRewardManager::OnClaimBonusClick() = saved;
}

TEST_F(CalendarPopupTest, TooltipOnlyForDaysAheadOrTodayWithSeveralRewards) {
    MissionPassMessage* bubble = MissionPassMessage::Create(nullptr, 90);
    DailyRewardManager::OnShow().Invoke();  // what the popup's entry raises
    cells[0]->OnClick();                    // today, one reward
    EXPECT_FALSE(bubble->isShowed);
    cells[2]->OnClick();  // ahead, two rewards
    EXPECT_TRUE(bubble->isShowed);
    EXPECT_EQ(bubble->_textMessage->text, "<sprite name=C> +22  <sprite name=H> +6\n");
    // The built-in reward icons stand for the tags.
    std::vector<std::string> icons;
    for (const auto& run : bubble->_textMessage->visibleRuns())
        if (!run.icon.empty()) icons.push_back(run.icon.path);
    EXPECT_EQ(icons, (std::vector<std::string>{"Sprites/UI/coin", "Sprites/UI/BoosterHint"}));
    EXPECT_EQ(bubble->_textMessage->visibleText(), " +22   +6\n");
    // Once claimed, day 1 is done and day 3 stays ahead.
    bubble->HideMessage();
    cells[2]->UpdateUI({R("C", 22), R("H", 6)}, 1, false, false);
    cells[2]->OnClick();
    EXPECT_FALSE(bubble->isShowed);
}

// The whole game scene: the home button and the automatic opening.
class DailyRewardHomeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_support::RemoteConfigProbe::Values().DailyReward = kDefaultDailyRewardConfig;
        GameData::ForceUpdateLevel(1);
    }
    void TearDown() override {
        testing_support::RemoteConfigProbe::Values().DailyReward.clear();
        EngineFixture::TearDown();
    }
    StateManager* Load(bool networkTime, bool openedToday) {
        // Automated runs have no network: the device clock stands in when the switch says so.
        if (!networkTime)
            engine::PlayerPrefs::SetInt(TimeServer::TimeServerManager::kUseTimeServerKey, 1);
        else
            engine::PlayerPrefs::SetInt(TimeServer::TimeServerManager::kUseTimeServerKey, 0);
        if (openedToday)
            MetaLayer::DailyReward::TimeFromEventHelper::OnEventExecute(
                StateDailyReward::KeyUserDataDailyRewardAutoShow);
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step();
        // The loader scene starts the network clock; this test loads the game scene alone.
        TimeServer::TimeServerManager::CreateOneIfNeeded();
        StepSeconds(3);
        return engine::FindObjectOfType<StateManager>();
    }
    static constexpr const char* kButton =
        "ScreensCanvas/Home/Panel/Pages/HomePage/DailyRewardButton/ButtonDailyReward";
    static bool Top(StateManager* sm, const std::string& name) {
        return !sm->ShowingPopups().empty() &&
               sm->ShowingPopups().back()->gameObject().name() == name;
    }
    // The player closes the day's special offer, which opens by itself over home and, open,
    // takes the taps meant for home.
    void CloseSpecialOffer(StateManager* sm) {
        if (!Top(sm, "StateSpecialOffer")) return;
        sm->ExitPopUp();
        StepSeconds(1);
    }
};

TEST_F(DailyRewardHomeTest, TapOpensTheCalendarOnceNetworkTimeIsKnown) {
    StateManager* sm = Load(true, true);
    ASSERT_TRUE(sm);
    CloseSpecialOffer(sm);
    EXPECT_FALSE(Logged("AUTOSHOW DailyReward")) << "already opened by itself today";
    ASSERT_TRUE(DailyRewardButton::IsActive() && DailyRewardButton::IsActive()());
    ASSERT_TRUE(Click(kButton));
    StepSeconds(1);
    EXPECT_TRUE(Top(sm, "DailyReward"));
    auto* popup = static_cast<StateDailyReward*>(sm->FindPopupByName("DailyReward"));
    EXPECT_TRUE(popup->CanvasEnabled());
    EXPECT_TRUE(Logged("Game Bonus_2_Points")) << "an opened popup plays its sound";
}

TEST_F(DailyRewardHomeTest, CloseButtonOnlyOnceTodaysRewardIsClaimed) {
    StateManager* sm = Load(true, true);
    ASSERT_TRUE(sm);
    CloseSpecialOffer(sm);
    auto* popup = static_cast<StateDailyReward*>(sm->FindPopupByName("DailyReward"));
    auto closeShown = [&] {
        engine::ui::Button* close = popup->titleDetail->buttonClose();
        return close && close->gameObject().activeInHierarchy();
    };
    ASSERT_TRUE(Click(kButton));
    StepSeconds(1);
    ASSERT_TRUE(Top(sm, "DailyReward"));
    EXPECT_FALSE(closeShown()) << "a due reward is claimed before the calendar closes";
    popup->OnBtnClaimClick(0);
    StepSeconds(4);
    EXPECT_FALSE(Top(sm, "DailyReward")) << "the calendar closes itself after the claim";
    ASSERT_TRUE(Click(kButton));
    StepSeconds(1);
    ASSERT_TRUE(Top(sm, "DailyReward"));
    EXPECT_TRUE(closeShown());
}

TEST_F(DailyRewardHomeTest, TapWithoutNetworkTimeAsksForTheInternet) {
    StateManager* sm = Load(false, true);
    ASSERT_TRUE(sm);
    CloseSpecialOffer(sm);
    ASSERT_TRUE(Click(kButton));
    StepSeconds(0.5);
    EXPECT_FALSE(Top(sm, "DailyReward"));
    RestorePanel* overlay = RestorePanel::instance();
    ASSERT_TRUE(overlay && overlay->txtRestoreStatus);
    EXPECT_EQ(overlay->txtRestoreStatus->text, "Please check\nyour internet connection");
}

TEST_F(DailyRewardHomeTest, OpensByItselfOnceADayWithoutItsAnimation) {
    StateManager* sm = Load(true, false);
    ASSERT_TRUE(sm);
    EXPECT_TRUE(Logged("AUTOSHOW DailyReward"));
    EXPECT_TRUE(Top(sm, "DailyReward"));
    EXPECT_FALSE(StateDailyReward::ShouldShowWithoutAnim);
    EXPECT_FALSE(MetaLayer::DailyReward::TimeFromEventHelper::MeetConditionToExecuteNextEvent(
        StateDailyReward::KeyUserDataDailyRewardAutoShow))
        << "opening records the day";
}

TEST_F(DailyRewardHomeTest, ButtonGlowsWhileARewardIsDueElseCountsDown) {
    ASSERT_TRUE(Load(true, true));
    auto* button = engine::FindObjectOfType<DailyRewardButton>();
    ASSERT_TRUE(button && DailyRewardButton::OnUpdateTimer());
    EXPECT_EQ(button->TextTimer()->text, "Daily Reward");
    DailyRewardButton::OnUpdateTimer()();
    EXPECT_TRUE(button->Glow()->activeSelf());
    EXPECT_EQ(button->TextTimer()->text, "CLAIM REWARD");
    DailyRewardUtilities::SetDailyRewardData();
    DailyRewardButton::OnUpdateTimer()();
    EXPECT_FALSE(button->Glow()->activeSelf());
    const std::string& label = button->TextTimer()->text;
    ASSERT_EQ(label.size(), 8u) << label;
    EXPECT_TRUE(label[2] == ':' && label[5] == ':') << label;
    EXPECT_NE(label, "00:00:00");
}

TEST_F(DailyRewardHomeTest, NoButtonOnTheVeryFirstLevel) {
    GameData::ForceUpdateLevel(0);
    Load(true, false);
    EXPECT_FALSE(DailyRewardButton::IsActive() && DailyRewardButton::IsActive()());
    EXPECT_FALSE(Logged("AUTOSHOW DailyReward"));
}

}  // namespace
