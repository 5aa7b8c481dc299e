// The lessons a level gives after its board is down: the timer and combo-bar explanations, the
// booster lesson due at the level, the hidden-tile lesson that owns the board until its tile is
// tapped, and the drag lesson's countdown.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/boosters/BoosterButton.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/LinkedObject.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"
#include "game/level_runner/RunnerFixture.h"
#include "game/screens/level/StateGame.h"
#include "game/screens/level/StateVideoTutorial.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/level/RunnerProbe.h"
#include "tests/support/screens/GameScreenProbe.h"

using testing_support::RunnerProbe;

namespace {

using testing_support::GameScreenProbe;

class TutorialsTest : public level_runner_test::RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        TrackingManager::instance();
        engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
        game = StateGame::Create();
        if (engine::ui::Canvas* canvas = game->Canvas();
            canvas && !canvas->GetComponent<engine::ui::GraphicRaycaster>())
            canvas->gameObject().AddComponent<engine::ui::GraphicRaycaster>();
        states->StateGame = game;
        states->states.emplace_back(game);
        // Every booster lesson seen unless a test says otherwise.
        for (BoosterType b : BoosterTypeExtensions::AllBoosters)
            BoosterTypeExtensions::UpdateShowTutStatus(b, true);
    }
    bool OverlayShown() const {
        return GameScreenProbe(game).BoosterTutCanvasgroup()->gameObject().activeInHierarchy();
    }
    std::string OverlayText() const {
        return GameScreenProbe(game).BoosterTutInstructionText()->text;
    }
    // While a tile lesson shows, the level screen is drawn by the board camera and a camera
    // stacked on it draws only the lesson's layer, so the lifted objects show over the overlay.
    // Every box drawn for the object (its look is a child) is on the given layer.
    static void ExpectEveryLookOnLayer(const DragableObject& tile, int layer) {
        const auto looks = tile.gameObject().GetComponentsInChildren<engine::MeshRenderer>();
        ASSERT_FALSE(looks.empty());
        for (const engine::MeshRenderer* look : looks)
            EXPECT_EQ(look->gameObject().layer(), layer) << look->gameObject().name();
    }
    void ExpectLessonDrawnOverTheOverlay(bool shown) const {
        engine::Camera* board = runner->GetCameraMain();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(GameScreenProbe(game).GameCanvas());
        EXPECT_EQ(GameScreenProbe(game).GameCanvas()->renderMode,
                  shown ? engine::ui::RenderMode::ScreenSpaceCamera
                        : engine::ui::RenderMode::ScreenSpaceOverlay);
        ASSERT_TRUE(GameScreenProbe(game).TutorialCamera());
        EXPECT_EQ(GameScreenProbe(game).TutorialCamera()->activeInHierarchy(), shown);
        if (!shown) return;
        EXPECT_EQ(GameScreenProbe(game).GameCanvas()->worldCamera.get(), board);
        const auto* lesson = GameScreenProbe(game).TutorialCamera()->GetComponent<engine::Camera>();
        ASSERT_NE(lesson, nullptr);
        EXPECT_GT(lesson->depth, board->depth);
        EXPECT_EQ(lesson->cullingMask, engine::LayerMask::GetMask({"Tutorial"}).value);
        EXPECT_EQ(lesson->transform().position(), board->transform().position());
    }

    StateGame* game = nullptr;
};

TEST_F(TutorialsTest, TimerLessonOnTheSecondLevelEveryPlayAndComboLessonOnTheThirdOnce) {
    struct Case {
        int level;
        const std::string* text;
        bool shown;
    };
    const Case cases[] = {{1, &GameScreenProbe(game).TutInstructionContent3(), true},
                          {2, &GameScreenProbe(game).TutInstructionContent5(), true},
                          {1, &GameScreenProbe(game).TutInstructionContent3(),
                           true},               // every play of the second level
                          {2, nullptr, false},  // once per level runner
                          {3, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.level));
        StartLevel(c.level, {"A", "A", "A"});
        Step(2);
        ASSERT_EQ(OverlayShown(), c.shown);
        if (!c.shown) {
            EXPECT_FALSE(RunnerProbe(runner).isTutorialBooster());
            continue;
        }
        EXPECT_EQ(OverlayText(), *c.text);
        EXPECT_TRUE(GameScreenProbe(game).TutorialContinueButton()->activeSelf());
        EXPECT_TRUE(RunnerProbe(runner).isTutorialBooster())
            << "no tile is taken under the explanation";
        game->OnTutContinueClick();  // the continue button's press
        Step(3);
        EXPECT_FALSE(RunnerProbe(runner).isTutorialBooster());
        StepSeconds(0.5);
        EXPECT_FALSE(OverlayShown());
        EXPECT_FALSE(GameScreenProbe(game).TutorialContinueButton()->activeSelf());
    }
}

