#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ThemeCollectionFixture.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/core/data/GameData.h"
#include "game/screens/home/HomeView_CollectionPanel.h"
#include "game/shop/themes/ThemeItemManager.h"
#include "game/shop/themes/ThemePieceViews.h"
#include "game/shop/themes/ThemePopUps.h"

namespace {

class ThemeScreensTest : public shop_test::ThemeCollectionFixture {
protected:
    ThemeItemManager* Tab() {
        auto* panel = engine::FindObjectOfType<HomeView_CollectionPanel>(true);
        return panel ? panel->themeItemManager.get() : nullptr;
    }
    // The tab shown with this collection at this displayed level, the info popup already seen.
    ThemeItemManager* ShowTab(const std::string& saved, int displayedLevel) {
        themes->ImportSyncData(saved);
        GameData::ForceUpdateLevel(displayedLevel - 1);
        ThemeCollectionManager::SetAutoShowInfoPopup(true);
        ThemeItemManager* tab = Tab();
        if (tab) tab->OnEnter();
        return tab;
    }
    static std::string Shown(const ThemeItemUI& card) {
        std::string out;
        auto add = [&out](const engine::Ref<engine::GameObject>& go, const char* name) {
            if (go && go->activeSelf()) out += std::string(out.empty() ? "" : "+") + name;
        };
        add(card.lockedStatus, "locked");
        add(card.rewardProgress, "progress");
        add(card.openBtn, "open");
        add(card.selectBtn, "select");
        add(card.inUseStatus, "inUse");
        return out;
    }
    int Covers(const ThemeItemUI& card) {
        int n = 0;
        for (auto& cover : card.themePieceUI->UiPieces()) n += cover->gameObject().activeSelf();
        return n;
    }
};

TEST_F(ThemeScreensTest, EachCardShowsItsThemesState) {
    struct Case {
        const char* saved;  // theme 1's save integer follows theme 0's
        int level;
        const char* shown;
        int covers;
        const char* progress;
    };
    const Case cases[] = {
        {"2047,0", 9, "locked", 0, ""},        // unlocks at level 10
        {"2047,1536", 9, "select", 9, ""},     // claimed skips the lock test
        {"2047,5", 10, "progress", 7, "2/9"},  // pieces 0 and 2
        {"2047,511", 10, "open", 0, ""},       // complete, not yet opened
        {"2047,1023", 10, "select", 0, ""},    // opened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        ThemeItemManager* tab = ShowTab(c.saved, c.level);
        ASSERT_TRUE(tab);
        ASSERT_EQ(tab->spawnedThemeItem.size(), 5u);
        EXPECT_EQ(Shown(*tab->spawnedThemeItem[0]), "inUse");
        const ThemeItemUI& card = *tab->spawnedThemeItem[1];
        EXPECT_EQ(Shown(card), c.shown);
        EXPECT_EQ(Covers(card), c.covers);
        if (*c.progress) {
            EXPECT_EQ(card.progressText->text, c.progress);
        }
        if (std::string(c.shown) == "locked") {
            EXPECT_EQ(card.lockedText->text, "Unlock at lv.10");
            EXPECT_FALSE(card.IsUnlocked());
        }
    }
}

TEST_F(ThemeScreensTest, SelectingFromACardMovesTheInUseBadgeAndStoresTheChoice) {
    ThemeItemManager* tab = ShowTab("2047,1023,1023", 30);
    ASSERT_TRUE(tab);
    const size_t selects = Events("background_select").size();
    ASSERT_EQ(Shown(*tab->spawnedThemeItem[2]), "select");
    tab->spawnedThemeItem[2]->OnSelectBtnClick();
    EXPECT_EQ(ThemeCollectionManager::GetCurrentThemeIndex(), 2);
    EXPECT_EQ(Events("background_select").size(), selects + 1);
    EXPECT_EQ(Shown(*tab->spawnedThemeItem[2]), "inUse");
    EXPECT_EQ(Shown(*tab->spawnedThemeItem[0]), "select");
    EXPECT_EQ(Shown(*tab->spawnedThemeItem[1]), "select");
    // The next visit shows the stored choice.
    tab->ClearThemeItems();
    tab->OnEnter();
    EXPECT_EQ(Shown(*tab->spawnedThemeItem[2]), "inUse");
}

TEST_F(ThemeScreensTest, AnUnlockIsSentOnceAndNeverWhileLocked) {
    ThemeItemManager* tab = ShowTab("2047,0", 9);
    ASSERT_TRUE(tab);
    const size_t before = Events("background_unlock").size();
    tab->UpdateThemeItemUI();
    EXPECT_EQ(Events("background_unlock").size(), before) << "theme 1 is still locked";
    GameData::ForceUpdateLevel(9);
    tab->OnEnter();
    tab->OnEnter();
    const auto sent = Events("background_unlock");
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(std::get<std::string>(sent.back().params.at("name")), "beach");
    EXPECT_TRUE(themes->Theme(1)->IsTrackUnlock);
    EXPECT_EQ(themes->ExportDataToSync().substr(0, 10), "2047,1024,");
}

TEST_F(ThemeScreensTest, OpeningACompleteThemeGrantsItsRewardsAndMakesItSelectable) {
    ThemeItemManager* tab = ShowTab("2047,511", 10);
    ASSERT_TRUE(tab);
    GameData::SetGem(0);
    tab->spawnedThemeItem[1]->OnOpenBtnClick();
    EXPECT_TRUE(themes->Theme(1)->IsClaimReward);
    EXPECT_EQ(Shown(*tab->spawnedThemeItem[1]), "select");
    StepSeconds(3);
    EXPECT_EQ(GameData::GetGem(), 100) << "the beach theme gives 100 coins and 2 hints";
}

TEST_F(ThemeScreensTest, CardsOpenTheDetailWhenUnlockedAndShakeTheLockOtherwise) {
    ThemeItemManager* tab = ShowTab("2047,5", 9);
    ASSERT_TRUE(tab);
    const engine::Transform& popups = tab->popupParent->transform();
    tab->spawnedThemeItem[1]->OnThemeItemClick();
    EXPECT_EQ(popups.childCount(), 0) << "a locked card opens nothing";
    tab->spawnedThemeItem[0]->OnThemeItemClick();
    ASSERT_EQ(popups.childCount(), 1);
    auto* detail = popups.GetChild(0)->gameObject().GetComponent<ThemeDetailPopUp>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->themeBackground->sprite.path, "Theme/bg_meadow");
    EXPECT_TRUE(detail->completePart->activeSelf());
    EXPECT_FALSE(detail->progressPart->activeSelf());
    detail->OnCloseClick();
    StepSeconds(1);
    EXPECT_EQ(popups.childCount(), 0);

