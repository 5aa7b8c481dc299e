#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../screens_end/EndScreensFixture.h"
#include "PackageView.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/data/GameData.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/ShopNode.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/StateShop.h"
#include "support/level/RemoteValues.h"
#include "tests/support/screens/ShopProbe.h"

namespace {

using shop_test::PackageView;
using testing_support::ShopProbe;

class ShopTest : public screens_end_test::EndScreensFixture {
protected:
    ShopNode* Node() { return ShopNode::instance(); }
    // The shown cards of the list, top to bottom.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        engine::RectTransform* list = ShopProbe(Node()).PackParent();
        for (int i = 0; i < list->childCount(); ++i)
            if (list->GetChild(i)->gameObject().activeSelf())
                out.push_back(list->GetChild(i)->gameObject().name());
        return out;
    }
};

TEST_F(ShopTest, ThePopupListsTheBuiltInOrderAndMoreOffersTheWholeList) {
    Open("Shop");
    ASSERT_EQ(TopPopup(), "Shop");
    // A new player's first window offers the Beginner bundle; their free coins are ready.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SpecialBeginner", "Master", "PackFree", "Pack2",
                                                 "Pack3"}));
    EXPECT_EQ(ShopProbe(Node()).FreeCoinTimeText()->text, "Get");
    EXPECT_TRUE(ShopProbe(Node()).ButtonMoreOffers()->gameObject().activeSelf());

    ASSERT_TRUE(Click("Shop/Panel/ShopNodeParent/ShopNode/ButtonMoreOffers"));
    // The list names both the free and the video pack: both show, the video pack first. The
    // weekly challenge's slot shows too, empty and out of the layout while no season runs.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"WeeklyChallengeShopButton", "SpecialBeginner", "Master",
                                        "Super", "Mega", "Giant", "Legend", "PackVideo", "PackFree",
                                        "Pack1", "Pack2", "Pack3", "Pack4", "Pack5", "Pack6"}));
    EXPECT_FALSE(ShopProbe(Node()).ButtonMoreOffers()->gameObject().activeSelf());
    EXPECT_TRUE(ShopProbe(Node()).Scroll()->vertical);
}

TEST_F(ShopTest, TakingAPackageBurstsItsContentsOutOfTheCardAndGrantsThemAfterwards) {
    using QVXGameEvent::DynamicReward::GameEventFloatingReward;
    GameData::SetGem(0);
    const int hints = BoosterTypeExtensions::GetTotal(BoosterType::Hint);
    Open("Shop");
    GameEventFloatingReward* burst = GameEventFloatingReward::Instance();
    ASSERT_NE(burst, nullptr);
    ASSERT_TRUE(Click("Shop/Panel/ShopNodeParent/ShopNode/Scroll/PackParent/Master/ButtonTake"));
    // Master holds coins and five boosters: they show one after another before they are given.
    EXPECT_EQ(burst->RunningBursts(), 1);
    EXPECT_EQ(GameData::GetGem(), 0);
    StepSeconds(1.5);
    EXPECT_EQ(GameData::GetGem(), 500);
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Hint), hints + 5);
    EXPECT_EQ(PopupAs<StateShop>("Shop")->CoinValue->text, "500");
    ASSERT_GE(burst->Items().size(), 2u);
    EXPECT_EQ(burst->Items().front()->Line().RewardName, "C");
    // A coin pack has one line: it is given as its burst starts.
    ASSERT_TRUE(Click("Shop/Panel/ShopNodeParent/ShopNode/Scroll/PackParent/Pack3/ButtonTake"));
    EXPECT_EQ(GameData::GetGem(), 1500);
    EXPECT_TRUE(ShopProbe(Node()).neededPushToServer());

    ClearLog();
    Node()->OnPackClicked(7);
    StepSeconds(0.5);
    EXPECT_EQ(GameData::GetGem(), 1500);
    EXPECT_TRUE(Logged("ShopNode - no coin pack 7"));
}

