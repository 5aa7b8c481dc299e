// Taking tiles with the pointer and keeping the holder: order, triples, the full holder.
#include "RunnerFixture.h"
#include "game/analytics/TrackingHelper.h"
#include "game/level/content/TilePackTemplates.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace level_runner_test {
namespace {

using Kinds = std::vector<std::string>;

TEST_F(RunnerFixture, HolderKeepsKindsTogetherInOrderOfFirstArrival) {
    struct Case {
        const char* name;
        Kinds board;
        Kinds taken;
        Kinds holder;
    };
    const Case cases[] = {
        {"A B + A", {"A", "A", "B", "C"}, {"A", "B", "A"}, {"A", "A", "B"}},
        {"A B C + D", {"A", "B", "C", "D"}, {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
        {"A B C + B", {"A", "B", "B", "C"}, {"A", "B", "C", "B"}, {"A", "B", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(2, c.board);
        for (auto& k : c.taken) TakeKind(k);
        EXPECT_EQ(HolderKinds(), c.holder);
        // Every held tile sits over its slot of the 7-slot holder, in display order.
        for (size_t i = 0; i < runner->Holder().HoldObjects().size(); ++i) {
            const engine::Vec3 want =
                holder7->GetPosition(static_cast<int>(i)) + engine::Vec3{0, 0.3f, 0.1f};
            const engine::Vec3 got = runner->Holder().HoldObjects()[i]->transform().position();
            EXPECT_NEAR(got.x, want.x, 0.01f) << i;
            EXPECT_NEAR(got.z, want.z, 0.01f) << i;
        }
    }
}

TEST_F(RunnerFixture, ThirdOfAKindLeavesBothListsAtOnceAndMatchesLater) {
    StartLevel(2, {"A", "B", "A", "A", "C", "C"});
    TakeKind("A");
    TakeKind("B");
    TakeKind("A");
    ASSERT_EQ(HolderKinds(), (Kinds{"A", "A", "B"}));
    DragableObject* third = TileOfKind("A");
    ASSERT_NE(third, nullptr);
    tap(*third);

    // The frame the third tile lands, all three leave the holder and the board together.
    ASSERT_TRUE(StepUntil([&] { return !RunnerProbe(runner).WaitingToRemoveList().empty(); }, 120));
    EXPECT_EQ(HolderKinds(), (Kinds{"B"}));
    EXPECT_EQ(runner->DragableObjects().size(), 3u);
    EXPECT_TRUE(GameManager::disablePause);
    ASSERT_EQ(RunnerProbe(runner).WaitingToRemoveList().size(), 1u);
    EXPECT_EQ(RunnerProbe(runner).WaitingToRemoveList()[0].first, 0);
    EXPECT_EQ(RunnerProbe(runner).WaitingToRemoveList()[0].second.size(), 3u);

    // The match starts 0.3 s later.
    StepSeconds(0.25);
    EXPECT_TRUE(GameManager::disablePause);
    StepSeconds(0.1);
    EXPECT_FALSE(GameManager::disablePause);

    // The pending triple keeps slots 0-2: B is laid out after it.
    runner->Holder().OganizeHoldObjects(0);
    const engine::Vec3 b = runner->Holder().HoldObjects().at(0)->transform().position();
    EXPECT_NEAR(b.x, holder7->GetPosition(3).x, 0.01f);
}

TEST_F(RunnerFixture, SevenKindsFillTheHolderAndOpenOutOfSpace) {
    StartLevel(2, {"A", "B", "C", "D", "E", "F", "G", "H"});
    for (const char* k : {"A", "B", "C", "D", "E", "F"}) TakeKind(k);
    EXPECT_FALSE(runner->Holder().CheckFull());
    EXPECT_FALSE(TimeUpOpen());
    TakeKind("G");
    EXPECT_TRUE(runner->Holder().CheckFull());
    EXPECT_TRUE(RunnerProbe(runner).isOutOfBox());
    EXPECT_TRUE(TimeUpOpen());
    EXPECT_TRUE(Logged("ComboBar - PauseComboBar"));

    // Input is off now: a tap on the last board tile takes nothing.
    DragableObject* last = TileOfKind("H");
    ASSERT_NE(last, nullptr);
    tap(*last);
    StepSeconds(0.5);
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 7u);
}

TEST_F(RunnerFixture, SevenTilesWithATripleAreNotFull) {
    StartLevel(2, {"A", "B", "C", "D", "A", "A", "E"});
    for (const char* k : {"A", "B", "C", "D", "A"}) TakeKind(k);
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 5u);
    // Two more arrive: the third A (a triple) and E.
    for (auto& t : runner->DragableObjects()) {
        if (runner->IsHeld(t.get())) continue;
        RunnerProbe(runner).PutInHolder(t.get());
        if (runner->Holder().HoldObjects().size() == 7) break;
    }
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 7u);
    EXPECT_FALSE(runner->Holder().CheckFull());
    RunnerProbe(runner).KeepHeld(5);

    TakeKind("A");
    TakeKind("E");
    EXPECT_FALSE(RunnerProbe(runner).isOutOfBox());
    EXPECT_FALSE(TimeUpOpen());
}

TEST_F(RunnerFixture, ExtraBoxRaisesTheLimitToEight) {
    // Level 13, where the Extra Box unlocks.
    StartLevel(12, {"A", "B", "C", "D", "E", "F", "G", "H"});
    RunnerProbe(runner).SetExtraBoxOpen(true);
    EXPECT_EQ(runner->Holder().GetBoxManager(), holder8);
    for (const char* k : {"A", "B", "C", "D", "E", "F", "G"}) TakeKind(k);
    EXPECT_FALSE(RunnerProbe(runner).isOutOfBox());
    TakeKind("H");
    EXPECT_TRUE(RunnerProbe(runner).isOutOfBox());
}

TEST_F(RunnerFixture, SphereFallbackTakesATileTheRayMissed) {
    StartLevel(2, {"A", "B"});
    DragableObject* a = TileOfKind("A");
    ASSERT_NE(a, nullptr);
    const engine::Vec3 c = a->transform().position();
    // The tile model's width before the tile's scale.
    const float halfWidth = a->transform().localScale().x * TilePackTemplates::kModelSize.x / 2;
    // Beside the tile's edge, on the board: no ray hit, but within 0.3 of the collider.
    const engine::Vec3 beside{c.x + halfWidth + 0.15f, 0, c.z};
    const engine::Vec3 screen = camera->WorldToScreenPoint(beside);
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    ASSERT_FALSE(engine::Physics::Raycast(ray, hit, 20, RunnerProbe(runner).layerMask()));

    engine::InputInjector::PointerDown({screen.x, screen.y});
    Step();
    engine::InputInjector::PointerUp({screen.x, screen.y});
    Step();
    StepSeconds(0.6);
    EXPECT_EQ(HolderKinds(), (Kinds{"A"}));

    // Far from every tile nothing is taken.
    const engine::Vec3 away = camera->WorldToScreenPoint({c.x, 0, c.z - 3});
    engine::InputInjector::PointerDown({away.x, away.y});
    Step();
    engine::InputInjector::PointerUp({away.x, away.y});
    StepSeconds(0.6);
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 1u);
}

TEST_F(RunnerFixture, QueuedAndHeldTilesCannotBeTakenAgain) {
    StartLevel(2, {"A", "B", "C"});
    DragableObject* a = TileOfKind("A");
    DragableObject* b = TileOfKind("B");
    // A lands at once and the drainer waits 0.2 s on it, so B stays queued meanwhile.
    runner->Holder().CheckThenAddObjectToHolder(a, false, true, false);
    runner->Holder().CheckThenAddObjectToHolder(b, false, true, false);
    ASSERT_TRUE(runner->IsHeld(a));
    ASSERT_TRUE(runner->Holder().IsQueued(b));
    runner->Holder().CheckThenAddObjectToHolder(b, false, true, false);
    EXPECT_EQ(runner->Holder().TilesFlyingToHolder().size(), 1u);
    runner->Holder().CheckThenAddObjectToHolder(a, false, true, false);
    EXPECT_EQ(runner->Holder().TilesFlyingToHolder().size(), 1u);
    StepSeconds(0.8);
    EXPECT_EQ(HolderKinds(), (Kinds{"A", "B"}));
    EXPECT_TRUE(runner->Holder().TilesFlyingToHolder().empty());
}

TEST_F(RunnerFixture, TilesEnterTheHolderInTakingOrder) {
    StartLevel(2, {"A", "B", "C"});
    // Three taps in a row, faster than the holder takes them: one drainer, in taking order.
    for (const char* k : {"C", "A", "B"})
        runner->Holder().CheckThenAddObjectToHolder(TileOfKind(k), false, false, false);
    EXPECT_EQ(HolderKinds(), (Kinds{"C"}));
    EXPECT_EQ(runner->Holder().TilesFlyingToHolder().size(), 2u);
    EXPECT_TRUE(RunnerProbe(runner).isWaitingToHolderTime());
    StepSeconds(0.25);
    EXPECT_EQ(HolderKinds(), (Kinds{"C", "A"}));
    StepSeconds(1.0);
    EXPECT_EQ(HolderKinds(), (Kinds{"C", "A", "B"}));
    EXPECT_FALSE(RunnerProbe(runner).isWaitingToHolderTime());
}

TEST_F(RunnerFixture, HeldPointerHighlightsTheTileUnderIt) {
    StartLevel(2, {"A", "B"});
    DragableObject* a = TileOfKind("A");
    DragableObject* b = TileOfKind("B");
    engine::InputInjector::PointerDown(ScreenPointOf(*a));
    Step();
    EXPECT_EQ(RunnerProbe(runner).currentSelectedDragableObject(), a);
    engine::InputInjector::PointerMove(ScreenPointOf(*b));
    Step();
    EXPECT_EQ(RunnerProbe(runner).currentSelectedDragableObject(), b);
    engine::InputInjector::PointerUp(ScreenPointOf(*b));
    Step();
    EXPECT_FALSE(RunnerProbe(runner).currentSelectedDragableObject());
    StepSeconds(0.6);
    EXPECT_EQ(HolderKinds(), (Kinds{"B"}));
}

}  // namespace
}  // namespace level_runner_test

