// The real game scene for a new player: the first level's board in the level rig, drawn by the
// headless front end where the scene says, and won by taps through the pointer.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/PlaneManager.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/boosters/BoosterButton.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelScene.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/home/StateHome.h"
#include "game/screens/level/StateGame.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/level/RunnerProbe.h"
#include "tests/support/screens/GameScreenProbe.h"

using testing_support::RunnerProbe;

namespace {

using testing_support::GameScreenProbe;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

float Distance(Rgb a, Rgb b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

Rgb Bytes(engine::Color c) { return {c.r * 255, c.g * 255, c.b * 255}; }

// A PNG's pixels, top-left origin like the file.
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(s);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // RGBA bytes at a pixel.
    const uint8_t* At(int x, int y) const {
        return static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    }
    // The mean colour of the pixels in [x0, x1) x [y0, y1), each laid over `under` by its alpha.
    Rgb Mean(int x0, int y0, int x1, int y1, Rgb under = {}) const {
        Rgb sum;
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width(), x1); ++x) {
                const uint8_t* p = At(x, y);
                const float a = p[3] / 255.0f;
                sum.r += p[0] * a + under.r * (1 - a);
                sum.g += p[1] * a + under.g * (1 - a);
                sum.b += p[2] * a + under.b * (1 - a);
                ++n;
            }
        if (n == 0) return {-1000, -1000, -1000};
        return {sum.r / n, sum.g / n, sum.b / n};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class LevelSceneTest : public testing_support::EngineFixture {
protected:
    // Starts the app as a new player would and steps until the first level's board is down.
    void StartAsNewPlayer() {
        GameScenes::StartApp();
        for (int i = 0; i < 60 * 15 && !BoardDown(); ++i) {
            // The first launch's terms wait for the player's Accept.
            if (engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") &&
                engine::InputInjector::pending() == 0)
                engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
            Step();
        }
        ASSERT_TRUE(BoardDown());
        StepSeconds(1.0);  // the holder's layout after the level start, the tiles at rest
        runner = GameManager::Existing();
        camera = runner->GetCameraMain();
    }
    // Steps until the named screen is current (at most 15 s of frames).
    void StepUntilScreen(const std::string& name) {
        for (int i = 0; i < 60 * 15; ++i) {
            if (engine::GameObject::Find("LoaderCanvas/AgreeTermPanel/Accept") &&
                engine::InputInjector::pending() == 0)
                engine::ui::Click("LoaderCanvas/AgreeTermPanel/Accept");
            const StateManager* machine = engine::FindObjectOfType<StateManager>();
            if (machine && machine->CurrentStateName() == name) return;
            Step();
        }
        FAIL() << "no screen " << name;
    }
    static bool BoardDown() {
        GameManager* r = GameManager::Existing();
        return r && !r->DragableObjects().empty() && !r->IsSpawning();
    }

    // The tile's top face on the picture, in picture pixels (top-left origin), shrunk to its
    // middle so that edges, outline and the sides seen in perspective stay out.
    struct PixelRect {
        int x0, y0, x1, y1;
    };
    PixelRect TopFaceOnPicture(const DragableObject& tile, const Picture& pic, float keep) const {
        const auto* box = dynamic_cast<const engine::BoxCollider*>(tile.BoxCollider());
        const engine::Vec3 h = box->size() * 0.5f;
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const engine::Vec3 world =
                    tile.transform().TransformPoint({sx * h.x, h.y, sz * h.z});
                const engine::Vec3 s = camera->WorldToScreenPoint(world);
                minX = std::min(minX, s.x);
                maxX = std::max(maxX, s.x);
                minY = std::min(minY, s.y);
                maxY = std::max(maxY, s.y);
            }
        const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
        const float hw = (maxX - minX) / 2 * keep, hh = (maxY - minY) / 2 * keep;
        return {ToPicX(cx - hw, pic), ToPicY(cy + hh, pic), ToPicX(cx + hw, pic),
                ToPicY(cy - hh, pic)};
    }
    static int ToPicX(float screenX, const Picture& pic) {
        return static_cast<int>(std::lround(screenX * pic.width() / engine::Screen::Width()));
    }
    static int ToPicY(float screenY, const Picture& pic) {
        return static_cast<int>(std::lround((engine::Screen::Height() - screenY) * pic.height() /
                                            engine::Screen::Height()));
    }
    Rgb PixelOfWorld(engine::Vec3 world, const Picture& pic) const {
        const engine::Vec3 s = camera->WorldToScreenPoint(world);
        const int x = ToPicX(s.x, pic), y = ToPicY(s.y, pic);
        return pic.Mean(x - 1, y - 1, x + 2, y + 2);
    }