TEST_F(TutorialsTest, BoosterLessonDueAtTheLevelHighlightsItsButtonAndGivesOneToTry) {
    const int hint = BoosterTypeExtensions::RequiredLevel(BoosterType::Hint);
    const int tileReturn = BoosterTypeExtensions::RequiredLevel(BoosterType::TileReturn);
    const int freeze = BoosterTypeExtensions::RequiredLevel(BoosterType::Freeze);
    struct Case {
        const char* name;
        int levelNumber;
        std::vector<BoosterType> pending;
        int count;  // of every booster before the lesson
        std::optional<BoosterType> expected;
        int countAfter;
    };
    const Case cases[] = {
        {"Hint on its own level before a pending Tile Return",
         hint,
         {BoosterType::Hint, BoosterType::TileReturn},
         0,
         BoosterType::Hint,
         1},
        {"a Hint lesson whose level passed is never shown",
         hint + 1,
         {BoosterType::Hint},
         0,
         std::nullopt,
         0},
        {"a Tile Return lesson waits while the holder has nothing to return",
         tileReturn + 1,
         {BoosterType::TileReturn},
         3,
         std::nullopt,
         3},
        {"Freeze on its own level", freeze, {BoosterType::Freeze}, 0, BoosterType::Freeze, 1},
        {"nothing pending", freeze, {}, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (BoosterType b : BoosterTypeExtensions::AllBoosters) {
            BoosterTypeExtensions::UpdateShowTutStatus(b, true);
            BoosterTypeExtensions::SetTotal(b, c.count);
        }
        for (BoosterType b : c.pending) BoosterTypeExtensions::UpdateShowTutStatus(b, false);
        engine::PlayerPrefs::SetInt("level", c.levelNumber - 1);
        bool done = false;
        EXPECT_EQ(game->CheckAndShowBoosterTut([&done] { done = true; }), c.expected.has_value());
        if (!c.expected) continue;
        EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowTut(*c.expected))
            << "shown from the moment it is highlighted";
        EXPECT_EQ(BoosterTypeExtensions::GetTotal(*c.expected), c.countAfter);
        EXPECT_TRUE(RunnerProbe(runner).isTutorialBooster());
        EXPECT_TRUE(GameScreenProbe(game).TutHandBooster()->gameObject().activeSelf());
        EXPECT_FALSE(OverlayText().empty());
        // The caption's letters, centred in its box, stay on the screen.
        engine::ui::Canvas::ForceUpdateCanvases();
        const engine::Rect box =
            engine::ui::RectTransformUtility::ScreenRect(*GameScreenProbe(game).TutTextBox());
        const float unit = box.width / GameScreenProbe(game).TutTextBox()->rect().width;
        const float ink =
            GameScreenProbe(game).BoosterTutInstructionText()->preferredWidth() * unit;
        const float middle = box.x + box.width / 2;
        EXPECT_GE(middle - ink / 2, 0) << "the caption is cut at the left edge";
        EXPECT_LE(middle + ink / 2, static_cast<float>(engine::Screen::Width()))
            << "the caption is cut at the right edge";
        // Its lines stay clear of the holder bar, which is about one slot high.
        const BoxManager* holder = runner->Holder().GetBoxManager();
        ASSERT_NE(holder, nullptr);
        ASSERT_GE(holder->BoxesList().size(), 2u);
        const engine::Camera* camera = runner->GetCameraMain();
        ASSERT_NE(camera, nullptr);
        const engine::Vec3 s0 = camera->WorldToScreenPoint(holder->BoxesList()[0]->position());
        const engine::Vec3 s1 = camera->WorldToScreenPoint(holder->BoxesList()[1]->position());
        const float barTop = s0.y + std::hypot(s1.x - s0.x, s1.y - s0.y) / 2;
        const float lines =
            GameScreenProbe(game).BoosterTutInstructionText()->preferredHeight() * unit;
        EXPECT_GE(box.y + (box.height - lines) / 2, barTop) << "the caption runs over the holder";
        // The tap the lesson asks for reaches the button over the overlay, as on the screen,
        // where the screen's canvas takes taps (the other buttons stay grey on this bare board).
        const BoosterButton* button = game->ButtonOf(*c.expected);
        ASSERT_NE(button, nullptr);
        if (*c.expected == BoosterType::Hint) {
            const engine::ui::Graphic* hit = engine::ui::EventSystem::RaycastTopmost(
                engine::ui::ScreenCenterOf(button->gameObject()));
            ASSERT_NE(hit, nullptr);
            bool onButton = false;
            for (const engine::Transform* t = &hit->transform(); t && !onButton; t = t->parent())
                onButton = t == &button->transform();
            EXPECT_TRUE(onButton) << "the tap goes to " << hit->gameObject().name();
        }
        runner->Boosters().EndTutorialBooster(*c.expected);
        EXPECT_FALSE(GameScreenProbe(game).TutHandBooster()->gameObject().activeSelf());
        EXPECT_FALSE(done) << "the chain goes on 0.3 s after the highlight ends";
        StepSeconds(0.4);
        EXPECT_TRUE(done);
    }
}

