#pragma once
// The real game for the level benchmarks: a returning player's game on the home screen (or a
// new player's first level), the runner's own pour of a 300-tile classic level, and the moves a
// player makes on it. Tiles are sent to the holder the way a tap does once the tile is picked.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/ui/UiDriver.h"
#include "engine/web/Network.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/level/content/ClassicLevelData.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/PlayArea.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/level/RunnerProbe.h"

namespace bench_support {

constexpr int kTriples = 100;
constexpr float kFrame = 1.0f / 60;

// The game as a returning player finds it: started, past the first launch, on the home screen.
struct Game {
    engine::Engine engine;
    std::unique_ptr<engine::Window> window;
    GameManager* runner = nullptr;
    MainGameModeController* mode = nullptr;

    // A new player (level 0) is taken straight into the first level, past the terms. With
    // `headlessWindow`, the game draws into a headless window of the front end's size (only
    // when asked to: Window::Draw or DrawIfChanged). `seed` seeds the shared random source;
    // `prepare` runs once the data folder and level are set, before the game starts (stored
    // settings and remote values a run needs in place at launch).
    explicit Game(int level, bool headlessWindow = false, std::uint64_t seed = 7,
                  const std::function<void()>& prepare = {}) {
        if (headlessWindow) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            window = engine::Window::Open(engine, {.headless = true, .drawEveryFrame = false});
            if (!window) return;
        }
        const auto folder = DataFolder();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolder(folder.string());
        engine::Random::Shared().Seed(seed);
        // Offline, as the executable's automated runs play: answers from the outside world
        // (network time above all) would differ between two runs, and a name lookup that
        // hangs holds up the end of the run until it times out.
        engine::Network::SetOffline(true);
        engine::PlayerPrefs::SetInt("level", level);
        if (prepare) prepare();
        GameScenes::StartApp();
        for (int i = 0; i < 60 * 20 && !(level > 0 ? AtHome() : FirstBoardDown()); ++i) {
            if (engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") &&
                engine::InputInjector::pending() == 0)
                engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
            engine.Step(kFrame);
        }
        for (int i = 0; i < 60 * 10 && !GameManager::Existing(); ++i) engine.Step(kFrame);
        runner = GameManager::Existing();
        mode = engine::FindObjectOfType<MainGameModeController>();
    }

    // The data folder of this process's games (each game empties it first).
    static std::filesystem::path DataFolder() {
        return std::filesystem::temp_directory_path() /
               ("tessera_level_bench_" + std::to_string(::getpid()));
    }

    static bool AtHome() {
        const StateManager* machine = engine::FindObjectOfType<StateManager>();
        return machine && machine->CurrentStateName() == "Home";
    }

    static bool FirstBoardDown() {
        const GameManager* r = GameManager::Existing();
        return r && !r->DragableObjects().empty() && !r->IsSpawning();
    }

    bool Ready() const { return runner && mode; }
    ~Game() { window.reset(); }

    bool BoardDown() const { return !runner->DragableObjects().empty() && !runner->IsSpawning(); }

    // Plays the current level from the home screen and steps until its board is down and at
    // rest (at most 10 s after the pour).
    bool Play() {
        runner->OnPlayClicked();
        for (int i = 0; i < 60 * 30 && !BoardDown(); ++i) engine.Step(kFrame);
        if (!BoardDown()) return false;
        for (int i = 0; i < 600 && AwakeBodies() > 0; ++i) engine.Step(kFrame);
        return true;
    }

    // Plays the current level from the home screen the way a player does: the home screen's
    // play button, then the booster selection's play button, claiming a chest or closing an
    // offer (the team one, the special one) shown on home first. `frame` steps one frame.
    // Without `pressHomePlay`, a level already asked for (a special week's game) is taken
    // through the booster selection alike. False when the level screen did not come in 20 s.
    template <class Step>
    bool PlayFromHome(Step&& frame, bool pressHomePlay = true) {
        static const char* const kButtons[] = {
            "ScreensCanvas/OpenChest/Panel/ButtonClaim",
            "ScreensCanvas/StateGuildAutoShow/Panel/Title/GameStateTitle(Clone)/ButtonClose",
            "ScreensCanvas/StateSpecialOffer/Panel/Title/GameStateTitle(Clone)/ButtonClose",
            "ScreensCanvas/StateBoosterSelect/Panel/ButtonPlay",
            "ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay",
        };
        const StateManager* machine = engine::FindObjectOfType<StateManager>();
        for (int i = 0; i < 60 * 20; ++i) {
            const bool inGame = machine && machine->CurrentStateName() == "Game";
            if (inGame && runner->IsSpawning()) return true;
            // No click once the level screen is up: it would land on the board.
            if (!inGame && i % 30 == 0 && engine::InputInjector::pending() == 0)
                for (const char* path : kButtons)
                    if (engine::GameObject* b = engine::GameObject::Find(path);
                        b && (pressHomePlay || path != kButtons[4]) &&
                        engine::ui::IsInteractable(*b) && engine::ui::ClickObject(*b))
                        break;
            frame();
        }
        return false;
    }