    void Tap(const DragableObject& tile) {
        const engine::Vec3 p = camera->WorldToScreenPoint(tile.transform().position());
        engine::InputInjector::PointerDown({p.x, p.y});
        Step();
        engine::InputInjector::PointerUp({p.x, p.y});
        Step();
    }
    std::map<std::string, std::vector<DragableObject*>> TilesByKind() const {
        std::map<std::string, std::vector<DragableObject*>> out;
        for (auto& t : runner->DragableObjects())
            if (t) out[t->ObjectData->UniqueID()].push_back(t.get());
        return out;
    }

    GameManager* runner = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(LevelSceneTest, NewPlayerPlaysTheFirstLevelsBoardInTheGameScreen) {
    StartAsNewPlayer();
    const StateManager* machine = engine::FindObjectOfType<StateManager>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->CurrentStateName(), "Game");
    EXPECT_EQ(runner->CurrentLevel(), 0);
    // The level start was reported as played from home, for level number 1.
    EXPECT_EQ(TrackingHelper::CachedPlacement, "play_home");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lastPlayedGameLevel", 0), 1);
    EXPECT_TRUE(RunnerProbe(runner).isStartTutorial());
    EXPECT_EQ(RunnerProbe(runner).tutorialIndex(), 1);
    EXPECT_FALSE(runner->DisableTouch());
    ASSERT_EQ(runner->DragableObjects().size(), 9u);
    EXPECT_EQ(runner->Clock().PairCount(), 3);
    const auto kinds = TilesByKind();
    ASSERT_EQ(kinds.size(), 3u);
    for (auto& [kind, tiles] : kinds) EXPECT_EQ(tiles.size(), 3u) << kind;
    EXPECT_EQ(RunnerProbe(runner)._tutorialFirstTileUniqueID(),
              runner->DragableObjects()[0]->ObjectData->UniqueID());
    // The seven-slot holder is back after the level start's layout; the eighth slot is closed.
    EXPECT_TRUE(RunnerProbe(runner).BoxManagers()[0]->gameObject().activeInHierarchy());
    EXPECT_FALSE(RunnerProbe(runner).BoxManagers()[1]->gameObject().activeInHierarchy());
    // Every tile is drawable with its kind's face.
    for (auto& t : runner->DragableObjects()) {
        const auto* look = LevelScene::LookOf(*t);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->texture, std::string("Sprites/Tiles/") + t->ObjectData->ID);
    }
    // The board lies in the middle of the play field, above the holder.
    for (auto& t : runner->DragableObjects()) {
        const engine::Vec3 p = t->transform().position();
        EXPECT_LE(std::fabs(p.x), 2.01f);
        EXPECT_GT(p.z, RunnerProbe(runner).BoxManagers()[0]->transform().position().z + 1);
        EXPECT_LT(p.z, runner->TopLimit());
    }
}