    GameData::ForceUpdateLevel(9);
    tab->OnEnter();
    tab->OpenThemeDetailPopUp(1);
    detail = popups.GetChild(0)->gameObject().GetComponent<ThemeDetailPopUp>();
    EXPECT_EQ(detail->progressText->text, "2/9");
    int covers = 0;
    for (auto& cover : detail->themePieceUI->UiPieces()) covers += cover->gameObject().activeSelf();
    EXPECT_EQ(covers, 7);
}

TEST_F(ThemeScreensTest, TheCardsScrollUnderAFingerThatStartsBetweenThem) {
    ShowTab("2047,5", 30);
    ASSERT_TRUE(Click("Home/Panel/BottomPanel/BottomNavigationBar/Tabs/TabCollection"));
    StepSeconds(1);
    ThemeItemManager* tab = Tab();
    ASSERT_TRUE(tab && tab->spawnedThemeItem.size() >= 2);
    const engine::Vec2 left = engine::ui::ScreenCenterOf(tab->spawnedThemeItem[0]->gameObject());
    const engine::Vec2 right = engine::ui::ScreenCenterOf(tab->spawnedThemeItem[1]->gameObject());
    struct Case {
        const char* where;
        engine::Vec2 from;
    } cases[] = {{"on a card", left}, {"in the gap between two cards", (left + right) * 0.5f}};
    engine::RectTransform* content = tab->contentParent.get();
    auto* scroll = content->parent()->gameObject().GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->inertia = false;  // each drag alone moves the cards
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const float top = content->anchoredPosition.y;
        engine::InputInjector::PointerDown(c.from);
        Step();
        for (int i = 1; i <= 10; ++i) {
            engine::InputInjector::PointerMove(c.from + engine::Vec2{0, 30.0f * i});
            Step();
        }
        engine::InputInjector::PointerUp();
        StepSeconds(1);
        EXPECT_GT(content->anchoredPosition.y - top, 100) << "the cards stayed where they were";
        content->SetAnchoredPosition({content->anchoredPosition.x, top});
        Step();
    }
}

TEST_F(ThemeScreensTest, TheInfoPopupOpensByItselfOnlyOnce) {
    themes->ImportSyncData("2047,0");
    GameData::ForceUpdateLevel(9);
    engine::PlayerPrefs::SetInt(ThemeCollectionManager::AutoShowInfoPopupKey, 0);
    ThemeItemManager* tab = Tab();
    ASSERT_TRUE(tab);
    const engine::Transform& popups = tab->popupParent->transform();
    tab->OnEnter();
    EXPECT_EQ(popups.childCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ThemeCollectionManager::AutoShowInfoPopupKey, 0), 1);
    popups.GetChild(0)->gameObject().GetComponent<ThemeInfoPopUp>()->OnExit();
    Step();
    tab->OnEnter();
    EXPECT_EQ(popups.childCount(), 0);
    tab->OpenInfoPopUp();
    EXPECT_EQ(popups.childCount(), 1);
}

}  // namespace
