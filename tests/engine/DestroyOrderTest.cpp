// Destroying objects at once and the engine's end: what is freed, in which order, and that every
// other object stays whole, also when the trees were made interleaved and when a callback destroys
// another object meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string>* g_lines = nullptr;

class Tracker : public Behaviour {
public:
    std::string tag;
    std::function<void()> onDestroy;
    ~Tracker() override {
        if (g_lines) g_lines->push_back(tag + ":freed");
    }
    void OnDisable() override { g_lines->push_back(tag + ":OnDisable"); }
    void OnDestroy() override {
        g_lines->push_back(tag + ":OnDestroy");
        if (onDestroy) onDestroy();
    }
};

// Three trees made interleaved, so that no tree's objects lie together in the scene:
//   A/A1/A11, A/A2   B/B1/B11, B/B2   C/C1, C/C2
const std::vector<std::pair<std::string, std::string>> kMade = {
    {"A", ""},   {"B", ""},     {"A1", "A"}, {"C", ""},   {"B1", "B"}, {"A11", "A1"},
    {"C1", "C"}, {"B11", "B1"}, {"A2", "A"}, {"B2", "B"}, {"C2", "C"},
};

std::string PathOf(const std::string& name) {
    for (const auto& [n, parent] : kMade)
        if (n == name) return parent.empty() ? name : PathOf(parent) + "/" + name;
    return name;
}

class DestroyOrderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_lines = &lines;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        g_lines = nullptr;
    }

    void Make() {
        for (const auto& [name, parent] : kMade) {
            GameObject* go = GameObject::Create(name);
            if (!parent.empty()) go->transform().SetParent(&made.at(parent)->transform());
            auto* t = go->AddComponent<Tracker>();
            t->tag = name;
            made[name] = go;
            trackers[name] = t;
        }
        Step();
        lines.clear();
    }

    std::vector<std::string> Freed() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.ends_with(":freed")) out.push_back(l.substr(0, l.size() - 6));
        return out;
    }

    std::vector<std::string> lines;
    std::map<std::string, GameObject*> made;
    std::map<std::string, Tracker*> trackers;
};

TEST_F(DestroyOrderTest, AnImmediateDestroyFreesItsTreeBottomUpAndLeavesEveryOtherObject) {
    struct Case {
        const char* name;
        const char* destroyed;
        // A callback of the destroyed tree that destroys another tree at once (or nothing).
        const char* alsoInCallback;
        std::vector<std::string> freed;  // in order
    };
    const std::vector<Case> cases = {
        {"the first made", "A", nullptr, {"A2", "A11", "A1", "A"}},
        {"one made between", "B", nullptr, {"B2", "B11", "B1", "B"}},
        {"the last made", "C", nullptr, {"C2", "C1", "C"}},
        {"a branch", "B1", nullptr, {"B11", "B1"}},
        {"a leaf", "A11", nullptr, {"A11"}},
        // C goes while A's objects are disabled but not yet freed.
        {"another tree destroyed from a callback",
         "A",
         "C",
         {"C2", "C1", "C", "A2", "A11", "A1", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        if (c.alsoInCallback) {
            const std::string other = c.alsoInCallback;
            trackers.at(c.destroyed)->onDestroy = [this, other] {
                GameObject::DestroyImmediate(made.at(other));
            };
        }
        GameObject::DestroyImmediate(made.at(c.destroyed));
        EXPECT_EQ(Freed(), c.freed);
        // Every other object is still there and whole.
        for (const auto& [name, parent] : kMade) {
            const bool gone = std::find(c.freed.begin(), c.freed.end(), name) != c.freed.end();
            if (gone) continue;
            EXPECT_EQ(made.at(name)->GetComponent<Tracker>(), trackers.at(name)) << name;
            EXPECT_EQ(GameObject::Find(PathOf(name)), made.at(name)) << name;
        }
        // The rest goes too, each object once.
        lines.clear();
        for (const char* root : {"A", "B", "C"})
            if (std::find(c.freed.begin(), c.freed.end(), root) == c.freed.end())
                GameObject::DestroyImmediate(made.at(root));
        std::vector<std::string> all = c.freed, rest = Freed();
        all.insert(all.end(), rest.begin(), rest.end());
        std::sort(all.begin(), all.end());
        std::vector<std::string> expected;
        for (const auto& [name, parent] : kMade) expected.push_back(name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(all, expected);
        lines.clear();
    }
}

TEST_F(DestroyOrderTest, TheEngineEndDisablesDestroysAndFreesEveryObjectOnce) {
    Make();
    // One tree already gone, one object made in a callback at the end: neither is freed twice
    // or missed.
    GameObject::DestroyImmediate(made.at("B"));
    trackers.at("C1")->onDestroy = [] {
        GameObject::Create("late")->AddComponent<Tracker>()->tag = "late";
    };
    lines.clear();
    Restart();
    std::vector<std::string> freed = Freed();
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ(freed, (std::vector<std::string>{"A", "A1", "A11", "A2", "C", "C1", "C2", "late"}));
    for (const char* name : {"A", "A1", "A11", "A2", "C", "C1", "C2"}) {
        SCOPED_TRACE(name);
        const auto at = [&](const char* what) {
            return std::find(lines.begin(), lines.end(), std::string(name) + ":" + what) -
                   lines.begin();
        };
        EXPECT_LT(at("OnDisable"), at("OnDestroy"));
        EXPECT_LT(at("OnDestroy"), at("freed"));
        EXPECT_LT(at("freed"), static_cast<long>(lines.size()));
    }
    // And the new engine runs frames as before.
    GameObject* go = GameObject::Create("next");
    go->AddComponent<Tracker>()->tag = "next";
    lines.clear();
    Step();
    GameObject::DestroyImmediate(go);
    EXPECT_EQ(lines, (std::vector<std::string>{"next:OnDisable", "next:OnDestroy", "next:freed"}));
}

}  // namespace
