// Copies of live objects: the whole tree with its settings, woken together, with references
// into the copied tree pointing at the copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Notes the objects it wakes on and, at Awake, whether its object's child already exists.
struct Counter : Behaviour {
    // Shared by all counters and kept for the life of the process, so it has to be cleared before
    // each test.
    static inline std::vector<std::string> woken;
    // Plain component data, set after Awake, that a copy must carry over.
    int setting = 0;
    bool sawChild = false;
    void Awake() override {
        woken.push_back(gameObject().name());
        sawChild = transform().Find("Child") != nullptr;
    }
};

// A component a copy cannot take: it owns what it holds.
struct Owner : Behaviour {
    std::vector<std::unique_ptr<int>> owned;
    // Needed because declaring a copy constructor, even a deleted one, removes the implicit
    // default constructor that adding the component relies on.
    Owner() = default;
    // Deleted explicitly because std::vector declares a copy constructor whatever its elements
    // are. Without this line a type trait would call the struct copyable, and the error would come
    // only when the copy was compiled.
    Owner(const Owner&) = delete;
};

class InstantiateObjectTest : public testing_support::EngineFixture {
protected:
    // The base fixture is set up first; the list then starts empty whatever an earlier test left
    // in it.
    void SetUp() override {
        EngineFixture::SetUp();
        Counter::woken.clear();
    }
};

TEST_F(InstantiateObjectTest, CopiesTheTreeWithItsSettingsAndLeavesTheOriginal) {
    GameObject* root = GameObject::Create("Root");
    root->SetTag("Dragable");
    root->SetLayer(8);
    root->transform().SetLocalPosition({1, 2, 3});
    root->transform().SetLocalScale({2, 2, 2});
    // Adding the component to an active object wakes it at once, before Child exists. That puts
    // "Root" in the list and leaves the original's sawChild false.
    root->AddComponent<Counter>()->setting = 7;
    GameObject* child = GameObject::Create("Child", &root->transform());
    child->transform().SetLocalPosition({0, 1, 0});
    auto* box = child->AddComponent<BoxCollider>();
    box->SetSize({1, 0.35f, 1});
    box->SetIsTrigger(true);
    GameObject* off = GameObject::Create("Off", &child->transform());
    // Made inactive before its counter is added, so that counter never wakes and "Off" must not
    // appear in the list.
    off->SetActive(false);
    off->AddComponent<Counter>()->SetEnabled(false);

    GameObject* copy = GameObject::Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, root);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    EXPECT_EQ(copy->tag(), "Dragable");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copy->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->transform().localScale(), (Vec3{2, 2, 2}));
    auto* counter = copy->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(counter, root->GetComponent<Counter>());
    EXPECT_EQ(counter->setting, 7);
    // Woken once, after its child was built; the original is not woken again, nor the
    // inactive part.
    EXPECT_EQ(Counter::woken, (std::vector<std::string>{"Root", "Root(Clone)"}));
    // Can be true only if the copy's children are built and attached before its components wake.
    // Waking each object as it was made would leave it false.
    EXPECT_TRUE(counter->sawChild);

    Transform* copiedChild = copy->transform().Find("Child");
    ASSERT_NE(copiedChild, nullptr);
    // The copied child must hang under the copied root, not under the original, which a plain copy
    // of the parent pointer would give.
    EXPECT_EQ(copiedChild->parent(), &copy->transform());
    EXPECT_EQ(copiedChild->localPosition(), (Vec3{0, 1, 0}));
    auto* copiedBox = copiedChild->gameObject().GetComponent<BoxCollider>();
    ASSERT_NE(copiedBox, nullptr);
    EXPECT_EQ(copiedBox->size(), (Vec3{1, 0.35f, 1}));
    EXPECT_TRUE(copiedBox->isTrigger());

    // An inactive part stays inactive and asleep, its disabled component disabled.
    Transform* copiedOff = copiedChild->Find("Off");
    ASSERT_NE(copiedOff, nullptr);
    EXPECT_FALSE(copiedOff->gameObject().activeSelf());
    // The lookup has to find a component that is both disabled and on an inactive object.
    EXPECT_FALSE(copiedOff->gameObject().GetComponent<Counter>()->enabled());

    // The original keeps its own tree.
    EXPECT_EQ(root->transform().Find("Child"), &child->transform());
    EXPECT_EQ(child->transform().parent(), &root->transform());
}

