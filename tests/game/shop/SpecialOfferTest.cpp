#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../screens_end/EndScreensFixture.h"
#include "PackageView.h"
#include "engine/core/DateTime.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/home/StateGuildAutoShow.h"
#include "game/shop/ShopNode.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/StateRewardAnim.h"
#include "game/shop/StateSpecialOffer.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteValues.h"
#include "tests/support/screens/ShopProbe.h"

namespace {

using shop_test::PackageView;
using testing_support::ShopProbe;

using engine::PlayerPrefs;
using Offer = SpecialOfferController;

TEST(SpecialOfferRulesTest, WindowsTakeTurnsBetweenThePackages) {
    engine::Engine engine;  // a settings store of its own
    struct Case {
        int refreshTime;
        bool beginnerTaken, adsRemoved;
        bool removeAd, anyOffer;
    };
    const Case cases[] = {
        {0, false, false, false, true},  // the first window: Beginner
        {1, false, false, true, true},   // odd windows: remove ads
        {2, false, false, false, true},  // even windows: Beginner while untaken
        {2, true, false, true, true},    // ... and remove ads once it is taken
        {1, false, true, false, true},   // ads removed: only Beginner can be offered
        {2, true, true, false, false},   // both done: no special offer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refreshTime << c.beginnerTaken << c.adsRemoved);
        PlayerPrefs::SetInt(Offer::refreshTime, c.refreshTime);
        PlayerPrefs::SetInt(ShopNode::BEGINNER_KEY, c.beginnerTaken ? 1 : 0);
        PlayerPrefs::SetInt("removeAd", c.adsRemoved ? 1 : 0);
        EXPECT_EQ(Offer::ShouldShowRemoveAd(), c.removeAd);
        EXPECT_EQ(Offer::CanShowSpecial(), c.anyOffer);
        EXPECT_EQ(Offer::CanShowSpecialBeginer(), !c.beginnerTaken);
    }
}

class SpecialOfferTest : public screens_end_test::EndScreensFixture {
protected:
    static engine::GameObject* HomeButton() {
        return engine::GameObject::Find(
            "ScreensCanvas/Home/Panel/Pages/HomePage/ButtonSpecialOffer");
    }
    StateSpecialOffer* Popup() { return PopupAs<StateSpecialOffer>("StateSpecialOffer"); }
};

TEST_F(SpecialOfferTest, ANewPlayerGetsABeginnerWindowOfTwoDays) {
    EXPECT_EQ(PlayerPrefs::GetInt(Offer::refreshTime, -1), 0);
    ASSERT_NE(HomeButton(), nullptr) << "the home screen shows the offer's button";
    StepSeconds(1);
    const std::string shown =
        engine::GameObject::Find(
            "ScreensCanvas/Home/Panel/Pages/HomePage/ButtonSpecialOffer/TimeLeft")
            ->GetComponent<engine::ui::Text>()
            ->text;
    EXPECT_EQ(shown.substr(0, 3), "47:") << shown;

    Open("StateSpecialOffer");
    EXPECT_TRUE(Popup()->MicsPart->activeSelf());
    EXPECT_FALSE(Popup()->RemoveAdpart->activeSelf());
    EXPECT_EQ(Popup()->TimeLeft->text.substr(0, 3), "47:");
    EXPECT_EQ(Popup()->MicsPart_AllQuality[0]->text, "200");
    EXPECT_TRUE(PlayerPrefs::HasKey("AutoShowSpecialOffer"));
}

TEST_F(SpecialOfferTest, TakingTheBeginnerGrantsFliesItInAndKeepsTheWindow) {
    GameData::SetGem(0);
    const int hints = BoosterTypeExtensions::GetTotal(BoosterType::Hint);
    const std::string start = PlayerPrefs::GetString(Offer::keyEvent, "");
    Open("StateSpecialOffer");
    ASSERT_TRUE(Click("ScreensCanvas/StateSpecialOffer/Panel/MicsPart/ButtonTake"));
    EXPECT_EQ(GameData::GetGem(), 200);
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Hint), hints + 5);
    EXPECT_EQ(PlayerPrefs::GetInt(ShopNode::BEGINNER_KEY, 0), 1);
    // The fly-in shows the coins and the six boosters in line order.
    ASSERT_TRUE(StateRewardAnim::Instance);
    EXPECT_EQ(StateRewardAnim::Instance->_coin, 200);
    ASSERT_TRUE(StateRewardAnim::Instance->_rewardList);
    EXPECT_EQ(StateRewardAnim::Instance->_rewardList->size(), 6u);
    StepSeconds(0.5);
    EXPECT_EQ(TopPopup(), "StateRewardAnim") << "the offer faded out below the fly-in";
    StepSeconds(4);
    EXPECT_EQ(TopPopup(), "") << "the fly-in closes itself";

    // Same window, now offering the remove-ads bundle.
    EXPECT_EQ(PlayerPrefs::GetString(Offer::keyEvent, ""), start);
    EXPECT_TRUE(Offer::ShouldShowRemoveAd());
    EXPECT_TRUE(HomeButton() != nullptr);
    Open("StateSpecialOffer");
    EXPECT_TRUE(Popup()->RemoveAdpart->activeSelf());
    ASSERT_TRUE(Click("ScreensCanvas/StateSpecialOffer/Panel/RemoveAdpart/ButtonTake"));
    EXPECT_TRUE(GameData::IsRemovedAds());
    StepSeconds(5);
    EXPECT_FALSE(Offer::CanShowSpecial());
    EXPECT_EQ(HomeButton(), nullptr) << "with both taken the button goes";
}

