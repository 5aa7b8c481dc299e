// The lightning in a level: the pre-level Thunder striking when the board is down, the tiles
// that Mini Lighting and Mini Clock fire when tapped, and the magnet.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"
#include "game/level_runner/RunnerFixture.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/level/StateGame.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace {

// Keeps its tile on the way to the holder for a second.
class SlowExtra : public BaseExtraObject {
public:
    bool IsDespawnOnTouch() const override { return false; }
    engine::Routine ActionBeforeDropToHolder(bool, bool) override {
        co_await engine::Wait::Seconds(1);
    }
};

constexpr int kThunderLevel = 14;  // index of the level Thunder unlocks on

class LightningFixture : public level_runner_test::RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        TrackingManager::instance();
        game = StateGame::Create();
        states->StateGame = game;
        states->states.emplace_back(game);
    }

    // Starts the level with Thunder chosen and steps until the spawner has the board; the board
    // order (after the shuffle) is returned as kinds.
    std::vector<std::string> StartWithThunder(std::vector<std::string> kinds) {
        engine::PlayerPrefs::SetInt("level", kThunderLevel);
        StateBoosterSelection::SaveActiveStatus(BoosterType::Thunder, true, true);
        mode->kinds = std::move(kinds);
        runner->StartNewLevel();
        EXPECT_TRUE(StepUntil([this] { return !spawner->placed.empty(); }));
        std::vector<std::string> order;
        for (auto& t : spawner->placed) order.push_back(t->ObjectData->ID);
        return order;
    }

    // The frame time of every strike until input opens (or maxSeconds pass).
    std::vector<float> StrikeTimes(double maxSeconds = 5) {
        std::vector<float> times;
        const float end = engine::Time::time() + static_cast<float>(maxSeconds);
        int seen = CountLogged("in lightning set target");
        while (engine::Time::time() < end) {
            Step();
            const int now = CountLogged("in lightning set target");
            for (; seen < now; ++seen) times.push_back(engine::Time::time());
            if (!runner->IsSpawning() && !times.empty()) break;
        }
        return times;
    }

    DragableObject* SpawnMini(MiniBoosterType type, engine::Vec3 pos) {
        auto data = MiniBoosterTypeExtensions::GetObjectData(type);
        engine::GameObject* go = GPoolManager::I()->Spawn(
            GPoolManager::Template(ObjectLoader::LoadObjectTemplate(*data)));
        EXPECT_NE(go, nullptr);
        DragableObject* tile = DragableObject::OfSpawned(*go);
        tile->ObjectData = data;
        tile->InitStep1(0, 0);
        tile->InitStep2(pos, tile->OriginRotate, nullptr, 1);
        RunnerProbe(runner).AddToBoard(tile);
        return tile;
    }

    // Taps the tile of the kind, which then flies for a second before it reaches the holder.
    DragableObject* TakeSlowly(const std::string& kind) {
        DragableObject* t = TileOfKind(kind);
        auto* slow = t->gameObject().AddComponent<SlowExtra>();
        slow->owner = t;
        t->extraObjects.push_back(slow);
        tap(*t);
        Step(2);
        return t;
    }

    int OnBoard(const std::string& kind) const {
        return static_cast<int>(
            std::count_if(runner->DragableObjects().begin(), runner->DragableObjects().end(),
                          [&](const auto& t) { return t && t->ObjectData->ID == kind; }));
    }
    static int SentEvents(const std::string& name) {
        int n = 0;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            if (r.name == name) ++n;
        return n;
    }

    StateGame* game = nullptr;
};

TEST_F(LightningFixture, ThunderStrikesFiveKindsInGroupsOfSixThenOpensInput) {
    const auto order = StartWithThunder(
        {"A", "A", "A", "B", "B", "B", "C", "C", "C", "D", "D", "D", "E", "E", "E", "F", "F", "F"});
    std::vector<std::string> kindsInOrder;
    for (auto& k : order)
        if (std::find(kindsInOrder.begin(), kindsInOrder.end(), k) == kindsInOrder.end())
            kindsInOrder.push_back(k);
    ASSERT_EQ(kindsInOrder.size(), 6u);
    const float built = engine::Time::time();
    EXPECT_TRUE(runner->IsSpawning()) << "input stays shut while Thunder is due";

    const auto times = StrikeTimes();
    ASSERT_EQ(times.size(), 15u);
    EXPECT_NEAR(times[0] - built, 0.5f, 0.15f)
        << "the first strike comes half a second after the board";
    for (size_t i = 1; i < times.size(); ++i) {
        SCOPED_TRACE("gap before strike " + std::to_string(i + 1));
        const float gap = times[i] - times[i - 1];
        if (i % 6 == 0) {
            EXPECT_GE(gap, 0.29f);
            EXPECT_LE(gap, 0.55f);
        } else {
            EXPECT_LT(gap, 0.1f);
        }
    }
    ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }, 120));
    // The last kind in board order is the one left.
    EXPECT_EQ(OnBoard(kindsInOrder[5]), 3);
    EXPECT_EQ(runner->DragableObjects().size(), 3u);
    EXPECT_EQ(runner->Clock().PairCount(), 1);
    EXPECT_FALSE(RunnerProbe(runner).isComplete());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UseThunderTimes", 0), 1);
    EXPECT_EQ(SentEvents("Use_Thunder"), 1);
}