TEST_F(ShopTest, ABundleCardListsOnlyWhatItsPackageHoldsWithNoGaps) {
    // An odd window lists the remove-ads card, whose built-in bundle is coins alone.
    engine::PlayerPrefs::SetInt(SpecialOfferController::refreshTime, 1);
    testing_support::SetRemoteValue(
        "InAppPurchaseValues",
        R"({"ProductValues":[)"
        R"({"ProductId":"Master","RewardList":{"Rewards":[{"RewardName":"C","Quantity":700}]}},)"
        R"({"ProductId":"Super","RewardList":{"Rewards":[{"RewardName":"T","Quantity":3},)"
        R"({"RewardName":"E","Quantity":2}]}}]})",
        [this] { Step(); });
    Open("Shop");
    Node()->OnMoreClicked();
    const std::string list = "Shop/Panel/ShopNodeParent/ShopNode/Scroll/PackParent/";
    // Mega keeps its built-in contents, every booster in its own place.
    engine::GameObject* full = engine::GameObject::Find(list + "Mega");
    ASSERT_NE(full, nullptr);
    struct Case {
        const char* card;
        std::vector<std::string> listed;
    } cases[] = {
        {"SpecialNoAds", {"C=200"}},
        {"Master", {"C=700"}},
        {"Super", {"T=3", "E=2"}},
        {"Mega", {"C=2000", "H=20", "F=20", "T=20", "E=20", "R=20", "B=20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        engine::GameObject* card = engine::GameObject::Find(list + c.card);
        ASSERT_NE(card, nullptr) << "the card shows";
        EXPECT_EQ(PackageView::Listed(*card), c.listed);
        EXPECT_TRUE(PackageView::PicturesFollowCounts(*card));
        // The shown boosters stand where Mega's first ones do, in order.
        const char* order[] = {"H", "F", "T", "E", "R", "B"};
        size_t place = 0;
        for (const char* name : order) {
            engine::GameObject* count = PackageView::Child(*card, name);
            if (!count->activeSelf()) continue;
            const std::string icon = PackageView::Icons().at(name);
            EXPECT_EQ(PackageView::At(count),
                      PackageView::At(PackageView::Child(*full, order[place])))
                << name;
            EXPECT_EQ(
                PackageView::At(PackageView::Child(*card, icon)),
                PackageView::At(PackageView::Child(*full, PackageView::Icons().at(order[place]))))
                << name;
            ++place;
        }
    }
}

TEST_F(ShopTest, FreeCoinsThenVideosShareOneSlot) {
    GameData::SetGem(0);
    Open("Shop");
    ASSERT_TRUE(Click("Shop/Panel/ShopNodeParent/ShopNode/Scroll/PackParent/PackFree/ButtonTake"));
    EXPECT_EQ(GameData::GetGem(), 10);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(ShopNode::FREE_COIN_KEY));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SpecialBeginner", "Master", "PackVideo", "Pack2",
                                                 "Pack3"}))
        << "the video pack takes the free pack's place";
    EXPECT_EQ(ShopProbe(Node()).VideoCoinCount()->text, "10");

    // The tenth video of the day brings the free pack back, counting down its six hours.
    engine::PlayerPrefs::SetInt(ShopNode::VIDEO_COIN_COUNT, 10);
    TimeFromEventHelper::OnEventExecute(ShopNode::VIDEO_COIN_KEY);
    Node()->SetActiveForFreeCoinAndVideoCoinPack();
    StepSeconds(1.1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"SpecialBeginner", "Master", "PackFree", "Pack2",
                                                 "Pack3"}));
    EXPECT_FALSE(ShopProbe(Node()).FreeReward()->interactable());
    EXPECT_EQ(ShopProbe(Node()).FreeCoinTimeText()->text.substr(0, 3), "05:")
        << ShopProbe(Node()).FreeCoinTimeText()->text;
    EXPECT_FALSE(ShopProbe(Node()).VideoReward()->interactable());
}

TEST_F(ShopTest, TheBeginnerTitleAndTheCloseAction) {
    engine::PlayerPrefs::SetInt("level", 30);
    Open("Shop");
    EXPECT_EQ(ShopProbe(Node()).SpecialBeginnerTitle()->text, "SPECIAL DEAL");
    states->ExitPopUp();
    StepSeconds(0.5);

    int closed = 0;
    StateShop::ShowShop([&] { ++closed; });
    StepSeconds(0.5);
    ASSERT_EQ(TopPopup(), "Shop");
    states->ExitPopUp();
    StepSeconds(0.5);
    Open("Shop");
    states->ExitPopUp();
    StepSeconds(0.5);
    EXPECT_EQ(closed, 1) << "the close action runs once";
}

TEST_F(ShopTest, TheWholeListScrollsUnderTheFingerWhereverTheDragStarts) {
    const std::string list = "Shop/Panel/ShopNodeParent/ShopNode/Scroll/PackParent/";
    struct Case {
        const char* where;
        std::string object;  // the drag starts at its centre
    } cases[] = {
        {"on a card's coin count", list + "Super/C"},
        {"on a card's booster picture", list + "Master/BoosterHintIcon"},
        {"on a Get button", list + "Master/ButtonTake"},
    };
    GameData::SetGem(0);
    Open("Shop");
    ASSERT_TRUE(Click("Shop/Panel/ShopNodeParent/ShopNode/ButtonMoreOffers"));
    engine::RectTransform* content = ShopProbe(Node()).PackParent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ShopProbe(Node()).Scroll()->SetVerticalNormalizedPosition(1);
        Step();
        const float top = content->anchoredPosition.y;
        engine::GameObject* start = engine::GameObject::Find(c.object);
        ASSERT_NE(start, nullptr);
        const engine::Vec2 from = engine::ui::ScreenCenterOf(*start);
        engine::InputInjector::PointerDown(from);
        Step();
        for (int i = 1; i <= 10; ++i) {
            engine::InputInjector::PointerMove(from + engine::Vec2{0, 30.0f * i});
            Step();
        }
        engine::InputInjector::PointerUp();
        Step();
        EXPECT_GT(content->anchoredPosition.y - top, 100) << "the list stayed where it was";
    }
    EXPECT_EQ(GameData::GetGem(), 0) << "a drag that starts on a Get button takes nothing";
}

TEST_F(ShopTest, TheVideoPackShowsTheVideoPictureOnItsButton) {
    Open("Shop");
    ASSERT_TRUE(Click("Shop/Panel/ShopNodeParent/ShopNode/ButtonMoreOffers"));
    engine::GameObject* picture = engine::GameObject::Find(
        "Shop/Panel/ShopNodeParent/ShopNode/Scroll/PackParent/PackVideo/ButtonTake/VideoImage");
    ASSERT_NE(picture, nullptr);
    // The same picture as every other button that plays a rewarded video.
    EXPECT_EQ(picture->GetComponent<engine::ui::Image>()->sprite.path, "Sprites/UI/video");
}

}  // namespace
