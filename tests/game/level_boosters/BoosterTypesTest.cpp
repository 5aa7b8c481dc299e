// Booster records in the settings store, the booster button's looks, and the coin counter.
#include <string>
#include <variant>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/state/StateManager.h"
#include "game/level/play/boosters/BoosterButton.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/boosters/CoinPart.h"
#include "game/level/play/boosters/ExtraBoxUtilities.h"
#include "game/shop/StateShop.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/AnalyticsRecords.h"
#include "support/EngineFixture.h"

namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using B = BoosterType;

class BoosterTypesTest : public testing_support::EngineFixture {
protected:
    static void SetLevel(int index) { PlayerPrefs::SetInt("level", index); }
    static int UseLines(const std::string& currency) {
        int n = 0;
        for (const nlohmann::json& j : testing_support::ParamsOf("resource_change"))
            if (j.value("currency", "") == currency && j.value("itemType", "") == "use") ++n;
        return n;
    }
};

TEST_F(BoosterTypesTest, EachBoosterHasItsKeysUnlockLevelAndStartingCount) {
    struct Case {
        B type;
        const char* pref;
        const char* remote;
        int level;
        int bit;
    };
    const Case cases[] = {
        {B::Freeze, "freeze", "F", 10, 1},         {B::Hint, "hint", "H", 5, 2},
        {B::ExtraTime, "timeBooster", "E", 20, 4}, {B::Thunder, "thunder", "T", 15, 8},
        {B::ExtraBox, "extraBox", "B", 13, 16},    {B::TileReturn, "tileReturn", "R", 7, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pref);
        EXPECT_EQ(BoosterTypeExtensions::PrefKey(c.type), c.pref);
        EXPECT_EQ(BoosterTypeExtensions::RemoteConfigKey(c.type), c.remote);
        EXPECT_EQ(BoosterTypeExtensions::RequiredLevel(c.type), c.level);
        EXPECT_EQ(BoosterTypeExtensions::ToBinary(c.type), c.bit);
        EXPECT_EQ(BoosterTypeExtensions::GetTotal(c.type), 2);
        EXPECT_EQ(BoosterTypeExtensions::TryToConvertBoosterType(c.remote), c.type);
    }
    const B none = static_cast<B>(9);
    EXPECT_EQ(BoosterTypeExtensions::PrefKey(none), "non");
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(none), 0);
    EXPECT_EQ(BoosterTypeExtensions::RequiredLevel(none), 0);
    EXPECT_EQ(BoosterTypeExtensions::ToBinary(none), 0);
    EXPECT_EQ(BoosterTypeExtensions::ToEventTrackingItemType(none), EventTracking::ItemType::Coin);

    // A stored count wins over the default; counts are not clamped.
    BoosterTypeExtensions::Increase(B::ExtraBox, -3);
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(B::ExtraBox), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("extraBox", 99), -1);
}

TEST_F(BoosterTypesTest, RemoteLettersMatchExactly) {
    for (const char* text : {"b", "non", "", "BB", " H"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BoosterTypeExtensions::TryToConvertBoosterType(text).has_value());
    }
    EXPECT_TRUE(Logged("TryToConvertBoosterType: BB"));
}

TEST_F(BoosterTypesTest, OnlyInLevelUsesAreReported) {
    TrackingManager::instance();
    Step();
    SetLevel(11);
    BoosterTypeExtensions::Increase(B::Hint, -1);
    BoosterTypeExtensions::Increase(B::Hint, 3);
    BoosterTypeExtensions::Increase(B::Thunder, -1);
    Step();
    EXPECT_EQ(UseLines("hint"), 1);
    EXPECT_EQ(UseLines("thunder"), 0);
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(B::Hint), 4);
}

