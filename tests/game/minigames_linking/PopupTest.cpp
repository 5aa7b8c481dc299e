#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/minigames/linking/EventDispatcher.h"
#include "game/minigames/linking/GameCompliment.h"
#include "game/minigames/linking/GamePopup.h"
#include "game/minigames/linking/PopupController.h"
#include "game/minigames/linking/config.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using ID = EventDispatcher::EventID;

// A node that notes when it was told to fade and with what delay.
class RecordingNode : public GameStateNode {
public:
    std::vector<float>* outs = nullptr;
    std::vector<float> ins;
    void FadeInAnimation(float delay, bool) override { ins.push_back(delay); }
    void FadeOutAnimation(float delay) override {
        if (outs) outs->push_back(delay);
        lastOut = delay;
    }
    float lastOut = -1;
};

class LinkingPopupTest : public testing_support::EngineFixture {
protected:
    struct Built {
        GamePopup* popup;
        std::vector<RecordingNode*> nodes;
        RecordingNode* background;
    };
    template <class P = GamePopup>
    Built Popup(int nodeCount, float nodeOut) {
        auto* go = GameObject::CreateUI("Popup");
        go->SetActive(false);
        auto* popup = go->AddComponent<P>();
        auto* canvasGroup = go->AddComponent<engine::ui::CanvasGroup>();
        popup->SetFrame(canvasGroup, &GameObject::CreateUI("Panel", &go->transform())->transform());
        Built b{popup, {}, nullptr};
        for (int i = 0; i < nodeCount; ++i) {
            auto* node =
                GameObject::CreateUI("Node", &go->transform())->AddComponent<RecordingNode>();
            node->durationOut = nodeOut;
            node->durationIn = 0.4f;
            node->outs = &outs_;
            popup->AllStateNodes.emplace_back(node);
            b.nodes.push_back(node);
        }
        b.background = GameObject::CreateUI("Background")->AddComponent<RecordingNode>();
        popup->background = engine::Ref<GameStateNode>(b.background);
        return b;
    }
    std::vector<float> outs_;
};

TEST_F(LinkingPopupTest, AnAnimatedCloseFadesNodesLastFirstThenTheBackgroundThenThePanel) {
    Built b = Popup(3, 0.2f);
    config::NoAction = true;
    b.popup->Open(true, GamePopup::TypePopup::Only);
    EXPECT_TRUE(config::IsPopup);
    EXPECT_EQ(b.nodes[0]->ins, std::vector<float>{0});
    EXPECT_EQ(b.nodes[2]->ins, std::vector<float>{0.4f});
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(b.popup->_canvasGroup->alpha, 1);

    b.popup->Close(true);
    EXPECT_FALSE(config::IsPopup);  // at once
    ASSERT_EQ(outs_.size(), 3u);
    EXPECT_FLOAT_EQ(b.nodes[2]->lastOut, 0);
    EXPECT_FLOAT_EQ(b.nodes[1]->lastOut, 0.1f);
    EXPECT_FLOAT_EQ(b.nodes[0]->lastOut, 0.2f);
    EXPECT_FLOAT_EQ(b.background->lastOut, 0.4f);
    StepSeconds(0.45);
    EXPECT_TRUE(b.popup->gameObject().activeSelf());
    EXPECT_TRUE(config::NoAction);
    StepSeconds(0.1);
    EXPECT_FALSE(b.popup->gameObject().activeSelf());
    EXPECT_FALSE(config::NoAction);
    EXPECT_NEAR(b.popup->moveablePanel->localScale().x, 0.9f, 1e-5);
}