TEST_F(LightningFixture, ABoardThunderEmptiesIsWon) {
    StartWithThunder({"A", "A", "A", "B", "B", "B"});
    ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }, 300));
    StepSeconds(1);
    EXPECT_TRUE(runner->DragableObjects().empty());
    EXPECT_EQ(runner->Clock().PairCount(), 0);
    EXPECT_TRUE(RunnerProbe(runner).isComplete());
}

TEST_F(LightningFixture, WithoutThunderInputOpensWhenTheBoardIsDown) {
    engine::PlayerPrefs::SetInt("level", kThunderLevel);
    mode->kinds = {"A", "A", "A"};
    runner->StartNewLevel();
    ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
    StepSeconds(1);
    EXPECT_EQ(runner->DragableObjects().size(), 3u);
    EXPECT_FALSE(Logged("in lightning set target"));
}

TEST_F(LightningFixture, MiniLightingSparesAKindFlyingToTheHolder) {
    StartLevel(3, {"A", "A", "A", "B", "B", "B"});
    DragableObject* mini = SpawnMini(MiniBoosterType::MiniLighting, {0, 0.4f, -1});
    StepSeconds(0.5);
    // An A tile is taken and still on its way when the lightning chooses.
    DragableObject* a = TakeSlowly("A");
    ASSERT_TRUE(runner->Holder().IsQueued(a));
    tap(*mini);
    EXPECT_FALSE(runner->IsOnBoard(mini)) << "the used tile leaves the board at once";
    StepSeconds(2);
    EXPECT_EQ(OnBoard("B"), 0) << "the kind not taken is struck";
    EXPECT_EQ(OnBoard("A"), 3);
    EXPECT_EQ(HolderKinds(), std::vector<std::string>{"A"});
    EXPECT_EQ(runner->Clock().PairCount(), 1) << "the A triple, one of it held, is what is left";
    EXPECT_FALSE(RunnerProbe(runner).isComplete());
}

TEST_F(LightningFixture, MiniLightingTakesHeldTilesWhenNoKindIsUsable) {
    StartLevel(3, {"A", "A", "A"});
    DragableObject* mini = SpawnMini(MiniBoosterType::MiniLighting, {0, 0.4f, -1});
    TakeKind("A");
    ASSERT_EQ(HolderKinds(), std::vector<std::string>{"A"});
    tap(*mini);
    StepSeconds(2);
    EXPECT_TRUE(runner->Holder().HoldObjects().empty()) << "the held tile is struck with its kind";
    EXPECT_TRUE(runner->DragableObjects().empty());
    EXPECT_TRUE(RunnerProbe(runner).isComplete()) << "the struck kind was the last triple";
}

TEST_F(LightningFixture, ATileTakenOffTheBoardWhileFlyingNeverTakesASlot) {
    StartLevel(3, {"A", "A", "A", "B", "B", "B"});
    DragableObject* a = TakeSlowly("A");
    ASSERT_TRUE(runner->Holder().IsQueued(a));
    // Swept off the board (still in the scene, on its way to the pool).
    GameManager::TileList rest;
    for (auto& t : runner->DragableObjects())
        if (t.get() != a) rest.push_back(t);
    RunnerProbe(runner).SetBoard(rest);
    StepSeconds(1.5);
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    EXPECT_FALSE(runner->Holder().IsQueued(a));
}

TEST_F(LightningFixture, PreLevelExtraTimeAddsAMinuteBeforeTheClockCounts) {
    constexpr int kExtraTimeLevel = 19;  // index of the level Extra Time unlocks on
    struct Case {
        bool chosen;
        float bonus;
        int uses;
    };
    for (const Case& c : {Case{false, 0, 0}, Case{true, 60, 1}}) {
        SCOPED_TRACE(c.chosen ? "Extra Time chosen" : "nothing chosen");
        engine::PlayerPrefs::SetInt("level", kExtraTimeLevel);
        engine::PlayerPrefs::DeleteKey("UseExtraTimeTimes");
        StateBoosterSelection::SaveActiveStatus(BoosterType::ExtraTime, c.chosen, true);
        mode->kinds = {"A", "A", "A", "B", "B", "B"};
        runner->StartNewLevel();
        ASSERT_TRUE(
            StepUntil([this] { return !spawner->placed.empty() && !runner->IsSpawning(); }));
        const float start = engine::Time::time();
        StepSeconds(3);  // the bonus flies for 0.8 s and counts up for 1 s
        const float counted = engine::Time::time() - start;
        EXPECT_LE(clock->RemainTime(), mode->time + c.bonus);
        EXPECT_GE(clock->RemainTime(), mode->time + c.bonus - counted - 1.1f)
            << "the level's time plus the booster's, less what the clock has counted since";
        EXPECT_EQ(engine::PlayerPrefs::GetInt("UseExtraTimeTimes", 0), c.uses);
    }
}

