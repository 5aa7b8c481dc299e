#include <gtest/gtest.h>

#include <string>

#include "../screens_end/EndScreensFixture.h"
#include "game/core/data/GameData.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/shop/StateShopBooster.h"

namespace {

class BoosterShopsTest : public screens_end_test::EndScreensFixture {};

TEST_F(BoosterShopsTest, ExactlyThePriceBuysThreeOneCoinLessSendsToTheCoinShop) {
    struct Case {
        const char* popup;
        BoosterType booster;
        int price;
    };
    const Case cases[] = {{"StateShopHint", BoosterType::Hint, 90},
                          {"StateShopFreeze", BoosterType::Freeze, 90},
                          {"StateShopExtraBox", BoosterType::ExtraBox, 90},
                          {"StateShopTileReturn", BoosterType::TileReturn, 90},
                          {"StateShopThunder", BoosterType::Thunder, 190},
                          {"StateShopTime", BoosterType::ExtraTime, 290}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        const int before = BoosterTypeExtensions::GetTotal(c.booster);
        GameData::SetGem(c.price - 1);
        Open(c.popup);
        ASSERT_TRUE(Click(std::string("ScreensCanvas/") + c.popup + "/Panel/ButtonBuy"));
        StepSeconds(0.5);
        EXPECT_EQ(TopPopup(), "Shop") << "too few coins: the coin shop";
        EXPECT_EQ(GameData::GetGem(), c.price - 1);
        EXPECT_EQ(BoosterTypeExtensions::GetTotal(c.booster), before);
        states->ExitPopUp();
        StepSeconds(0.5);
        ASSERT_EQ(TopPopup(), c.popup) << "the booster shop stayed open under it";

        GameData::SetGem(c.price);
        ASSERT_TRUE(Click(std::string("ScreensCanvas/") + c.popup + "/Panel/ButtonBuy"));
        EXPECT_EQ(GameData::GetGem(), 0);
        EXPECT_EQ(BoosterTypeExtensions::GetTotal(c.booster), before + 3);
        StepSeconds(1.5);
        EXPECT_NE(TopPopup(), c.popup) << "it closes by itself after the count-down";
        states->ExitPopUpAll();
        StepSeconds(0.5);
    }
}

TEST_F(BoosterShopsTest, InLevelShopsMarkABuyAndPreLevelShopsReopenTheSelection) {
    GameData::SetGem(1000);
    Open("StateShopHint");
    auto* hint = PopupAs<StateShopHint>("StateShopHint");
    EXPECT_FALSE(hint->IsBuying());
    ASSERT_TRUE(Click("ScreensCanvas/StateShopHint/Panel/ButtonBuy"));
    StepSeconds(1.0);
    EXPECT_TRUE(hint->IsBuying());
    Open("StateShopHint");
    EXPECT_FALSE(hint->IsBuying()) << "cleared on entry";
    hint->OnCloseClicked();
    StepSeconds(0.5);
    EXPECT_EQ(TopPopup(), "");

    // Extra Time before a level: the selection comes back with its close button as it was.
    StateBoosterSelection::oldStateCloseButton = true;
    StateBoosterSelection::ActiveCloseButton = false;
    BoosterShopPlacements::ItemIDSinkPlacement = EventTracking::ItemIDSink::TryAgain;
    Open("StateShopTime");
    ASSERT_TRUE(Click("ScreensCanvas/StateShopTime/Panel/ButtonBuy"));
    StepSeconds(1.5);
    EXPECT_EQ(TopPopup(), "StateBoosterSelect");
    EXPECT_EQ(StateBoosterSelection::ItemIDSinkPlacement(), EventTracking::ItemIDSink::TryAgain);
    EXPECT_EQ(GameData::GetGem(), 1000 - 90 - 290);
}

TEST_F(BoosterShopsTest, TheMagnetShopShowsTheCoinsSellsNothingAndReopensTheSelection) {
    GameData::SetGem(500);
    BoosterShopPlacements::ItemIDSinkPlacement = EventTracking::ItemIDSink::TryAgain;
    const auto sinkBefore = StateBoosterSelection::ItemIDSinkPlacement();
    Open("StateShopMagnet");
    ASSERT_EQ(TopPopup(), "StateShopMagnet");
    ASSERT_TRUE(Click("ScreensCanvas/StateShopMagnet/Panel/ButtonBuy"));
    StepSeconds(1.5);
    EXPECT_EQ(TopPopup(), "StateShopMagnet") << "the buy button does nothing";
    EXPECT_EQ(GameData::GetGem(), 500);
    PopupAs<StateShopMagnet>("StateShopMagnet")->OnCloseClicked();
    StepSeconds(0.5);
    EXPECT_EQ(TopPopup(), "StateBoosterSelect");
    EXPECT_EQ(StateBoosterSelection::ItemIDSinkPlacement(), sinkBefore)
        << "only the shops that sell hand the placements back";
}

}  // namespace