TEST_F(LevelSceneTest, FirstLevelTeachesWithTheHandTheInstructionAndTheCompliment) {
    StartAsNewPlayer();
    // Nine tiles of three kinds, kind by kind, each on its place one step forward.
    const engine::Vec3 places[] = {{-2, 0.5f, -1}, {0, 0.5f, -1}, {2, 0.5f, -1},
                                   {0, 0.5f, -3},  {0, 0.5f, 1},  {2, 0.5f, 1},
                                   {-2, 0.5f, -3}, {2, 0.5f, -3}, {-2, 0.5f, 1}};
    const auto& tiles = runner->DragableObjects();
    ASSERT_EQ(tiles.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles[i]->ObjectData->UniqueID(), tiles[i / 3 * 3]->ObjectData->UniqueID());
        const engine::Vec3 p = tiles[i]->transform().position();
        EXPECT_NEAR(p.x, places[i].x, 0.05f);
        EXPECT_NEAR(p.z, places[i].z + 1, 0.05f);
    }
    // The hand points at the last tile of the first kind, on the level canvas.
    DragableObject* pointed = tiles[2].get();
    EXPECT_EQ(runner->Lessons().TutorialHandTarget(), pointed);
    engine::GameObject* hand = engine::GameObject::Find("StateGame/TutorialHand");
    ASSERT_NE(hand, nullptr) << "the hand shows half a second after the board";
    const engine::Vec2 handAt = engine::ui::ScreenCenterOf(*hand);
    const engine::Vec3 tileAt = camera->WorldToScreenPoint(pointed->transform().position());
    EXPECT_NEAR(handAt.x, tileAt.x, 2);
    EXPECT_NEAR(handAt.y, tileAt.y, 2);
    StateGame* game = StateGame::Current();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(GameScreenProbe(game).TutInstruction()->gameObject().activeInHierarchy());
    EXPECT_EQ(GameScreenProbe(game).TextTutInstruction()->text,
              "Tap <color=#E6D427>3</color> identical tiles\nto match!");

    // Following the hand: the first tap takes the pointed tile and the hand goes.
    Tap(*pointed);
    EXPECT_FALSE(hand->activeSelf());
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 1u);
    EXPECT_EQ(runner->Holder().HoldObjects()[0].get(), pointed);
    DragableObject* second = tiles[1].get();
    Tap(*tiles[0]);
    Tap(*second);
    StepSeconds(0.8);
    EXPECT_EQ(RunnerProbe(runner).tutorialIndex(), 2) << "the first triple";
    EXPECT_TRUE(GameScreenProbe(game).Compliment()->gameObject().activeSelf());
    StepSeconds(2.5);
    EXPECT_EQ(GameScreenProbe(game).TextTutInstruction()->text,
              "Match <color=#E6D427>all</color> tiles to\nwin the level!");
    EXPECT_FALSE(GameScreenProbe(game).Compliment()->gameObject().activeInHierarchy())
        << "the compliment, its label too, has gone";
    EXPECT_FALSE(hand->activeSelf()) << "no tile of the first kind is left to point at";
}

TEST_F(LevelSceneTest, FirstLevelInTheChristmasWindowShowsTheSeasonsThreeKinds) {
    // Noon local time on 20 December 2025, and the season's tile models.
    engine::DeviceClock::SetLocalOffsetMinutes(0);
    const int64_t noon = engine::DateTime(2025, 12, 20, 12, 0, 0).Ticks();
    engine::DeviceClock::SetSource([noon] { return noon; });
    struct ClockBack {
        ~ClockBack() { engine::DeviceClock::Reset(); }
    } clockBack;
    for (const char* id : {"Cube.012_Xmas", "Cube.004_Xmas", "Cube.022_Xmas"})
        engine::Resources::RegisterPrefab(
            std::string("Packs/PackXmas/") + id, engine::Prefab(id, [](engine::GameObject& root) {
                root.AddComponent<engine::BoxCollider>()->SetSize(TilePackTemplates::kModelSize);
                root.AddComponent<engine::MeshRenderer>()->size = TilePackTemplates::kModelSize;
            }));
    StartAsNewPlayer();
    const auto& tiles = runner->DragableObjects();
    ASSERT_EQ(tiles.size(), 9u);
    const char* kinds[] = {"PackXmas_Cube.012_Xmas", "PackXmas_Cube.004_Xmas",
                           "PackXmas_Cube.022_Xmas"};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(tiles[i]->ObjectData->UniqueID(), kinds[i / 3]) << i;
    EXPECT_EQ(runner->Lessons().TutorialHandTarget(), tiles[2].get())
        << "the hand points at the last tile of the first seasonal kind";
}

