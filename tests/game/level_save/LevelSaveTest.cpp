// The level in progress: what the record holds and when it is written, and a level rebuilt
// from it (or a new level when the record is unusable).
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/events/challenges/ButterflyObjectState.h"
#include "game/events/challenges/WeeklyChallengeObject.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/level_save/SaveFixture.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/level/StateGame.h"
#include "game/screens/level/StatePause.h"
#include "game/screens/level_end/StateFail.h"
#include "support/level/RunnerProbe.h"
#include "tests/support/screens/GameScreenProbe.h"

using testing_support::RunnerProbe;

namespace level_save_test {

using testing_support::GameScreenProbe;
namespace {

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

std::vector<std::string> KeysOf(const Ordered& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

const std::vector<std::string> kPlaceKeys{"posx", "posy", "posz", "rotx", "roty", "rotz"};

std::vector<std::string> PlaceKeysAnd(std::vector<std::string> more) {
    std::vector<std::string> out = kPlaceKeys;
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

class LevelSave : public SaveFixture {
protected:
    // (kind, clone index, held) of every board tile, sorted.
    std::vector<std::tuple<std::string, int, bool>> Board() const {
        std::vector<std::tuple<std::string, int, bool>> out;
        for (auto& t : runner->DragableObjects())
            if (t) out.emplace_back(KindOf(t.get()), t->CloneIndex(), runner->IsHeld(t.get()));
        std::sort(out.begin(), out.end());
        return out;
    }
    // A level of index 5 saved with one A and one B in the holder.
    void SaveLevelWithTwoHeld() {
        StartLevel(5, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
        Take("A");
        Take("B");
        ASSERT_EQ(runner->Holder().HoldObjects().size(), 2u);
        runner->Saver().CheckAndSaveGame();
        ASSERT_TRUE(GameData::HasSaveGame());
    }
    // Changes the stored record and plays it from home.
    void RestoreEdited(const std::function<void(Json&)>& edit) {
        Json record = Stored();
        ASSERT_TRUE(record.is_object());
        edit(record);
        GameData::SaveGame(record.dump());
        runner->OnGobackHome();
        runner->OnPlayClicked();
        Step();
    }
};

TEST_F(LevelSave, RecordKeysAreWrittenInOrderAndEmptyArraysLeftOut) {
    StartLevel(3, {"A", "A", "A", "B", "B", "B"});
    Take("A");
    Ordered record = Ordered::parse(runner->Saver().BuildGameData());
    EXPECT_EQ(KeysOf(record),
              (std::vector<std::string>{"remainTime", "maxTime", "starCount", "usingExtraBox",
                                        "isOutOfBox", "dragableObjs"}));
    ASSERT_EQ(record["dragableObjs"].size(), 6u);
    int held = 0;
    for (auto& t : record["dragableObjs"]) {
        EXPECT_EQ(KeysOf(t), PlaceKeysAnd({"uniqueID", "cloneIndex", "isHold"}));
        held += t["isHold"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(held, 1);
    EXPECT_EQ(record["dragableObjs"][0]["uniqueID"], kinds["A"]->UniqueID());

    // The stored text keeps that order.
    runner->Saver().CheckAndSaveGame();
    const Ordered stored =
        Ordered::parse(engine::PlayerPrefs::GetString("gameData", ""), nullptr, false);
    ASSERT_FALSE(stored.is_discarded());
    EXPECT_EQ(KeysOf(stored), KeysOf(record));
    ASSERT_EQ(stored["dragableObjs"].size(), 6u);
    EXPECT_EQ(KeysOf(stored["dragableObjs"][0]),
              PlaceKeysAnd({"uniqueID", "cloneIndex", "isHold"}));

    // A collectible on the board and a running butterfly challenge add their parts last.
    DragableObject* collectible = SpawnOffBoard("WC", "Gem", {2, 0.4f, 2});
    collectible->gameObject().AddComponent<WeeklyChallengeObject>()->filepath = "Events/Weekly/Gem";
    RunnerProbe(runner).AddWeeklyTile(collectible);
    auto* butterflies =
        engine::GameObject::Create("Butterflies")->AddComponent<ButterflyLogicManager>();
    auto* flying = engine::GameObject::Create("Butterfly")->AddComponent<ButterflyObjectState>();
    flying->RestoreValue(1, 3);
    butterflies->RestoreLogic(false, 4, 9, nullptr, {flying}, "Events/Butterfly/Blue", 2);

    record = Ordered::parse(runner->Saver().BuildGameData());
    EXPECT_EQ(KeysOf(record),
              (std::vector<std::string>{"remainTime", "maxTime", "starCount", "usingExtraBox",
                                        "isOutOfBox", "dragableObjs", "wcDragableObjs",
                                        "bcLogicManager"}));
    ASSERT_EQ(record["wcDragableObjs"].size(), 1u);
    EXPECT_EQ(KeysOf(record["wcDragableObjs"][0]), PlaceKeysAnd({"wcObjectPath"}));
    EXPECT_EQ(record["wcDragableObjs"][0]["wcObjectPath"], "Events/Weekly/Gem");
    const Ordered& b = record["bcLogicManager"];
    EXPECT_EQ(KeysOf(b),
              (std::vector<std::string>{"bcIsFirstTimeSpawn", "bcMatchCount", "bcNextAppear",
                                        "bcThemeIndex", "bcGOPath", "bcDraggableObjs"}));
    EXPECT_EQ(b["bcMatchCount"], 4);
    EXPECT_EQ(b["bcNextAppear"], 9);
    EXPECT_EQ(b["bcThemeIndex"], 2);
    EXPECT_EQ(KeysOf(b["bcDraggableObjs"][0]), PlaceKeysAnd({"bcObjectState", "bcObjectBox"}));
    EXPECT_EQ(b["bcDraggableObjs"][0]["bcObjectBox"], 3);

    // Without butterflies in the air their array is left out too.
    butterflies->ResetLogic();
    butterflies->RestoreLogic(false, 4, 9, nullptr, {}, "Events/Butterfly/Blue", 2);
    EXPECT_FALSE(Ordered::parse(runner->Saver().BuildGameData())["bcLogicManager"].contains(
        "bcDraggableObjs"));
}

TEST_F(LevelSave, NothingIsWrittenWhenTheLevelCannotBeSaved) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"during the spawn", [this] { RunnerProbe(runner).SetSpawning(true); }},
        {"after the win", [this] { RunnerProbe(runner).SetComplete(true); }},
        {"before any level started", [this] { runner->IsStarted(false); }},
        {"on the tutorial level", [this] { RunnerProbe(runner).SetLevel(0); }},
        {"with an empty board",
         [this] {
             runner->OnGobackHome();
             runner->IsStarted(true);
         }},
        {"in a mode that does not save", [this] { mode->saves = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(4, {"A", "A", "A"});
        mode->saves = true;
        ASSERT_FALSE(GameData::HasSaveGame());
        c.arrange();
        runner->Saver().CheckAndSaveGame();
        runner->OnApplicationPause(true);
        EXPECT_FALSE(GameData::HasSaveGame());
    }
}

TEST_F(LevelSave, GoingToTheBackgroundSavesAndTheWinDeletesTheRecord) {
    StartLevel(4, {"A", "A", "A", "B", "B", "B"});
    runner->OnApplicationPause(true);
    ASSERT_TRUE(GameData::HasSaveGame());
    EXPECT_TRUE(Logged("OnSaveCurrentGame"));
    EXPECT_EQ(Stored()["dragableObjs"].size(), 6u);
    Take("A");
    Take("A");
    Take("A");
    Take("B");
    Take("B");
    Take("B");
    StepSeconds(1);
    EXPECT_TRUE(RunnerProbe(runner).isComplete());
    EXPECT_FALSE(GameData::HasSaveGame());
}

TEST_F(LevelSave, AKillAfterAPauseKeepsTheLevelInProgress) {
    StartLevel(6, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
    Take("A");
    Take("B");
    const auto before = Board();
    engine().SendApplicationPause(true);
    ASSERT_TRUE(GameData::HasSaveGame());

    Relaunch();  // no quit: only what reached the disk survives
    ASSERT_TRUE(GameData::HasSaveGame());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level", 0), 6);
    const int starts = mode->levelStarts;
    runner->OnPlayClicked();
    Step();
    EXPECT_EQ(mode->levelStarts, starts) << "the saved level, not a new one";
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 2u);
}

TEST_F(LevelSave, SavedLevelComesBackWithItsTilesHolderClockStarsAndEighthSlot) {
    StartLevel(20, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
    Take("A");
    Take("B");
    runner->Boosters().UpdateExtraBoxStatus(true, false);
    StepSeconds(0.5);  // the held tiles move over to the 8-slot holder
    clock->RemainTime(42.5f);
    LevelStars::SetStarCount(7);
    const auto before = Board();
    std::vector<engine::Vec3> heldAt;
    for (auto& t : runner->Holder().HoldObjects()) heldAt.push_back(t->transform().position());
    runner->Saver().CheckAndSaveGame();

    // Home, then Play: the level is rebuilt, no new level is reported.
    runner->OnGobackHome();
    runner->IsStarted(false);
    LevelStars::SetStarCount(0);
    clock->RemainTime(0);
    const int starts = mode->levelStarts;
    runner->OnPlayClicked();
    Step();

    EXPECT_EQ(mode->levelStarts, starts);
    EXPECT_TRUE(runner->IsStarted());
    EXPECT_FALSE(runner->IsSpawning());
    EXPECT_EQ(Board(), before);
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 2u);
    for (size_t i = 0; i < heldAt.size(); ++i)
        EXPECT_LT(engine::Vec3::Distance(runner->Holder().HoldObjects()[i]->transform().position(),
                                         heldAt[i]),
                  0.01f)
            << i;
    EXPECT_NEAR(clock->RemainTime(), 42.5f, 0.01f);
    EXPECT_NEAR(clock->MAXTime(), 90, 0.01f);
    EXPECT_EQ(LevelStars::StarCount(), 7);
    EXPECT_TRUE(runner->Holder().IsExtraBoxActive());
    EXPECT_EQ(runner->Holder().GetBoxManager(), holder8);
    EXPECT_EQ(runner->Clock().PairCount(), 3);
    EXPECT_EQ(CountLogged("OnRestorePreviousGame"), 1);

    // The level plays on: the two A's left on the board complete the held one.
    StepSeconds(1.5);
    Take("A");
    Take("A");
    StepSeconds(1);
    EXPECT_EQ(runner->Clock().PairCount(), 2);
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 1u);
}

// The level screen's star counter shows the restored stars at once, not 0 until the next triple.
TEST_F(LevelSave, TheRestoredStarsShowOnTheLevelScreensCounter) {
    StateGame* game = StateGame::Create();
    states->StateGame = game;
    StartLevel(20, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
    Take("A");
    LevelStars::SetStarCount(15);
    runner->Saver().CheckAndSaveGame();
    runner->OnGobackHome();
    runner->OnPlayClicked();
    Step();

    ASSERT_EQ(LevelStars::StarCount(), 15);
    ASSERT_TRUE(GameScreenProbe(game).StarQuanlity());
    EXPECT_EQ(GameScreenProbe(game).StarQuanlity()->text, "15");
}

// A bonus still flying to the clock, or still counting up on it, when the pause popup saves the
// level is kept: it lands while the pause is open, and Home then Play must not lose it.
TEST_F(LevelSave, ABonusOnItsWayToTheClockIsSaved) {
    struct Case {
        const char* what;
        bool extraTime;       // the pre-level Extra Time flies in as the board settles
        bool miniClock;       // a Mini Clock tile is taken once the board has settled
        double secondsLater;  // from the bonus to the pause
        float bonus;
    };
    const Case cases[] = {
        {"the pre-level Extra Time in flight", true, false, 0, 60},
        {"the pre-level Extra Time counting up", true, false, 1.0, 60},
        {"the pre-level Extra Time landed", true, false, 3.0, 60},
        {"a Mini Clock's bonus in flight", false, true, 0.2, 30},
        {"a Mini Clock's bonus counting up", false, true, 1.5, 30},
        {"a Mini Clock's bonus landed", false, true, 3.0, 30},
    };
    StateGame* game = StateGame::Create();
    states->StateGame = game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        states->ExitPopUpAll();
        BoosterTypeExtensions::SavePreBoosterActive(BoosterType::ExtraTime, c.extraTime, true);
        engine::PlayerPrefs::SetInt("level", 20);
        mode->kinds = {"A", "B", "C", "A", "B", "C", "A", "B", "C"};
        runner->StartNewLevel();
        ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
        if (c.miniClock) {
            StepSeconds(3);
            LevelEvents::MiniClockTaken().Invoke(nullptr);
        }
        const float before = clock->RemainTime();
        StepSeconds(c.secondsLater);
        runner->OnPause();
        runner->Saver().CheckAndSaveGame();
        ASSERT_TRUE(GameData::HasSaveGame());
        StepSeconds(3);
        // The bonus has arrived, and the paused clock stands still from here.
        ASSERT_GT(clock->RemainTime(), before + c.bonus - 2);
        const float shown = clock->RemainTime();
        EXPECT_NEAR(Stored()["remainTime"].get<float>(), shown, 0.05f);

        runner->OnGobackHome();
        runner->IsStarted(false);
        runner->OnPlayClicked();
        Step();
        EXPECT_NEAR(clock->RemainTime(), shown, 0.05f);
    }
}

// The record lists tiles in board order: the holder must come back in the order of its slots.
TEST_F(LevelSave, HeldTilesComeBackInTheirSlotsOrderNotTheBoards) {
    StartLevel(20, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
    Take("C");
    Take("B");
    Take("A");
    Take("C");
    StepSeconds(1);
    const auto kinds = [&] {
        std::vector<std::string> out;
        for (auto& t : runner->Holder().HoldObjects()) out.push_back(KindOf(t.get()));
        return out;
    };
    const std::vector<std::string> held = kinds();
    ASSERT_EQ(held, (std::vector<std::string>{"C", "C", "B", "A"}));
    runner->Saver().CheckAndSaveGame();
    runner->OnGobackHome();
    runner->OnPlayClicked();
    Step();
    EXPECT_EQ(kinds(), held);
    // The next C lands beside the two and the three leave.
    StepSeconds(1.5);
    Take("C");
    StepSeconds(1.5);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(LevelSave, RestoredRecordBecomesTheModesCurrentOne) {
    SaveLevelWithTwoHeld();
    const std::string saved = GameData::GetGameData();
    // Another record handed over since (a later level), so a stale one would show.
    mode->store->SetCurrentGameData(R"({"stale":true})");
    runner->OnGobackHome();
    runner->OnPlayClicked();
    Step();
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 2u);

    EXPECT_EQ(*mode->store->GetSavedGameData(), Ordered::parse(saved));
    // Storing it again without a new hand-over writes back the same text.
    GameData::SaveGame("");
    mode->store->SaveGame();
    EXPECT_EQ(GameData::GetGameData(), saved);
}

TEST_F(LevelSave, EventsRestoreOnceWhenTheHomeScreenAlreadyAskedThem) {
    SaveLevelWithTwoHeld();
    runner->OnGobackHome();
    ClearLog();
    GameEventManager::I()->OnRestorePreviousGame();  // the home screen's Play
    runner->OnPlayClicked();
    EXPECT_EQ(CountLogged("OnRestorePreviousGame"), 1);
    // A later save and restore asks them again.
    runner->Saver().CheckAndSaveGame();
    runner->OnGobackHome();
    runner->OnPlayClicked();
    EXPECT_EQ(CountLogged("OnRestorePreviousGame"), 2);
}

TEST_F(LevelSave, SavedOutOfSpaceOrOutOfTimeReopensTimeUp) {
    struct Case {
        bool outOfBox;
        float remain;
        bool timeUpOpen;
        bool clockTimeUp;
        float clockShows;
    };
    const Case cases[] = {
        {true, 0, true, false, 1},      // out of space with no time left: the clock shows 1 s
        {true, 20, true, false, 20},    // out of space
        {false, 0, true, true, 0},      // out of time: the clock's own time up, input off
        {false, 20, false, false, 20},  // neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outOfBox << " " << c.remain);
        states->ExitPopUpAll();
        Step();
        SaveLevelWithTwoHeld();
        RestoreEdited([&](Json& r) {
            r["isOutOfBox"] = c.outOfBox;
            r["remainTime"] = c.remain;
        });
        EXPECT_EQ(PopupOpen("TimeUp"), c.timeUpOpen);
        if (c.outOfBox) {
            EXPECT_FALSE(StateTimeUp::IsTimeUp());
        }
        EXPECT_EQ(RunnerProbe(runner).isOutOfBox(), c.outOfBox);
        EXPECT_EQ(clock->IsTimeUp(), c.clockTimeUp);
        EXPECT_NEAR(clock->RemainTime(), c.clockShows, 0.01f);
        if (c.clockTimeUp) {
            EXPECT_TRUE(runner->DisableTouch());
        }
    }
}

// A lost level (its continue declined, the fail popup up) is over: the app leaving from the fail
// popup must not save it again, or the next Play would bring back its time-up popup and a second
// round of continues for a loss already counted. The next level is saved again.
TEST_F(LevelSave, ALevelLostToTheClockIsNotSavedAgainFromTheFailPopup) {
    states->popups.push_back(StateFail::Create());
    StartLevel(8, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
    Take("A");
    clock->RemainTime(0.5f);
    StepSeconds(1.5);
    ASSERT_TRUE(PopupOpen("TimeUp"));
    engine().SendApplicationPause(true);
    EXPECT_TRUE(GameData::HasSaveGame()) << "the time-up popup still waits for a decision";
    engine().SendApplicationPause(false);

    ASSERT_TRUE(StateTimeUp::instance);
    StateTimeUp::instance->OnNoThanksClicked();
    StepSeconds(1);
    ASSERT_TRUE(PopupOpen("Fail"));
    EXPECT_FALSE(GameData::HasSaveGame());
    engine().SendApplicationPause(true);
    EXPECT_FALSE(GameData::HasSaveGame());

    Relaunch();
    mode->kinds = {"A", "B", "C", "A", "B", "C", "A", "B", "C"};
    const int starts = mode->levelStarts;
    runner->OnPlayClicked();
    ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
    EXPECT_EQ(mode->levelStarts, starts + 1) << "a new level, not the lost one";
    EXPECT_FALSE(PopupOpen("TimeUp"));
    engine().SendApplicationPause(true);
    EXPECT_TRUE(GameData::HasSaveGame());
}

// From level 15 a restart waits for the booster selection's Play; the restarted level is already
// counted as failed, so leaving the app there must not keep its board for the next Play.
TEST_F(LevelSave, ARestartedLevelIsNotSavedWhileTheBoosterSelectionWaits) {
    states->popups.push_back(StateBoosterSelection::Create());
    StartLevel(16, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
    Take("A");
    runner->OnPause();
    runner->Saver().CheckAndSaveGame();  // the pause popup's save
    ASSERT_TRUE(GameData::HasSaveGame());
    StatePause::PerformRestart();
    StepSeconds(0.5);
    ASSERT_TRUE(PopupOpen("StateBoosterSelect"));
    EXPECT_FALSE(GameData::HasSaveGame());
    engine().SendApplicationPause(true);
    EXPECT_FALSE(GameData::HasSaveGame());

    Relaunch();
    mode->kinds = {"A", "B", "C", "A", "B", "C", "A", "B", "C"};
    runner->OnPlayClicked();
    ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
    EXPECT_EQ(mode->levelStarts, 1) << "a new level, not the restarted one";
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
}

TEST_F(LevelSave, UnknownTileKindIsSkippedAndTheRestComesBack) {
    SaveLevelWithTwoHeld();
    RestoreEdited([](Json& r) { r["dragableObjs"][0]["uniqueID"] = "../../Packs/Nowhere_X"; });
    EXPECT_TRUE(Logged("AAAAA ObjectData (uniqueID: ../../Packs/Nowhere_X) not found!!! "));
    EXPECT_EQ(runner->DragableObjects().size(), 8u);
    EXPECT_FALSE(runner->IsSpawning());
    EXPECT_EQ(runner->Clock().PairCount(), 2);  // the broken triple counts as none
}

TEST_F(LevelSave, RecordWhoseTilesAreAllUnknownStartsANewLevel) {
    SaveLevelWithTwoHeld();
    const int starts = mode->levelStarts;
    RestoreEdited([](Json& r) {
        for (auto& t : r["dragableObjs"]) t["uniqueID"] = "Gone_Tile";
    });
    EXPECT_TRUE(Logged("no saved tile could be restored"));
    EXPECT_EQ(mode->levelStarts, starts + 1);
    ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
    EXPECT_EQ(runner->DragableObjects().size(), 9u);
    EXPECT_FALSE(GameData::HasSaveGame());
}

TEST_F(LevelSave, TileSavedInTheAirFallsBackOntoTheBoard) {
    SaveLevelWithTwoHeld();
    RestoreEdited([](Json& r) {
        for (auto& t : r["dragableObjs"])
            if (!t["isHold"].get<bool>()) {
                t["posy"] = 3.0;
                break;
            }
    });
    DragableObject* lifted = nullptr;
    for (auto& t : runner->DragableObjects())
        if (t && t->transform().position().y > 2.5f) lifted = t.get();
    ASSERT_NE(lifted, nullptr);
    StepSeconds(2);
    EXPECT_LT(lifted->transform().position().y, 1.0f);
    EXPECT_FALSE(runner->IsHeld(lifted));
}

TEST_F(LevelSave, RestoredTilesAtRestStartAsleepWhereTheyWereSaved) {
    SaveLevelWithTwoHeld();
    // In the same session the tiles come back from the pool; after a relaunch every tile is
    // made afresh from its template.
    for (bool relaunched : {false, true}) {
        SCOPED_TRACE(relaunched ? "after a relaunch" : "in the same session");
        Json saved;
        if (relaunched) {
            engine().SendApplicationPause(true);
            saved = Stored();
            Relaunch();
            runner->OnPlayClicked();
            Step();
        } else {
            saved = Stored();
            RestoreEdited([](Json&) {});
        }
        int board = 0;
        for (auto& t : runner->DragableObjects()) {
            if (!t || runner->IsHeld(t.get())) continue;
            ++board;
            ASSERT_NE(t->Rig(), nullptr);
            EXPECT_TRUE(t->Rig()->IsSleeping()) << t->ObjectData->ID;
        }
        EXPECT_EQ(board, 7);
        EXPECT_EQ(runner->Holder().HoldObjects().size(), 2u);
        // Still where the record put them a few frames later.
        Step(10);
        size_t i = 0;
        for (auto& t : saved["dragableObjs"]) {
            if (t["isHold"].get<bool>()) continue;
            while (i < runner->DragableObjects().size() &&
                   runner->IsHeld(runner->DragableObjects()[i].get()))
                ++i;
            ASSERT_LT(i, runner->DragableObjects().size());
            const engine::Vec3 at = runner->DragableObjects()[i]->transform().position();
            EXPECT_NEAR(at.x, t["posx"].get<float>(), 1e-3f);
            EXPECT_NEAR(at.y, t["posy"].get<float>(), 1e-3f);
            EXPECT_NEAR(at.z, t["posz"].get<float>(), 1e-3f);
            ++i;
        }
    }
}

TEST_F(LevelSave, UnusableRecordStartsANewLevel) {
    const char* cases[] = {
        "{not json",
        "[1,2,3]",
        R"({"remainTime":"lots","maxTime":90,"starCount":0,"usingExtraBox":false,"isOutOfBox":false,)"
        R"("dragableObjs":[{"uniqueID":"x"}]})",
        R"({"remainTime":30,"maxTime":90,"starCount":0,"usingExtraBox":false,"isOutOfBox":false})",
        R"({"remainTime":30,"maxTime":90,"starCount":0,"usingExtraBox":false,"isOutOfBox":false,"dragableObjs":[]})",
        R"({"remainTime":30,"maxTime":90,"usingExtraBox":false,"isOutOfBox":false,"dragableObjs":[{}]})",
    };
    engine::PlayerPrefs::SetInt("level", 6);
    mode->kinds = {"A", "A", "A"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        runner->OnGobackHome();
        GameData::SaveGame(text);
        const int starts = mode->levelStarts;
        runner->OnPlayClicked();
        EXPECT_EQ(mode->levelStarts, starts + 1);
        ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
        EXPECT_EQ(runner->DragableObjects().size(), 3u);
        EXPECT_FALSE(GameData::HasSaveGame());
    }
    EXPECT_TRUE(Logged("the saved level is unusable"));
}

TEST_F(LevelSave, OlderTileRecordsByTableIndexAreRead) {
    // The reader takes "index" as a number or its text; without a tile loader such a tile
    // cannot be spawned and is skipped, the rest coming back.
    SaveLevelWithTwoHeld();
    RestoreEdited([](Json& r) {
        r["dragableObjs"][0].erase("uniqueID");
        r["dragableObjs"][0]["index"] = "3";
    });
    EXPECT_TRUE(Logged("no tile loader; the saved tile of index 3 is skipped"));
    EXPECT_EQ(runner->DragableObjects().size(), 8u);
}

}  // namespace
}  // namespace level_save_test
