#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/GButton.h"
#include "game/shop/EventOfferPack.h"
#include "game/shop/EventOfferResourceChanger.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// A frame with every part its looks touch: three pictures of each kind, three buttons, two
// decorations and two packs.
class EventOfferFrameTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::CreateUI("Frame");
        frame = root->AddComponent<EventOfferResourceChanger>();
        auto image = [&](const char* name) {
            return GameObject::CreateUI(name, &root->transform())
                ->AddComponent<engine::ui::Image>();
        };
        frame->_background = image("Background");
        frame->_foreground = image("Foreground");
        frame->_light = image("Light");
        frame->_textTimer =
            GameObject::CreateUI("Timer", &root->transform())->AddComponent<engine::ui::Text>();
        for (int i = 0; i < 2; ++i) frame->_decorativeComponents.emplace_back(image("Deco"));
        for (int i = 0; i < 3; ++i) {
            frame->_gButtons.emplace_back(
                GameObject::CreateUI("Button", &root->transform())->AddComponent<GButton>());
            frame->_spritesBackground.push_back({"Sprites/UI/back" + std::to_string(i), {}});
            frame->_spritesForeground.push_back({"Sprites/UI/daily_cell", {}});
        }
        for (int i = 0; i < 2; ++i) {
            GameObject* pack = GameObject::CreateUI("Pack", &root->transform());
            auto* card = pack->AddComponent<EventOfferPack>();
            card->LockPart = GameObject::CreateUI("Lock", &pack->transform());
            card->ActivePart = GameObject::CreateUI("Active", &pack->transform());
            card->DonePart = GameObject::CreateUI("Done", &pack->transform());
            frame->_packs.emplace_back(card);
        }
        Step();
    }
    static bool On(const engine::Component* c) { return c->gameObject().activeSelf(); }
    static Vec2 At(const engine::Component* c) {
        return c->gameObject().rectTransform()->anchoredPosition;
    }
    // Buttons 0-2, decorations 0-1, packs 0-1, foreground: 1 shown, 0 hidden.
    std::string Shown() const {
        std::string s;
        for (const auto& b : frame->_gButtons) s += On(b.get()) ? '1' : '0';
        s += ' ';
        for (const auto& d : frame->_decorativeComponents) s += On(d.get()) ? '1' : '0';
        s += ' ';
        for (const auto& p : frame->_packs) s += On(p.get()) ? '1' : '0';
        s += ' ';
        s += On(frame->_foreground.get()) ? '1' : '0';
        return s;
    }
    EventOfferResourceChanger* frame = nullptr;
};

TEST_F(EventOfferFrameTest, EachStateGivesItsPicturesAndLayout) {
    const struct {
        EventOfferState state;
        const char* shown;
        const char* background;
        float grey;
        Vec2 timer;
        int timerSize;
        Vec2 light;
    } cases[] = {
        {EventOfferState::Thanksgiving,
         "100 00 00 1",
         "Sprites/UI/back0",
         0.67f,
         {35.56f, 369},
         40,
         {0, 240.8f}},
        {EventOfferState::BlackFriday,
         "100 00 00 1",
         "Sprites/UI/back1",
         1,
         {35.56f, 408.28f},
         40,
         {0, 240.8f}},
        {EventOfferState::Xmas,
         "011 11 11 0",
         "Sprites/UI/back2",
         1,
         {22.1f, 542.5f},
         30,
         {0, 265.1f}},
        {EventOfferState::Xmas1Pack,
         "011 11 01 0",
         "Sprites/UI/back2",
         1,
         {22.1f, 542.5f},
         30,
         {0, 229.7f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EventOfferResourceChanger::StateName(c.state));
        frame->SetState({{"state", static_cast<int>(c.state)}});
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(frame->_background->sprite.path, c.background);
        EXPECT_FLOAT_EQ(frame->_background->color.r, c.grey);
        EXPECT_EQ(At(frame->_textTimer.get()), c.timer);
        EXPECT_EQ(frame->_textTimer->fontSize, c.timerSize);
        EXPECT_EQ(At(frame->_light.get()), c.light);
        EXPECT_TRUE(Logged(std::string("state: ") + EventOfferResourceChanger::StateName(c.state)));
    }
    // The Christmas looks differ in pack 1: locked beside pack 0, or alone and takeable.
    frame->SetState({{"state", 2}});
    EXPECT_EQ(At(frame->_packs[1].get()), (Vec2{0, -281.71f}));
    EXPECT_TRUE(frame->_packs[1]->LockPart->activeSelf());
    frame->SetState({{"state", 3}});
    EXPECT_EQ(At(frame->_packs[1].get()), (Vec2{0, 31.5f}));
    EXPECT_FALSE(frame->_packs[1]->LockPart->activeSelf());
    EXPECT_TRUE(frame->_packs[1]->ActivePart->activeSelf());
    EXPECT_EQ(frame->_textTimer->color.r, 53 / 255.0f);
    frame->SetState({{"state", 1}});
    EXPECT_EQ(At(frame->_gButtons[0].get()), (Vec2{0, -537}));
    EXPECT_FLOAT_EQ(At(frame->_foreground.get()).y, 20.8f);
}

TEST_F(EventOfferFrameTest, AMessageWithoutAKnownStateChangesNothing) {
    frame->SetState({{"state", 0}});
    const std::string before = Shown();
    for (const auto& message : {std::map<std::string, int>{}, {{"state", 4}}, {{"state", -1}}}) {
        frame->SetState(message);
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(frame->_background->sprite.path, "Sprites/UI/back0");
    }
}

TEST_F(EventOfferFrameTest, TheLightTurnsOnceEvery16SecondsUntilStopped) {
    frame->SetState({{"state", 2}});
    engine::Transform& light = frame->_light->transform();
    StepSeconds(4);
    EXPECT_NEAR(light.localEulerAngles().z, 90, 3);
    StepSeconds(8);
    EXPECT_NEAR(light.localEulerAngles().z, 270, 3);
    frame->StopAnimationLight();
    const float stopped = light.localEulerAngles().z;
    StepSeconds(2);
    EXPECT_EQ(light.localEulerAngles().z, stopped);
    // A hidden light is not set turning.
    frame->_light->gameObject().SetActive(false);
    frame->PlayAnimationLight();
    EXPECT_FALSE(engine::Tweens::IsTweening(&light));
}

}  // namespace