TEST_F(LevelSceneTest, HeadlessPictureShowsTheTilesAndTheHolderWhereTheSceneSays) {
    StartAsNewPlayer();
    // The selected background theme lies on the plane; places are read against its plain colour.
    if (PlaneManager* plane = PlaneManager::I(); plane && plane->_plane)
        plane->_plane->texture.clear();
    const std::string path = (dataFolder / "level.png").string();
    ASSERT_EQ(engine::RunHeadless(engine(), 1, path), 0);
    Picture pic(path);
    ASSERT_TRUE(pic.ok());

    const Rgb tileBody = Bytes(LevelScene::kTileColor);
    const Rgb plane = PixelOfWorld({1, 0, -1}, pic);  // between two columns of tiles
    EXPECT_LT(Distance(plane, Bytes(LevelScene::kPlaneColor)), 60)
        << "plane " << plane.r << "," << plane.g;

    for (auto& ref : runner->DragableObjects()) {
        const DragableObject& tile = *ref;
        if (&tile == runner->Lessons().TutorialHandTarget())
            continue;  // the pointing hand lies over it
        SCOPED_TRACE(tile.ObjectData->UniqueID());
        // The tile's face picture laid over its body colour, where the scene projects its top.
        Picture face((engine::Resources::Root() / ("Sprites/Tiles/" + tile.ObjectData->ID + ".png"))
                         .string());
        ASSERT_TRUE(face.ok());
        const Rgb expected = face.Mean(face.width() / 5, face.height() / 5, face.width() * 4 / 5,
                                       face.height() * 4 / 5, tileBody);
        const PixelRect r = TopFaceOnPicture(tile, pic, 0.6f);
        ASSERT_GT(r.x1 - r.x0, 4);
        ASSERT_GT(r.y1 - r.y0, 4);
        const Rgb seen = pic.Mean(r.x0, r.y0, r.x1, r.y1);
        EXPECT_LT(Distance(seen, expected), 20)
            << seen.r << "," << seen.g << "," << seen.b << " vs " << expected.r << "," << expected.g
            << "," << expected.b;
        EXPECT_GT(Distance(seen, plane), 30);
    }

    // The holder's slots where its slot transforms are, and the plane just beyond its tray on
    // either side.
    const BoxManager& holder = *RunnerProbe(runner).BoxManagers()[0];
    const float trayHalfDepth = holder.transform().lossyScale().z * 3.0f;
    for (auto& slot : holder.ListBoxes) {
        const engine::Vec3 at = slot->position();
        const Rgb seen = PixelOfWorld(at, pic);
        EXPECT_LT(Distance(seen, Bytes(LevelScene::kSlotColor)), 8)
            << seen.r << "," << seen.g << "," << seen.b;
        for (float side : {-1.0f, 1.0f})
            EXPECT_LT(
                Distance(PixelOfWorld(at + engine::Vec3{0, 0, side * (trayHalfDepth + 0.3f)}, pic),
                         plane),
                8);
    }
}

TEST_F(LevelSceneTest, FirstLevelIsWonByTappingItsTiles) {
    StartAsNewPlayer();
    ASSERT_EQ(GameData::GetCurrentLevel(), 0);
    int taps = 0;
    for (auto& [kind, tiles] : TilesByKind()) {
        for (DragableObject* t : tiles) {
            Tap(*t);
            ++taps;
            StepSeconds(0.5);
        }
        StepSeconds(1.0);  // the triple meets and leaves the holder
        EXPECT_TRUE(runner->Holder().HoldObjects().empty()) << kind;
    }
    EXPECT_EQ(taps, 9);
    EXPECT_TRUE(RunnerProbe(runner).isComplete());
    EXPECT_EQ(runner->Clock().PairCount(), 0);
    EXPECT_EQ(GameData::GetCurrentLevel(), 1);
    for (auto& t : runner->DragableObjects())
        EXPECT_FALSE(t && t->gameObject().activeInHierarchy());
    // The level-end road runs on; the win is counted once.
    StepSeconds(3.0);
    EXPECT_EQ(GameData::GetCurrentLevel(), 1);
}