TEST_F(BoosterTypesTest, TutorialBitsReadAndWriteTheShownFlags) {
    EXPECT_EQ(BoosterTypeExtensions::BoosterTutorialStatus(), 0);
    // The older Hint flag counts as shown, and clearing the bit deletes it.
    PlayerPrefs::SetInt("usedHint", 1);
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowTut(B::Hint));
    EXPECT_EQ(BoosterTypeExtensions::BoosterTutorialStatus(), 2);

    BoosterTypeExtensions::UpdateShowTutStatus(B::TileReturn, true);
    BoosterTypeExtensions::BoosterTutorialStatus(5);
    EXPECT_EQ(BoosterTypeExtensions::BoosterTutorialStatus(), 5);
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowTut(B::Freeze));
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowTut(B::ExtraTime));
    EXPECT_FALSE(BoosterTypeExtensions::CheckDidShowTut(B::TileReturn));
    EXPECT_FALSE(PlayerPrefs::HasKey("usedHint"));
    EXPECT_FALSE(PlayerPrefs::HasKey("didShowTuthint"));

    BoosterTypeExtensions::DeletePrefKeyForDeleteAccount();
    EXPECT_EQ(BoosterTypeExtensions::BoosterTutorialStatus(), 0);
}

TEST_F(BoosterTypesTest, FreeUseIsDecidedOnTheFirstQuestion) {
    struct Case {
        int finishedLevels;
        bool free;
        int stored;
    };
    const Case cases[] = {{9, true, 1}, {10, true, 1}, {11, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finishedLevels);
        PlayerPrefs::DeleteKey("freeUseTurnfreeze");
        SetLevel(c.finishedLevels);
        EXPECT_EQ(BoosterTypeExtensions::IsFreeUseTurn(B::Freeze), c.free);
        EXPECT_EQ(PlayerPrefs::GetInt("freeUseTurnfreeze", 0), c.stored);
        // Once decided the answer stays, whatever the level.
        SetLevel(c.free ? 30 : 0);
        EXPECT_EQ(BoosterTypeExtensions::IsFreeUseTurn(B::Freeze), c.free);
    }
    BoosterTypeExtensions::UseFreeTurn(B::Freeze);
    EXPECT_FALSE(BoosterTypeExtensions::IsFreeUseTurn(B::Freeze));

    // A shown tutorial closes the free use even at the unlock level.
    SetLevel(10);
    BoosterTypeExtensions::UpdateShowTutStatus(B::TileReturn, true);
    EXPECT_FALSE(BoosterTypeExtensions::IsFreeUseTurn(B::TileReturn));
}

