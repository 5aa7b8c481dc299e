#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Records every callback into a shared journal as "name:Callback".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& who, const char* what) { lines.push_back(who + ":" + what); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};
Journal* g_journal = nullptr;

class Probe : public Behaviour {
public:
    std::string tag = "p";
    void Awake() override { g_journal->Add(tag, "Awake"); }
    void OnEnable() override { g_journal->Add(tag, "OnEnable"); }
    void Start() override { g_journal->Add(tag, "Start"); }
    void Update() override { g_journal->Add(tag, "Update"); }
    void LateUpdate() override { g_journal->Add(tag, "LateUpdate"); }
    void OnDisable() override { g_journal->Add(tag, "OnDisable"); }
    void OnDestroy() override { g_journal->Add(tag, "OnDestroy"); }
    void OnApplicationPause(bool p) override { g_journal->Add(tag, p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { g_journal->Add(tag, f ? "Focus" : "Unfocus"); }
    void OnApplicationQuit() override { g_journal->Add(tag, "Quit"); }
};

Probe* AddProbe(GameObject* go, const std::string& tag) {
    // The tag is only known after construction, so Awake of an active object would log "p".
    bool was = go->activeSelf();
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->tag = tag;
    go->SetActive(was);
    return p;
}

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_journal = &journal;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        g_journal = nullptr;
    }
    Journal journal;
};

using Lines = std::vector<std::string>;

struct LifecycleCase {
    const char* name;
    // Acts on a fresh active object "a" holding probe "a" (already through one frame).
    std::function<void(GameObject*, Probe*)> act;
    int frames;
    Lines expected;
};

TEST_F(LifecycleTest, OrderOfCallbacksForEachChange) {
    const std::vector<LifecycleCase> cases = {
        {"one frame", [](GameObject*, Probe*) {}, 1, {"a:Update", "a:LateUpdate"}},
        {"deactivate", [](GameObject* g, Probe*) { g->SetActive(false); }, 1, {"a:OnDisable"}},
        {"disable component",
         [](GameObject*, Probe* p) { p->SetEnabled(false); },
         1,
         {"a:OnDisable"}},
        {"disable then enable",
         [](GameObject*, Probe* p) {
             p->SetEnabled(false);
             p->SetEnabled(true);
         },
         1,
         {"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}},
        {"destroy (deferred to frame end)",
         [](GameObject* g, Probe*) { GameObject::Destroy(g); },
         1,
         {"a:OnDisable", "a:OnDestroy"}},
        {"destroy immediately",
         [](GameObject* g, Probe*) { GameObject::DestroyImmediate(g); },
         1,
         {"a:OnDisable", "a:OnDestroy"}},
        {"pause, focus, quit",
         [](GameObject*, Probe*) {
             Engine::Current().SendApplicationPause(true);
             Engine::Current().SendApplicationFocus(false);
             Engine::Current().Quit();
         },
         0,
         {"a:Pause", "a:Unfocus", "a:Quit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("a");
        Probe* p = AddProbe(go, "a");
        Step();
        journal.Take();
        c.act(go, p);
        Step(c.frames);
        EXPECT_EQ(journal.Take(), c.expected);
        if (GameObject::Find("a")) GameObject::DestroyImmediate(GameObject::Find("a"));
        journal.Take();
    }
}

TEST_F(LifecycleTest, AddedComponentWakesInsideTheCallAndStartsNextFrame) {
    GameObject* go = GameObject::Create("obj");
    go->AddComponent<Probe>();
    EXPECT_EQ(journal.Take(), (Lines{"p:Awake", "p:OnEnable"}));
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivation) {
    GameObject* go = GameObject::Create("obj");
    go->SetActive(false);
    go->AddComponent<Probe>();
    Step();
    EXPECT_TRUE(journal.Take().empty());
    go->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"p:Awake", "p:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveParentHoldsChildrenAndReactivationReenables) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    AddProbe(child, "c");
    Step();
    journal.Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(journal.Take(), (Lines{"c:OnDisable"}));
    Step();
    EXPECT_TRUE(journal.Take().empty());
    parent->SetActive(true);
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"c:OnEnable", "c:Update", "c:LateUpdate"}));
}

// A switch made from inside another one's callbacks runs in full, and the outer switch then
// goes on to the rest of its own components.
TEST_F(LifecycleTest, ASwitchInsideAnotherSwitchsCallbackRunsInFullAndTheOuterGoesOn) {
    struct Switcher : Behaviour {
        GameObject* other = nullptr;
        void OnEnable() override {
            g_journal->Add("s", "OnEnable");
            other->SetActive(!other->activeSelf());
        }
        void OnDisable() override {
            g_journal->Add("s", "OnDisable");
            other->SetActive(!other->activeSelf());
        }
    };
    GameObject* inner = GameObject::Create("inner");
    AddProbe(inner, "i1");
    AddProbe(inner, "i2");
    GameObject* outer = GameObject::Create("outer");
    outer->SetActive(false);
    outer->AddComponent<Switcher>()->other = inner;
    AddProbe(outer, "o");
    inner->SetActive(false);
    journal.Take();
    outer->SetActive(true);  // switches inner on from inside
    EXPECT_EQ(journal.Take(),
              (Lines{"s:OnEnable", "i1:OnEnable", "i2:OnEnable", "o:Awake", "o:OnEnable"}));
    outer->SetActive(false);  // and off again
    EXPECT_EQ(journal.Take(),
              (Lines{"s:OnDisable", "i1:OnDisable", "i2:OnDisable", "o:OnDisable"}));
}

TEST_F(LifecycleTest, SceneBuildWakesEveryObjectBeforeAnyStart) {
    engine().scenes().AddToBuildList("Main", [](Scene& s) {
        for (const char* n : {"x", "y"}) {
            GameObject* go = s.CreateGameObject(n);
            go->AddComponent<Probe>()->tag = n;  // batched: Awake runs after the build
        }
    });
    engine().scenes().LoadScene("Main");
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"x:Awake", "x:OnEnable", "y:Awake", "y:OnEnable"}));
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"x:Start", "y:Start", "x:Update", "y:Update", "x:LateUpdate",
                                     "y:LateUpdate"}));
}