TEST_F(LevelSceneTest, FirstLevelGetsItsBoardAgainOnRestartAndOnRestore) {
    StartAsNewPlayer();
    Tap(*runner->DragableObjects()[0]);
    StepSeconds(0.6);
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 1u);

    const auto expectFreshBoard = [this](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(runner->CurrentLevel(), 0);
        EXPECT_TRUE(RunnerProbe(runner).isStartTutorial());
        EXPECT_EQ(RunnerProbe(runner).tutorialIndex(), 1);
        EXPECT_TRUE(runner->Holder().HoldObjects().empty());
        ASSERT_EQ(runner->DragableObjects().size(), 9u);
        EXPECT_EQ(runner->Clock().PairCount(), 3);
        const auto kinds = TilesByKind();
        EXPECT_EQ(kinds.size(), 3u);
        for (auto& [kind, tiles] : kinds) EXPECT_EQ(tiles.size(), 3u) << kind;
        for (auto& t : runner->DragableObjects()) {
            EXPECT_TRUE(t->gameObject().activeInHierarchy());
            EXPECT_LE(std::fabs(t->transform().position().x), 2.01f);
        }
    };

    StateBoosterSelection::Play_Placement = "restart";
    runner->StartNewGameWithoutPreBoosterPopup();
    StepSeconds(0.5);
    expectFreshBoard("restart");

    // A record left from an older version: the first level ignores it and builds its board.
    GameData::SaveGame(R"({"remainTime":30,"maxTime":90,"starCount":0,"usingExtraBox":false,)"
                       R"("isOutOfBox":false,"dragableObjs":[{}]})");
    runner->OnGobackHome();
    runner->OnPlayClicked();
    StepSeconds(0.5);
    EXPECT_TRUE(GameData::HasSaveGame());  // restored, not started anew (which deletes the record)
    expectFreshBoard("restore");
}

TEST_F(LevelSceneTest, TheScreensBoosterButtonsAreTheBoosterRowUnderTheHolder) {
    StartAsNewPlayer();
    StateGame* game = engine::FindObjectOfType<StateGame>();
    ASSERT_NE(game, nullptr);
    const BoosterButton* buttons[] = {GameScreenProbe(game).HintBoosterButton().get(),
                                      GameScreenProbe(game).TileReturnBoosterButton().get(),
                                      GameScreenProbe(game).FreezeBoosterButton().get(),
                                      GameScreenProbe(game).ExtraBoxBoosterButton().get()};
    ASSERT_EQ(RunnerProbe(runner).InGameBoosters().size(), 4u);
    EXPECT_EQ(engine::GameObject::Find("InGameBooster0"), nullptr);
    const float holderY =
        camera->WorldToScreenPoint(RunnerProbe(runner).BoxManagers()[0]->transform().position()).y;
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(buttons[i], nullptr);
        SCOPED_TRACE(buttons[i]->gameObject().name());
        EXPECT_EQ(RunnerProbe(runner).InGameBoosters()[i].get(),
                  buttons[i]->gameObject().rectTransform());
        EXPECT_TRUE(buttons[i]->gameObject().activeInHierarchy());  // shown again by the layout
        // Every picture of the button is one of the generated sprites.
        for (const engine::Transform* t :
             {&buttons[i]->transform(), buttons[i]->transform().Find("Locked"),
              buttons[i]->transform().Find("Active/Badge"),
              buttons[i]->transform().Find("Active/OutOfStock")}) {
            ASSERT_NE(t, nullptr);
            const auto* image = t->gameObject().GetComponent<engine::ui::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_TRUE(
                std::filesystem::exists(engine::Resources::Root() / (image->sprite.path + ".png")))
                << image->sprite.path;
        }
        const float y = buttons[i]->gameObject().rectTransform()->position().y;
        EXPECT_GT(y, 0);
        EXPECT_LT(y, holderY);
    }
    EXPECT_NE(RunnerProbe(runner).ExtraBoxParticle(), nullptr);
    ASSERT_NE(runner->Clock().GetClockController()->TimeText.get(), nullptr);
    EXPECT_EQ(runner->Clock().GetClockController()->TimeText->transform().parent(),
              GameScreenProbe(game).Clock().get());
    EXPECT_EQ(runner->Clock().GetClockController()->Freeze.get(),
              GameScreenProbe(game).FreezeBoosterButton()->MainButton.get());
}