    // The big level played from the home screen's button, and stepped until its board is down
    // and at rest (at most 40 s).
    bool PlayBigFromHome() {
        DescribeBigLevel();
        if (!PlayFromHome([this] { engine.Step(kFrame); })) return false;
        for (int i = 0; i < 60 * 40 && !(BoardDown() && AwakeBodies() == 0); ++i)
            engine.Step(kFrame);
        return BoardDown() && AwakeBodies() == 0;
    }

    // After a won level, as a player goes on: claims the stars without the video, takes in a
    // new tile pack, then taps the clear popup's Next, or its Home when a reward waits there
    // (the level after is then the current one). False when neither came in 20 s.
    bool PastClear() {
        static const char* const kButtons[] = {
            "ScreensCanvas/Clear/Panel/ButtonNext",
            "ScreensCanvas/Clear/Panel/ButtonHome",
            "ScreensCanvas/StarMultiple/Panel/ButtonClaim",
            "ScreensCanvas/NewPack/Panel/ButtonOK",
        };
        for (int i = 0; i < 60 * 20; ++i) {
            if (i % 30 == 0 && engine::InputInjector::pending() == 0)
                for (const char* path : kButtons)
                    if (engine::GameObject* b = engine::GameObject::Find(path);
                        b && engine::ui::IsInteractable(*b) && engine::ui::ClickObject(*b)) {
                        if (path == kButtons[0] || path == kButtons[1]) return true;
                        break;
                    }
            engine.Step(kFrame);
        }
        return false;
    }

    // The level to be played next described with kTriples kinds, one triple each.
    void DescribeBigLevel() {
        DataTable::ClassicLevelData d;
        d.mLevel = GameData::GetCurrentLevel();
        d.mTime = 600;
        const auto& all = DataTable::LocalModelManager::Instance().ObjectDataModel().AllObjects();
        for (size_t i = 0; i < kTriples; ++i) d.mGObject.push_back(all[i % all.size()]);
        mode->_levelData = d;
    }

    // Back home (the board cleared), then the big level poured again.
    bool Repour() {
        runner->OnGobackHome();
        engine.Step(kFrame);
        DescribeBigLevel();
        return Play();
    }

    // Board tiles whose bodies a step moves.
    size_t AwakeBodies() const {
        size_t n = 0;
        for (auto& t : runner->DragableObjects()) {
            engine::Rigidbody* rig = t ? t->Rig() : nullptr;
            n += rig && !rig->isKinematic() && !rig->IsSleeping();
        }
        return n;
    }

    size_t Board() const { return runner->DragableObjects().size(); }

    // Sends the next triple on the board to the holder; false when none is left.
    bool TakeTriple() {
        std::vector<DragableObject*> three;
        for (auto& t : runner->DragableObjects()) {
            if (!t || runner->IsHeld(t.get()) || runner->Holder().IsQueued(t.get())) continue;
            if (!three.empty() && t->ObjectData->ID != three.front()->ObjectData->ID) continue;
            three.push_back(t.get());
            if (three.size() == 3) break;
        }
        if (three.size() < 3) return false;
        for (auto* t : three) runner->Holder().CheckThenAddObjectToHolder(t, false, false, false);
        return true;
    }

    // The ray of a tap at the tile's centre on the screen.
    engine::Ray TapRay(const DragableObject& t) const {
        const engine::Camera* cam = runner->GetCameraMain();
        const engine::Vec3 at = cam->WorldToScreenPoint(t.transform().position());
        return cam->ScreenPointToRay({at.x, at.y, 0});
    }

