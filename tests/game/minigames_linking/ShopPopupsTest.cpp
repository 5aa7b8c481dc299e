// The booster bar's slots and the shops they open: a slot with none of its booster left opens
// that booster's shop, which holds the board until it is closed; and the plain win popup of the
// cheat panel.
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/GamePopup.h"
#include "game/minigames/linking/NewUIListBooster.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/config.h"

namespace {

using Item = NewItemBooster::TypeBooster;

struct Shop {
    const char* slot;
    LinkingPopup type;
    const char* popup;
};
constexpr Shop kShops[] = {
    {"Hammer", LinkingPopup::ShopHammerBooster, "ShopHammerPopup"},
    {"Broom", LinkingPopup::ShopBroomBooster, "ShopBroomPopup"},
    {"Shuffle", LinkingPopup::ShopShuffleBooster, "ShopShufflePopup"},
    {"Fan", LinkingPopup::ShopFanBooster, "ShopFanPopup"},
};

class LinkingShopPopupsTest : public LinkingBoardFixture {
protected:
    void SetUp() override {
        LinkingBoardFixture::SetUp();
        // Every booster open and none left; past the levels that open a booster's tutorial.
        Pellarin::UserData& record = Pellarin::CurrentUserData();
        record.currentLevel = 21;
        record.boosterHammer = record.boosterBroom = record.boosterShuffle = record.boosterFan = 0;
        Reopen();
    }
    // The slots read their locks when the game opens, as the hub opens it for each play.
    void Reopen() {
        scene->SetActive(false);
        scene->SetActive(true);
    }
    std::string Obj(const std::string& rest) const { return scene->name() + "/" + rest; }
    bool ClickSlot(const char* slot) { return Click(Obj("SafeArea/BoosterBar/") + slot); }
    bool Shows(LinkingPopup type) const {
        const GamePopup* p = screen->_listPopup[static_cast<size_t>(type)].get();
        return p && p->gameObject().activeInHierarchy();
    }
    int OpenCount() const {
        int n = 0;
        for (const auto& p : screen->_listPopup)
            if (p && p->gameObject().activeInHierarchy()) ++n;
        return n;
    }
    std::string TitleOf(const char* popup) const {
        const engine::GameObject* title = engine::GameObject::Find(Obj(popup) + "/Panel/Title");
        return title ? title->GetComponent<engine::ui::Text>()->text : "";
    }
};

TEST_F(LinkingShopPopupsTest, AnEmptySlotOpensItsShopWhichHoldsTheBoardUntilItsClose) {
    Play({"RRR", "GBG"});
    for (const Shop& shop : kShops) {
        SCOPED_TRACE(shop.slot);
        ASSERT_TRUE(ClickSlot(shop.slot));
        StepSeconds(0.3);
        ASSERT_TRUE(Shows(shop.type));
        EXPECT_EQ(OpenCount(), 1);
        EXPECT_EQ(TitleOf(shop.popup), shop.slot);
        EXPECT_TRUE(config::IsPopup);
        // The board takes no path while the shop is up.
        Drag({{0, 1}, {1, 1}, {2, 1}});
        EXPECT_EQ(board->moveCount, 10);
        EXPECT_TRUE(Path().empty());

        ASSERT_TRUE(Click(Obj(shop.popup) + "/Panel/Close"));
        EXPECT_FALSE(config::IsPopup);
        StepSeconds(0.3);
        EXPECT_FALSE(Shows(shop.type));
    }
    // Closed, the board plays again.
    Drag({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(board->moveCount, 9);
}

TEST_F(LinkingShopPopupsTest, ASlotWithBoostersLeftArmsItsBoosterAndOpensNoShop) {
    Pellarin::CurrentUserData().boosterHammer = 2;
    Play({"RRR", "GBG"});
    ASSERT_TRUE(ClickSlot("Hammer"));
    StepSeconds(0.3);
    EXPECT_EQ(board->m_NewUIListBooster->currentTypeBooster, Item::Hammer);
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_FALSE(config::IsPopup);
}

TEST_F(LinkingShopPopupsTest, NoShopOpensWhileTheBoardIsBusyOrItsBoosterIsLocked) {
    Play({"RRR", "GBG"});
    board->isAction = true;
    for (const Shop& shop : kShops) {
        ASSERT_TRUE(ClickSlot(shop.slot));
        StepSeconds(0.3);
        EXPECT_FALSE(Shows(shop.type)) << shop.slot;
    }
    EXPECT_FALSE(config::IsPopup);
    board->isAction = false;

    // Level 4: the broom, shuffle and fan are still locked.
    Pellarin::CurrentUserData().currentLevel = 4;
    Reopen();
    Play({"RRR", "GBG"});
    ASSERT_TRUE(ClickSlot("Broom"));
    StepSeconds(0.3);
    EXPECT_EQ(OpenCount(), 0);
    ASSERT_TRUE(ClickSlot("Hammer"));
    StepSeconds(0.3);
    EXPECT_TRUE(Shows(LinkingPopup::ShopHammerBooster));
}

TEST_F(LinkingShopPopupsTest, TheCheatPanelsWinPopupOpensAndClosesAndFreesTheBoard) {
    Play({"RRR", "GBG"});
    screen->TestOpenPopup();
    StepSeconds(0.3);
    ASSERT_TRUE(Shows(LinkingPopup::Win));
    EXPECT_FALSE(Shows(LinkingPopup::WinNoPiggy));
    EXPECT_TRUE(config::IsPopup);
    ASSERT_TRUE(Click(Obj("PlainWinPopup/Panel/Close")));
    StepSeconds(0.3);
    EXPECT_FALSE(Shows(LinkingPopup::Win));
    EXPECT_FALSE(config::IsPopup);

    screen->TestOpenPopup();
    StepSeconds(0.3);
    screen->TestClosePopup();
    EXPECT_FALSE(config::IsPopup);
    StepSeconds(0.3);
    EXPECT_FALSE(Shows(LinkingPopup::Win));
}

}  // namespace
