#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/shop/EventOfferPack.h"
#include "support/EngineFixture.h"

namespace {

class EventOfferOldCardTest : public testing_support::EngineFixture {
protected:
    template <class Card>
    Card* Make() {
        engine::GameObject* root = engine::GameObject::CreateUI("Card");
        auto* card = root->AddComponent<Card>();
        auto part = [&](const char* name) {
            return engine::GameObject::CreateUI(name, &root->transform());
        };
        auto image = [&](engine::GameObject* under, const char* name) {
            auto* i = engine::GameObject::CreateUI(name, &under->transform())
                          ->AddComponent<engine::ui::Image>();
            i->sprite.path = "Sprites/UI/lock";
            return i;
        };
        card->LockPart = part("Lock");
        card->ActivePart = part("Active");
        card->DonePart = part("Done");
        card->TakeButton = image(root, "Take");
        card->ImageLock = image(card->LockPart.get(), "ImageLock");
        card->ImageDone1 = image(card->DonePart.get(), "ImageDone1");
        card->ImageCheck = image(card->DonePart.get(), "ImageCheck");
        return card;
    }
    // Lock, active, done, take button.
    static std::string Parts(const EventOfferPack& c) {
        std::string s;
        for (const engine::GameObject* go :
             {c.LockPart.get(), c.ActivePart.get(), c.DonePart.get(), &c.TakeButton->gameObject()})
            s += go->activeSelf() ? '1' : '0';
        return s;
    }
};

TEST_F(EventOfferOldCardTest, EachLookShowsItsParts) {
    struct Case {
        const char* name;
        void (EventOfferPack::*show)();
        const char* parts;
        const char* newerParts;
    };
    const Case cases[] = {
        {"locked", &EventOfferPack::ShowLockPart, "1111", "1101"},
        {"active", &EventOfferPack::ShowActivePart, "0101", "0101"},
        {"done", &EventOfferPack::ShowDonePart, "0110", "0110"},
        {"turning active", &EventOfferPack::DoAnimActive, "0111", "0111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventOfferPack* older = Make<EventOfferPack>();
        EventOfferPack* newer = Make<NewFeature::EventOfferHalloween2022::EventOfferPack>();
        (older->*c.show)();
        (newer->*c.show)();
        EXPECT_EQ(Parts(*older), c.parts);
        EXPECT_EQ(Parts(*newer), c.newerParts);
    }
}

TEST_F(EventOfferOldCardTest, TakingTicksTheCardAndAResetPutsThePicturesBack) {
    EventOfferPack* card = Make<EventOfferPack>();
    card->ShowActivePart();
    card->DoAnimDone();
    EXPECT_EQ(Parts(*card), "0110");
    EXPECT_FLOAT_EQ(card->ImageCheck->color.a, 0);
    EXPECT_FLOAT_EQ(card->ImageCheck->transform().localScale().x, 2);
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(card->ImageCheck->color.a, 1);
    EXPECT_FLOAT_EQ(card->ImageDone1->color.a, 0.9f);
    EXPECT_FLOAT_EQ(card->ImageCheck->transform().localScale().x, 1);

    // A reset in the middle of the animation stops it at rest.
    card->DoAnimDone();
    StepSeconds(0.4);
    card->ShowDonePart();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(card->ImageCheck->color.a, 1);
    EXPECT_FLOAT_EQ(card->ImageCheck->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(card->ImageDone1->color.a, 0.9f);
    EXPECT_FLOAT_EQ(card->ImageLock->color.a, 1);
}

}  // namespace