TEST_F(LevelSceneTest, ATapBesideTheTilesTakesNothing) {
    StartAsNewPlayer();
    const engine::Vec3 gap = camera->WorldToScreenPoint({1, 0, -1});
    engine::InputInjector::PointerDown({gap.x, gap.y});
    Step();
    engine::InputInjector::PointerUp({gap.x, gap.y});
    StepSeconds(0.5);
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    EXPECT_TRUE(runner->Holder().TilesFlyingToHolder().empty());
}

TEST_F(LevelSceneTest, ReturningPlayersPlayPoursTheClassicLevelFromThePiles) {
    engine::PlayerPrefs::SetInt("level", 1);
    TimeFromEventHelper::OnEventExecute(
        "AutoShowSpecialOffer");  // home opens nothing over the level
    GameScenes::StartApp();
    StepUntilScreen("Home");
    runner = GameManager::Existing();
    ASSERT_NE(runner, nullptr);
    camera = runner->GetCameraMain();
    runner->OnPlayClicked();
    for (int i = 0; i < 60 * 20 && !BoardDown(); ++i) Step();
    ASSERT_TRUE(BoardDown());
    StepSeconds(4.0);  // the heap comes to rest

    EXPECT_EQ(runner->CurrentLevel(), 1);
    EXPECT_FALSE(RunnerProbe(runner).isStartTutorial());
    // The second level explains the clock first; the level plays once it is dismissed.
    StateGame* game = StateGame::Current();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameScreenProbe(game).BoosterTutInstructionText()->text,
              GameScreenProbe(game).TutInstructionContent3());
    game->OnTutContinueClick();  // the level runs under Home here: the screen's button is not shown
    StepSeconds(1.0);
    ASSERT_EQ(GameScreenProbe(game).currentTutorialType(), StateGame::TutorialType::None);
    ASSERT_FALSE(RunnerProbe(runner).isTutorialBooster());
    // The screen's clock shows the level clock.
    const ClockController& clock = *runner->Clock().GetClockController();
    ASSERT_NE(clock.TimeText.get(), nullptr);
    EXPECT_LT(clock.RemainTime(), clock.MAXTime());
    EXPECT_EQ(clock.TimeText->text, ClockController::FormatTime(clock.RemainTime()));
    const size_t count = runner->DragableObjects().size();
    EXPECT_EQ(count % 3, 0u);
    EXPECT_GE(count, 9u);
    EXPECT_EQ(runner->Clock().PairCount(), static_cast<int>(count / 3));
    for (auto& t : runner->DragableObjects()) {
        EXPECT_NE(LevelScene::LookOf(*t), nullptr);
        const engine::Vec3 p = t->transform().position();
        EXPECT_GE(p.x, runner->LeftLimit());
        EXPECT_LE(p.x, runner->RightLimit());
        EXPECT_GE(p.z, runner->BotLimit());
        EXPECT_LE(p.z, runner->TopLimit());
    }
    // The tile nearest the camera is taken by a tap.
    DragableObject* top = nullptr;
    for (auto& t : runner->DragableObjects())
        if (!top || t->transform().position().y > top->transform().position().y) top = t.get();
    ASSERT_NE(top, nullptr);
    // The level runs under Home here (Play was called on the runner, not through the screens):
    // the home screen, still up, would take the tap.
    if (StateManager* states = StateManager::I()) states->StateHome->SetCanvasEnabled(false);
    Tap(*top);
    StepSeconds(0.6);
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 1u);
    EXPECT_EQ(runner->Holder().HoldObjects()[0].get(), top);
}

