// What the flower-sort game brings along, read from the committed assets: the visuals of the 18
// flower ids found by their ids, the glasses, the audio list's host sounds, and the standalone
// start that boots level 1 in a scene of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "game/minigames/flower_sort/AudioClipSource.h"
#include "game/minigames/flower_sort/FakeBootGame.h"
#include "game/minigames/flower_sort/FlowersResourceManager.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/Mini02FlowerSortTemplate.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace MiniGames::M02FS;

// The tests that need the game create it through Game(), and the start tests leave that to a
// scene.
class FlowerSortAssetsTest : public testing_support::EngineFixture {
protected:
    // The game as the host instantiates it, over the committed assets.
    engine::GameObject* Game() {
        // Must run before a test uses the managers' I() accessors, since the managers come with
        // the instantiated template.
        return engine::GameObject::Instantiate(Mini02FlowerSortTemplate::Template());
    }
};

TEST_F(FlowerSortAssetsTest, EveryFlowerIdFindsItsOwnIconFlowerAndAnimation) {
    Game();
    FlowersResourceManager* flowers = FlowersResourceManager::I();
    // Collects the path of each icon. Ending with 18 entries proves that no two ids share a
    // picture, because a set drops duplicates.
    std::set<std::string> paths;
    for (int id = 1; id <= 18; ++id) {
        SCOPED_TRACE(id);
        // Ids whose digits stand in other ids' names (1 in 10 to 18, 2 in 12) find their own.
        const std::string icon = "FlowerIcon_" + std::to_string(id);
        EXPECT_EQ(flowers->GetFlowerIconNameById(id), icon);
        auto sprite = flowers->GetSpriteFromFlowerIconAtlas(id);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name, icon);
        EXPECT_GT(sprite->width, 0);
        paths.insert(sprite->path);

        // The template is instantiated because its image and skeleton are read from a live
        // object's components.
        const engine::Prefab flower = flowers->GetFlowerTemplateFromResource(id);
        ASSERT_TRUE(flower);
        engine::GameObject* shown = engine::GameObject::Instantiate(flower);
        auto* image = shown->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite.path, "FlowerSort/Flowers/Flower_" + std::to_string(id));
        // A path of the right form is not enough; the sprite must also load.
        EXPECT_TRUE(engine::Resources::Load<engine::Sprite>(image->sprite.path));
        auto* skeleton = shown->GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        // The two animations come from different places: DROP from the flower's own skeleton, IDLE
        // from the manager's list.
        EXPECT_TRUE(skeleton->skeletonData()->FindAnimation("DROP"));
        auto animation = flowers->GetAnimationFromList(id);
        ASSERT_TRUE(animation);
        EXPECT_TRUE(animation->FindAnimation("IDLE"));
    }
    EXPECT_EQ(paths.size(), 18u);
    // Ids on either side of 1 to 18 give an empty result, so callers can test what they get.
    for (int outside : {0, 19, -1}) {
        EXPECT_FALSE(flowers->GetFlowerTemplateFromResource(outside));
        EXPECT_FALSE(flowers->GetAnimationFromList(outside));
    }
    EXPECT_EQ(flowers->GetFlowerIconNameById(19), "");
}

// Glass n is a glass's back and n + 4 its front.
TEST_F(FlowerSortAssetsTest, TheEightGlassesAreFoundByNumber) {
    Game();
    FlowersResourceManager* flowers = FlowersResourceManager::I();
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        auto sprite = flowers->GetSpriteFromFlowerGlassAtlas(n);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name, "Glass_" + std::to_string(n));
    }
    // One past the last glass finds nothing, and the counts below show that the atlases hold no
    // extra sprites.
    EXPECT_FALSE(flowers->GetSpriteFromFlowerGlassAtlas(9));
    EXPECT_EQ(ResourceLoadManager::I()->FlowerGlassAtlas()->spriteCount(), 8);
    EXPECT_EQ(ResourceLoadManager::I()->FlowerIconAtlas()->spriteCount(), 18);
}

// Resolves each name the game uses to a list item and then to a clip under Sounds/. A volume of 0
// would make the sound silent, so it must be above that.
TEST_F(FlowerSortAssetsTest, EachOfTheTenSoundNamesPlaysAHostSound) {
    const MiniGames::MiniGameAudioList list = Mini02FlowerSortTemplate::AudioList();
    ASSERT_EQ(list.MiniGameAudioItems.size(), 10u);
    for (const char* name : AudioClipSource::kAll) {
        SCOPED_TRACE(name);
        const MiniGames::MiniGameAudioItem* item = list.GetAudioItem(name);
        // Stops the test here, because the next checks read through the pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>("Sounds/" + item->RealName));
        EXPECT_GT(item->Volumn, 0);
    }
}

TEST_F(FlowerSortAssetsTest, TheStandaloneStartBootsLevelOneInTheGameplayScene) {
    // Registers the scene under the name the start button loads, with a builder that puts the game
    // into it.
    engine::Engine::Current().scenes().AddToBuildList(FakeBootGame::kScene, [](engine::Scene&) {
        engine::GameObject::Instantiate(Mini02FlowerSortTemplate::Template());
    });
    auto* button = engine::GameObject::Create("Start")->AddComponent<FakeBootGame>();
    button->OnBootGameBtn();
    // Waits for the level to be set, for at most 10 frames, so a failed start ends in the checks
    // below and not in an endless loop.
    for (int i = 0; i < 10 && ResourceLoadManager::CurrentLevel() == 0; ++i) Step();
    // A few more frames let the boot finish before the state is read.
    Step(3);
    EXPECT_EQ(GameBootManager::I()->expectedLevel(), 1);
    EXPECT_EQ(ResourceLoadManager::CurrentLevel(), 1);
    EXPECT_NE(engine::GameObject::Find("Mini02FlowerSort(Clone)"), nullptr);
    // The button's object belonged to the scene that was left, so its absence shows that the scene
    // was really replaced.
    EXPECT_EQ(engine::GameObject::Find("Start"), nullptr);
}

// The scene is deliberately not registered here. The load is refused with a log line, the level
// stays 0, and the button's object survives because its scene was not left.
TEST_F(FlowerSortAssetsTest, WithoutTheGameplaySceneTheStandaloneStartDoesNothing) {
    auto* button = engine::GameObject::Create("Start")->AddComponent<FakeBootGame>();
    button->OnBootGameBtn();
    Step(5);
    EXPECT_TRUE(Logged("'Gameplay' is not in the build list"));
    EXPECT_EQ(ResourceLoadManager::CurrentLevel(), 0);
    EXPECT_NE(engine::GameObject::Find("Start"), nullptr);
}

}  // namespace
