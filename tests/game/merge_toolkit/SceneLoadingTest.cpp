#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/merge/core/toolkit/BufferSceneLoader.h"
#include "game/merge/core/toolkit/SceneLoadTransition.h"
#include "support/EngineFixture.h"

using MergeGame::BufferSceneLoader;
using MergeGame::SceneLoadTransition;

namespace {

class SceneLoadingTest : public testing_support::EngineFixture {
protected:
    std::shared_ptr<SoSystem::StringVariable> request =
        std::make_shared<SoSystem::StringVariable>();
    std::shared_ptr<SoSystem::BoolVariable> byAddress = std::make_shared<SoSystem::BoolVariable>();
    std::vector<std::string> events;
    // Every finished load with its frame, and the frames of the transition's loaded events.
    std::vector<std::pair<std::string, int64_t>> loads;
    std::vector<int64_t> loadedEvents;
    BufferSceneLoader* loader = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        auto& scenes = engine().scenes();
        scenes.AddToBuildList("Home", [](engine::Scene& s) { s.CreateGameObject("HomeRoot"); });
        scenes.AddToBuildList("Target", [](engine::Scene& s) { s.CreateGameObject("TargetRoot"); });
        BufferSceneLoader::RegisterBufferScene(scenes, request, byAddress);
        scenes.sceneLoaded = [this](engine::Scene& s, engine::LoadSceneMode) {
            loads.emplace_back(s.name(), engine::Time::frameCount());
        };
        scenes.LoadScene("Home");
        Step();

        // Both kept across loads, as their scene data says.
        auto* kept = engine::GameObject::Create("Transition");
        kept->SetActive(false);
        auto* transition = kept->AddComponent<SceneLoadTransition>();
        transition->_dontDestroyOnLoad = true;
        transition->_onEnable.AddListener([this] { events.push_back("transition enabled"); });
        transition->_onSceneLoaded.AddListener(
            [this] { loadedEvents.push_back(engine::Time::frameCount()); });
        kept->SetActive(true);

        auto* go = engine::GameObject::Create("Loader");
        engine::GameObject::DontDestroyOnLoad(go);
        loader = go->AddComponent<BufferSceneLoader>();
        loader->_requestLoadScene = request;
        loader->_isLoadByAddress = byAddress;
        loader->_loadByAddress = true;
        loader->_onReceivedLoadRequest.AddListener([this] { events.push_back("received"); });
        loader->_onStartLoad.AddListener([this] { events.push_back("start"); });
        events.clear();
        loads.clear();
    }
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> out;
        for (const auto& l : loads) out.push_back(l.first);
        return out;
    }
};

TEST_F(SceneLoadingTest, ABufferedLoadRaisesTheTransitionOnceForTheTargetTwoFramesLater) {
    loader->LoadScene("Target");
    EXPECT_EQ(events, (std::vector<std::string>{"received"}));
    StepSeconds(0.9);
    EXPECT_EQ(events, (std::vector<std::string>{"received"}));
    StepSeconds(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"received", "start"}));
    EXPECT_EQ(request->Value(), "Target");
    EXPECT_TRUE(byAddress->Value());
    Step(5);
    ASSERT_EQ(LoadedNames(), (std::vector<std::string>{"BufferScene", "Target"}));
    EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "Target");
    EXPECT_EQ(engine().scenes().GetSceneByName("Home"), nullptr);
    EXPECT_EQ(engine().scenes().GetSceneByName("BufferScene"), nullptr);
    ASSERT_EQ(loadedEvents.size(), 1u);
    EXPECT_EQ(loadedEvents[0] - loads[1].second, 2);

    // The stored name loads the same scene again.
    loader->LoadRequestedScene();
    StepSeconds(1.2);
    EXPECT_EQ(LoadedNames(),
              (std::vector<std::string>{"BufferScene", "Target", "BufferScene", "Target"}));
    EXPECT_EQ(loadedEvents.size(), 2u);
}

TEST_F(SceneLoadingTest, ADirectLoadSkipsTheBufferSceneAndTheDelay) {
    loader->_requestSceneName = "Target";
    auto op = loader->LoadRequestedSceneAsync();
    ASSERT_TRUE(op);
    EXPECT_EQ(events, (std::vector<std::string>{"received", "start"}));
    EXPECT_EQ(request->Value(), "Target");
    for (int i = 0; i < 20 && !op->IsDone(); ++i) Step();
    ASSERT_TRUE(op->IsDone());
    Step(3);
    ASSERT_EQ(LoadedNames(), (std::vector<std::string>{"Target"}));
    ASSERT_EQ(loadedEvents.size(), 1u);
    EXPECT_EQ(loadedEvents[0] - loads[0].second, 2);
}

TEST_F(SceneLoadingTest, ADisabledTransitionHearsNoLoad) {
    auto* transition = SceneLoadTransition::instance();
    ASSERT_NE(transition, nullptr);
    transition->SetEnabled(false);
    engine().scenes().LoadScene("Target");
    Step(4);
    EXPECT_TRUE(loadedEvents.empty());
    transition->SetEnabled(true);  // heard again, and told once
    engine().scenes().LoadScene("Home");
    Step(4);
    EXPECT_EQ(loadedEvents.size(), 1u);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Target", "Home"}));
}

}  // namespace