// A returning player's level from Home, through the real content: the level's share of linked
// and hidden tiles, and the mini-booster tiles of the levels that introduce them.
TEST_F(LevelSceneTest, LevelsBringTheirLinkedHiddenAndMiniBoosterTilesOntoTheBoard) {
    struct Case {
        const char* name;
        int level;  // index
        bool basket;
        std::optional<ExtraObjectType> extra;  // expected on some tiles
        MiniBoosterType mini;                  // five of these expected (Nope: none)
        bool lightingSeen = false;             // the Mini Lighting lesson was played before
    };
    const Case cases[] = {
        {"the 21st level links pairs", 20, false, ExtraObjectType::LinkedObject,
         MiniBoosterType::Nope},
        {"the 41st level hides tiles", 40, false, ExtraObjectType::HiddenObject,
         MiniBoosterType::Nope},
        {"no basket feature: no mini boosters", 17, false, std::nullopt, MiniBoosterType::Nope},
        {"Mini Lighting's introduction", 17, true, std::nullopt, MiniBoosterType::MiniLighting},
        {"arriving past both: Mini Lighting first", 18, true, std::nullopt,
         MiniBoosterType::MiniLighting},
        {"Mini Clock's introduction", 18, true, std::nullopt, MiniBoosterType::MiniClock, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::PlayerPrefs::SetInt("level", c.level);
        engine::PlayerPrefs::SetInt("firstSplash", 0);
        engine::PlayerPrefs::DeleteKey("requiredLevelForPalvineBurst");
        if (c.lightingSeen) MiniBoosterTypeExtensions::DidShowTut(MiniBoosterType::MiniLighting);
        sdk::LocalRemoteConfig::Shared().ClearServer();
        if (c.basket)
            sdk::LocalRemoteConfig::Shared().SetServerValue(
                "ZiradiDadodur", R"({"is_enable":true,"start_level":20})");
        GameScenes::StartApp();
        StepUntilScreen("Home");
        runner = GameManager::Existing();
        ASSERT_NE(runner, nullptr);
        runner->OnPlayClicked();
        for (int i = 0; i < 60 * 20 && !BoardDown(); ++i) Step();
        ASSERT_TRUE(BoardDown());
        StepSeconds(1.0);
        ASSERT_EQ(runner->CurrentLevel(), c.level);

        std::map<ExtraObjectType, int> extras;
        int minis = 0;
        for (auto& t : runner->DragableObjects()) {
            for (auto& e : t->extraObjects) {
                if (!e) continue;
                ++extras[e->extraObjectType];
                if (e->extraObjectType == ExtraObjectType::LinkedObject) {
                    DragableObject* partner = e->DependentObject();
                    ASSERT_NE(partner, nullptr);
                    EXPECT_NE(partner, t.get());
                    EXPECT_TRUE(runner->IsOnBoard(partner))
                        << "both tiles of a pair are on the board";
                }
            }
            if (t->MiniBoosterType() != MiniBoosterType::Nope) {
                EXPECT_EQ(t->MiniBoosterType(), c.mini);
                ++minis;
            }
        }
        if (c.extra) {
            EXPECT_GE(extras[*c.extra], 1);
        }
        for (auto& [type, n] : extras)
            if (type != c.extra) {
                EXPECT_EQ(n, 0) << "an extra object the level does not have";
            }
        EXPECT_EQ(minis, c.mini == MiniBoosterType::Nope ? 0 : 5);
        // The triples stay whole: the mini-booster tiles are outside them.
        EXPECT_EQ((runner->DragableObjects().size() - minis) % 3, 0u);
        EXPECT_EQ(runner->Clock().PairCount(),
                  static_cast<int>((runner->DragableObjects().size() - minis) / 3));
    }
}

}  // namespace
