#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "game/shop/EventOfferPack2.h"
#include "support/EngineFixture.h"

namespace {

using namespace NewFeature::EventOfferHalloween2022;

PackData Pack(bool free) {
    return {"Sleigh", {{RewardType::Hint, 2}, {RewardType::None, 0}, {RewardType::Coin, 50}}, free};
}

class EventOfferCardTest : public testing_support::EngineFixture {
protected:
    EventOfferPack2* Card(bool free) {
        engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        EventOfferPack2* card =
            EventOfferPack2::Create(canvas->transform(), "Pack", [this] { ++taps; });
        card->SetPack(Pack(free));
        return card;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) {
        return o && o->activeInHierarchy();
    }
    int taps = 0;
};

// Locked or not, a free pack says FREE and a paid one TAKE; only the unlocked look takes taps.
TEST_F(EventOfferCardTest, EachLookShowsTheLabelOfItsKind) {
    struct Case {
        bool unlocked, free;
    };
    for (const Case c :
         {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.unlocked ? "unlocked " : "locked ") +
                     (c.free ? "free" : "paid"));
        EventOfferPack2* card = Card(c.free);
        card->UpdateUI(c.unlocked);
        EXPECT_EQ(Shown(card->_gameObjectLock), !c.unlocked);
        EXPECT_EQ(card->_button->interactable(), c.unlocked);
        EXPECT_FALSE(card->_rectTransformTick->gameObject().activeSelf());
        const EventOfferPack2_TextDetail& look = c.unlocked ? *card->UnlockedText : *card->LockText;
        const EventOfferPack2_TextDetail& other =
            c.unlocked ? *card->LockText : *card->UnlockedText;
        EXPECT_FALSE(other.gameObject().activeSelf());
        EXPECT_EQ(Shown(look.TextFree()), c.free);
        EXPECT_EQ(Shown(look.TextTake()), !c.free);
        EXPECT_FALSE(Shown(look.RewardVideo()));
    }
}

TEST_F(EventOfferCardTest, ATakenCardFoldsAwayOrKeepsItsPlaceWithATick) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "folds away" : "keeps its place");
        EventOfferPack2* card = Card(false);
        card->hideAfterTaking = hide;
        card->UpdateUI(true);
        const float height = card->_rectTransformPanel->sizeDelta.y;
        ASSERT_GT(height, 0);
        card->DoAnimDone(0);
        EXPECT_TRUE(card->_rectTransformTick->gameObject().activeSelf());
        StepSeconds(1.1);
        EXPECT_FALSE(card->_rectTransformButton->gameObject().activeSelf()) << "button gone";
        EXPECT_FLOAT_EQ(card->_rectTransformTick->localScale().x, 1);
        StepSeconds(1.5);
        EXPECT_FLOAT_EQ(card->_rectTransformPanel->sizeDelta.y, hide ? 0 : height);
        EXPECT_FLOAT_EQ(card->_rectTransformPanel->localScale().x, hide ? 0 : 1);
    }
}

TEST_F(EventOfferCardTest, SizesUnlockAndComingBack) {
    EventOfferPack2* card = Card(true);
    const engine::Vec2 full = card->_rectTransformPanel->sizeDelta;
    card->SetHideSize();
    EXPECT_FLOAT_EQ(card->_rectTransformPanel->sizeDelta.y, 0);
    EXPECT_TRUE(card->_layoutElement->ignoreLayout);
    EXPECT_EQ(card->DoAnimIdle(), 0) << "a folded card does not bounce";

    card->DoAnimShow(0);
    EXPECT_FALSE(card->_layoutElement->ignoreLayout);
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(card->_rectTransformPanel->sizeDelta.y, 0) << "waits a second";
    StepSeconds(0.5);
    EXPECT_EQ(card->_rectTransformPanel->sizeDelta, full);

    card->UpdateUI(false);
    card->DoAnimUnlock(0);
    StepSeconds(1.1);
    EXPECT_FALSE(card->_button->interactable());
    StepSeconds(0.3);
    EXPECT_TRUE(card->_button->interactable());
    EXPECT_FALSE(card->_gameObjectLock->activeSelf());
}

TEST_F(EventOfferCardTest, IdleBounceStaggersTheIconsAndEndsAtRest) {
    EventOfferPack2* card = Card(false);
    ASSERT_EQ(card->_imageItems.size(), 2u) << "one icon per reward, none for an empty line";
    const engine::Vec3 rest = card->_imageItems[1]->localPosition();
    EXPECT_FLOAT_EQ(card->DoAnimIdle(), 0.2f);
    StepSeconds(0.1 + 0.86 / 3 + 0.05);
    EXPECT_GT(card->_imageItems[1]->localPosition().y, rest.y - 2.01f);
    EXPECT_NE(card->_imageItems[1]->localScale(), (engine::Vec3{1, 1, 1})) << "mid bounce";
    StepSeconds(1.0);
    EXPECT_EQ(card->_imageItems[1]->localPosition(), rest);
    EXPECT_EQ(card->_imageItems[1]->localScale(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