TEST_F(SpecialOfferTest, TheShopCardsFollowTheOfferAndTakingOneStartsAWindow) {
    Open("Shop");
    ShopNode* node = ShopNode::instance();
    EXPECT_TRUE(ShopProbe(node).SpecialBeginner()->gameObject().activeSelf());
    EXPECT_FALSE(ShopProbe(node).SpecialNoAds()->gameObject().activeSelf());
    ASSERT_TRUE(
        Click("Shop/Panel/ShopNodeParent/ShopNode/Scroll/PackParent/SpecialBeginner/ButtonTake"));
    EXPECT_EQ(PlayerPrefs::GetInt(Offer::refreshTime, -1), 1) << "a new window";
    StepSeconds(0.6);
    EXPECT_FALSE(ShopProbe(node).SpecialBeginner()->gameObject().activeSelf());
    EXPECT_TRUE(ShopProbe(node).Super()->gameObject().activeSelf());
    states->ExitPopUp();
    StepSeconds(0.5);

    // An odd window offers the remove-ads card (listed among the more offers); with the home
    // button hidden, neither shows.
    Open("Shop");
    node->OnMoreClicked();
    EXPECT_TRUE(ShopProbe(node).SpecialNoAds()->gameObject().activeSelf());
    EXPECT_FALSE(ShopProbe(node).SpecialBeginner()->gameObject().activeSelf());
    states->ExitPopUp();
    StepSeconds(0.5);
    HomeButton()->SetActive(false);
    Open("Shop");
    node->OnMoreClicked();
    EXPECT_FALSE(ShopProbe(node).SpecialNoAds()->gameObject().activeSelf());
    EXPECT_FALSE(ShopProbe(node).SpecialBeginner()->gameObject().activeSelf());
}

