/*
 * Drives scene loads, unloads and prefab instantiation frame by frame and checks which objects are
 * alive afterwards. Each build-list entry has a callback that creates one root with a distinctive
 * name, so looking up that name tells whether the scene's content exists. Requests go through
 * engine().scenes(), and a test calls Step before it looks, because a load takes effect during a
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneLoadedListeners.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SceneTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& sm = engine().scenes();
        // The order of registration fixes the build indices: Loader is 0, Ads 1 and Game 2, so
        // LoadScene(2) means Game.
        sm.AddToBuildList("Loader", [](Scene& s) { s.CreateGameObject("LoaderRoot"); });
        sm.AddToBuildList("Ads", [](Scene& s) { s.CreateGameObject("AdsRoot"); });
        sm.AddToBuildList("Game", [](Scene& s) { s.CreateGameObject("GameRoot"); });
    }
};

TEST_F(SceneTest, SingleLoadReplacesScenesAtFrameEnd) {
    auto& sm = engine().scenes();
    sm.LoadScene("Loader");
    EXPECT_EQ(GameObject::Find("LoaderRoot"), nullptr);
    Step();
    EXPECT_NE(GameObject::Find("LoaderRoot"), nullptr);
    EXPECT_EQ(sm.GetActiveScene()->name(), "Loader");
    EXPECT_EQ(sm.GetActiveScene()->buildIndex(), 0);
    sm.LoadScene(2);
    Step();
    EXPECT_EQ(GameObject::Find("LoaderRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneTest, HeldLoadStopsAtNinetyPercentAndActivatesOnRelease) {
    auto& sm = engine().scenes();
    sm.LoadScene("Loader");
    Step();
    sm.LoadScene("Ads", LoadSceneMode::Additive);
    Step();
    // Kept is made outside the scene callbacks and marked to outlive loads, so its Ref must still
    // hold after Loader and Ads are replaced.
    Ref<GameObject> kept(GameObject::Create("Kept"));
    GameObject::DontDestroyOnLoad(kept.get());

    auto op = sm.LoadSceneAsync("Game");
    op->allowSceneActivation = false;
    Step(20);
    EXPECT_EQ(op->Progress(), 0.9f);  // exact: loaders test progress >= 0.9f
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
    EXPECT_NE(GameObject::Find("AdsRoot"), nullptr);

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("LoaderRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("AdsRoot"), nullptr);
    EXPECT_TRUE(kept);
    // Two scenes were loaded and the single load replaced both; the kept object adds nothing to
    // the count.
    EXPECT_EQ(sm.sceneCount(), 1);
}

TEST_F(SceneTest, AdditiveLoadKeepsActiveSceneAndUnloadRemovesOne) {
    auto& sm = engine().scenes();
    sm.LoadScene("Loader");
    Step();
    auto op = sm.LoadSceneAsync("Ads", LoadSceneMode::Additive);
    Step(5);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(sm.GetActiveScene()->name(), "Loader");
    EXPECT_EQ(sm.sceneCount(), 2);
    sm.UnloadSceneAsync("Ads");
    Step();
    EXPECT_EQ(sm.sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("AdsRoot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    // An unknown name gives a null operation, so callers must test the result before using it.
    EXPECT_EQ(engine().scenes().LoadSceneAsync("Nope"), nullptr);
    EXPECT_TRUE(Logged("'Nope' is not in the build list"));
}

TEST_F(SceneTest, ObjectsOfUnloadedSceneAreDestroyed) {
    auto& sm = engine().scenes();
    sm.LoadScene("Loader");
    Step();
    // This Ref does not keep its object alive: it turns false once the object is destroyed with
    // its scene.
    Ref<GameObject> r(GameObject::Find("LoaderRoot"));
    sm.LoadScene("Game");
    Step();
    EXPECT_FALSE(r);
}

TEST_F(SceneTest, InstantiateWakesTheWholeTemplateTogether) {
    std::vector<std::string> seen;
    struct Wants : Behaviour {
        std::vector<std::string>* seen = nullptr;
        void Awake() override {
            // The sibling built after this component must already exist.
            seen_child = transform().Find("Child") != nullptr;
        }
        bool seen_child = false;
    };
    // Child is created after AddComponent, so an Awake run straight from AddComponent would find
    // no child and leave seen_child false. It has to wait until this callback has built the whole
    // tree.
    Prefab prefab("Tile", [](GameObject& root) {
        root.AddComponent<Wants>();
        GameObject::Create("Child", &root.transform());
    });
    GameObject* go = GameObject::Instantiate(prefab);
    EXPECT_EQ(go->name(), "Tile(Clone)");
    EXPECT_TRUE(go->GetComponent<Wants>()->seen_child);
}

}  // namespace

namespace {
TEST_F(SceneTest, LoadedListenersHearEveryLoadAfterTheCallbackThatWasThere) {
    auto& sm = engine().scenes();
    std::vector<std::string> heard;
    sm.sceneLoaded = [&](Scene& s, LoadSceneMode) { heard.push_back("own:" + s.name()); };
    const int first = SceneLoadedListeners::Add(
        [&](Scene& s, LoadSceneMode) { heard.push_back("1:" + s.name()); });
    SceneLoadedListeners::Add([&](Scene& s, LoadSceneMode mode) {
        heard.push_back("2:" + s.name() + (mode == LoadSceneMode::Additive ? "+" : ""));
        // Removing from inside a call takes effect from the next load.
        SceneLoadedListeners::Remove(first);
    });
    sm.LoadScene("Loader");
    Step();
    sm.LoadScene("Ads", LoadSceneMode::Additive);
    Step();
    // The second load calls Remove with the same id again; that changes nothing, so the count
    // stays at 1.
    EXPECT_EQ(SceneLoadedListeners::Count(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"own:Loader", "1:Loader", "2:Loader", "own:Ads",
                                               "2:Ads+"}));
}
}  // namespace
