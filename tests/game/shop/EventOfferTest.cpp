#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screens_end/EndScreensFixture.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/home/StateHome.h"
#include "game/shop/EventOfferEntryPoints.h"
#include "game/shop/EventOfferRecord.h"
#include "game/shop/ShopNode.h"
#include "game/shop/StateEventOffer.h"
#include "support/level/RemoteConfigProbe.h"
#include "tests/support/screens/HomeProbe.h"
#include "tests/support/screens/ShopProbe.h"

namespace {

using testing_support::HomeProbe;

using testing_support::ShopProbe;

using Record = EventOfferRecord;
const std::string kSeason = "12/31/2099 23:00:00,Christmas";

TEST(EventOfferCountdownTest, DaysAboveADayElseTheClock) {
    using engine::TimeSpan;
    struct Case {
        TimeSpan left;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::FromHours(24 * 3 + 5), "3 DAYS"},
        {TimeSpan::FromHours(24 * 2 + 1), "2 DAYS"},
        {TimeSpan::FromHours(48), "2 DAY"},
        {TimeSpan::FromHours(30), "1 DAY"},
        {TimeSpan::FromHours(24), "00:00:00"},
        {TimeSpan::FromSeconds(5 * 3600 + 3 * 60 + 9), "05:03:09"},
        {TimeSpan::FromSeconds(-5), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(EventOfferCountdownText(c.left), c.text);
}

class EventOfferTest : public screens_end_test::EndScreensFixture {
protected:
    void TearDown() override {
        testing_support::RemoteConfigProbe::Values().eventOffer.clear();
        EndScreensFixture::TearDown();
    }
    StateEventOffer* Popup() { return PopupAs<StateEventOffer>("StateEventOffer"); }
    // Coins in flight over the screen.
    int FlyingCoins() {
        int n = 0;
        engine::Transform& t = Popup()->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->gameObject().activeSelf() &&
                t.GetChild(i)->gameObject().name().rfind("FlyingCoin", 0) == 0)
                ++n;
        return n;
    }
    bool Take(int card) {
        return Click("ScreensCanvas/StateEventOffer/Panel/PackParent/Pack" + std::to_string(card) +
                     "/ButtonTake");
    }
};

TEST_F(EventOfferTest, TheRemoteValueOpensTheOfferAndEachValueHasItsOwnChain) {
    EXPECT_EQ(Record::EventOfferIndex(), -1);
    EXPECT_FALSE(Record::IsSessionNameAvailable());
    EXPECT_FALSE(Record::HasPackLeft());

    testing_support::RemoteConfigProbe::Values().eventOffer = kSeason;
    EXPECT_TRUE(Record::IsSessionNameAvailable());
    EXPECT_EQ(Record::GetResourcePath(), "EventOffer/Christmas");
    EXPECT_EQ(Record::TotalPack(), 4);
    EXPECT_TRUE(Record::HasPackLeft());
    Record::SetData(kSeason, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EventOffer" + kSeason, -9), 0);
    Record::SetData(kSeason, 2);
    EXPECT_TRUE(Record::HasPackLeft()) << "the last pack is still to take";
    Record::SetData(kSeason, 3);
    EXPECT_FALSE(Record::HasPackLeft());

    // A new end date starts the chain again.
    testing_support::RemoteConfigProbe::Values().eventOffer = "11/30/2099 23:00:00,Christmas";
    EXPECT_EQ(Record::EventOfferIndex(), -1);
    EXPECT_TRUE(Record::HasPackLeft());
    // An unknown season falls back to the first one this build carries; a past date closes it.
    testing_support::RemoteConfigProbe::Values().eventOffer = "1/1/2020 0:00:00,Halloween";
    EXPECT_EQ(Record::GetResourcePath(), "EventOffer/Christmas");
    EXPECT_FALSE(Record::HasPackLeft());
    testing_support::RemoteConfigProbe::Values().eventOffer = "not a date,Christmas";
    EXPECT_FALSE(Record::EndDate().has_value());
    EXPECT_FALSE(Record::HasPackLeft());
}

TEST_F(EventOfferTest, PacksAreTakenInOrderAndGrantTheirContents) {
    testing_support::RemoteConfigProbe::Values().eventOffer = kSeason;
    GameData::SetGem(0);
    StateHome* home = states->StateHome.get();
    ASSERT_TRUE(home && HomeProbe(home).ButtonEventOffer());
    home->UpdateEventOfferAvailable();
    ASSERT_TRUE(HomeProbe(home).ButtonEventOffer()->gameObject().activeSelf());
    Open("StateEventOffer");
    StateEventOffer* p = Popup();
    ASSERT_EQ(p->ListEventOfferPack2.size(), 4u);
    EXPECT_TRUE(p->ListEventOfferPack2[0]->_button->interactable());
    EXPECT_FALSE(p->ListEventOfferPack2[1]->_button->interactable());
    ASSERT_TRUE(Take(1));
    EXPECT_EQ(Record::EventOfferIndex(), -1) << "a locked pack takes no tap";

    // Pack 0: 50 coins in a fountain of 10 coins at most.
    ASSERT_TRUE(Take(0));
    EXPECT_EQ(GameData::GetGem(), 50);
    StepSeconds(0.2);
    EXPECT_EQ(FlyingCoins(), 10);
    StepSeconds(1.3);
    EXPECT_EQ(FlyingCoins(), 0) << "back in the pool once they reached the coin count";
    // A free pack's grant is tracked as a claim from the offer.
    const auto claims = [this] {
        std::vector<std::string> out;
        for (const auto& e : Events("resource_change"))
            if (TextParam(e, "itemID") == "event_offer")
                out.push_back(TextParam(e, "currency") + " " + TextParam(e, "amount"));
        return out;
    };
    EXPECT_EQ(claims(), (std::vector<std::string>{"coin 50"}));
    EXPECT_EQ(p->CoinQuanlity->text, "50");
    engine::GameObject* homeCoins =
        engine::GameObject::Find("ScreensCanvas/Home/Panel/CoinBar/CoinQuanlity");
    ASSERT_NE(homeCoins, nullptr);
    EXPECT_EQ(homeCoins->GetComponent<engine::ui::Text>()->text, "50")
        << "home's coin bar, still in sight above the offer, counts them too";
    EXPECT_EQ(Record::EventOfferIndex(), 0);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(p->ListEventOfferPack2[0]->_rectTransformPanel->sizeDelta.y, 0)
        << "taken packs fold away";
    EXPECT_TRUE(p->ListEventOfferPack2[1]->_button->interactable());

    // Pack 1: boosters only.
    const int hints = BoosterTypeExtensions::GetTotal(BoosterType::Hint);
    ASSERT_TRUE(Take(1));
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Hint), hints + 2);
    EXPECT_EQ(GameData::GetGem(), 50);
    EXPECT_EQ(claims().size(), 1u) << "a pack that is not free is not a claim";
    StepSeconds(1.5);
    ASSERT_TRUE(Take(2));
    StepSeconds(1.5);
    EXPECT_EQ(GameData::GetGem(), 250);

