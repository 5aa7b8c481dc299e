#include "game/minigames/flower_sort/Mini02FlowerSortTemplate.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/fx/Animator.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/flower_sort/AudioClipSource.h"
#include "game/minigames/flower_sort/AudioManager.h"
#include "game/minigames/flower_sort/BasketCountSlot.h"
#include "game/minigames/flower_sort/BlockTouchController.h"
#include "game/minigames/flower_sort/ConstHandler.h"
#include "game/minigames/flower_sort/DraggingHandler.h"
#include "game/minigames/flower_sort/EndGameManager.h"
#include "game/minigames/flower_sort/FirstLineMove.h"
#include "game/minigames/flower_sort/FlowersResourceManager.h"
#include "game/minigames/flower_sort/GameBootManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GlobalUIManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/GridScaleHandler.h"
#include "game/minigames/flower_sort/HandTutorialController.h"
#include "game/minigames/flower_sort/JsonReader.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/NextItemSlot.h"
#include "game/minigames/flower_sort/NextItemsSpawnManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/RotateWheelsAnimation.h"
#include "game/minigames/flower_sort/TempDragController.h"
#include "game/minigames/flower_sort/TileGridSlot.h"
#include "game/minigames/flower_sort/TimeCountSlot.h"
#include "game/minigames/flower_sort/TimerManager.h"
#include "game/minigames/host/MiniGameSafeAreaPanel.h"