class Spawner : public Behaviour {
public:
    void Update() override {
        if (!spawned) {
            spawned = true;
            AddProbe(GameObject::Create("late"), "late");
        }
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateFirstUpdatesNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"late:Awake", "late:OnEnable"}));
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedReferencesReadEmptyAfterTheFrame) {
    GameObject* go = GameObject::Create("gone");
    GameObject* child = GameObject::Create("child", &go->transform());
    Ref<GameObject> ref(go);
    Ref<GameObject> childRef(child);
    Ref<Probe> probe(go->AddComponent<Probe>());
    GameObject::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_TRUE(go->IsDestroyRequested());
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probe);
    EXPECT_EQ(GameObject::Find("gone"), nullptr);
}

// Lifelines are reused once nothing refers to them: a reference kept past its object must not
// come to name an object made later, and one whose object is alive must keep naming it.
TEST_F(LifecycleTest, AReferenceKeptPastItsObjectNeverNamesALaterOne) {
    Ref<GameObject> kept(GameObject::Create("first"));
    Ref<GameObject> alive(GameObject::Create("alive"));
    GameObject::Destroy(kept.get());
    Step();
    ASSERT_FALSE(kept);
    // More than a slab of lifelines made and dropped, so freed blocks are handed out again.
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> made;
        for (int i = 0; i < 800; ++i) made.push_back(GameObject::Create("later"));
        EXPECT_FALSE(kept);
        for (GameObject* g : made) GameObject::Destroy(g);
        Step();
    }
    EXPECT_FALSE(kept);
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->name(), "alive");
}

// Lifelines are kept for reuse rather than freed; the address checker must still see a dropped
// one as freed, or a use after free through one would go unnoticed under it.
TEST_F(LifecycleTest, ADroppedLifelineIsOutOfBoundsToTheAddressChecker) {
#if defined(__SANITIZE_ADDRESS__)
    const Lifeline* dropped = nullptr;
    {
        Ref<GameObject> ref(GameObject::Create("short"));
        dropped = ref.get()->lifeline().get();
        EXPECT_FALSE(__asan_address_is_poisoned(dropped));
        GameObject::Destroy(ref.get());
        Step();
    }
    EXPECT_TRUE(__asan_address_is_poisoned(dropped));
    // Handed out again (to an object or its transform), it is usable.
    bool reused = false;
    for (int i = 0; i < 8 && !reused; ++i) {
        GameObject* next = GameObject::Create("next");
        reused = next->lifeline().get() == dropped || next->transform().lifeline().get() == dropped;
    }
    ASSERT_TRUE(reused);
    EXPECT_FALSE(__asan_address_is_poisoned(dropped));
#else
    GTEST_SKIP() << "only under AddressSanitizer";
#endif
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> ref(GameObject::Create("later"));
    GameObject::Destroy(ref.get(), 0.5f);
    StepSeconds(0.4);
    EXPECT_TRUE(ref);
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("bad")->AddComponent<Thrower>();
    AddProbe(GameObject::Create("good"), "g");
    Step();
    EXPECT_TRUE(Logged("Update of bad threw: boom"));
    EXPECT_EQ(journal.Take(),
              (Lines{"g:Awake", "g:OnEnable", "g:Start", "g:Update", "g:LateUpdate"}));
}

// The frame loop skips a per-frame callback a component leaves as the base has it, one by one:
// each of these overrides just one (or inherits it) and must still get it every frame.
TEST_F(LifecycleTest, EachOverriddenFrameCallbackRunsEveryFrameWhenTheOthersAreLeftOut) {
    struct Counts {
        int fixed = 0, update = 0, late = 0;
    };
    struct OnlyFixed : Behaviour {
        Counts n;
        void FixedUpdate() override { ++n.fixed; }
    };
    struct OnlyUpdate : Behaviour {
        Counts n;
        void Update() override { ++n.update; }
    };
    struct OnlyLate : Behaviour {
        Counts n;
        void LateUpdate() override { ++n.late; }
    };
    struct InheritsUpdate : OnlyUpdate {};
    auto* fixed = GameObject::Create("fixed")->AddComponent<OnlyFixed>();
    auto* update = GameObject::Create("update")->AddComponent<OnlyUpdate>();
    auto* late = GameObject::Create("late")->AddComponent<OnlyLate>();
    auto* inherits = GameObject::Create("inherits")->AddComponent<InheritsUpdate>();
    const int frames = 5;
    const float fixedDelta = Engine::Current().clock.fixedDelta;
    for (int i = 0; i < frames; ++i) Engine::Current().Step(fixedDelta);
    EXPECT_EQ(fixed->n.fixed, frames - 1);  // the first frame's fixed step comes before Start
    EXPECT_EQ(update->n.update, frames);
    EXPECT_EQ(late->n.late, frames);
    EXPECT_EQ(inherits->n.update, frames);
}

}  // namespace