    // The last pack closes the screen 2 s later, its close button off until then.
    ASSERT_TRUE(Take(3));
    EXPECT_EQ(GameData::GetGem(), 750);
    EXPECT_FALSE(p->BtnClose && p->BtnClose->interactable());
    StepSeconds(1.0);
    EXPECT_TRUE(Showing("StateEventOffer"));
    StepSeconds(1.5);
    EXPECT_FALSE(Showing("StateEventOffer"));
    EXPECT_FALSE(Record::HasPackLeft());
    EXPECT_FALSE(HomeProbe(home).ButtonEventOffer()->gameObject().activeSelf())
        << "home hides the button of a finished offer as the screen exits";
}

TEST_F(EventOfferTest, TheMovingBackgroundFollowsTheListAsTakenCardsFoldAway) {
    testing_support::RemoteConfigProbe::Values().eventOffer = kSeason;
    Open("StateEventOffer");
    StateEventOffer* p = Popup();
    ASSERT_TRUE(p->movingBackGround && p->_packParent);
    const auto listHeight = [p] { return p->_packParent->rectTransform()->rect().height; };
    const auto backgroundY = [p] { return p->movingBackGround->anchoredPosition.y; };
    const float cardHeight = p->ListEventOfferPack2[0]->_rectTransformPanel->sizeDelta.y;
    // Four cards and the gaps between them.
    const float full = listHeight();
    EXPECT_GT(full, 4 * cardHeight);
    EXPECT_FLOAT_EQ(backgroundY(), full * p->movingBackGroundSpeed + p->movingBackGroundYOffset);
    ASSERT_TRUE(Take(0));
    StepSeconds(3);
    EXPECT_LE(listHeight(), full - cardHeight) << "the taken card folded to no height";
    EXPECT_FLOAT_EQ(backgroundY(),
                    listHeight() * p->movingBackGroundSpeed + p->movingBackGroundYOffset);
    // The list hangs from its top, so a shorter list lifts the picture under it.
    EXPECT_GT(backgroundY(), full * p->movingBackGroundSpeed + p->movingBackGroundYOffset);
}

TEST(EventOfferRewardsTest, EachKindCountsItsLastQuantity) {
    using namespace NewFeature::EventOfferHalloween2022;
    PackData pack;
    pack.Rewards = {{RewardType::Coin, 100},
                    {RewardType::Hint, 2},
                    {RewardType::None, 7},
                    {RewardType::Coin, 50},
                    {RewardType::Hint, 0}};
    const auto totals = EventOfferRewardTotals(pack);
    EXPECT_EQ(totals.at(RewardType::Coin), 50) << "the last of two coin rewards wins";
    EXPECT_EQ(totals.at(RewardType::Hint), 0);
    EXPECT_EQ(totals.count(RewardType::None), 0u);
    EXPECT_EQ(totals.count(RewardType::Freeze), 0u);
}

