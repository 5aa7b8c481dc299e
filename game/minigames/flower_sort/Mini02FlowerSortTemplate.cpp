#include "game/minigames/flower_sort/Mini02FlowerSortTemplate.h"

#include <string>

#include "engine/fx/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/flower_sort/AudioClipSource.h"
#include "game/minigames/flower_sort/AudioManager.h"
#include "game/minigames/flower_sort/ConstHandler.h"
#include "game/minigames/flower_sort/EndGameManager.h"
#include "game/minigames/flower_sort/FirstLineMove.h"
#include "game/minigames/flower_sort/FlowersResourceManager.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GlobalUIManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/JsonReader.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/NextItemsSpawnManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/RotateWheelsAnimation.h"
#include "game/minigames/flower_sort/TimerManager.h"
#include "game/minigames/host/MiniGameSafeAreaPanel.h"

namespace MiniGames::M02FS {

namespace {

using L = UiLayout;
using engine::Vec2;

constexpr const char* kFlowers = "FlowerSort/Flowers/Flower_";

std::string Numbered(const char* base, int n) { return base + std::to_string(n); }

engine::Sprite SpriteNamed(const std::string& folder, const std::string& name) {
    return engine::Sprite{name, folder + "/" + name, 0, 0};
}

// The conveyor across the lower screen: its belt, and the points where items appear (left, off
// the screen) and leave (right); the belt carries them towards increasing x.
void BuildConveyor(engine::Transform& gameplay, ResourceLoadManager& resources,
                   GameBootManager& boot) {
    engine::GameObject* conveyor =
        L::Create("Conveyor", gameplay, {0.5f, 0.2f}, {0, 0}, {1200, 210});
    L::Picture(*conveyor, "FlowerSort/Belt");
    engine::GameObject* line =
        L::Create("Line", conveyor->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 120});
    engine::GameObject* wheels =
        L::Create("Wheels", conveyor->transform(), {0.5f, 0.5f}, {0, 0}, {1200, 210});
    resources.startSpawnPos =
        L::Create("StartSpawnPos", conveyor->transform(), {0.5f, 0.5f}, {-680, 20}, {10, 10})
            ->rectTransform();
    resources.deSpawnPos =
        L::Create("DeSpawnPos", conveyor->transform(), {0.5f, 0.5f}, {680, 20}, {10, 10})
            ->rectTransform();
    boot.SetConveyorParts(line->AddComponent<FirstLineMove>(),
                          wheels->AddComponent<RotateWheelsAnimation>());
}

struct Managers {
    ResourceLoadManager* resources;
    GameBootManager* boot;
};

// The game's singletons, on one object; each finds the others through its instance accessor.
Managers BuildManagers(engine::GameObject& root, Mini02FlowerSort& game) {
    engine::GameObject* managers = engine::GameObject::Create("Managers", &root.transform());
    auto* resources = managers->AddComponent<ResourceLoadManager>();
    managers->AddComponent<JsonReader>();
    auto* flowers = managers->AddComponent<FlowersResourceManager>();
    managers->AddComponent<PlayerDataManager>();
    auto* boot = managers->AddComponent<GameBootManager>();
    managers->AddComponent<AudioManager>();
    managers->AddComponent<AudioClipSource>();
    managers->AddComponent<GridManager>();
    auto* end = managers->AddComponent<EndGameManager>();
    managers->AddComponent<TimerManager>();
    managers->AddComponent<GlobalUIManager>();
    managers->AddComponent<GameTutorialManager>();
    managers->AddComponent<NextItemsSpawnManager>();

    resources->SetRoot(&game);
    resources->SetAtlases(engine::SpriteAtlas::Load(Mini02FlowerSortTemplate::kIconAtlas),
                          engine::SpriteAtlas::Load(Mini02FlowerSortTemplate::kGlassAtlas));
    end->SetRoot(&game);
    flowers->SetFlowerTemplates(Mini02FlowerSortTemplate::FlowerTemplates());
    flowers->SetFlowerAnimations(Mini02FlowerSortTemplate::FlowerAnimations());
    flowers->SetSpriteNames(Mini02FlowerSortTemplate::IconSprites(),
                            Mini02FlowerSortTemplate::GlassSprites());
    return {resources, boot};
}

void Build(engine::GameObject& root) {
    L::Stretch(root);
    // Its own canvas, sorted by the host's order at Load, and a group of its own: the popup's
    // group fades out while the game plays, and must not take the game with it.
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    root.AddComponent<engine::ui::GraphicRaycaster>();
    root.AddComponent<engine::ui::CanvasGroup>()->ignoreParentGroups = true;
    auto* game = root.AddComponent<Mini02FlowerSort>();
    game->SetCanvas(canvas);
    game->miniGameAssetData.MiniGameAudioList = Mini02FlowerSortTemplate::AudioList();

    engine::GameObject* background = engine::GameObject::CreateUI("Background", &root.transform());
    L::Stretch(*background);
    L::Picture(*background, "FlowerSort/Background");

    // The managers before the layout that hands them its objects.
    const Managers managers = BuildManagers(root, *game);

    engine::GameObject* gameplay = engine::GameObject::CreateUI("Gameplay", &root.transform());
    L::Stretch(*gameplay);
    BuildConveyor(gameplay->transform(), *managers.resources, *managers.boot);

    engine::GameObject* safe = engine::GameObject::CreateUI("SafeArea", &root.transform());
    L::Stretch(*safe);
    safe->AddComponent<MiniGames::SafeAreaPanelOnAwake>();
    engine::GameObject* pause =
        L::Create("PauseButton", safe->transform(), {0, 1}, {110, -110}, {140, 140});
    L::Picture(*pause, "Sprites/UI/Pause", true);
    engine::Ref<Mini02FlowerSort> held(game);
    pause->AddComponent<engine::ui::Button>()->onClick.AddListener(game, [held] {
        if (held) held->OnPauseBtnClick();
    });
}

}  // namespace