TEST_F(TutorialsTest, TileReturnLessonAtItsLevelFillsTheHolderAndLeavesItsButtonReadyToTap) {
    const int tileReturn = BoosterTypeExtensions::RequiredLevel(BoosterType::TileReturn);
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::TileReturn, false);
    BoosterTypeExtensions::SetTotal(BoosterType::TileReturn, 3);
    StartLevel(tileReturn - 1, {"A", "A", "A", "B", "B", "B", "C", "C", "C"});
    ASSERT_TRUE(RunnerProbe(runner).isTutorialBooster());
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 3u) << "the holder is filled for the lesson";
    const BoosterButton* button = GameScreenProbe(game).TileReturnBoosterButton().get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->MainButton->IsInteractable())
        << "the lesson's button stays grey: the lesson can never end";
}

// A saved game can reach the Freeze level with the Tile Return lesson never shown (a cloud pull,
// a restore). The level's spawn does not fill the holder for Tile Return, as Freeze is due: the
// Freeze lesson shows, and after it no Return lesson may ask for a press that Return cannot take.
// The next level, whose spawn fills the holder, shows it.
TEST_F(TutorialsTest, ATileReturnLessonLeftForALaterLevelNeverStartsOnAnEmptyHolder) {
    const int freeze = BoosterTypeExtensions::RequiredLevel(BoosterType::Freeze);
    ASSERT_GT(freeze, BoosterTypeExtensions::RequiredLevel(BoosterType::TileReturn));
    for (BoosterType b : {BoosterType::Freeze, BoosterType::TileReturn}) {
        BoosterTypeExtensions::UpdateShowTutStatus(b, false);
        BoosterTypeExtensions::SetTotal(b, 3);
    }
    engine::PlayerPrefs::SetInt("level", freeze - 1);
    StartLevel(freeze - 1, {"A", "A", "A", "B", "B", "B", "C", "C", "C"});
    ASSERT_TRUE(RunnerProbe(runner).isTutorialBooster());
    ASSERT_TRUE(BoosterTypeExtensions::CheckDidShowTut(BoosterType::Freeze));
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    runner->Boosters().EndTutorialBooster(BoosterType::Freeze);
    StepSeconds(0.5);
    EXPECT_FALSE(RunnerProbe(runner).isTutorialBooster()) << "a lesson holds the level for good";
    EXPECT_FALSE(BoosterTypeExtensions::CheckDidShowTut(BoosterType::TileReturn));
    EXPECT_TRUE(runner->TakesBoardTaps());

    engine::PlayerPrefs::SetInt("level", freeze);
    StartLevel(freeze, {"A", "A", "A", "B", "B", "B", "C", "C", "C"});
    ASSERT_TRUE(RunnerProbe(runner).isTutorialBooster());
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowTut(BoosterType::TileReturn));
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 3u);
    EXPECT_TRUE(GameScreenProbe(game).TileReturnBoosterButton()->MainButton->IsInteractable());
}