// The home button and the shop card, with the device clock on UTC: the end date reads as that.
TEST_F(EventOfferTest, TheHomeButtonAndTheShopCardCountDownAndCloseWithTheSeason) {
    using engine::DateTime;
    using engine::DateTimeKind;
    const DateTime end(2099, 12, 30, 23, 0, 0, DateTimeKind::Utc);
    SetNow(end.AddHours(-84));
    testing_support::RemoteConfigProbe::Values().eventOffer = "12/30/2099 23:00:00,Christmas";
    // Already shown by itself today, so going home opens nothing over the test.
    TimeFromEventHelper::OnEventExecute(StateEventOffer::AutoShowEventOffer);
    StateHome* home = states->StateHome.get();
    ASSERT_NE(home, nullptr);
    home->UpdateEventOfferAvailable();
    Step(2);
    ButtonEventOffer* button = HomeProbe(home).ButtonEventOffer().get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ButtonEventOffer::instance(), button);
    EXPECT_FALSE(button->IsWrongConfig());
    EXPECT_TRUE(button->IsButtonActive());
    EXPECT_EQ(button->GetText(), "3 DAYS");

    // The shop card holds the season's template and shows the same countdown.
    Open("Shop");
    EventOfferInShopBundle* card = ShopProbe(ShopNode::instance()).EventOffer();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->CurrentTemplate());
    EXPECT_EQ(card->CurrentResourcePath(), "EventOffer/Christmas/PackEventOfferInShop");
    EXPECT_TRUE(card->isActive());
    // The card is on the more-offers list.
    EXPECT_FALSE(card->gameObject().activeSelf());
    ASSERT_TRUE(Click("Shop/Panel/ShopNodeParent/ShopNode/ButtonMoreOffers"));
    EXPECT_TRUE(card->gameObject().activeSelf());
    EXPECT_EQ(card->CurrentTemplate()->TimeLeft->text, "3 DAYS");
    EXPECT_EQ(card->CurrentTemplate()->RealSize().y, 200);

    // Details closes the shop and opens the offer 0.7 s later.
    ASSERT_TRUE(
        Click("Shop/Panel/ShopNodeParent/ShopNode/Scroll/PackParent/EventOffer/"
              "PackEventOfferInShop(Clone)/ButtonDetail"));
    StepSeconds(0.5);
    EXPECT_FALSE(Showing("StateEventOffer"));
    StepSeconds(0.6);
    EXPECT_TRUE(Showing("StateEventOffer"));
    EXPECT_FALSE(Showing("Shop"));
    StepSeconds(0.6);
    EXPECT_EQ(Popup()->TimeLeft->text, "3 DAYS") << "the screen copies the home button's text";
    states->ExitPopUp();
    StepSeconds(1);

    // The season ends while home shows: the button and its holder hide within a frame...
    SetNow(end.AddSeconds(-1));
    Step();
    EXPECT_EQ(button->GetText(), "00:00:00");
    EXPECT_TRUE(button->gameObject().activeSelf());
    StepSeconds(1.5);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_FALSE(button->IsButtonActive());
    // ...and the shop, opened after, drops the card's old template and shows no card.
    engine::Ref<EventOfferInShopTemplate> old = card->CurrentTemplate();
    Open("Shop");
    EXPECT_FALSE(old);
    EXPECT_FALSE(card->isActive());
    ASSERT_TRUE(Click("Shop/Panel/ShopNodeParent/ShopNode/ButtonMoreOffers"));
    EXPECT_FALSE(card->gameObject().activeSelf());
}

TEST_F(EventOfferTest, ABoosterOnlyPackPlaysTheDeclineSoundInsteadOfTheFountain) {
    testing_support::RemoteConfigProbe::Values().eventOffer = kSeason;
    Record::SetData(kSeason, 0);
    Open("StateEventOffer");
    const auto plays = [](const std::string& clip) {
        int n = 0;
        for (const auto& e : engine::AudioRecorder::Events())
            if (e.clip == clip && e.kind == engine::AudioEventKind::Play) ++n;
        return n;
    };
    const int declines = plays("Sound -009"), fountains = plays("Coin Fountain");
    ASSERT_TRUE(Take(1));
    StepSeconds(1.5);
    EXPECT_EQ(plays("Sound -009"), declines + 1);
    EXPECT_EQ(plays("Coin Fountain"), fountains);
    EXPECT_EQ(FlyingCoins(), 0);
}

}  // namespace