TEST_F(SpecialOfferTest, EachHalfListsOnlyWhatItsPackageHoldsWithNoGaps) {
    StateSpecialOffer* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Where each half's boosters stand as built, in order: where the shown ones must close up to.
    struct Places {
        std::vector<engine::Vec2> counts, icons;
    };
    std::map<engine::GameObject*, Places> built;
    for (engine::GameObject* half : {popup->RemoveAdpart.get(), popup->MicsPart.get()})
        for (const char* name : {"H", "F", "T", "E", "R", "B"}) {
            built[half].counts.push_back(PackageView::At(PackageView::Child(*half, name)));
            built[half].icons.push_back(
                PackageView::At(PackageView::Child(*half, PackageView::Icons().at(name))));
        }
    const engine::Vec2 badgeBuilt =
        PackageView::At(PackageView::Child(*popup->RemoveAdpart, "NoAds"));

    struct Case {
        const char* what;
        int window;            // "refreshTime": odd offers the remove-ads bundle
        std::string contents;  // the remote "InAppPurchaseValues"; empty: the built-in ones
        std::vector<std::string> listed;
    };
    const std::string beginner[] = {"C=200", "H=5", "F=5", "T=5", "E=5", "R=5", "B=5"};
    const Case cases[] = {
        {"the built-in remove-ads bundle holds coins alone", 1, "", {"C=200"}},
        {"a remote remove-ads bundle with hints and thunder",
         1,
         R"({"ProductValues":[{"ProductId":"RemoveAdsOffer","RewardList":{"Rewards":[)"
         R"({"RewardName":"C","Quantity":500},{"RewardName":"H","Quantity":2},)"
         R"({"RewardName":"T","Quantity":3}]}}]})",
         {"C=500", "H=2", "T=3"}},
        {"the built-in Beginner bundle lists everything",
         0,
         "",
         {std::begin(beginner), std::end(beginner)}},
        {"a remote Beginner of two boosters, no coins and a line of 0",
         0,
         R"({"ProductValues":[{"ProductId":"Beginner","RewardList":{"Rewards":[)"
         R"({"RewardName":"H","Quantity":0},{"RewardName":"R","Quantity":4},)"
         R"({"RewardName":"B","Quantity":6}]}}]})",
         {"R=4", "B=6"}},
        // After the case before, every booster must go back to its own place.
        {"the built-in Beginner bundle once more",
         0,
         "",
         {std::begin(beginner), std::end(beginner)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetInt(Offer::refreshTime, c.window);
        testing_support::SetRemoteValue("InAppPurchaseValues", c.contents, [this] { Step(); });
        Open("StateSpecialOffer");
        engine::GameObject* half = c.window % 2 ? popup->RemoveAdpart.get() : popup->MicsPart.get();
        ASSERT_TRUE(half->activeSelf());
        EXPECT_EQ(PackageView::Listed(*half), c.listed);

        EXPECT_TRUE(PackageView::PicturesFollowCounts(*half));
        size_t place = 0;
        for (const char* name : {"H", "F", "T", "E", "R", "B"}) {
            engine::GameObject* count = PackageView::Child(*half, name);
            if (!count->activeSelf()) continue;
            EXPECT_EQ(PackageView::At(count), built[half].counts[place]) << name;
            EXPECT_EQ(PackageView::At(PackageView::Child(*half, PackageView::Icons().at(name))),
                      built[half].icons[place])
                << name;
            ++place;
        }
        if (half == popup->RemoveAdpart.get()) {
            // With boosters listed the badge keeps its place below them; alone with the coins it
            // moves up into the space they leave.
            const engine::Vec2 badge = PackageView::At(PackageView::Child(*half, "NoAds"));
            if (place > 0) {
                EXPECT_EQ(badge, badgeBuilt);
            } else {
                EXPECT_GT(badge.y, badgeBuilt.y);
            }
        }
        states->ExitPopUp();
        StepSeconds(0.5);
    }
}

TEST_F(SpecialOfferTest, ARemoteRemoveAdsBundleGrantsAndFliesInWhatItLists) {
    PlayerPrefs::SetInt(Offer::refreshTime, 1);
    GameData::SetGem(0);
    const int hints = BoosterTypeExtensions::GetTotal(BoosterType::Hint);
    testing_support::SetRemoteValue(
        "InAppPurchaseValues",
        R"({"ProductValues":[{"ProductId":"RemoveAdsOffer","RewardList":{"Rewards":[)"
        R"({"RewardName":"C","Quantity":500},{"RewardName":"H","Quantity":2}]}}]})",
        [this] { Step(); });
    Open("StateSpecialOffer");
    EXPECT_EQ(PackageView::Listed(*Popup()->RemoveAdpart),
              (std::vector<std::string>{"C=500", "H=2"}));
    ASSERT_TRUE(Click("ScreensCanvas/StateSpecialOffer/Panel/RemoveAdpart/ButtonTake"));
    EXPECT_TRUE(GameData::IsRemovedAds());
    EXPECT_EQ(GameData::GetGem(), 500);
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Hint), hints + 2);
    ASSERT_TRUE(StateRewardAnim::Instance);
    EXPECT_EQ(StateRewardAnim::Instance->_coin, 500);
    ASSERT_TRUE(StateRewardAnim::Instance->_rewardList);
    ASSERT_EQ(StateRewardAnim::Instance->_rewardList->size(), 1u);
    EXPECT_EQ(StateRewardAnim::Instance->_rewardList->front().Type, BoosterType::Hint);
    EXPECT_EQ(StateRewardAnim::Instance->_rewardList->front().Quantity, 2);
}