// The weekly challenge's lesson points at its tile with the booster hand, which lives in the
// booster bar's frame while the runner measures the tile on the level canvas. The hand must land
// on the tile as the screen shows it, upright though the Freeze lesson before it turned it round.
TEST_F(TutorialsTest, TheWeeklyLessonsHandSitsOnTheTileItPointsAt) {
    const int freeze = BoosterTypeExtensions::RequiredLevel(BoosterType::Freeze);
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::Freeze, false);
    StartLevel(freeze - 1, {"A", "A", "A", "B", "B", "B"});
    ASSERT_TRUE(BoosterTypeExtensions::CheckDidShowTut(BoosterType::Freeze));
    runner->Boosters().EndTutorialBooster(BoosterType::Freeze);
    StepSeconds(0.5);

    const engine::Camera* camera = runner->GetCameraMain();
    ASSERT_NE(camera, nullptr);
    for (size_t i : {size_t{0}, size_t{4}}) {
        SCOPED_TRACE("tile " + std::to_string(i));
        const engine::Vec3 world = Tile(i)->transform().position();
        const std::optional<engine::Vec2> at = runner->ToLevelCanvas(world);
        ASSERT_TRUE(at.has_value());
        game->ShowCustomTutAnimation("Tap the stars", at);
        const engine::RectTransform& hand = *GameScreenProbe(game).TutHandBooster();
        ASSERT_TRUE(hand.gameObject().activeInHierarchy());
        engine::ui::Canvas::ForceUpdateCanvases();
        const engine::Vec2 shown = engine::ui::ScreenCenterOf(hand.gameObject());
        const engine::Vec3 tile = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(shown.x, tile.x, 2) << "the hand points beside the tile";
        EXPECT_NEAR(shown.y, tile.y, 2) << "the hand points above or below the tile";
        EXPECT_FLOAT_EQ(hand.localEulerAngles().y, 0) << "the hand is still turned round";
        game->HideCustomTutAnimation();
        EXPECT_FALSE(hand.gameObject().activeSelf());
    }
}

TEST_F(TutorialsTest, ExtraBoxLessonWaitsWhileTheExtraSlotIsOpen) {
    const int extraBox = BoosterTypeExtensions::RequiredLevel(BoosterType::ExtraBox);
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::ExtraBox, false);
    engine::PlayerPrefs::SetInt("level", extraBox - 1);
    StartLevel(extraBox - 1, {"A", "A", "A"});
    StepSeconds(0.5);
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowTut(BoosterType::ExtraBox))
        << "shown at the start of its level";
    runner->Boosters().EndTutorialBooster(BoosterType::ExtraBox);
    StepSeconds(0.5);

    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::ExtraBox, false);
    RunnerProbe(runner).SetExtraBoxOpen(true);
    EXPECT_FALSE(game->CheckAndShowBoosterTut({}));
}