namespace MiniGames::M02FS {

namespace {

using L = UiLayout;
using engine::Vec2;

constexpr const char* kFlowers = "FlowerSort/Flowers/Flower_";
// The scale a basket's tag rests at (TileGridSlot's tag effects return it there).
constexpr float kTagRestScale = 0.25f;

std::string Numbered(const char* base, int n) { return base + std::to_string(n); }

engine::Sprite SpriteNamed(const std::string& folder, const std::string& name) {
    return engine::Sprite{name, folder + "/" + name, 0, 0};
}

// The conveyor across the lower screen: its belt, and the points where items appear (left, off
// the screen) and leave (right); the belt carries them towards increasing x.
engine::RectTransform* BuildConveyor(engine::Transform& gameplay, ResourceLoadManager& resources,
                                     GameBootManager& boot) {
    engine::GameObject* conveyor =
        L::Create("Conveyor", gameplay, {0.5f, 0.2f}, {0, 0}, {1200, 210});
    L::Picture(*conveyor, "FlowerSort/Belt");
    engine::GameObject* line =
        L::Create("Line", conveyor->transform(), {0.5f, 0.5f}, {0, 0}, {2720, 120});
    L::Picture(*line, "FlowerSort/BeltLine");
    engine::GameObject* wheels =
        L::Create("Wheels", conveyor->transform(), {0.5f, 0.5f}, {0, 0}, {1200, 210});
    std::vector<engine::Ref<engine::RectTransform>> wheelList;
    for (float x : {-505.0f, 505.0f}) {
        engine::GameObject* wheel =
            L::Create("Wheel", wheels->transform(), {0.5f, 0.5f}, {x, 0}, {120, 120});
        L::Picture(*wheel, "FlowerSort/Wheel");
        wheelList.emplace_back(wheel->rectTransform());
    }
    L::Create("NewItemContainer", conveyor->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    resources.startSpawnPos =
        L::Create("StartSpawnPos", conveyor->transform(), {0.5f, 0.5f}, {-680, 20}, {10, 10})
            ->rectTransform();
    resources.deSpawnPos =
        L::Create("DeSpawnPos", conveyor->transform(), {0.5f, 0.5f}, {680, 20}, {10, 10})
            ->rectTransform();
    auto* rotate = wheels->AddComponent<RotateWheelsAnimation>();
    rotate->SetWheels(std::move(wheelList));
    boot.SetConveyorParts(line->AddComponent<FirstLineMove>(), rotate);
    // Where the tutorial item stops: under the middle of the grid, where the tutorial basket is.
    return L::Create("TutorialMark", conveyor->transform(), {0.5f, 0.5f}, {0, 20}, {10, 10})
        ->rectTransform();
}

// An effect object of a basket: a skeletal animation of the given names over an optional
// picture, hidden until played.
engine::SkeletonAnimation* Effect(engine::Transform& parent, const std::string& name,
                                  engine::Vec2 position, engine::Vec2 size,
                                  std::initializer_list<std::pair<const char*, float>> animations,
                                  const char* picture) {
    engine::GameObject* fx = L::Create(name, parent, {0.5f, 0.5f}, position, size);
    if (picture) L::Picture(*fx, picture);
    auto data = std::make_shared<engine::SkeletonData>();
    for (const auto& [animation, seconds] : animations) data->AddAnimation(animation, seconds);
    auto* skeleton = fx->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(std::move(data));
    fx->SetActive(false);
    return skeleton;
}

// One basket: the body with its row of flowers, the tag with the asked flower's icon, id and
// count, the glows the tutorial lights, and the full basket's effects. Invisible until the
// grid brings it in.
void BuildBasket(engine::GameObject& root) {
    root.rectTransform()->sizeDelta = {150, 170};
    root.AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    // The whole basket takes the drop of a dragged item.
    L::HitArea(root);
    auto* slot = root.AddComponent<TileGridSlot>();
    TileGridSlot::Parts parts;

    engine::GameObject* basketGlow =
        L::Create("BasketGlow", root.transform(), {0.5f, 0.5f}, {0, 10}, {230, 230});
    L::Picture(*basketGlow, "FlowerSort/Glow")->color = {1, 0.95f, 0.5f, 1};
    basketGlow->SetActive(false);
    parts.basketGlowObj = basketGlow;

    parts.flare = Effect(root.transform(), "Flare", {0, 40}, {220, 220}, {{"animation", 1}},
                         "FlowerSort/Glow");
    engine::GameObject* body =
        L::Create("Basket", root.transform(), {0.5f, 0.5f}, {0, 0}, {140, 170});
    parts.basketRect = body->rectTransform();
    // The flowers stand in the basket: their row first, the basket's front over their stems.
    engine::GameObject* container =
        L::Create("FlowerContainer", body->transform(), {0.5f, 0.5f}, {0, 40}, {130, 60});
    auto* row = container->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childControlWidth = row->childControlHeight = false;
    row->spacing = -6;
    parts.flowerContainer = container->rectTransform();
    parts.flowerContainerHorLayoutGrp = row;
    engine::GameObject* front =
        L::Create("Front", body->transform(), {0.5f, 0.5f}, {0, -25}, {140, 120});
    L::Picture(*front, "FlowerSort/Basket");
    parts.flowerPositionTemplate = engine::Prefab(
        "Pos",
        [](engine::GameObject& pos) {
            pos.rectTransform()->sizeDelta = {44, 60};
        },
        true);

    // The tag rests at a quarter of its size, as the deal's and the refill's scale effects
    // bring it back to 0.25: its parts are laid out four times as large.
    engine::GameObject* tagObj =
        L::Create("Tag", root.transform(), {0.5f, 0.5f}, {0, -50}, {480, 224});
    tagObj->transform().SetLocalScale({kTagRestScale, kTagRestScale, kTagRestScale});
    parts.tagRect = tagObj->rectTransform();
    engine::GameObject* tagGlow =
        L::Create("TagGlow", tagObj->transform(), {0.5f, 0.5f}, {0, 0}, {720, 440});
    L::Picture(*tagGlow, "FlowerSort/Glow")->color = {1, 0.95f, 0.5f, 1};
    tagGlow->SetActive(false);
    parts.tagGlowObj = tagGlow;
    engine::GameObject* label =
        L::Create("Label", tagObj->transform(), {0.5f, 0.5f}, {0, 0}, {480, 224});
    L::Picture(*label, "FlowerSort/Tag");
    engine::GameObject* icon =
        L::Create("Icon", tagObj->transform(), {0.5f, 0.5f}, {-120, 0}, {184, 184});
    parts.imgColorNeedSprite = L::Picture(*icon, "FlowerSort/FlowerIcon/FlowerIcon_1");
    parts.flowerIdTmp = L::Label(tagObj->transform(), "IdText", "", {-120, -96}, {160, 80}, 56);
    parts.flowerIdTmp->color = {0.45f, 0.3f, 0.2f, 1};
    parts.flowerCountTmp = L::Label(tagObj->transform(), "CountText", "", {88, 0}, {240, 176}, 128);
    parts.flowerCountTmp->color = {0.45f, 0.25f, 0.12f, 1};

    parts.ribbon = Effect(root.transform(), "Ribbon", {0, -50}, {150, 60},
                          {{"APPEAR", 0.4f}, {"IDLE", 1}}, "FlowerSort/Tag");
    parts.explosion =
        Effect(root.transform(), "Explosion", {0, 20}, {200, 200}, {{"animation", 0.6f}}, nullptr);
    parts.flowerBurst = Effect(root.transform(), "FlowerBurst", {0, 30}, {260, 260},
                               {{"animation", 0.6f}}, "FlowerSort/Glow");
    slot->SetParts(parts);
}

// The grid's rectangle, centred on the screen; the scale handler places it for the level.
void BuildGrid(engine::Transform& gameplay, GridManager& grid) {
    engine::GameObject* rect = L::Create("Grid", gameplay, {0.5f, 0.5f}, {0, -180}, {10, 10});
    auto* handler = rect->AddComponent<GridScaleHandler>();
    handler->SetGridRect(rect->rectTransform());
    grid.SetGridScaleHandler(handler);
    grid.SetTileTemplate(engine::Prefab("Basket", BuildBasket, true));
}

// A HUD counter: a label board with a glow behind it and its text, above the screen's top
// edge until the level start slides it down to its mark.
struct Counter {
    engine::GameObject* panel;
    engine::GameObject* glow;
    engine::ui::Text* text;
    engine::RectTransform* mark;
};
Counter BuildCounter(engine::Transform& hud, const std::string& name, engine::Vec2 anchor, float x,
                     const char* iconSprite) {
    engine::GameObject* mark = L::Create(name + "Mark", hud, anchor, {x, -120}, {10, 10});
    engine::GameObject* panel = L::Create(name, hud, anchor, {x, 140}, {300, 120});
    engine::GameObject* glow =
        L::Create("Glow", panel->transform(), {0.5f, 0.5f}, {0, 0}, {420, 220});
    L::Picture(*glow, "FlowerSort/Glow");
    glow->SetActive(false);
    engine::GameObject* board =
        L::Create("Board", panel->transform(), {0.5f, 0.5f}, {0, 0}, {300, 120});
    L::Picture(*board, "FlowerSort/Tag")->color = {0.42f, 0.26f, 0.14f, 1};
    L::Picture(panel->transform(), "Icon", iconSprite, {-100, 4}, {90, 80});
    engine::ui::Text* text = L::Label(panel->transform(), "Text", "", {40, 0}, {200, 100}, 56);
    text->color = engine::Color::White();
    return {panel, glow, text, mark->rectTransform()};
}

// The HUD: the basket counter at the top centre, the time counter at the top right, the mission
// panel over the screen (hidden) and the tutorial's title panel (hidden). None takes a tap.
void BuildHud(engine::Transform& safe, engine::Transform& root, GlobalUIManager& hudManager) {
    GlobalUIManager::Parts parts;
    engine::GameObject* hud = engine::GameObject::CreateUI("HUD", &safe);
    L::Stretch(*hud);
    Counter baskets =
        BuildCounter(hud->transform(), "BasketPanel", {0.5f, 1}, 40, "FlowerSort/Basket");
    auto* basketSlot = baskets.panel->AddComponent<BasketCountSlot>();
    basketSlot->SetParts(baskets.glow, baskets.text);
    parts.basketCountSlot = basketSlot;
    parts.basketCountPnlRect = baskets.panel->rectTransform();
    parts.missionPnlInitPosRect = baskets.mark;
    Counter time = BuildCounter(hud->transform(), "TimePanel", {1, 1}, -180, "Sprites/UI/clock");
    auto* timeSlot = time.panel->AddComponent<TimeCountSlot>();
    timeSlot->SetParts(time.glow, time.text);
    parts.timeCountSlot = timeSlot;
    parts.timeCountPnlRect = time.panel->rectTransform();
    parts.timePnlInitPosRect = time.mark;

    engine::GameObject* mission = engine::GameObject::CreateUI("MissionPanel", &root);
    L::Stretch(*mission);
    auto* missionGroup = mission->AddComponent<engine::ui::CanvasGroup>();
    missionGroup->alpha = 0;
    missionGroup->blocksRaycasts = false;
    parts.missionPnlCanvasGroup = missionGroup;
    engine::GameObject* shade = engine::GameObject::CreateUI("Background", &mission->transform());
    L::Stretch(*shade);
    L::Shade(*shade, 0.55f)->raycastTarget = false;
    shade->SetActive(false);
    parts.missionBackgroundPnl = shade;
    // Drawn at 1 / 0.3 of its shown size: it grows to 0.3 when shown.
    engine::GameObject* textPanel =
        L::Create("MissionText", mission->transform(), {0.5f, 0.5f}, {0, 200}, {3000, 1300});
    textPanel->transform().SetLocalScale({0, 0, 0});
    L::Picture(*textPanel, "FlowerSort/Tag")->raycastTarget = false;
    parts.missionBasketTMP =
        L::Label(textPanel->transform(), "Count", "", {0, 230}, {2600, 500}, 330);
    parts.missionBasketTMP->color = {0.45f, 0.25f, 0.12f, 1};
    parts.missionDescriptionTMP =
        L::Label(textPanel->transform(), "Description", "", {0, -250}, {2800, 500}, 190);
    parts.missionDescriptionTMP->color = {0.45f, 0.25f, 0.12f, 1};
    parts.missionTextPnlRect = textPanel->rectTransform();

    engine::GameObject* title = L::Create("TutorialTitle", safe, {0.5f, 1}, {0, -330}, {980, 220});
    auto* titleGroup = title->AddComponent<engine::ui::CanvasGroup>();
    titleGroup->alpha = 0;
    titleGroup->blocksRaycasts = false;
    L::Picture(*title, "FlowerSort/Tag");
    parts.tutorTileTMP = L::Label(title->transform(), "Text", "", {0, 0}, {920, 200}, 48);
    parts.tutorTileTMP->color = {0.45f, 0.25f, 0.12f, 1};
    parts.tutorTilePnl = title;
    parts.tutorTileCanvasGroup = titleGroup;
    hudManager.SetParts(parts);
}

// A conveyor item: a glass, its back behind the flower and its front over it, and the id. The
// whole item takes the press that starts a drag.
void BuildItem(engine::GameObject& item) {
    item.rectTransform()->sizeDelta = {120, 156};
    auto* whole = item.AddComponent<engine::ui::CanvasGroup>();
    L::HitArea(item);
    engine::GameObject* visible =
        L::Create("Visible", item.transform(), {0.5f, 0.5f}, {0, 0}, {120, 156});
    auto* group = visible->AddComponent<engine::ui::CanvasGroup>();
    NextItemSlot::Parts parts;
    // The splash under the glass, played while the item is held.
    engine::GameObject* splash =
        L::Create("Splash", item.transform(), {0.5f, 0.5f}, {0, -70}, {120, 40});
    auto* splashAnimator = splash->AddComponent<engine::Animator>();
    splashAnimator->AddBool("waterSplash");
    engine::GameObject* back =
        L::Create("GlassBack", visible->transform(), {0.5f, 0.5f}, {0, 0}, {112, 144});
    parts.imgGlassBackSprite = L::Picture(*back, "FlowerSort/FlowerGlass/Glass_1");
    engine::GameObject* flower =
        L::Create("Flower", visible->transform(), {0.5f, 0.5f}, {0, 34}, {84, 84});
    parts.flowerImage = L::Picture(*flower, "FlowerSort/Flowers/Flower_1");
    parts.flower = flower->AddComponent<engine::SkeletonAnimation>();
    engine::GameObject* front =
        L::Create("GlassFront", visible->transform(), {0.5f, 0.5f}, {0, 0}, {112, 144});
    parts.imgGlassFontSprite = L::Picture(*front, "FlowerSort/FlowerGlass/Glass_5");
    parts.flowerIdTMP = L::Label(visible->transform(), "Id", "", {0, -40}, {80, 40}, 30);
    parts.flowerIdTMP->color = {0.3f, 0.3f, 0.4f, 1};
    auto* slot = item.AddComponent<NextItemSlot>();
    slot->SetParts(parts);
    item.AddComponent<DraggingHandler>()->SetParts(slot, group, whole, splashAnimator);
}

// The drag copy, over the play area: at rest off the screen; it takes no tap while it follows
// a drag.
void BuildDragCopy(engine::GameObject& root, TempDragController& drag) {
    engine::GameObject* copy =
        L::Create("DragCopy", root.transform(), {0.5f, 0.5f}, {-3000, -3000}, {110, 110});
    TempDragController::Parts parts;
    parts.tempObjCanvasGroup = copy->AddComponent<engine::ui::CanvasGroup>();
    parts.flowerImage = L::Picture(*copy, "FlowerSort/Flowers/Flower_1");
    parts.flower = copy->AddComponent<engine::SkeletonAnimation>();
    parts.tempObjRect = copy->rectTransform();
    parts.mainCanvasRect = root.rectTransform();
    drag.SetParts(parts);
}

// A full-screen tutorial layer: a canvas group (transparent, taking no touch) over a dim, hidden
// until the tutorial shows it.
engine::ui::CanvasGroup* TutorialLayer(engine::GameObject& root, const std::string& name) {
    engine::GameObject* layer = engine::GameObject::CreateUI(name, &root.transform());
    L::Stretch(*layer);
    auto* group = layer->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    engine::GameObject* dim = engine::GameObject::CreateUI("Dim", &layer->transform());
    L::Stretch(*dim);
    L::Shade(*dim, 0.6f)->raycastTarget = false;
    layer->SetActive(false);
    return group;
}

// The first-play tutorial over the play area, in drawing order: the first step's dim (the copy
// of the tutorial basket is made on it; drops pass through both to the real basket), the layer
// that keeps the other items on the belt from being dragged, the tutorial item with its glow,
// the hand, and the second step's dim with the closing instruction (the counters' copies are
// made on it).
GameTutorialManager::Parts BuildTutorialLayers(engine::GameObject& root,
                                               engine::RectTransform* mark) {
    GameTutorialManager::Parts parts;
    parts.tutorialDesPos = mark;
    parts.firstTutorBgCanvasGroup = TutorialLayer(root, "TutorialFirstStep");

    engine::GameObject* block =
        L::Create("TutorialBlockBelt", root.transform(), {0.5f, 0.2f}, {0, 0}, {1200, 210});
    L::HitArea(*block);
    auto* blockGroup = block->AddComponent<engine::ui::CanvasGroup>();
    blockGroup->blocksRaycasts = false;
    parts.firstTutorBlockRaycastCanvasGroup = blockGroup;

    engine::GameObject* holder = engine::GameObject::CreateUI("TutorialItem", &root.transform());
    L::Stretch(*holder);
    engine::GameObject* item =
        L::Create("TutorialFlower", holder->transform(), {0.5f, 0.5f}, {0, 0}, {120, 156});
    item->SetActive(false);
    BuildItem(*item);
    engine::Transform* visible = item->transform().Find("Visible");
    engine::GameObject* glow = L::Create("Glow", visible ? *visible : item->transform(),
                                         {0.5f, 0.5f}, {0, 10}, {220, 240});
    L::Picture(*glow, "FlowerSort/Glow")->color = {1, 0.95f, 0.5f, 1};
    glow->transform().SetAsFirstSibling();
    glow->SetActive(false);
    parts.tutorialObj = item;
    parts.tutorialObjGlow = glow;

    engine::GameObject* handHolder =
        engine::GameObject::CreateUI("TutorialHand", &root.transform());
    L::Stretch(*handHolder);
    engine::GameObject* hand =
        L::Create("Hand", handHolder->transform(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    // The fingertip, at the top left of the picture, points at the spot.
    hand->rectTransform()->pivot = {0.2f, 0.85f};
    L::Picture(*hand, "Sprites/UI/hand")->raycastTarget = false;
    auto* handGroup = hand->AddComponent<engine::ui::CanvasGroup>();
    handGroup->alpha = 0;
    handGroup->blocksRaycasts = false;
    hand->SetActive(false);
    auto* handController = handHolder->AddComponent<HandTutorialController>();
    handController->SetParts(hand, handGroup);
    parts.handTutorController = handController;

    parts.secondTutorBgCanvasGroup = TutorialLayer(root, "TutorialSecondStep");
    engine::GameObject* instruction =
        L::Create("Instruction", parts.secondTutorBgCanvasGroup->transform(), {0.5f, 0.5f},
                  {0, -420}, {900, 120});
    auto* instructionGroup = instruction->AddComponent<engine::ui::CanvasGroup>();
    instructionGroup->alpha = 0;
    instructionGroup->blocksRaycasts = false;
    L::Label(instruction->transform(), "Text", "Tap anywhere to start", {0, 0}, {900, 120}, 52)
        ->color = engine::Color::White();
    parts.instructionTMPCanvasGroup = instructionGroup;
    return parts;
}

struct Managers {
    ResourceLoadManager* resources;
    GameBootManager* boot;
    GridManager* grid;
    GlobalUIManager* hud;
    EndGameManager* end;
    TempDragController* drag;
    GameTutorialManager* tutorial;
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
    auto* grid = managers->AddComponent<GridManager>();
    auto* drag = managers->AddComponent<TempDragController>();
    auto* end = managers->AddComponent<EndGameManager>();
    managers->AddComponent<TimerManager>();
    auto* hud = managers->AddComponent<GlobalUIManager>();
    auto* tutorial = managers->AddComponent<GameTutorialManager>();
    managers->AddComponent<NextItemsSpawnManager>()->SetItemTemplate(
        engine::Prefab("NewItem", BuildItem, true));

    resources->SetRoot(&game);
    resources->SetAtlases(engine::SpriteAtlas::Load(Mini02FlowerSortTemplate::kIconAtlas),
                          engine::SpriteAtlas::Load(Mini02FlowerSortTemplate::kGlassAtlas));
    end->SetRoot(&game);
    flowers->SetFlowerTemplates(Mini02FlowerSortTemplate::FlowerTemplates());
    flowers->SetFlowerAnimations(Mini02FlowerSortTemplate::FlowerAnimations());
    flowers->SetSpriteNames(Mini02FlowerSortTemplate::IconSprites(),
                            Mini02FlowerSortTemplate::GlassSprites());
    return {resources, boot, grid, hud, end, drag, tutorial};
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
    BuildGrid(gameplay->transform(), *managers.grid);
    engine::RectTransform* mark =
        BuildConveyor(gameplay->transform(), *managers.resources, *managers.boot);
    GameTutorialManager::Parts tutorial = BuildTutorialLayers(root, mark);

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
    BuildHud(safe->transform(), root.transform(), *managers.hud);
    tutorial.missionCountPnl = &managers.hud->GetParts().basketCountPnlRect->gameObject();
    tutorial.timeCountPnl = &managers.hud->GetParts().timeCountPnlRect->gameObject();
    managers.tutorial->SetParts(tutorial);
    BuildDragCopy(root, *managers.drag);

    // Over everything: from a result until a revive or the next boot, and while the tutorial
    // item rides or the goal is explained, no touch reaches the game; in the tutorial's second
    // step a tap on it ends the tutorial.
    engine::GameObject* blocker = engine::GameObject::CreateUI("BlockTouch", &root.transform());
    L::Stretch(*blocker);
    L::HitArea(*blocker);
    blocker->AddComponent<BlockTouchController>();
    blocker->SetActive(false);
    managers.end->SetPanels(gameplay, blocker);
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
                flower.rectTransform()->sizeDelta = {64, 64};
                L::Picture(flower, Numbered(kFlowers, id));
                auto* skeleton = flower.AddComponent<engine::SkeletonAnimation>();
                skeleton->SetSkeletonData(data);
                skeleton->initialSkinName = NextItemSlot::FlowerSkinHandler(id);
                skeleton->Initialize();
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
        data->AddSkin(NextItemSlot::FlowerSkinHandler(id));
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
