#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/data/GameData.h"
#include "game/merge/core/toolkit/AudioComponents.h"
#include "game/merge/core/toolkit/CameraComponents.h"
#include "game/merge/core/toolkit/SceneComponents.h"
#include "game/merge/shell/BoardObjectPresence.h"
#include "support/EngineFixture.h"

namespace {

using namespace MergeGame;

class SceneComponentsTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(SceneComponentsTest, WorldCamerasWidenOnlyOnScreensTallerThanNineBySixteen) {
    struct Case {
        int width, height;
        float expected;
    } cases[] = {
        {1080, 2400, 12.5f},  // aspect 0.45
        {1080, 1920, 3.0f},   // 9:16 exactly: unchanged
        {1536, 2048, 3.0f},   // 3:4, wider: unchanged
        {1080, 2160, 11.25f},
    };
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        auto* camObject = engine::GameObject::Create("Cam");
        auto* cam = camObject->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 3;
        auto* adjuster =
            engine::GameObject::Create("Adjuster")->AddComponent<WorldCamerasAdjuster>();
        adjuster->_referenceSize = 10;
        adjuster->_adjustedCameras = {cam};
        adjuster->AdaptCameraSizeWithScreen();
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.expected) << c.width << "x" << c.height;
    }
}

TEST_F(SceneComponentsTest, TheMergeSoundFollowsTheNewLevelAndLevelZeroPlaysTheLastSound) {
    auto* go = engine::GameObject::Create("Merge sound");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* player = go->AddComponent<MergeSoundPlayer>();
    player->_audioSource = source;
    for (int i = 0; i < 4; ++i)
        player->_mergeSounds.push_back(std::make_shared<engine::AudioClip>(
            engine::AudioClip{"merge" + std::to_string(i), 1, 0, 0}));
    auto event = std::make_shared<SoSystem::GameEvent>();
    player->_onMergedObjectSpawn = event;
    player->SetEnabled(false);
    player->SetEnabled(true);  // subscribes with its channel set

    struct Case {
        int level;
        std::string clip;
    } cases[] = {{1, "merge0"}, {5, "merge0"}, {2, "merge1"}, {4, "merge3"}, {0, "merge3"}};
    for (const auto& c : cases) {
        engine::AudioRecorder::Clear();
        auto record = std::make_shared<Board::BoardObjectPresence>();
        record->level = c.level;
        event->Raise(SoSystem::EventArgs{record});
        ASSERT_EQ(engine::AudioRecorder::Events().size(), 1u) << c.level;
        EXPECT_EQ(engine::AudioRecorder::Events()[0].clip, c.clip) << c.level;
        EXPECT_EQ(engine::AudioRecorder::Events()[0].kind, engine::AudioEventKind::OneShot);
    }
    engine::AudioRecorder::Clear();
    event->Raise(SoSystem::EventArgs{});
    player->SetEnabled(false);
    auto record = std::make_shared<Board::BoardObjectPresence>();
    event->Raise(SoSystem::EventArgs{record});
    EXPECT_TRUE(engine::AudioRecorder::Events().empty()) << "no argument, or unsubscribed";
}

TEST_F(SceneComponentsTest, TheInitializerTrackerRaisesOnceAtTheLastInitializer) {
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<InitializerTracker>();
    tracker->_initializers = {engine::GameObject::Create("a"), engine::GameObject::Create("b"),
                              engine::GameObject::Create("c")};
    auto event = std::make_shared<SoSystem::GameEvent>();
    tracker->_onAllTrackedInitializersFinished = event;
    int raised = 0;
    event->Subcribe(
        {&raised, "count", [&](const std::optional<SoSystem::EventArgs>&) { ++raised; }});
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        tracker->CountFinishInitializer();
        seen.push_back(raised);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 1}));
}