namespace level_runner_test {
namespace {

// Links two board tiles the way a linked extra object does.
BaseExtraObject* Link(DragableObject* owner, DragableObject* dependent) {
    auto* link = engine::GameObject::Create("Link")->AddComponent<BaseExtraObject>();
    link->extraObjectType = ExtraObjectType::LinkedObject;
    link->owner = owner;
    link->dependentObject = dependent;
    owner->extraObjects.push_back(link);
    dependent->dependentExtraObjects.push_back(link);
    return link;
}

TEST_F(RunnerFixture, LinkedTileSendsTheTileThatCompletesATripleFirst) {
    struct Case {
        const char* name;
        Kinds held;         // taken before the linked pair
        const char* tap;    // "owner" or "dependent"
        Kinds queuedOrder;  // kinds of the pair in the order they were sent
    };
    const Case cases[] = {
        {"partner's kind has two: partner first", {"B", "B"}, "owner", {"B", "A"}},
        {"tapped kind has two: tapped first", {"B", "B"}, "dependent", {"B", "A"}},
        {"neither: owner then dependent", {}, "dependent", {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(2, {"A", "A", "A", "B", "B", "B"});
        for (auto& k : c.held) TakeKind(k);
        DragableObject* owner = TileOfKind("A");
        DragableObject* dependent = TileOfKind("B");
        Link(owner, dependent);
        runner->Holder().CheckThenAddObjectToHolder(
            std::string(c.tap) == "owner" ? owner : dependent, false, true, false);
        // The link holds both for a frame, so both are queued in sending order.
        ASSERT_EQ(runner->Holder().TilesFlyingToHolder().size(), 2u);
        EXPECT_EQ(runner->Holder().TilesFlyingToHolder()[0].tile->ObjectData->ID, c.queuedOrder[0]);
        EXPECT_EQ(runner->Holder().TilesFlyingToHolder()[1].tile->ObjectData->ID, c.queuedOrder[1]);
        StepSeconds(1);
    }
}

TEST_F(RunnerFixture, TapsBeyondTheFreeSlotsReturnToTheBoard) {
    StartLevel(2, {"A", "B", "C", "D", "E", "F", "G", "H"});
    for (const char* k : {"A", "B", "C", "D", "E"}) TakeKind(k);
    DragableObject* h = TileOfKind("H");
    // F lands at once; G and H wait behind it, and G fills the holder.
    for (const char* k : {"F", "G", "H"})
        runner->Holder().CheckThenAddObjectToHolder(TileOfKind(k), false, true, false);
    ASSERT_TRUE(runner->Holder().IsQueued(h));
    StepSeconds(0.5);
    EXPECT_TRUE(RunnerProbe(runner).isOutOfBox());
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 7u);
    EXPECT_FALSE(runner->IsHeld(h));
    EXPECT_TRUE(runner->Holder().TilesFlyingToHolder().empty());
    EXPECT_TRUE(runner->IsOnBoard(h));
}

TEST_F(RunnerFixture, MiniBoosterTileIsUsedUpNotHeld) {
    StartLevel(2, {"A", "B"});
    DragableObject* a = TileOfKind("A");
    a->SetMiniBoosterType(MiniBoosterType::MiniClock);
    tap(*a);
    StepSeconds(1.2);
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    EXPECT_FALSE(runner->IsOnBoard(a));
    EXPECT_EQ(TrackingHelper::MiniClockCount, 1);
}

TEST_F(RunnerFixture, TapRightAfterResumeDoesNothing) {
    StartLevel(2, {"A", "B"});
    runner->OnPause();
    runner->OnResume();
    tap(*TileOfKind("A"));
    StepSeconds(0.6);
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    tap(*TileOfKind("A"));
    StepSeconds(0.6);
    EXPECT_EQ(HolderKinds(), (Kinds{"A"}));
}

}  // namespace
}  // namespace level_runner_test
