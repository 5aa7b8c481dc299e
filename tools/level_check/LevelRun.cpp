#include "LevelRun.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "LevelGame.h"
#include "engine/core/DateTime.h"
#include "engine/input/InputInjector.h"
#include "game/core/data/GameData.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekMasterData.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"
#include "game/events/tournament/SpecialWeekUserData.h"
#include "game/level/content/ExtraObjectTypeExtensions.h"
#include "game/level/content/JsonConfigLevelManager.h"
#include "game/level/content/NewPackController.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/HiddenObject.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/level/RunnerProbe.h"

namespace {

using bench_support::kFrame;

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// What the wins of the levels before `index` (from 0) leave in the settings, as the level-end
// flow leaves them: the tile order moved on by three quarters of each level's triples, and a
// tile (or pack) unlocked each time the level progress reaches its requirement.
void WinLevelsBefore(int index) {
    for (int i = 0; i < index; ++i) {
        const int count = i == 0 ? 6 : JsonConfigLevelManager::GetObjectCountDefalutByLevel(i);
        GameData::IncreaseStartIndex(static_cast<int>(static_cast<float>(count) * 0.75f));
        engine::PlayerPrefs::SetInt("level", i + 1);
        if (!NewPackController::HasObjectToUnlock()) continue;
        NewPackController::IncreaseLevelProgressUnlockPack();
        if (NewPackController::GetLevelProgressUnlockPack() >=
            NewPackController::LevelsToUnlockNewObject())
            NewPackController::IncreaseTotalObjectUnlocked();
    }
    engine::PlayerPrefs::SetInt("level", index);
    // Nor do the lessons of linked and hidden tiles (and of dragging) stop it: it has had them.
    for (const char* lesson : {"HiddenObject", "LinkedObject", "Drag"})
        GameData::SetShowVideoTutorial(lesson);
    // The booster lessons make the player use the booster; this player has had them.
    for (BoosterType b : BoosterTypeExtensions::AllBoosters) {
        BoosterTypeExtensions::UpdateShowTutStatus(b, true);
        BoosterTypeExtensions::UpdateShowUnlockStatus(b, true);
    }
}

// The special week running, as remote configuration starts one: its theme among the types this
// version plays, started six days ago so that every day's games are open.
void StartWeek(const std::string& theme) {
    ::setenv("TESSERA_SPECIAL_WEEK_TYPES", theme.c_str(), 1);
    const std::string start = engine::DateTime::Today().AddDays(-6).ToString("M/d/yyyy");
    sdk::LocalRemoteConfig::Shared().SetServerValue(
        "SpecialWeek", R"({"special_week":")" + theme + R"(","start_date":")" + start + R"("})");
}

// The week's progress as the wins of its games before `game` (from 0) leave it, as each win
// leaves it: the progress one game on and the theme's tiles moved on by three quarters of the
// won game's triples.
bool WinWeekGamesBefore(int game) {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    const auto& record = SpecialWeekUserData::Instance();
    if (!manager || !manager->Initialized() || !manager->MasterData() || !record) return false;
    if (game > manager->MasterData()->HighestLevelUnlockedToDay()) return false;
    for (int j = 0; j < game; ++j) {
        const int count = manager->MasterData()->GetObjectCountByLevel(j);
        record->IncreaseStartObjectIndex(static_cast<int>(static_cast<float>(count) * 0.75f));
        record->IncreaseLevel();
    }
    return true;
}

// Plays the week's current game from the home screen as its map's play button does, through
// the booster selection. False when the level screen did not come in 20 s.
template <class Step>
bool PlayWeekFromHome(bench_support::Game& game, Step&& frame) {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (!manager || !manager->GameModeController() ||
        !SpecialWeekActionsRequired::PlayGameWithGameModeController)
        return false;
    SpecialWeekActionsRequired::PlayGameWithGameModeController(manager->GameModeController());
    return game.PlayFromHome(frame, false);
}

bool Covered(const DragableObject& t) {
    for (const auto& e : t.extraObjects)
        if (auto* h = dynamic_cast<const HiddenObject*>(e.get()); h && h->IsCovering()) return true;
    return false;
}

std::string SeenKind(const DragableObject& t) {
    return Covered(t) || !t.ObjectData ? std::string() : t.ObjectData->UniqueID();
}

// The tile a linked tile brings with it, or null.
DragableObject* LinkedPartner(DragableObject& t) {
    for (const auto* list : {&t.extraObjects, &t.dependentExtraObjects})
        for (const auto& e : *list)
            if (e && e->extraObjectType == ExtraObjectType::LinkedObject) {
                DragableObject* owner = e->Owner();
                DragableObject* dependent = e->DependentObject();
                if (owner && dependent) return owner == &t ? dependent : owner;
            }
    return nullptr;
}

// The tiles in the holder and on their way there, each once; a matched triple on its way out
// no longer takes slots.
std::vector<const DragableObject*> HolderTiles(const GameManager& runner,
                                               const testing_support::RunnerProbe& probe) {
    std::set<const DragableObject*> leaving;
    for (const auto& entry : probe.WaitingToRemoveList())
        for (const auto& t : entry.second) leaving.insert(t.get());
    std::vector<const DragableObject*> out;
    for (const auto& t : runner.Holder().HoldObjects())
        if (t && !leaving.count(t.get())) out.push_back(t.get());
    for (const auto& e : runner.Holder().TilesFlyingToHolder())
        if (e.tile && std::find(out.begin(), out.end(), e.tile.get()) == out.end())
            out.push_back(e.tile.get());
    return out;
}

}  // namespace

