/*
 * Checks how game objects form a tree: world poses composed from local ones, reparenting, sibling
 * order, lookup by name or path, and component queries. Two groups of tests aim at remembered
 * results. One reads a world matrix, changes something above it and compares with a matrix
 * composed afresh. The other repeats interface lookups over many component types, so that an
 * answer kept from an earlier call must still be right for each type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class HierarchyTest : public testing_support::EngineFixture {};

// Compares with a small tolerance, since rotations and scales leave rounding errors.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, WorldPoseComposesParentTransforms) {
    GameObject* p = GameObject::Create("p");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalRotation(Quat::Euler(0, 90, 0));
    p->transform().SetLocalScale({2, 2, 2});
    GameObject* c = GameObject::Create("c", &p->transform());
    c->transform().SetLocalPosition({0, 0, 1});
    // +Z rotated 90 degrees about Y is +X; scaled by 2.
    ExpectNear(c->transform().position(), {12, 0, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    // The reverse way: (10, 4, 0) minus the parent's position is (0, 4, 0), the turn about Y
    // leaves that alone, and dividing by the scale of 2 gives (0, 2, 0).
    c->transform().SetPosition({10, 4, 0});
    ExpectNear(c->transform().localPosition(), {0, 2, 0});
}

// The world matrix as composed afresh from every local matrix up the chain.
Mat4 Composed(const Transform& t) {
    // It reads only local matrices and parents, never a kept world matrix, so it can serve as the
    // reference for one.
    return t.parent() ? Composed(*t.parent()) * t.LocalMatrix() : t.LocalMatrix();
}

// World matrices are kept between changes; after each change anywhere above, what a child
// reports is exactly what composing the chain afresh gives.
TEST_F(HierarchyTest, AKeptWorldMatrixFollowsEveryChangeAboveIt) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    GameObject* other = GameObject::Create("other");
    other->transform().SetPosition({0, 5, 0});
    GameObject* panel = GameObject::CreateUI("panel");
    leaf->transform().SetLocalPosition({0, 0, 1});
    Transform& r = root->transform();
    Transform& m = mid->transform();
    Transform& l = leaf->transform();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes build on each other and their order matters: moving the new parent or the UI
    // rect tests something only while mid hangs below it.
    const Change changes[] = {
        {"root moved",
         [&] {
             r.SetPosition({3, 0, 0});
         }},
        {"root turned", [&] { r.SetLocalRotation(Quat::Euler(0, 90, 0)); }},
        {"mid scaled",
         [&] {
             m.SetLocalScale({2, 1, 2});
         }},
        {"leaf moved",
         [&] {
             l.SetLocalPosition({1, 2, 3});
         }},
        {"mid moved under another parent", [&] { m.SetParent(&other->transform(), false); }},
        {"the new parent moved",
         [&] {
             other->transform().SetPosition({0, -1, 4});
         }},
        {"mid moved under a UI rect", [&] { m.SetParent(&panel->transform(), false); }},
        {"the rect moved",
         [&] {
             panel->rectTransform()->SetAnchoredPosition({40, 7});
         }},
        {"back to the root", [&] { m.SetParent(&r, true); }},
        {"root moved again",
         [&] {
             r.SetPosition({-2, 1, 0});
         }},
    };
    // The matrices are read before each change so that there is a kept result which the change has
    // to make stale. Without those reads a missed update could go unnoticed.
    for (const Change& c : changes) {
        (void)l.localToWorldMatrix();  // kept from here
        (void)m.position();
        c.apply();
        const Mat4 got = l.localToWorldMatrix(), want = Composed(l);
        // Compared bit by bit, not with a tolerance: the kept matrix must come from the same
        // multiplications in the same order as the fresh one.
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << c.what;
        ExpectNear(l.position(), want.MultiplyPoint({0, 0, 0}));
    }
}

TEST_F(HierarchyTest, SetParentKeepsWorldPoseUnlessAskedNot) {
    GameObject* p = GameObject::Create("p");
    p->transform().SetLocalPosition({5, 5, 5});
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({1, 2, 3});
    // By default the world position stays and the local one is recomputed: 1 - 5 = -4. With false,
    // as for b below, the local position stays and the world one becomes 5 + 1 = 6.
    a->transform().SetParent(&p->transform());
    ExpectNear(a->transform().position(), {1, 2, 3});
    ExpectNear(a->transform().localPosition(), {-4, -3, -2});
    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({1, 2, 3});
    b->transform().SetParent(&p->transform(), false);
    ExpectNear(b->transform().position(), {6, 7, 8});
}

TEST_F(HierarchyTest, TheChangedFlagIsSetByEveryChangeAndClearedOnlyByItsOwner) {
    GameObject* g = GameObject::Create("g");
    Transform& t = g->transform();
    EXPECT_FALSE(t.hasChanged());
    const std::function<void()> changes[] = {
        [&] {
            t.SetLocalPosition({1, 0, 0});
        },
        [&] {
            t.SetLocalScale({2, 2, 2});
        },
        [&] { t.SetRotation(Quat::Euler(0, 0, 30)); },
        [&] {
            t.SetPosition({0, 5, 0});
        },
        [&] { t.SetParent(&GameObject::Create("p")->transform()); }};
    for (const auto& change : changes) {
        // Cleared before each change, so a flag left over from the previous one cannot hide a
        // setter that fails to set it.
        t.SetHasChanged(false);
        change();
        EXPECT_TRUE(t.hasChanged());
    }
    Step(2);
    EXPECT_TRUE(t.hasChanged()) << "the frame loop does not clear it";
}

TEST_F(HierarchyTest, EulerAnglesRoundTrip) {
    for (Vec3 e : {Vec3{0, 0, 0}, Vec3{30, 0, 0}, Vec3{0, 45, 0}, Vec3{0, 0, 60}, Vec3{10, 20, 30},
                   Vec3{80, 200, 300}}) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        Quat q1 = Quat::Euler(e), q2 = Quat::Euler(back);
        // Several sets of angles describe the same rotation, so the rotations are compared and not
        // the angles. A quaternion and its negative are also the same rotation, hence the absolute
        // value of the dot product.
        EXPECT_NEAR(std::fabs(Quat::Dot(q1, q2)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(HierarchyTest, FindByNameAndPathSkipsInactive) {
    GameObject* root = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    GameObject* button = GameObject::Create("Play", &panel->transform());
    EXPECT_EQ(GameObject::Find("Play"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Play"), button);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel/Play"), button);
    EXPECT_EQ(GameObject::Find("play"), nullptr);  // names are case-sensitive
    EXPECT_EQ(root->transform().Find("Panel/Play"), &button->transform());
    // Only the panel is switched off; the button drops out of the global search because an object
    // above it is inactive.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Play"), nullptr);
    EXPECT_EQ(root->transform().Find("Panel/Play"), &button->transform());  // finds inactive
}

TEST_F(HierarchyTest, SiblingIndexOrdersChildren) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", &p->transform());
    GameObject* b = GameObject::Create("b", &p->transform());
    GameObject* c = GameObject::Create("c", &p->transform());
    // The order becomes c, a, b, which puts a at 1. After a moves to the end it is c, b, a, which
    // puts b at 1.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(2), &a->transform());
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
}

// The read-only lists the layout, the renderer and the pointer walk: they follow sibling moves,
// reparenting and destruction as the sibling index does.
TEST_F(HierarchyTest, ChildrenAndRootsFollowMovesReparentingAndDestroy) {
    GameObject* p = GameObject::Create("p");
    GameObject* q = GameObject::Create("q");
    GameObject* a = GameObject::Create("a", &p->transform());
    GameObject* b = GameObject::Create("b", &p->transform());
    GameObject* c = GameObject::Create("c", &p->transform());
    using List = std::vector<Transform*>;
    EXPECT_EQ(p->children(), (List{&a->transform(), &b->transform(), &c->transform()}));
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(p->children(), (List{&c->transform(), &a->transform(), &b->transform()}));
    a->transform().SetParent(&q->transform());
    EXPECT_EQ(p->children(), (List{&c->transform(), &b->transform()}));
    EXPECT_EQ(q->children(), (List{&a->transform()}));

    Scene& scene = p->scene();
    // The roots are fetched anew on each call, so the answer follows the changes made between
    // calls.
    auto isRoot = [&](GameObject* g) {
        const List& roots = scene.roots();
        return std::find(roots.begin(), roots.end(), &g->transform()) != roots.end();
    };
    EXPECT_TRUE(isRoot(p));
    EXPECT_FALSE(isRoot(b));
    b->transform().SetParent(nullptr);
    EXPECT_TRUE(isRoot(b));
    EXPECT_EQ(p->children(), (List{&c->transform()}));
    GameObject::Destroy(c);
    // The list is looked at after a frame has run, when the destroyed child has been taken out.
    Step();
    EXPECT_TRUE(p->children().empty());
}

TEST_F(HierarchyTest, ComponentQueries) {
    struct A : Behaviour {};
    struct B : A {};
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", &p->transform());
    c->AddComponent<B>();
    // GetComponent looks at the object itself only, not at its children.
    EXPECT_EQ(p->GetComponent<A>(), nullptr);
    EXPECT_NE(p->GetComponentInChildren<A>(), nullptr);  // found through the subclass
    // The search towards the parents begins with the object itself, so c finds its own component.
    EXPECT_EQ(c->GetComponentInParent<B>(), c->GetComponent<B>());
    EXPECT_EQ(c->GetComponent<Transform>(), &c->transform());
    // An inactive child is skipped unless the caller passes true.
    c->SetActive(false);
    EXPECT_EQ(p->GetComponentInChildren<A>(), nullptr);
    EXPECT_NE(p->GetComponentInChildren<A>(true), nullptr);
}

// Lookups by an interface that sits after another base: the remembered cast must apply the
// same pointer offset on every call, per dynamic type, and a miss for one type must not answer
// for another.
struct Listener {
    virtual ~Listener() = default;
    virtual int Heard() const = 0;
};
// It has virtual functions and data of its own, so in Far it pushes Listener further from the
// start of the object than in Near. An offset remembered for one type would give a wrong pointer
// for the other.
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {1, 2, 3};
};
struct Near : Behaviour, Listener {
    int Heard() const override { return 1; }
};
struct Far : Behaviour, Padding, Listener {
    int Heard() const override { return 2; }
};
struct Deaf : Behaviour {};

TEST_F(HierarchyTest, InterfaceLookupsStayRightAcrossCallsAndTypes) {
    GameObject* go = GameObject::Create("go");
    // Deaf is added first, so the search meets a type without the interface before it reaches one
    // that has it.
    go->AddComponent<Deaf>();
    Far* far = go->AddComponent<Far>();
    Near* near = go->AddComponent<Near>();
    // The first round can fill the remembered answers; the later rounds have to get the same
    // results from them.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<Listener*> all = go->GetComponents<Listener>();
        ASSERT_EQ(all.size(), 2u);
        // static_cast applies the offset known at compile time, so this checks the exact address
        // and not merely that something was found.
        EXPECT_EQ(all[0], static_cast<Listener*>(far));
        EXPECT_EQ(all[1], static_cast<Listener*>(near));
        EXPECT_EQ(all[0]->Heard(), 2);
        EXPECT_EQ(all[1]->Heard(), 1);
        EXPECT_EQ(go->GetComponent<Listener>(), static_cast<Listener*>(far));
        EXPECT_EQ(go->GetComponent<Padding>(), static_cast<Padding*>(far));
        int visited = 0;
        go->ForEachComponent<Listener>([&](Listener& l) { visited += l.Heard(); });
        // 2 from Far and 1 from Near; Deaf must not be visited.
        EXPECT_EQ(visited, 3);
    }
    // Deaf is the only added component here, so the hits remembered for Far and Near must not leak
    // into this answer.
    GameObject* other = GameObject::Create("other");
    other->AddComponent<Deaf>();
    EXPECT_EQ(other->GetComponent<Listener>(), nullptr);
}

// Enough dynamic types that the remembered answers outgrow their first table: each answer must
// survive the regrowth, hits and misses alike.
template <int N>
struct Numbered : Behaviour, Padding {};
template <int N>
struct NumberedListener : Behaviour, Padding, Listener {
    int Heard() const override { return N; }
};

// Both folds run from left to right, so the plain types 0 to N-1 are added first and then the
// listeners in rising order. The test relies on this when it expects all[i] to answer i.
template <int... N>
void AddNumbered(GameObject& go, std::integer_sequence<int, N...>) {
    (go.AddComponent<Numbered<N>>(), ...);
    (go.AddComponent<NumberedListener<N>>(), ...);
}

TEST_F(HierarchyTest, LookupsStayRightPastManyTypes) {
    GameObject* go = GameObject::Create("go");
    // This adds 2 * 48 = 96 different component types. All of them have Padding, but only the
    // second half has Listener, so a lookup by Listener gives 48 misses and 48 hits.
    AddNumbered(*go, std::make_integer_sequence<int, 48>{});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<Listener*> all = go->GetComponents<Listener>();
        ASSERT_EQ(all.size(), 48u);
        for (int i = 0; i < 48; ++i) EXPECT_EQ(all[i]->Heard(), i);
        EXPECT_EQ(go->GetComponents<Padding>().size(), 96u);
        // The dynamic_cast starts from the interface pointer and finds the object without the
        // component lookup, which makes it an independent reference.
        EXPECT_EQ(go->GetComponent<NumberedListener<47>>(),
                  dynamic_cast<NumberedListener<47>*>(all[47]));
    }
}

}  // namespace