TEST_F(SpecialOfferTest, ARunOutWindowHidesTheButtonUntilTheNextLaunch) {
    // The window started 48 hours ago.
    PlayerPrefs::SetString(
        Offer::keyEvent,
        std::to_string(
            (engine::DateTime::UtcNow() - engine::TimeSpan::FromHours(48.01)).ToBinary()));
    StepSeconds(0.2);
    EXPECT_EQ(HomeButton(), nullptr);
    EXPECT_EQ(SpecialOfferController::I()->TimeToNextSpecialOffer(), engine::TimeSpan::Zero());

    // The next launch starts the next window.
    SpecialOfferController::I()->Awake();
    EXPECT_EQ(PlayerPrefs::GetInt(Offer::refreshTime, -1), 1);
    EXPECT_GT(SpecialOfferController::I()->TimeToNextSpecialOffer().TotalHours(), 47.9);
}

// A returning player whose last special offer opened by itself yesterday: today's home entry
// opens it again, and once closed by its close button or the back key it is gone for good: off
// the popup stack, off the screen, and the taps reach home's buttons again.
class SpecialOfferNextDayTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerPrefs::SetInt("level", 14);
        PlayerPrefs::SetInt("LevelChestReward", 100);  // no chest due
        const engine::DateTime yesterday =
            engine::DateTime::UtcNow() - engine::TimeSpan::FromHours(24);
        PlayerPrefs::SetString("AutoShowSpecialOffer", std::to_string(yesterday.ToBinary()));
        TimeFromEventHelper::OnEventExecute("AutoShowPiggyBank");
        StateGuildAutoShow::DidShowInThisSeasion() = true;
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step(3);
        states = StateManager::I();
        ASSERT_NE(states, nullptr);
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> out;
        for (auto& p : states->ShowingPopups())
            if (p) out.push_back(p->gameObject().name());
        return out;
    }
    // Steps until pred holds, at most `limit` seconds of frames; whether it came to hold.
    bool Until(const std::function<bool()>& pred, int limit = 10) {
        for (int i = 0; i < limit * 60 && !pred(); ++i) Step();
        return pred();
    }
    StateManager* states = nullptr;

public:
    void CloseByItsButton() {
        EXPECT_TRUE(
            Click("ScreensCanvas/StateSpecialOffer/Panel/Title/GameStateTitle(Clone)/ButtonClose"));
    }
    void PressBack() {
        engine::InputInjector::KeyDown(engine::KeyCode::Escape);
        Step();
        engine::InputInjector::KeyUp(engine::KeyCode::Escape);
        Step();
    }
};

TEST_F(SpecialOfferNextDayTest, ClosingTheOfferThatOpenedItselfGivesHomeItsTapsBack) {
    struct Case {
        const char* how;
        std::function<void(SpecialOfferNextDayTest&)> close;
    };
    const Case cases[] = {
        {"close button", [](SpecialOfferNextDayTest& t) { t.CloseByItsButton(); }},
        {"back key", [](SpecialOfferNextDayTest& t) { t.PressBack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        const auto offerOpen = [&] {
            return !states->IsBusy() && Stack() == std::vector<std::string>{"StateSpecialOffer"};
        };
        ASSERT_TRUE(Until(offerOpen)) << "the day's offer opens by itself over home";
        GameState* offer = states->FindPopupByName("StateSpecialOffer");

        c.close(*this);
        ASSERT_TRUE(Until([&] { return !states->IsBusy() && Stack().empty(); }));
        EXPECT_FALSE(offer->CanvasEnabled());
        EXPECT_FALSE(states->IsShieldOn());

        StepSeconds(1);  // the rest of the entry's sequence finds nothing more to open
        EXPECT_TRUE(Stack().empty());
        ASSERT_TRUE(Click("ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPiggyBank"));
        EXPECT_TRUE(Until([&] {
            return !states->IsBusy() && Stack() == std::vector<std::string>{"StatePiggyBank"};
        })) << "home's button opens its popup";
    }
}

}  // namespace