TEST_F(TutorialsTest, HiddenTileLessonLiftsItsTileAndOnlyThatTileTakesATap) {
    mode->AllExtraObjectTypesInThisGame = {ExtraObjectType::HiddenObject};
    StartLevel(3, {"A", "A", "A", "B", "B", "B"});
    StepSeconds(0.5);
    // A covered tile after the board is down; then the lesson chain's second step.
    DragableObject* covered = TileOfKind("B", 2);
    ASSERT_NE(covered->InitStepExtraObject(ExtraObjectType::HiddenObject, nullptr), nullptr);
    DragableObject* other = TileOfKind("A");
    bool ended = false;
    ASSERT_TRUE(runner->Lessons().CheckAndShowExtraObjectTutorial([&ended] { ended = true; }));
    EXPECT_TRUE(runner->Lessons().IsExtraObjectTutorial());
    StepSeconds(0.5);
    EXPECT_NEAR(covered->transform().position().y, 3, 0.01f);
    EXPECT_NEAR(covered->transform().position().x, 0, 0.01f);
    const int tutorialLayer = engine::LayerMask::NameToLayer("Tutorial");
    ASSERT_GE(tutorialLayer, 0);
    EXPECT_EQ(covered->gameObject().layer(), tutorialLayer);
    EXPECT_EQ(covered->extraObjects[0]->gameObject().layer(), tutorialLayer);
    ExpectEveryLookOnLayer(*covered, tutorialLayer);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(OverlayText(), "Tap to reveal\nthe <color=#E6D427>mysterious tiles</color>");
    ExpectLessonDrawnOverTheOverlay(true);

    const float clockBefore = clock->RemainTime();
    tap(*other);
    StepSeconds(0.5);
    EXPECT_TRUE(runner->Holder().HoldObjects().empty())
        << "a tile off the lesson's layer takes no tap";
    EXPECT_FLOAT_EQ(clock->RemainTime(), clockBefore) << "the clock stands still during the lesson";
    EXPECT_FALSE(ended);

    tap(*covered);
    StepSeconds(0.8);
    EXPECT_FALSE(runner->Lessons().IsExtraObjectTutorial());
    EXPECT_TRUE(ended);
    EXPECT_TRUE(GameData::DidShowVideoTutorial("HiddenObject"));
    ExpectLessonDrawnOverTheOverlay(false);
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 1u)
        << "the tapped tile is then taken as usual";
    EXPECT_EQ(other->gameObject().layer(), DragableObject::kDragableLayer);
    tap(*other);
    StepSeconds(0.6);
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 2u) << "the board takes taps again";
    EXPECT_FALSE(runner->Lessons().CheckAndShowExtraObjectTutorial({})) << "once per player";
}

TEST_F(TutorialsTest, LinkedTileLessonLiftsTheVineWithBothTilesOverTheOverlay) {
    mode->AllExtraObjectTypesInThisGame = {ExtraObjectType::LinkedObject};
    StartLevel(3, {"A", "A", "A", "B", "B", "B"});
    StepSeconds(0.5);
    DragableObject* owner = TileOfKind("A");
    DragableObject* dependent = TileOfKind("B");
    auto* vine = dynamic_cast<LinkedObject*>(
        owner->InitStepExtraObject(ExtraObjectType::LinkedObject, dependent));
    ASSERT_NE(vine, nullptr);
    owner->InitStep2({0, 0.4f, -1}, owner->OriginRotate, nullptr, 1);
    dependent->InitStep2({0, 0.4f, -1}, dependent->OriginRotate, nullptr, 1);
    // As the tile packs build them: the face drawn by a child look.
    for (DragableObject* tile : {owner, dependent})
        engine::GameObject::Create("Look", &tile->transform())
            ->AddComponent<engine::MeshRenderer>();
    StepSeconds(0.5);
    bool ended = false;
    ASSERT_TRUE(runner->Lessons().CheckAndShowExtraObjectTutorial([&ended] { ended = true; }));
    StepSeconds(0.5);
    EXPECT_NEAR(vine->transform().position().y, 3, 0.01f);
    const int tutorialLayer = engine::LayerMask::NameToLayer("Tutorial");
    EXPECT_EQ(owner->gameObject().layer(), tutorialLayer);
    EXPECT_EQ(dependent->gameObject().layer(), tutorialLayer);
    ExpectEveryLookOnLayer(*owner, tutorialLayer);
    ExpectEveryLookOnLayer(*dependent, tutorialLayer);
    EXPECT_EQ(OverlayText(), "Tiles attached with\n<color=#E6D427>VINES</color> move together");
    ExpectLessonDrawnOverTheOverlay(true);

    tap(*owner);
    StepSeconds(0.8);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(GameData::DidShowVideoTutorial("LinkedObject"));
    ExpectLessonDrawnOverTheOverlay(false);
    EXPECT_EQ(dependent->gameObject().layer(), DragableObject::kDragableLayer);
    EXPECT_EQ(dependent->transform()
                  .GetChild(dependent->transform().childCount() - 1)
                  ->gameObject()
                  .layer(),
              0)
        << "the look is back on its own layer";
    EXPECT_FALSE(runner->Lessons().CheckAndShowExtraObjectTutorial({})) << "once per player";
}