void Mini02FlowerSortTemplate::Register() { engine::Resources::RegisterPrefab(kPath, Template()); }

engine::Prefab Mini02FlowerSortTemplate::Template() {
    return engine::Prefab("Mini02FlowerSort", Build, true);
}

MiniGameAudioList Mini02FlowerSortTemplate::AudioList() {
    using S = AudioClipSource;
    MiniGameAudioList list;
    list.MiniGameAudioItems = {
        {S::musicSound, "MusicBG2", 0.5f},      {S::flowerPick, "TapTiles", 1},
        {S::waterSplash, "Bright Pop 1", 0.6f}, {S::flowerDrop, "Correct", 1},
        {S::fullBasket, "Basket Bonanza_1", 1}, {S::flowerExplosion, "Sparkly Fairy Magic 2", 1},
        {S::flowerGrow, "Sound1_Appear", 1},    {S::btnClick, "Button Click", 1},
        {S::clockWarning, "Clock", 1},          {S::clockEnd, "ClockEnd", 1},
    };
    return list;
}

std::vector<engine::Prefab> Mini02FlowerSortTemplate::FlowerTemplates() {
    std::vector<engine::Prefab> list;
    const auto animations = FlowerAnimations();
    for (int id = 1; id <= ConstHandler::CurrentMaxFlower; ++id) {
        auto data = animations[static_cast<size_t>(id - 1)];
        list.emplace_back(
            Numbered("Flower_", id),
            [id, data](engine::GameObject& flower) {
                flower.rectTransform()->sizeDelta = {110, 110};
                L::Picture(flower, Numbered(kFlowers, id));
                flower.AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(data);
            },
            true);
    }
    return list;
}

std::vector<std::shared_ptr<const engine::SkeletonData>>
Mini02FlowerSortTemplate::FlowerAnimations() {
    std::vector<std::shared_ptr<const engine::SkeletonData>> list;
    for (int id = 1; id <= ConstHandler::CurrentMaxFlower; ++id) {
        auto data = std::make_shared<engine::SkeletonData>();
        // A gentle sway on the conveyor and in the drag; a drop-in bounce in a full basket.
        data->AddAnimation("IDLE", 1.2f);
        data->AddAnimation("DROP", 0.8f);
        list.push_back(std::move(data));
    }
    return list;
}

std::vector<engine::Sprite> Mini02FlowerSortTemplate::IconSprites() {
    std::vector<engine::Sprite> list;
    for (int id = 1; id <= ConstHandler::CurrentMaxFlower; ++id)
        list.push_back(SpriteNamed(kIconAtlas, Numbered("FlowerIcon_", id)));
    return list;
}

std::vector<engine::Sprite> Mini02FlowerSortTemplate::GlassSprites() {
    std::vector<engine::Sprite> list;
    for (int n = 1; n <= kGlasses; ++n)
        list.push_back(SpriteNamed(kGlassAtlas, Numbered("Glass_", n)));
    return list;
}

}  // namespace MiniGames::M02FS