TEST_F(InstantiateObjectTest, AnInactiveOriginalGivesAnInactiveCopyUnderTheGivenParent) {
    GameObject* panel = GameObject::CreateUI("Panel");
    GameObject* coin = GameObject::CreateUI("Coin", &panel->transform());
    coin->rectTransform()->SetAnchoredPosition({30, -40});
    coin->rectTransform()->SetSizeDelta({80, 80});
    // Added while the coin is still active, so the original wakes here and only the copy's waking
    // is left to observe.
    coin->AddComponent<Counter>();
    coin->SetActive(false);
    Counter::woken.clear();  // the original woke as it was made

    // The parent is the original's own parent, so the two become siblings. The anchored position
    // and size must come through as they were, not recalculated for the new place.
    GameObject* copy = GameObject::Instantiate(*coin, &panel->transform());
    ASSERT_NE(copy->rectTransform(), nullptr);
    EXPECT_EQ(copy->transform().parent(), &panel->transform());
    EXPECT_EQ(copy->rectTransform()->anchoredPosition, (Vec2{30, -40}));
    EXPECT_EQ(copy->rectTransform()->sizeDelta, (Vec2{80, 80}));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Counter::woken.empty());
    // The Awake held back while the copy was inactive runs now, exactly once, and already sees the
    // copy's own name.
    copy->SetActive(true);
    EXPECT_EQ(Counter::woken, (std::vector<std::string>{"Coin(Clone)"}));
}

TEST_F(InstantiateObjectTest, ReferencesIntoTheCopiedTreeNameTheCopies) {
    GameObject* outside = GameObject::CreateUI("Outside");
    auto* outsideImage = outside->AddComponent<ui::Image>();
    GameObject* root = GameObject::CreateUI("Button");
    auto* own = root->AddComponent<ui::Image>();
    own->color = Color{1, 0, 0, 1};
    auto* button = root->AddComponent<ui::Button>();
    // Points to a component in the tree being copied, so the copy's button must point to the
    // copied image instead.
    button->targetGraphic = own;
    GameObject* other = GameObject::CreateUI("Other", &root->transform());
    // Points outside the tree. There is no copy of that image, so the copied button must keep the
    // original target.
    other->AddComponent<ui::Button>()->targetGraphic = outsideImage;

    GameObject* copy = GameObject::Instantiate(*root);
    auto* copiedImage = copy->GetComponent<ui::Image>();
    ASSERT_NE(copiedImage, nullptr);
    EXPECT_EQ(copiedImage->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy->GetComponent<ui::Button>()->targetGraphic.get(), copiedImage);
    // Redirecting the copy's references must not alter the original's.
    EXPECT_EQ(button->targetGraphic.get(), own);
    EXPECT_EQ(copy->transform()
                  .Find("Other")
                  ->gameObject()
                  .GetComponent<ui::Button>()
                  ->targetGraphic.get(),
              outsideImage);
}

TEST_F(InstantiateObjectTest, ACopiedBodyIsABodyOfItsOwn) {
    GameObject* tile = GameObject::Create("Tile");
    tile->AddComponent<Rigidbody>()->SetMass(2);
    tile->AddComponent<BoxCollider>();
    Step();
    GameObject* copy = GameObject::Instantiate(*tile);
    // The copy starts where the original is; moving it keeps the two bodies from starting in the
    // same place.
    copy->transform().SetPosition({5, 0, 0});
    Step();
    auto* body = copy->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 2);
    // The ids are read after a Step with both objects present. Two valid but equal ids would mean
    // that the copy shares the original's body, and destroying one would take it from the other.
    const BodyId a = tile->GetComponent<BoxCollider>()->bodyId();
    const BodyId b = copy->GetComponent<BoxCollider>()->bodyId();
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_FALSE(a == b);
    // Each falls on its own; destroying the copy leaves the original's body in the world.
    GameObject::Destroy(copy);
    // Gives the destruction a frame to take effect before the original's body is checked.
    Step();
    EXPECT_TRUE(tile->GetComponent<BoxCollider>()->bodyId());
}

TEST_F(InstantiateObjectTest, AComponentThatCannotBeCopiedIsLeftOutAndLogged) {
    GameObject* root = GameObject::Create("Keeper");
    root->AddComponent<Owner>();
    // A component that can be copied sits after the one that cannot, to show that the copy carries
    // on past the failure.
    root->AddComponent<Counter>();
    GameObject* copy = GameObject::Instantiate(*root);
    EXPECT_EQ(copy->GetComponent<Owner>(), nullptr);
    EXPECT_NE(copy->GetComponent<Counter>(), nullptr);
    // The message is checked in two pieces, its start with the object's name and its end, so the
    // wording between them is left open.
    EXPECT_TRUE(Logged("Keeper: a "));
    EXPECT_TRUE(Logged("cannot be copied; the copy has none"));
}

}  // namespace