TEST_F(SceneComponentsTest, AMimicCopiesItsTargetOnlyOnceTheTargetHasChanged) {
    auto* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({1, 2, 3});
    target->transform().SetHasChanged(false);
    auto* mimic = engine::GameObject::Create("Mimic")->AddComponent<TransformMimic>();
    mimic->SetTarget(&target->transform());
    Step();
    EXPECT_EQ(mimic->transform().position(), (engine::Vec3{0, 0, 0}));
    target->transform().SetPosition({4, 5, 6});
    target->transform().SetLocalScale({2, 2, 2});
    Step();
    EXPECT_EQ(mimic->transform().position(), (engine::Vec3{4, 5, 6}));
    EXPECT_EQ(mimic->transform().localScale(), (engine::Vec3{2, 2, 2}));
    mimic->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(mimic->transform().position(), (engine::Vec3{4, 5, 6})) << "copying goes on";
}

TEST_F(SceneComponentsTest, AFadeOutStopsTheSourceUnlessAFadeInTakesOver) {
    auto* go = engine::GameObject::Create("Music");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* tweener = go->AddComponent<AudioTweener>();
    tweener->_audioSource = source;
    tweener->_fadeDuration = 0.3f;
    auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"theme", 60, 0, 0});

    tweener->FadeInPlay(clip);
    EXPECT_EQ(source->volume, 0);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(source->volume, 1);

    tweener->FadeOutThenStop();
    StepSeconds(0.15);
    EXPECT_GT(source->volume, 0);
    EXPECT_LT(source->volume, 1);
    tweener->FadeInPlay(clip);  // kills the fade-out before it stops the source
    StepSeconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 1);

    tweener->FadeOutThenStop();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(source->volume, 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SceneComponentsTest, TheButtonPictureFollowsTheButtonsOwnFlag) {
    auto* go = engine::GameObject::CreateUI("Button");
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* button = go->AddComponent<engine::ui::Button>();
    auto* sw = engine::GameObject::Create("Switch")->AddComponent<ButtonSpriteSwitch>();
    sw->SetEnabled(false);
    sw->_target = button;
    sw->_interactable.path = "Sprites/on";
    sw->_noninteractable.path = "Sprites/off";
    sw->SetEnabled(true);
    EXPECT_EQ(image->sprite.path, "Sprites/on");
    button->SetInteractable(false);
    Step();
    EXPECT_EQ(image->sprite.path, "Sprites/off");
    sw->SetEnabled(false);
    button->SetInteractable(true);
    Step();
    EXPECT_EQ(image->sprite.path, "Sprites/off") << "the watch stops with the component";
}

}  // namespace

namespace {

using namespace MergeGame;

class ScreenBridgeTest : public testing_support::EngineFixture {};

TEST_F(ScreenBridgeTest, TheSoundGroupFollowsTheSoundSetting) {
    for (int sound : {1, 0}) {
        GameData::SetIsSound(sound);
        auto* go = engine::GameObject::Create("Sounds");
        go->SetActive(false);
        go->AddComponent<AudioGroupManager>();
        go->SetActive(true);
        EXPECT_EQ(go->activeSelf(), sound == 1) << sound;
    }
}

TEST_F(ScreenBridgeTest, AnInterfacePlaceBecomesTheWorldPointUnderItOnEnable) {
    auto camera = [](const char* name, engine::Vec3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<engine::Camera>();
        c->orthographic = true;
        c->orthographicSize = 5;
        return c;
    };
    engine::Camera* ui = camera("UiCam", {0, 0, -10});
    engine::Camera* world = camera("WorldCam", {10, -2, -10});
    auto* item = engine::GameObject::Create("Item");
    item->transform().SetPosition({1, 2, 3});
    for (bool zeroZ : {false, true}) {
        auto target = std::make_shared<SoSystem::Vector3Variable>();
        auto* go = engine::GameObject::Create("Bridge");
        go->SetActive(false);
        auto* bridge = go->AddComponent<ScreenPositionToWorldPosition>();
        bridge->_referenceTransform = &item->transform();
        bridge->_writeTo = target;
        bridge->_zeroZ = zeroZ;
        bridge->_renderCamera = ui;
        bridge->_convertSpaceCamera = world;
        go->SetActive(true);
        EXPECT_NEAR(target->Value().x, 11, 1e-3f);  // the world camera sits 10 right, 2 down
        EXPECT_NEAR(target->Value().y, 0, 1e-3f);
        // 13 in front of the interface camera, so 13 in front of the world camera too.
        EXPECT_NEAR(target->Value().z, zeroZ ? 0 : 3, 1e-3f);
    }
}

}  // namespace