TEST_F(BoosterTypesTest, UnlimitedTimeExtendsARunningPeriodAndShowsItsTime) {
    EXPECT_FALSE(BoosterTypeExtensions::isUnlimitedTime(B::Thunder));
    EXPECT_EQ(BoosterTypeExtensions::GetUnlimitedTime(B::Thunder), "00:00");

    const DateTime start = DateTime::Now();
    BoosterTypeExtensions::IncreaseUnlimitedTime(B::Thunder, TimeSpan::FromHours(1));
    BoosterTypeExtensions::IncreaseUnlimitedTime(B::Thunder, TimeSpan::FromHours(1));
    EXPECT_EQ(BoosterTypeExtensions::GetUnlimitedExpiryDate(B::Thunder),
              start + TimeSpan::FromHours(2));
    EXPECT_TRUE(BoosterTypeExtensions::isUnlimitedTime(B::Thunder));
    EXPECT_EQ(BoosterTypeExtensions::GetUnlimitedTime(B::Thunder), "02:00:00");

    // The stored packed date reads back the same after a relaunch.
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(BoosterTypeExtensions::GetUnlimitedExpiryDate(B::Thunder),
              start + TimeSpan::FromHours(2));

    // An ended period starts again from now.
    BoosterTypeExtensions::SetUnlimitedExpiryDate(B::ExtraTime,
                                                  DateTime::Now() - TimeSpan::FromHours(5));
    BoosterTypeExtensions::IncreaseUnlimitedTime(B::ExtraTime, TimeSpan::FromHours(1));
    EXPECT_EQ(BoosterTypeExtensions::GetUnlimitedExpiryDate(B::ExtraTime),
              DateTime::Now() + TimeSpan::FromHours(1));

    struct Case {
        TimeSpan left;
        const char* text;
    };
    const Case cases[] = {{TimeSpan(0, 59, 5), "59:05"},
                          {TimeSpan(1, 2, 3, 4), "26:03:04"},
                          {TimeSpan(1, 0, 0), "01:00:00"},
                          {TimeSpan(0, 0, 0), "00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BoosterTypeExtensions::SetUnlimitedExpiryDate(B::ExtraTime, DateTime::Now() + c.left);
        EXPECT_EQ(BoosterTypeExtensions::GetUnlimitedTime(B::ExtraTime), c.text);
    }

    // In-level boosters have no unlimited period.
    BoosterTypeExtensions::IncreaseUnlimitedTime(B::Hint, TimeSpan::FromHours(1));
    EXPECT_FALSE(BoosterTypeExtensions::isUnlimitedTime(B::Hint));
    EXPECT_FALSE(PlayerPrefs::HasKey("hintUnlimitExpiryDate"));
}

TEST_F(BoosterTypesTest, UnreadableExpiryCountsAsNone) {
    PlayerPrefs::SetString("thunderUnlimitExpiryDate", "soon");
    EXPECT_FALSE(BoosterTypeExtensions::isUnlimitedTime(B::Thunder));
    EXPECT_EQ(BoosterTypeExtensions::GetUnlimitedTime(B::Thunder), "00:00");
}

TEST_F(BoosterTypesTest, ExtraBoxCountersNeverGoBelowZero) {
    NewFeature::ExtraBoxUtilities::SetExtraBoxQuantity(3);
    NewFeature::ExtraBoxUtilities::AddExtraBoxQuantity(-5);
    EXPECT_EQ(NewFeature::ExtraBoxUtilities::GetExtraBoxQuantity(), 0);
    NewFeature::ExtraBoxUtilities::AddTimeFreeActiveExtraBox(-1);
    EXPECT_EQ(NewFeature::ExtraBoxUtilities::GetRemainingFreeActiveExtraBox(), 0);
}

// ---- the booster button --------------------------------------------------------------------------

class BoosterButtonTest : public BoosterTypesTest {
protected:
    BoosterButton* Make(B type) { return BoosterButton::Create("Button", nullptr, type); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static bool BadgeShown(const BoosterButton& b) {
        return b.QuanlityText->transform().parent()->gameObject().activeSelf();
    }
};

TEST_F(BoosterButtonTest, LockedBelowTheUnlockLevelWithItsLevelLabel) {
    BoosterButton* button = Make(B::ExtraBox);
    EXPECT_EQ(button->LevelRequiredText->text, "LV 13");
    SetLevel(11);
    button->UpdateBoosterUI(true);
    EXPECT_TRUE(Shown(button->DisactivePart));
    EXPECT_FALSE(Shown(button->ActivePart));
    EXPECT_FALSE(button->MainButton->interactable());
    // The free use is not decided while locked.
    EXPECT_FALSE(PlayerPrefs::HasKey("freeUseTurnextraBox"));

    SetLevel(12);
    button->UpdateBoosterUI(true);
    EXPECT_FALSE(Shown(button->DisactivePart));
    EXPECT_TRUE(Shown(button->ActivePart));
    EXPECT_TRUE(button->MainButton->interactable());
}

TEST_F(BoosterButtonTest, ShowsFreeCountOrOutOfStock) {
    struct Case {
        int count;
        bool free;
        bool usable;
        const char* text;
        bool badge, outOfStock, freeLabel;
    };
    const Case cases[] = {
        {3, false, true, "3", true, false, false},
        {0, false, true, "", true, true, false},
        {0, false, false, "", true, true, false},
        {5, true, true, nullptr, false, false, true},
    };
    SetLevel(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        BoosterButton* button = Make(B::Hint);
        BoosterTypeExtensions::SetTotal(B::Hint, c.count);
        PlayerPrefs::SetInt("freeUseTurnhint", c.free ? 1 : 2);
        button->UpdateBoosterUI(c.usable);
        if (c.text) {
            EXPECT_EQ(button->QuanlityText->text, c.text);
        }
        EXPECT_EQ(BadgeShown(*button), c.badge);
        EXPECT_EQ(Shown(button->OutOfStock), c.outOfStock);
        EXPECT_EQ(Shown(button->FreeLabel), c.freeLabel);
        // An empty stock still taps through to the shop.
        EXPECT_EQ(button->MainButton->interactable(), c.usable);
    }
}

TEST_F(BoosterButtonTest, CountUpEndsAtTheFinalCountOnARedraw) {
    SetLevel(20);
    PlayerPrefs::SetInt("freeUseTurnfreeze", 2);
    BoosterButton* button = Make(B::Freeze);
    BoosterTypeExtensions::SetTotal(B::Freeze, 7);
    button->DoAnimIncrease(5);
    StepSeconds(0.4);
    const int midway = std::stoi(button->QuanlityText->text);
    EXPECT_GE(midway, 2);
    EXPECT_LT(midway, 7);
    EXPECT_GT(button->transform().localScale().x, 1.0f);
    button->UpdateBoosterUI(true);
    EXPECT_EQ(button->QuanlityText->text, "7");
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    StepSeconds(1);
    EXPECT_EQ(button->QuanlityText->text, "7");
}

// ---- the coin counter ----------------------------------------------------------------------------

class CoinPartTest : public BoosterTypesTest {
protected:
    void SetUp() override {
        BoosterTypesTest::SetUp();
        states = engine::GameObject::Create("StateManager")->AddComponent<StateManager>();
        StateManager::SetInstance(states);
        states->Shield = engine::GameObject::CreateUI("Shield")->AddComponent<engine::ui::Image>();
        AudioSystem::Init();
        Step();  // the state machine's start, which lets input through at its end
        auto* go = engine::GameObject::CreateUI("CoinPart");
        counter = go->AddComponent<CoinPart>();
        counter->coinValue = engine::GameObject::CreateUI("CoinValue", &go->transform())
                                 ->AddComponent<engine::ui::Text>();
        counter->coin = engine::GameObject::CreateUI("Coin", &go->transform())->rectTransform();
        counter->coinTemplate = GPoolManager::Template(std::make_shared<engine::Prefab>(
            "FlyingCoin", [](engine::GameObject& root) { root.SetTag("Coin"); }));
    }
    int FlyingCoins() const {
        int n = 0;
        for (auto& pool : GPoolManager::I()->Pools()) n += static_cast<int>(pool->SpawnedCount());
        return n;
    }
    StateManager* states = nullptr;
    CoinPart* counter = nullptr;
};

TEST_F(CoinPartTest, QuickCountRunsFromTheOldBalanceThenCallsTheAction) {
    GameData::SetGem(410);
    bool called = false;
    counter->IncreaseGemAndCallAction(-90, [&called] { called = true; });
    EXPECT_EQ(counter->coinValue->text, "500");
    EXPECT_TRUE(states->IsShieldOn());
    StepSeconds(0.15);
    const int midway = std::stoi(counter->coinValue->text);
    EXPECT_LT(midway, 500);
    EXPECT_GT(midway, 410);
    StepSeconds(0.2);
    EXPECT_EQ(counter->coinValue->text, "410");
    EXPECT_FALSE(states->IsShieldOn());
    EXPECT_FALSE(called);
    StepSeconds(0.15);
    EXPECT_TRUE(called);
}

TEST_F(CoinPartTest, CoinShowerFliesAtMostTenCoins) {
    struct Case {
        int volume;
        int coins;
    };
    const Case cases[] = {{25, 10}, {3, 3}, {0, 0}, {-20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        GameData::SetGem(1000);
        counter->DoAnimIncreaseGem(c.volume);
        EXPECT_TRUE(states->IsShieldOn());
        StepSeconds(0.2);
        EXPECT_EQ(FlyingCoins(), c.coins);
        EXPECT_TRUE(states->IsShieldOn());
        StepSeconds(1.0);
        EXPECT_EQ(FlyingCoins(), 0);  // every coin landed and went back to the pool
        EXPECT_EQ(counter->coinValue->text, "1000");
        EXPECT_FALSE(states->IsShieldOn());
    }
    EXPECT_TRUE(Logged("playEffect: Coin Fountain"));
}

TEST_F(CoinPartTest, ShopRefreshRedrawsLiveCountersOnly) {
    GameData::SetGem(77);
    StateShop::OnUpdateCoin().Invoke();
    EXPECT_EQ(counter->coinValue->text, "77");
    engine::GameObject::Destroy(&counter->gameObject());
    Step();
    EXPECT_EQ(StateShop::OnUpdateCoin().listenerCount(), 0);
}

}  // namespace