TEST_F(LinkingPopupTest, OpeningAnOpenPopupChangesNothingAndAPlainCloseIsAtOnce) {
    Built b = Popup(2, 0.2f);
    b.popup->Open(false, GamePopup::TypePopup::Override);
    EXPECT_FLOAT_EQ(b.popup->_canvasGroup->alpha, 1);
    b.popup->_canvasGroup->alpha = 0.5f;
    b.popup->moveablePanel->SetLocalScale({0.7f, 0.7f, 0.7f});
    b.popup->Open(true, GamePopup::TypePopup::Only);
    EXPECT_FLOAT_EQ(b.popup->_canvasGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(b.popup->moveablePanel->localScale().x, 0.7f);
    EXPECT_EQ(b.nodes[0]->ins.size(), 1u);

    config::NoAction = true;
    b.popup->Close(false);
    EXPECT_FALSE(b.popup->gameObject().activeSelf());
    EXPECT_FALSE(config::NoAction);
    EXPECT_EQ(outs_, (std::vector<float>{0, 0}));
    EXPECT_FLOAT_EQ(b.background->lastOut, 0);
}

TEST_F(LinkingPopupTest, TheControllerOpensAndClosesPopupsByName) {
    Built b = Popup(1, 0.2f);
    PopupController* controller = PopupController::instance();
    controller->SetPopup(PopupController::PopupName::Pause, b.popup);
    EXPECT_EQ(controller->GetPopup(PopupController::PopupName::Pause), b.popup);
    EXPECT_EQ(controller->GetPopupTranform(PopupController::PopupName::Win), nullptr);
    controller->LoadPopup(PopupController::PopupName::Win, GamePopup::TypePopup::Only);  // none
    controller->LoadPopup(PopupController::PopupName::Pause, GamePopup::TypePopup::Only);
    EXPECT_TRUE(b.popup->gameObject().activeSelf());
    controller->ClosePopup(PopupController::PopupName::Pause);
    StepSeconds(0.5);
    EXPECT_FALSE(b.popup->gameObject().activeSelf());
}

TEST_F(LinkingPopupTest, AComplimentGrowsRisesAndGoesAndRestartsFromNothing) {
    Built b = Popup<GameCompliment>(0, 0.2f);
    auto* banner = static_cast<GameCompliment*>(b.popup);
    banner->gameObject().SetActive(true);
    banner->Open(true, GamePopup::TypePopup::Only);
    StepSeconds(0.5);
    EXPECT_NEAR(banner->moveablePanel->localScale().x, 0.5f, 1e-5);
    banner->Open(true, GamePopup::TypePopup::Only);
    EXPECT_FLOAT_EQ(banner->moveablePanel->localScale().x, 0);
    EXPECT_FLOAT_EQ(banner->moveablePanel->localPosition().y, 0);
    StepSeconds(1.05);
    EXPECT_NEAR(banner->moveablePanel->localPosition().y, 200, 1e-3);
    StepSeconds(0.2);
    EXPECT_FALSE(banner->gameObject().activeSelf());
    EXPECT_FALSE(config::IsPopup);
}

TEST_F(LinkingPopupTest, TheHubPassesEventsToItsListenersOnly) {
    EventDispatcher* hub = EventDispatcher::Instance();
    EXPECT_TRUE(EventDispatcher::HasInstance());
    EXPECT_EQ(hub->gameObject().name(), "Singleton - EventDispatcher");
    EXPECT_EQ(EventDispatcher::Instance(), hub);

    ClearLog();
    hub->PostEvent(ID::OpenGamePopup, 3);
    EXPECT_TRUE(Logged("No listeners for this event : OpenGamePopup"));

    std::vector<int> got;
    const auto first = hub->RegisterListener(
        ID::OpenGamePopup, [&](const std::any& p) { got.push_back(std::any_cast<int>(p)); });
    EventDispatcherExtension::RegisterListener(*hub, ID::OpenGamePopup, [&](const std::any& p) {
        got.push_back(10 * std::any_cast<int>(p));
    });
    EventDispatcherExtension::PostEvent(*hub, ID::OpenGamePopup, std::any(2));
    EXPECT_EQ(got, (std::vector<int>{2, 20}));
    hub->RemoveListener(ID::OpenGamePopup, first);
    hub->PostEvent(ID::OpenGamePopup, 4);
    EXPECT_EQ(got, (std::vector<int>{2, 20, 40}));

    ClearLog();
    hub->RemoveListener(ID::UseBooster, first);
    EXPECT_TRUE(Logged("RemoveListener, not found key : UseBooster"));
    const auto only = hub->RegisterListener(ID::UsingCoin, [](const std::any&) {});
    hub->RemoveListener(ID::UsingCoin, only);
    hub->PostEvent(ID::UsingCoin);
    EXPECT_TRUE(Logged("PostEvent UsingCoin, but no listener remain, Remove this key"));
    ClearLog();
    hub->PostEvent(ID::UsingCoin);
    EXPECT_TRUE(Logged("No listeners for this event : UsingCoin"));

    // A second hub gives way to the first.
    auto* second = GameObject::Create("Another")->AddComponent<EventDispatcher>();
    EXPECT_TRUE(
        Logged("An instance of EventDispatcher already exist : <Singleton - EventDispatcher>, "
               "So destroy this instance : <Another>!!"));
    (void)second;
    Step();
    EXPECT_EQ(EventDispatcher::Instance(), hub);
    GameObject::Destroy(&hub->gameObject());
    Step();
    EXPECT_FALSE(EventDispatcher::HasInstance());
}

}  // namespace
