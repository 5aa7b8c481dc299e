#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/mission_pass/ui/MissionPassEventPopup.h"
#include "support/EngineFixture.h"

namespace {

// An explaining panel with an overlay, three popped pictures and a description.
class PassPanelsTest : public testing_support::EngineFixture {
protected:
    template <class Panel>
    Panel* Make() {
        engine::GameObject* root = engine::GameObject::CreateUI("Panel");
        engine::GameObject* overlay = engine::GameObject::CreateUI("Overlay", &root->transform());
        engine::GameObject* text = engine::GameObject::CreateUI("Text", &root->transform());
        std::vector<engine::Ref<engine::Transform>> popped;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* picture =
                engine::GameObject::CreateUI("Picture", &root->transform());
            picture->AddComponent<engine::ui::Image>();
            popped.emplace_back(&picture->transform());
        }
        auto* panel = root->AddComponent<Panel>();
        panel->imageOverlay = overlay->AddComponent<engine::ui::Image>();
        panel->textDescription = text->AddComponent<engine::ui::Text>();
        panel->images = popped;
        panel->maskableGraphics = {panel->textDescription.get()};
        panel->Init();
        return panel;
    }
    static std::vector<engine::Ref<engine::Transform>>& Popped(MissionPassPanelInfo* panel) {
        return panel->images;
    }

    // When each popped picture, then the text, first grows from nothing, in seconds from OnEnter.
    std::vector<double> PopInStarts(MissionPassPanelInfo* panel) {
        panel->OnEnter();
        std::vector<engine::Transform*> watched;
        for (auto& t : Popped(panel)) watched.push_back(t.get());
        watched.push_back(&panel->textDescription->transform());
        std::vector<double> starts(watched.size(), -1);
        const double frame = 1.0 / 60;
        for (int f = 1; f <= 180; ++f) {
            Step();
            for (size_t i = 0; i < watched.size(); ++i)
                if (starts[i] < 0 && watched[i]->localScale().x > 0) starts[i] = f * frame;
        }
        return starts;
    }
};

TEST_F(PassPanelsTest, ThePicturesPopInOneAfterTheOtherAndTheTextLast) {
    for (const bool bank : {false, true}) {
        SCOPED_TRACE(bank ? "bonus bank" : "info");
        MissionPassPanelInfo* panel =
            bank ? static_cast<MissionPassPanelInfo*>(Make<MissionPassPanelBonusBankReward>())
                 : Make<MissionPassPanelInfo>();
        EXPECT_FALSE(panel->imageOverlay->gameObject().activeSelf()) << "hidden until entered";
        const std::vector<double> starts = PopInStarts(panel);
        const double expected[] = {0.3, 0.6, 0.9, 2.1};
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(starts[i], expected[i], 2.0 / 60) << i;
        for (auto& t : Popped(panel)) EXPECT_FLOAT_EQ(t->localScale().x, 1);
        EXPECT_TRUE(panel->imageOverlay->gameObject().activeSelf());
        EXPECT_NEAR(panel->imageOverlay->color.a, 0.98f, 1e-3);
        engine::GameObject::Destroy(&panel->gameObject());
        Step();
    }
}

TEST_F(PassPanelsTest, LeavingStopsThePopInAndHidesTheOverlayAfterItsFade) {
    auto* panel = Make<MissionPassPanelBonusBankReward>();
    int entered = 0, closed = 0;
    panel->OnEnterTrigger.AddListener([&] { ++entered; });
    panel->OnCloseTrigger.AddListener([&] { ++closed; });
    panel->OnEnter();
    StepSeconds(0.35);  // the first picture is on its way, the others not yet
    panel->OnExit();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(closed, 1);
    StepSeconds(0.1);  // the fades take 0.2 / 3 s
    EXPECT_FALSE(panel->imageOverlay->gameObject().activeSelf());
    const float frozen = panel->images[1]->localScale().x;
    StepSeconds(1);
    EXPECT_EQ(panel->images[1]->localScale().x, frozen) << "its pop-in was stopped";
    EXPECT_EQ(panel->textDescription->transform().localScale().x, 0);
    EXPECT_NEAR(panel->textDescription->color.a, 0, 1e-3) << "the graphics fade out";
}

}  // namespace