const std::vector<std::string>& LevelRun::ShippedWeeks() {
    static const std::vector<std::string> weeks = [] {
        std::vector<std::string> out;
        for (SpecialWeekType type :
             {SpecialWeekType::Autumn, SpecialWeekType::Halloween, SpecialWeekType::XMas,
              SpecialWeekType::NewYear, SpecialWeekType::ThanksGiving, SpecialWeekType::Valentine})
            out.push_back(SpecialWeekTypeExtensions::OriginName(type));
        return out;
    }();
    return weeks;
}

LevelOutcome LevelRun::Play(const LevelJob& job) {
    LevelOutcome out;
    const double cpu0 = ThreadSeconds();
    const bool week = !job.week.empty();
    const int index = week ? kWeekMainLevel - 1 : std::max(job.level - 1, 0);
    bench_support::Game game(index, false, job.seed, [&] {
        if (!job.levelText.empty())
            sdk::LocalRemoteConfig::Shared().SetServerValue("CustomLevel", job.levelText);
        if (week) StartWeek(job.week);
        WinLevelsBefore(index);
    });
    auto step = [&] {
        game.engine.Step(kFrame);
        ++out.frames;
    };
    auto finish = [&](const char* result) {
        out.result = result;
        out.cpuSeconds = ThreadSeconds() - cpu0;
        return out;
    };
    if (!game.Ready()) return finish("no start");
    if (week) {
        if (!WinWeekGamesBefore(job.level - 1) || !PlayWeekFromHome(game, step))
            return finish("no start");
    } else if (index > 0 && !game.PlayFromHome(step)) {
        return finish("no start");
    }
    for (int i = 0; i < 60 * 40 && !(game.BoardDown() && game.AwakeBodies() == 0); ++i) step();
    if (!game.BoardDown()) return finish("no start");

    GameManager& runner = *game.runner;
    const testing_support::RunnerProbe probe(runner);
    out.tiles = static_cast<int>(runner.DragableObjects().size());
    LevelPlayer player(job.style, job.seed * 7919 + 17);
    const int gap = std::max(2, static_cast<int>(std::lround(job.pace / kFrame)));
    // Tiles a tap missed (a button over them): left alone until a tap takes something.
    std::set<const DragableObject*> missed;
    const DragableObject* aimed = nullptr;
    int aimedAt = 0, idleFrames = 0;
    // The level's own clock ends a timed level; the untimed first level gets ten minutes.
    const int maxFrames = 60 * 600;
    for (int f = 0; f < maxFrames; ++f) {
        if (probe.isComplete()) break;
        if (probe.isOutOfBox()) break;
        if (const ClockController* clock = runner.Clock().GetClockController();
            clock && clock->IsTimeUp())
            break;
        // The last tap's result: taken if the tile left the board's free tiles.
        if (aimed && f - aimedAt >= 3) {
            bool taken = true;
            for (auto& t : runner.DragableObjects())
                if (t.get() == aimed && !runner.IsHeld(aimed) && !runner.Holder().IsQueued(aimed))
                    taken = false;
            if (taken) {
                missed.clear();
            } else {
                ++out.emptyTaps;
                missed.insert(aimed);
            }
            aimed = nullptr;
        }
        // A lesson of the level screen (the timer and holder, the combo bar) waits for its
        // Continue button, as a player reads it and taps on.
        if (runner.Lessons().IsTutorialBooster() && f % 30 == 0 &&
            engine::InputInjector::pending() == 0)
            if (engine::GameObject* next = engine::GameObject::Find("TutorialContinueButton");
                next && engine::ui::IsInteractable(*next))
                engine::ui::ClickObject(*next);
        const bool canTap = !aimed && f % gap == 0 && !runner.DisableTouch() &&
                            !runner.IsSpawning() && engine::InputInjector::pending() == 0;
        if (canTap) {
            // A linked pair is one move, whichever of its two tiles is tapped.
            std::vector<bench_support::Game::Tap> reach;
            std::set<const DragableObject*> pairs;
            for (const auto& tap : game.TapPoints()) {
                if (tap.tile->MiniBoosterType() != MiniBoosterType::Nope ||
                    missed.count(tap.tile) || pairs.count(tap.tile))
                    continue;
                if (const DragableObject* p = LinkedPartner(*tap.tile)) pairs.insert(p);
                reach.push_back(tap);
            }
            std::vector<std::string> held;
            for (const DragableObject* t : HolderTiles(runner, probe))
                held.push_back(t->ObjectData ? t->ObjectData->UniqueID() : std::string());
            std::vector<LevelPlayer::Candidate> seen;
            for (const auto& tap : reach) {
                LevelPlayer::Candidate c{SeenKind(*tap.tile), {}, false};
                if (DragableObject* p = LinkedPartner(*tap.tile)) c = {c.kind, SeenKind(*p), true};
                seen.push_back(c);
            }
            const int pick = player.Choose(seen, held, runner.Holder().HolderCapacity());
            if (pick < 0) {
                ++out.emptyTaps;
                missed.clear();
                idleFrames += gap;
                // Nothing in reach and nothing moving for ten seconds: the level is stuck.
                if (idleFrames > 600 && game.AwakeBodies() == 0) return finish("stuck");
            } else {
                idleFrames = 0;
                const auto& tap = reach[static_cast<size_t>(pick)];
                aimed = tap.tile;
                aimedAt = f;
                engine::InputInjector::PointerDown(tap.at);
                engine::InputInjector::PointerUp(tap.at);
                ++out.taps;
            }
        }
        step();
        // The slots in use: tiles still flying are not in a slot yet (a linked partner, or the
        // third of a triple, may be on its way while the holder holds six), and a triple leaves
        // its slots the moment its third tile lands.
        out.holderPeak =
            std::max(out.holderPeak, static_cast<int>(runner.Holder().HoldObjects().size()));
    }
    if (const ClockController* clock = runner.Clock().GetClockController()) {
        out.timeLimit = clock->MAXTime();
        out.timeUsed = std::max(0.0f, clock->MAXTime() - clock->RemainTime());
    }
    if (probe.isComplete()) {
        out.won = true;
        return finish("won");
    }
    if (probe.isOutOfBox()) return finish("holder full");
    return finish("time up");
}