TEST_F(TutorialsTest, MiniBoosterLessonShowsMiniClockFirstAndLetsTheClockRun) {
    StartLevel(3, {"A", "A", "A"});
    StepSeconds(0.5);
    std::vector<DragableObject*> minis;
    for (MiniBoosterType type : {MiniBoosterType::MiniLighting, MiniBoosterType::MiniClock}) {
        auto data = MiniBoosterTypeExtensions::GetObjectData(type);
        engine::GameObject* go = GPoolManager::I()->Spawn(
            GPoolManager::Template(ObjectLoader::LoadObjectTemplate(*data)));
        ASSERT_NE(go, nullptr);
        DragableObject* tile = DragableObject::OfSpawned(*go);
        tile->ObjectData = data;
        tile->InitStep1(0, 0);
        tile->InitStep2({2, 0.4f, -1}, tile->OriginRotate, nullptr, 1);
        RunnerProbe(runner).AddToBoard(tile);
        minis.push_back(tile);
    }
    bool ended = false;
    ASSERT_TRUE(runner->Lessons().CheckAndShowMiniBoosterTutorial([&ended] { ended = true; }));
    EXPECT_TRUE(runner->Lessons().IsMiniBoosterTutorial());
    DragableObject* shown = minis[1];  // Mini Clock before Mini Lighting, whatever the board order
    EXPECT_EQ(OverlayText(),
              MiniBoosterTypeExtensions::ToStringForTutorial(MiniBoosterType::MiniClock));
    const float before = clock->RemainTime();
    StepSeconds(0.5);
    EXPECT_NEAR(shown->transform().position().y, 3, 0.01f);
    EXPECT_EQ(shown->gameObject().layer(), engine::LayerMask::NameToLayer("Tutorial"));
    EXPECT_LT(clock->RemainTime(), before) << "the clock runs during a mini-booster lesson";
    tap(*shown);
    StepSeconds(0.5);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(MiniBoosterTypeExtensions::CheckDidShowTut(MiniBoosterType::MiniClock));
    EXPECT_FALSE(MiniBoosterTypeExtensions::CheckDidShowTut(MiniBoosterType::MiniLighting));
    EXPECT_FALSE(runner->IsOnBoard(shown)) << "the tapped mini booster is then used";
}

TEST_F(TutorialsTest, DragLessonOpensFiveSecondsAfterTheThirdTileOnItsSideAndEachTakeRestartsIt) {
    testing_support::RemoteConfigProbe::Values().tutorialDrag = 2;
    engine::PlayerPrefs::SetInt("FailedOnThisLevel", 2);
    StartLevel(4, {"A", "A", "A", "B", "B", "B", "C", "C", "C", "D", "D", "D"});
    StepSeconds(0.5);
    for (int i = 0; i < 3; ++i) {
        DragableObject* t = TileOfKind("D", i);
        t->transform().SetLocalEulerAngles({100, 0, 0});
        if (engine::Rigidbody* rig = t->Rig()) rig->SetIsKinematic(true);
    }
    ASSERT_TRUE(LevelLessons::LiesOnASide(*TileOfKind("D")))
        << TileOfKind("D")->transform().localEulerAngles().x << " "
        << TileOfKind("D")->transform().localEulerAngles().z;
    EXPECT_FALSE(LevelLessons::LiesOnASide(*TileOfKind("A")));

    TakeKind("A");
    EXPECT_GT(runner->Lessons().DragTutorialCountdown(), 4);
    StepSeconds(3);
    TakeKind("B");
    EXPECT_GT(runner->Lessons().DragTutorialCountdown(), 4) << "a take restarts the five seconds";
    StepSeconds(4);
    EXPECT_FALSE(RunnerProbe(runner).isTutorialBooster());
    StepSeconds(1.2);
    EXPECT_TRUE(RunnerProbe(runner).isTutorialBooster()) << "the drag popup owns the level";
    testing_support::RemoteConfigProbe::Values().tutorialDrag = 0;
}