    // Board tiles a tap could reach: the tap's ray through the tile's centre hits it first
    // among the tiles, as the runner's pick sees them.
    std::vector<DragableObject*> Reachable() const {
        std::vector<DragableObject*> out;
        const engine::LayerMask mask = engine::LayerMask::GetMask({"Dragable"});
        for (auto& t : runner->DragableObjects()) {
            if (!t || runner->IsHeld(t.get()) || runner->Holder().IsQueued(t.get())) continue;
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(TapRay(*t), hit, GameManager::kRayLength, mask) &&
                hit.collider && &hit.collider->gameObject() == &t->gameObject())
                out.push_back(t.get());
        }
        return out;
    }

    // A tile a tap reaches and the screen point of that tap.
    struct Tap {
        DragableObject* tile = nullptr;
        engine::Vec2 at;
    };

    // Board tiles a tap could reach anywhere on their face, as a finger taps the part of a tile
    // left uncovered: the tap's ray through the tile's centre, else through one of four points
    // toward the corners of its face, hits it first among the tiles.
    std::vector<Tap> TapPoints() const {
        std::vector<Tap> out;
        const engine::Camera* cam = runner->GetCameraMain();
        const engine::LayerMask mask = engine::LayerMask::GetMask({"Dragable"});
        constexpr float k = 0.6f * DragableObject::kHalfFootprint;
        static const float kOffsets[][2] = {{0, 0}, {k, k}, {-k, k}, {k, -k}, {-k, -k}};
        for (auto& t : runner->DragableObjects()) {
            if (!t || runner->IsHeld(t.get()) || runner->Holder().IsQueued(t.get())) continue;
            const engine::Transform& tr = t->transform();
            for (const auto& o : kOffsets) {
                const engine::Vec3 p = tr.position() + tr.rotation() * engine::Vec3{o[0], 0, o[1]};
                const engine::Vec3 at = cam->WorldToScreenPoint(p);
                engine::RaycastHit hit;
                if (engine::Physics::Raycast(cam->ScreenPointToRay({at.x, at.y, 0}), hit,
                                             GameManager::kRayLength, mask) &&
                    hit.collider && &hit.collider->gameObject() == &t->gameObject()) {
                    out.push_back({t.get(), {at.x, at.y}});
                    break;
                }
            }
        }
        return out;
    }

    // A quick player's move on tiles a tap reaches, tapped one after another in the same frame
    // (a tap only uncovers tiles, so what was in reach stays in reach): what completes a kind
    // already in the holder, else a kind with three in reach while the holder has room for
    // them, else two of a kind with a slot to spare. False when it taps nothing (nothing in
    // reach, or it waits for room).
    bool TapReachable() {
        // A finger reaches a tile anywhere on its uncovered face, not only at its centre.
        std::vector<DragableObject*> reach;
        for (const Tap& tap : TapPoints()) reach.push_back(tap.tile);
        if (reach.empty()) return false;
        // The holder's tiles are off the board's list: they are counted from the holder and
        // its queue of tiles flying there.
        std::map<std::string, int> held;
        std::map<std::string, std::vector<DragableObject*>> reachable;
        int inHolder = 0;
        auto tally = [&](const DragableObject* t) {
            if (!t || !t->ObjectData) return;
            ++held[t->ObjectData->UniqueID()];
            ++inHolder;
        };
        for (const auto& t : runner->Holder().HoldObjects()) tally(t.get());
        for (const auto& e : runner->Holder().TilesFlyingToHolder()) tally(e.tile.get());
        for (DragableObject* t : reach) reachable[t->ObjectData->UniqueID()].push_back(t);
        const int free = GameManager::kHolderCapacity - inHolder;
        const std::vector<DragableObject*>* pick = nullptr;
        size_t count = 0;
        for (const auto& [kind, tiles] : reachable) {
            const size_t need = static_cast<size_t>(3 - held[kind] % 3);
            if (need < 3 && tiles.size() >= need && static_cast<int>(need) <= free) {
                pick = &tiles, count = need;
                break;
            }
            if (!pick && need == 3 && tiles.size() >= 3 && free >= 3) pick = &tiles, count = 3;
        }
        // Nothing completes: two of a kind in reach (the third may come free), keeping a slot.
        if (!pick && free >= 3)
            for (const auto& [kind, tiles] : reachable)
                if (held[kind] % 3 == 0 && tiles.size() >= 2) {
                    pick = &tiles, count = 2;
                    break;
                }
        if (!pick) return false;
        for (size_t i = 0; i < count; ++i)
            runner->Holder().CheckThenAddObjectToHolder((*pick)[i], false, false, false);
        return true;
    }

    // Lays the board's tiles in even layers inside the walls (the area the player sees), each
    // layer a full grid a hair apart before the next starts, every tile at rest. 300 tiles
    // take four layers there: wider rows would start inside the walls, which push the grid
    // into a heap.
    void LayFlat() {
        const PlayArea& area = testing_support::RunnerProbe(runner).VisibleArea();
        constexpr float kPitch = 1.01f, kHalf = DragableObject::kHalfFootprint + 0.005f;
        const float left = area.left + kHalf, bottom = area.bottom + kHalf;
        const int perRow = static_cast<int>((area.right - kHalf - left) / kPitch) + 1;
        const int rows = static_cast<int>((area.top - kHalf - bottom) / kPitch) + 1;
        const int perLayer = perRow * rows;
        int i = 0;
        for (auto& t : runner->DragableObjects()) {
            const int layer = i / perLayer, cell = i % perLayer;
            const float x = left + static_cast<float>(cell % perRow) * kPitch;
            const float z = bottom + static_cast<float>(cell / perRow) * kPitch;
            t->transform().SetPosition({x, 0.18f + 0.36f * static_cast<float>(layer), z});
            t->transform().SetEulerAngles({0, 0, 0});
            if (engine::Rigidbody* rig = t->Rig()) rig->SetVelocity({});
            ++i;
        }
        // The moves reach the bodies (and wake them) at the sync: without it the wait below
        // sees the poured board still asleep and play starts on 300 bodies just teleported.
        engine::Physics::SyncTransforms();
        for (int f = 0; f < 600 && AwakeBodies() > 0; ++f) engine.Step(kFrame);
    }
};

}  // namespace bench_support