TEST_F(LightningFixture, MiniClockAddsThirtySecondsWhenItsFlightEnds) {
    StartLevel(3, {"A", "A", "A"});
    DragableObject* mini = SpawnMini(MiniBoosterType::MiniClock, {0, 0.4f, -1});
    StepSeconds(0.5);
    const float before = clock->RemainTime();
    const float tapped = engine::Time::time();
    tap(*mini);
    StepSeconds(0.9);
    EXPECT_LT(clock->RemainTime(), before) << "nothing is added while the clock flies";
    StepSeconds(3);
    // The clock stands still while it counts the bonus up, so it lost at most the time since.
    EXPECT_GE(clock->RemainTime(), before + 30 - (engine::Time::time() - tapped) - 0.1f);
    EXPECT_LE(clock->RemainTime(), before + 30);
    EXPECT_FALSE(runner->IsOnBoard(mini));
    EXPECT_EQ(runner->Clock().PairCount(), 1) << "the mini booster takes part in no triple";
}

TEST_F(LightningFixture, MagnetCarriesFiveKindsOffTheBoardAndTheHolder) {
    StartLevel(3, {"A", "A", "A", "B", "B", "B", "C", "C", "C", "D", "D", "D", "E", "E", "E", "F",
                   "F", "F"});
    ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
    StepSeconds(0.5);
    // The kind of the first tile in board order is taken into the holder first.
    const std::string first = runner->DragableObjects().front()->ObjectData->ID;
    TakeKind(first);
    ASSERT_EQ(HolderKinds().size(), 1u);
    std::vector<std::string> kinds;
    for (auto& t : runner->DragableObjects())
        if (std::find(kinds.begin(), kinds.end(), t->ObjectData->ID) == kinds.end())
            kinds.push_back(t->ObjectData->ID);
    ASSERT_EQ(kinds.size(), 6u);
    // Kind by kind, each in board order.
    std::vector<engine::Ref<DragableObject>> pulled;
    for (int k = 0; k < 5; ++k)
        for (auto& t : runner->DragableObjects())
            if (t->ObjectData->ID == kinds[k]) pulled.push_back(t);
    ASSERT_EQ(pulled.size(), 15u);

    engine::GameObject* magnet = RunnerProbe(runner).magnet();
    ASSERT_NE(magnet, nullptr);
    EXPECT_FALSE(magnet->activeSelf());
    runner->Boosters().DoMagnetThing();
    EXPECT_EQ(runner->DragableObjects().size(), 3u) << "the pulled tiles leave play at once";
    EXPECT_TRUE(runner->Holder().HoldObjects().empty()) << "the held tile goes with its kind";
    EXPECT_TRUE(magnet->activeSelf());
    EXPECT_FLOAT_EQ(magnet->transform().localPosition().x, -6);

    StepSeconds(0.75);
    // Arrived in the middle: the tiles hang from its two ends, alternately.
    EXPECT_NEAR(magnet->transform().localPosition().x, 0, 0.3f);
    for (std::size_t i = 0; i < pulled.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(pulled[i]);
        EXPECT_EQ(pulled[i]->transform().parent()->gameObject().name(),
                  i % 2 == 0 ? "RightMagnet" : "LeftMagnet");
    }
    StepSeconds(1.5);
    EXPECT_FALSE(magnet->activeSelf()) << "the magnet hides once it has left";
    for (auto& t : pulled)
        EXPECT_TRUE(!t || !t->gameObject().activeSelf()) << "every pulled tile is back in the pool";
    EXPECT_FALSE(runner->IsSpawning());
    EXPECT_EQ(runner->Clock().PairCount(), 1);
    EXPECT_FALSE(RunnerProbe(runner).isComplete());
}

TEST_F(LightningFixture, MagnetCountsItsUsesAndMarksTheThirdSixthAndNinth) {
    StartLevel(3, {"A", "A", "A"});
    ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
    std::vector<int> marked;
    for (int use = 1; use <= 10; ++use) {
        const int before = SentEvents("Use_Magnet_" + std::to_string(use));
        runner->Boosters().DoMagnetThing();
        if (SentEvents("Use_Magnet_" + std::to_string(use)) > before) marked.push_back(use);
        EXPECT_EQ(SentEvents("Use_Magnet"), use);
    }
    EXPECT_EQ(marked, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UseMagnetTimes", 0), 10);
    StepSeconds(2.5);
    EXPECT_TRUE(RunnerProbe(runner).isComplete()) << "a board the magnet empties is won";
}

}  // namespace