TEST_F(TutorialsTest, DragLessonNeedsTheRemoteSwitchTheFailsAndALaterLevel) {
    struct Case {
        const char* name;
        int remote, failed, level;
    };
    for (const Case& c : {Case{"switched off", 0, 5, 4}, Case{"too few fails", 2, 1, 4},
                          Case{"early level", 1, 3, 2}}) {
        SCOPED_TRACE(c.name);
        testing_support::RemoteConfigProbe::Values().tutorialDrag = c.remote;
        engine::PlayerPrefs::SetInt("FailedOnThisLevel", c.failed);
        StartLevel(c.level, {"A", "A", "A", "D", "D", "D"});
        StepSeconds(0.5);
        for (int i = 0; i < 3; ++i)
            TileOfKind("D", i)->transform().SetLocalEulerAngles({0, 0, 100});
        TakeKind("A");
        EXPECT_FLOAT_EQ(runner->Lessons().DragTutorialCountdown(), 0);
    }
    testing_support::RemoteConfigProbe::Values().tutorialDrag = 0;
}

}  // namespace

namespace {

// The video tutorial popups as the state machine opens them over a level.
class VideoTutorialsTest : public TutorialsTest {
protected:
    void SetUp() override {
        TutorialsTest::SetUp();
        states->popups.push_back(StateDragTutorial::Create());
        states->popups.push_back(StateHiddenObjectTutorial::Create());
        states->popups.push_back(StateLinkedObjectTutorial::Create());
    }
    std::string TopPopup() const {
        const auto& shown = states->ShowingPopups();
        return shown.empty() || !shown.back() ? std::string() : shown.back()->gameObject().name();
    }
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            if (r.name == name) ++n;
        return n;
    }
};

TEST_F(VideoTutorialsTest,
       EachMarksItselfShownOnOpeningIgnoresTheBackKeyAndGivesTheLevelBackAfterClosing) {
    struct Case {
        const char* popup;
        const char* shownName;
        const char* event;
    };
    const Case cases[] = {{"DragTutorial", "Drag", nullptr},
                          {"HiddenObjectTutorial", "HiddenObject", "StartHiddenObjectTutorial"},
                          {"LinkedObjectTutorial", "LinkedObject", "StartLinkedObjectTutorial"}};
    StartLevel(4, {"A", "A", "A"});
    StepSeconds(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        runner->Lessons().OnTutorialExtrabox();
        ASSERT_TRUE(states->LoadPopup(c.popup));
        StepSeconds(0.5);
        ASSERT_EQ(TopPopup(), c.popup);
        EXPECT_TRUE(GameData::DidShowVideoTutorial(c.shownName)) << "recorded as soon as it opens";
        if (c.event) {
            EXPECT_EQ(Sent(c.event), 1);
        }

        engine::InputInjector::KeyDown(engine::KeyCode::Escape);
        StepSeconds(0.5);
        EXPECT_EQ(TopPopup(), c.popup) << "the back key does not close it";

        ASSERT_TRUE(Click(std::string(c.popup) + "/Panel/ButtonClose"));
        EXPECT_TRUE(RunnerProbe(runner).isTutorialBooster());
        StepSeconds(0.6);
        EXPECT_FALSE(RunnerProbe(runner).isTutorialBooster()) << "0.5 s after closing";
        StepSeconds(0.4);
        EXPECT_FALSE(runner->DisableTouch()) << "touch back 0.3 s after that";
        EXPECT_TRUE(TopPopup().empty());
    }
}

TEST_F(VideoTutorialsTest, TheDragLessonOpensItsPopup) {
    testing_support::RemoteConfigProbe::Values().tutorialDrag = 1;
    engine::PlayerPrefs::SetInt("FailedOnThisLevel", 1);
    StartLevel(4, {"A", "A", "A", "D", "D", "D"});
    StepSeconds(0.5);
    for (int i = 0; i < 3; ++i) TileOfKind("D", i)->transform().SetLocalEulerAngles({0, 0, 100});
    TakeKind("A");
    StepSeconds(5.5);
    EXPECT_EQ(TopPopup(), "DragTutorial");
    EXPECT_TRUE(GameData::DidShowVideoTutorial("Drag"));
    testing_support::RemoteConfigProbe::Values().tutorialDrag = 0;
}

}  // namespace
