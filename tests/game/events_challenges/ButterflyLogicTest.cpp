/*
 * Plays the butterfly logic of a level on a stepped engine clock. The tests stand in for the
 * level: they report the tile kinds in the holder when tiles start towards a box, land or are
 * matched, then step time and check the butterfly's state, box and position. A butterfly flies to
 * a free box, sits there until tiles cover it, then leaves for the counter; if its box is covered
 * in flight it may wait beside the holder. InitBCObj turns the logic on and ResetLogic turns it
 * off, so a new round needs both, in the order reset, then init.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/Butterfly.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/events/challenges/ButterflyObjectState.h"
#include "support/EngineFixture.h"

namespace {

using S = ButterflyObjectState::State;
using Ids = std::vector<std::string>;

// The logic of one level with a holder of 7 (or 8) boxes one unit apart along x, a camera
// looking down and a butterfly template.
class Butterflies : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // The height matters to the counter test: a point at depth 11 below a camera at y 16 has y
        // 5.
        cam->transform().SetPosition({0, 16, 0});
        cam->transform().SetEulerAngles({90, 0, 0});
        cam->AddComponent<engine::Camera>()->orthographic = false;
        auto* go = engine::GameObject::Create("Logic");
        logic = go->AddComponent<ButterflyLogicManager>();
        go->AddComponent<PathManager>();
        butterfly = engine::GameObject::Create("ButterflyTemplate");
        auto* state = butterfly->AddComponent<ButterflyObjectState>();
        state->filePath = "Events/Butterfly/Theme1";
        state->themeIndex = 1;
        butterfly->AddComponent<Butterfly>();
        butterfly->SetActive(false);
        Boxes(7);
        // The 2 is the interval of matches: after the first butterfly, two counted matches bring
        // the next one.
        logic->InitBCObj(GPoolManager::Template(butterfly), 2);
    }
    void Boxes(int n) {
        std::vector<engine::Vec3> points;
        for (int i = 0; i < n; ++i) points.push_back({static_cast<float>(i), 0.2f, -6});
        logic->SetBoxPosition(points);
    }
    // Boxes are numbered from 1 and the positions from 0, so box 7 is index 6. The argument must
    // lie between 1 and the number of boxes.
    engine::Vec3 Box(int box) const { return logic->BoxPosition()[static_cast<size_t>(box - 1)]; }
    // Gives the front of the spawned list, or null when it is empty. A butterfly that is collected
    // leaves this list at once, though its object flies on, so tests keep the earlier pointer to
    // follow it.
    ButterflyObjectState* Alive() const {
        const auto& list = logic->GetSpawnedButterflyObjs();
        return list.empty() ? nullptr : list.front().get();
    }
    // The first butterfly: two kinds landed in the holder.
    ButterflyObjectState* SpawnFirst() {
        logic->OnObjDoneGoingToBox({"A", "B"});
        return Alive();
    }

    ButterflyLogicManager* logic = nullptr;
    engine::GameObject* butterfly = nullptr;
};

// In these cases the lowest choice is the larger of 5 and tiles + 2, which leaves one empty box
// beside the tiles. With 7 boxes and 4 tiles, box 5 is next to a tile and the choice is 6 or 7;
// with 6 tiles the sum is 8, one past the last box, which means that none is free.
TEST_F(Butterflies, BoxChoiceKeepsClearOfTheTilesAndPassesTheLastBoxWhenNoneIsFree) {
    struct Case {
        int boxes, tiles, lo, hi;
    };
    const Case cases[] = {
        {7, 0, 5, 7}, {7, 2, 5, 7}, {7, 4, 6, 7},
        {7, 5, 7, 7}, {7, 6, 8, 8},  // no free box: past the last
        {8, 6, 8, 8}, {8, 7, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxes << " boxes, " << c.tiles << " tiles");
        Boxes(c.boxes);
        std::set<int> seen;
        // The choice varies from call to call, so many draws are gathered in a set. The checks on
        // its ends and its size then prove that every box from lo to hi came up and no other.
        for (int i = 0; i < 200; ++i) seen.insert(logic->GetDestinationBox(c.tiles));
        EXPECT_EQ(*seen.begin(), c.lo);
        EXPECT_EQ(*seen.rbegin(), c.hi);
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1));
    }
}

// Three of a kind are not enough, they must be neighbours: A A B A holds three A but does not
// match, while B A A A does.
TEST_F(Butterflies, TripleAboutToFormNeedsThreeEqualKindsInARow) {
    struct Case {
        Ids ids;
        bool match;
    };
    const Case cases[] = {{{}, false},
                          {{"A", "A"}, false},
                          {{"A", "A", "B"}, false},
                          {{"B", "A", "A", "A"}, true},
                          {{"A", "A", "B", "A"}, false}};
    for (const Case& c : cases) EXPECT_EQ(ButterflyRules::CheckMatching(c.ids), c.match);
}

TEST_F(Butterflies, FirstButterflyComesWithTheSecondKindAndLandsOnAFreeBox) {
    logic->OnObjDoneGoingToBox({"A"});
    // The number of tiles does not matter here: two of one kind bring nothing, a second kind does.
    logic->OnObjDoneGoingToBox({"A", "A"});
    EXPECT_EQ(Alive(), nullptr);

    ButterflyObjectState* b = SpawnFirst();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(logic->IsFirstTimeSpawn());
    EXPECT_EQ(b->currentState, S::Flying);
    EXPECT_GE(b->boardingBox, 5);
    EXPECT_LE(b->boardingBox, 7);
    EXPECT_NEAR(b->transform().localScale().x, 0.65f, 1e-4f);
    // Only one at a time, and the first one only once.
    logic->OnObjDoneGoingToBox({"A", "B", "C"});
    EXPECT_EQ(logic->GetSpawnedButterflyObjs().size(), 1u);

    StepSeconds(1.0);
    EXPECT_EQ(b->currentState, S::Flying) << "still on its way";
    EXPECT_TRUE(b->gameObject().GetComponent<Butterfly>()->IsFlying());
    // Before the last half second's turn to rest its nose points where it goes next.
    const engine::Vec3 before = b->transform().position();
    // The nose is the forward axis turned by the butterfly's rotation. It is taken before the step
    // and compared with the move made during that step; a dot product above 0.95 allows about 18
    // degrees between them.
    const engine::Vec3 nose = b->transform().rotation() * engine::Vec3::Forward();
    Step();
    const engine::Vec3 heading = (b->transform().position() - before).Normalized();
    EXPECT_GT(engine::Vec3::Dot(nose, heading), 0.95f);
    // With the 1.0 second before it this makes 2.2 seconds, enough for a whole first flight. Other
    // tests wait the same 2.2 seconds for a landing.
    StepSeconds(1.2);
    EXPECT_EQ(b->currentState, S::OnBoard);
    EXPECT_LT(engine::Vec3::Distance(b->transform().position(), Box(b->boardingBox)), 1e-3f);
    EXPECT_FALSE(b->gameObject().GetComponent<Butterfly>()->IsFlying());
}

TEST_F(Butterflies, LaterButterfliesComeAfterTheIntervalOfMatchesWhileEnoughTriplesRemain) {
    ButterflyObjectState* first = SpawnFirst();
    ASSERT_NE(first, nullptr);
    StepSeconds(2.2);
    // A match while a butterfly is alive does not count.
    logic->OnFinishMatching(0, 10);
    EXPECT_EQ(logic->MatchCount(), 0);
    logic->OnObjStartGoingToBox({"A", "B", "C", "D", "E", "F", "G"});  // covers every box
    EXPECT_EQ(Alive(), nullptr);

    // Too few triples left: no count, no butterfly.
    logic->OnFinishMatching(0, 3);
    EXPECT_EQ(logic->MatchCount(), 0);
    // Four triples left are enough for a match to count, three are not.
    logic->OnFinishMatching(0, 4);
    EXPECT_EQ(logic->MatchCount(), 1);
    EXPECT_EQ(Alive(), nullptr);
    logic->OnFinishMatching(0, 4);
    ASSERT_NE(Alive(), nullptr) << "the second match of the interval brings the next one";
    // The count starts over when the butterfly appears, so the next interval begins from zero.
    EXPECT_EQ(logic->MatchCount(), 0);
}

TEST_F(Butterflies, AButterflyOnACoveredBoxIsCollectedAndLeavesForTheCounter) {
    ButterflyObjectState* b = SpawnFirst();
    ASSERT_NE(b, nullptr);
    StepSeconds(2.2);
    ASSERT_EQ(b->currentState, S::OnBoard);
    const int box = b->boardingBox;

    // Tiles short of its box leave it alone; the tile that reaches its box collects it, even as
    // the third of a kind.
    Ids held(static_cast<size_t>(box - 1), "A");
    // Gives each tile its own kind so that no triple forms yet. For box 6 this is A B C D E, five
    // tiles that end just short of the butterfly.
    for (size_t i = 0; i < held.size(); ++i) held[i] = std::string(1, static_cast<char>('A' + i));
    logic->OnObjStartGoingToBox(held);
    EXPECT_EQ(Alive(), b);
    // Repeats the last kind twice. For box 6 the holder becomes A B C D E E E: it now covers the
    // box and ends in a triple, and the butterfly must be collected all the same.
    held.push_back(held.back());
    held.push_back(held.back());
    ASSERT_TRUE(static_cast<int>(held.size()) >= box);
    logic->OnObjStartGoingToBox(held);
    EXPECT_EQ(Alive(), nullptr);
    EXPECT_EQ(b->currentState, S::None);
    EXPECT_TRUE(Logged("SendMessage(OnMatch)"));

    StepSeconds(2.2);
    // The state is None and the list is empty by now, so the position is what shows that the
    // flight to the counter has ended.
    const engine::Vec3 counter = logic->GetGamePlayIconPosition();
    EXPECT_NEAR(counter.y, 5, 1e-3f) << "at depth 11 below the camera";
    EXPECT_LT(engine::Vec3::Distance(b->transform().position(), counter), 1e-3f);
}

TEST_F(Butterflies, AFlyingButterflyWhoseBoxIsCoveredGoesOnOrWaitsBesideTheLastBox) {
    struct Case {
        int boxes;
        float waitingDx;
    };
    for (const Case c : {Case{7, 0.65f}, Case{8, 0.45f}}) {
        SCOPED_TRACE(c.boxes);
        // The second round begins with the butterfly of the first still on its box. The reset puts
        // it back in the pool and turns the logic off; the init turns it on again and allows a
        // first spawn once more.
        logic->ResetLogic();
        logic->InitBCObj(GPoolManager::Template(butterfly), 2);
        Boxes(c.boxes);
        ButterflyObjectState* b = SpawnFirst();
        ASSERT_NE(b, nullptr);
        StepSeconds(0.5);
        // The holder fills up while it flies: every box is taken or next to a tile.
        Ids held;
        // Fills all boxes but one. With 7 boxes that is six tiles, A to F, so the sum of tiles + 2
        // is 8 and the butterfly's box becomes the one past the last. A triple taken from those
        // six leaves three, which is the boxes - 4 passed to OnFinishMatching below.
        for (int i = 0; i < c.boxes - 1; ++i) held.push_back(std::string(1, 'A' + i));
        logic->OnObjStartGoingToBox(held);
        EXPECT_EQ(b->boardingBox, c.boxes + 1);
        StepSeconds(1.7);
        EXPECT_EQ(b->currentState, S::Waiting);
        const engine::Vec3 last = Box(c.boxes);
        // The waiting spot lies beside the last box and one unit lower in z. With 7 boxes the last
        // one is at x 6, z -6, so the spot is at x 6.65, z -7.
        const engine::Vec3 spot{last.x + c.waitingDx, last.y, last.z - 1};
        EXPECT_LT(engine::Vec3::Distance(b->transform().position(), spot), 1e-3f);

        // Too few triples left: it stays where it waits.
        logic->OnFinishMatching(c.boxes - 4, 3);
        StepSeconds(1.0);
        EXPECT_EQ(b->currentState, S::Waiting);
        // After a match it takes the last box.
        logic->OnFinishMatching(c.boxes - 4, 4);
        EXPECT_EQ(b->currentState, S::Flying);
        EXPECT_EQ(b->boardingBox, c.boxes);
        // The hop from the waiting spot to the last box is done within a second, sooner than the
        // 2.2 seconds allowed for a first flight.
        StepSeconds(1.0);
        EXPECT_EQ(b->currentState, S::OnBoard);
        EXPECT_LT(engine::Vec3::Distance(b->transform().position(), last), 1e-3f);
    }
}

TEST_F(Butterflies, ANewHolderLayoutMovesTheButterfliesAndResetSendsThemBack) {
    ButterflyObjectState* b = SpawnFirst();
    ASSERT_NE(b, nullptr);
    StepSeconds(2.2);
    ASSERT_EQ(b->currentState, S::OnBoard);
    std::vector<engine::Vec3> moved;
    // Eight boxes shifted by half a unit: box 5, for one, moves from x 4 to x 3.5. The butterfly
    // keeps its box number and must follow the box to its new place.
    for (int i = 0; i < 8; ++i) moved.push_back({static_cast<float>(i) - 0.5f, 0.2f, -6});
    logic->SetBoxPosition(moved);
    StepSeconds(0.3);
    EXPECT_LT(engine::Vec3::Distance(b->transform().position(), Box(b->boardingBox)), 1e-3f);

    // The calls of the level do nothing while it is off.
    logic->ResetLogic();
    EXPECT_FALSE(b->gameObject().activeSelf()) << "back in the pool";
    EXPECT_TRUE(logic->GetSpawnedButterflyObjs().empty());
    // These kinds would bring a first butterfly and the match after them has triples enough, so
    // the logic being off is what stops both.
    logic->OnObjDoneGoingToBox({"A", "B"});
    logic->OnFinishMatching(0, 10);
    EXPECT_EQ(Alive(), nullptr);
    EXPECT_EQ(logic->MatchCount(), 0);
}

TEST_F(Butterflies, TheTemplatesPathAndThemeAreWhatASaveRecords) {
    EXPECT_EQ(logic->BcObjPath(), "Events/Butterfly/Theme1");
    EXPECT_EQ(logic->BcObjThemeIndex(), 1);
    EXPECT_EQ(logic->NextAppear(), 2);
    EXPECT_TRUE(logic->IsEnable());
}

}  // namespace
