/*
 * Builds a level's objects in code and hands them to the runner, the GameManager component.
 * BuildRig makes the base: camera, plane, walls, two holders, level canvas, screen anchors and the
 * runner itself, returned as pointers in a Rig. BuildForGameScene calls it first and adds the rest
 * of a played level: canvas scaling, the screen's buttons and clock, the looks of the holders, the
 * basket, the tile loader and the game mode. Order matters: the booster row is wired from the
 * anchors BuildRig left, and the mode is handed over last, once its spawner and the clock exist.
 */
#include "game/level/play/runner/LevelScene.h"

#include <string>
#include <tuple>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdBreakCountDown.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/content/PilesSpawnObjectManager.h"
#include "game/level/content/PlaneManager.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/boosters/BoosterButton.h"
#include "game/level/play/boosters/BurstBasketInGame.h"
#include "game/level/play/boosters/BurstStatePanel.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/level/play/boosters/LightningEffect.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/HiddenObject.h"
#include "game/level/play/tiles/LinkedObject.h"
#include "game/level/play/tiles/MiniBoosterTemplates.h"

namespace {

// A unit box scaled to its size: the layout sets a wall's thickness by its scale, and the
// layered-board spawner reads the inner face from the position and the scale.
engine::GameObject* MakeWall(const char* name, engine::Vec3 size) {
    auto* wall = engine::GameObject::Create(name);
    wall->SetTag("Wall");
    // The collider stays at 1 so that the scale alone is the wall's size; a larger collider would
    // be multiplied by the scale and move the inner face away from where the scale says it is.
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    wall->transform().SetLocalScale(size);
    return wall;
}

// Builds a holder whose slots are child transforms, listed from left to right in ListBoxes. It
// draws nothing until DressHolder adds the looks.
BoxManager* MakeHolder(const char* name, int slots, float depth, float height) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetPosition({0, height, depth});
    auto* box = go->AddComponent<BoxManager>();
    for (int i = 0; i < slots; ++i) {
        auto* slot = engine::GameObject::Create(std::string(name) + "Slot" + std::to_string(i),
                                                &go->transform());
        // Centres the row on the holder: 7 slots get offsets -3 to 3 and 8 slots get -3.5 to 3.5,
        // times the spacing. Dividing by 2.0f keeps the half step that an integer division would
        // drop for an even count.
        slot->transform().SetLocalPosition(
            {(i - (slots - 1) / 2.0f) * LevelScene::SlotSpacing(slots), 0, 0});
        box->ListBoxes.push_back(&slot->transform());
    }
    return box;
}

// The tray and its slots, in the holder's own units: the holder's scale flattens them to a
// tray a tile deep under the row of slots.
void DressHolder(BoxManager& holder) {
    // The count comes from the slots the holder already has, so this must run after MakeHolder has
    // filled ListBoxes; the spacing then matches the one the slots were placed with.
    const int slots = static_cast<int>(holder.ListBoxes.size());
    const float spacing = LevelScene::SlotSpacing(slots);
    auto* tray = holder.gameObject().AddComponent<engine::MeshRenderer>();
    // Slot count times spacing is the same for both holders, so their trays come out equally wide;
    // the 0.4 is the rim beyond the row.
    tray->size = {static_cast<float>(slots) * spacing + 0.4f, 0.8f, 6.0f};
    tray->color = LevelScene::kTrayColor;
    for (auto& slot : holder.ListBoxes) {
        if (!slot) continue;
        auto* look = slot->gameObject().AddComponent<engine::MeshRenderer>();
        // Being 0.2 narrower than the spacing leaves a gap between neighbouring slots, and 1.0
        // against the tray's 0.8 in height keeps their faces from coinciding with the tray's.
        look->size = {spacing - 0.2f, 1.0f, 5.0f};
        look->color = LevelScene::kSlotColor;
    }
}

// The booster buttons' pictures: each booster's face, the count badge, the buy mark and the lock.
void DressBoosterButton(BoosterButton& button, const char* face) {
    if (auto* image = button.GetComponent<engine::ui::Image>()) image->sprite.path = face;
    // Finds the child by its path under the button. A missing child or image is logged and
    // skipped, so the button still gets its remaining pictures.
    const auto picture = [&button](const char* child, const char* path) {
        engine::Transform* t = button.transform().Find(child);
        engine::ui::Image* image = t ? t->gameObject().GetComponent<engine::ui::Image>() : nullptr;
        if (image)
            image->sprite.path = path;
        else
            engine::Log::Error("LevelScene - booster button ", button.gameObject().name(),
                               " has no ", child);
    };
    picture("Active/Badge", "Sprites/UI/BoosterBadge");
    picture("Active/OutOfStock", "Sprites/UI/BoosterBuy");
    picture("Locked", "Sprites/UI/BoosterLocked");
    // Accepts null, which lets the calls below pass optional texts unchecked.
    const auto label = [](engine::ui::Text* text, int size) {
        if (!text) return;
        text->fontSize = size;
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
    };
    label(button.QuanlityText.get(), 38);
    label(button.LevelRequiredText.get(), 40);
    // The lock label sits under the padlock.
    if (button.LevelRequiredText)
        button.LevelRequiredText->gameObject().rectTransform()->SetAnchoredPosition({0, -30});
    if (button.FreeLabel) label(button.FreeLabel->GetComponent<engine::ui::Text>(), 36);
}

// The clock's "mm:ss" on the in-level screen's clock.
engine::ui::Text* MakeTimeText(engine::RectTransform& clock) {
    auto* go = engine::GameObject::CreateUI("TimeText", &clock);
    auto* rt = go->rectTransform();
    rt->anchorMin = {0.5f, 0.5f};
    rt->anchorMax = {0.5f, 0.5f};
    rt->SetSizeDelta({260, 90});
    auto* text = go->AddComponent<engine::ui::Text>();
    text->text = "00:00";
    text->fontSize = 64;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->color = engine::Color{0.3f, 0.2f, 0.13f, 1};  // dark on the light time bar
    // The text takes no touches, so it can't block a control it overlaps.
    text->raycastTarget = false;
    return text;
}

// The "Ad will appear in Ns" tab at the level canvas's right edge. It waits off screen until an
// in-level ad is a few seconds away; the runner puts it at the height of its board point.
void MakeAdBreakCountDown(engine::RectTransform& canvas) {
    auto* go = engine::GameObject::CreateUI("AdBreakCountDown", &canvas);
    auto* rt = go->rectTransform();
    rt->anchorMin = {1, 0.5f};
    rt->anchorMax = {1, 0.5f};
    // The pivot on the right edge makes the anchored x the distance of the tab's right side from
    // the canvas edge: 0 shows it whole, and an x of 480, its width, puts it just outside.
    rt->pivot = {1, 0.5f};
    rt->SetSizeDelta({480, 90});
    auto* label = engine::GameObject::CreateUI("Text", rt);
    label->rectTransform()->SetSizeDelta({460, 90});
    auto* text = label->AddComponent<engine::ui::Text>();
    text->fontSize = 44;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    // The component is added after the label child exists and is then published as the instance,
    // through which other code reaches the tab without a pointer from here.
    AdBreakCountDown::SetInstance(go->AddComponent<AdBreakCountDown>());
}

}  // namespace

// Keeps the row's total width constant whatever the slot count: at kHolderCapacity slots the
// spacing is kSlotSpacing, and twice as many slots would sit half as far apart. The count must not
// be 0, as it is the divisor.
float LevelScene::SlotSpacing(int slots) {
    return kSlotSpacing * GameManager::kHolderCapacity / static_cast<float>(slots);
}

// Makes the objects first and the runner near the end, because the runner's fields are filled with
// pointers to them. The holders, combo bar and anchors have no looks of their own yet, and the
// canvas has no scaler.
LevelScene::Rig LevelScene::BuildRig() {
    Rig rig;
    engine::Physics::SetLayerName(DragableObject::kDragableLayer, "Dragable");

    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform().SetPosition({0, kCameraHeight, 0});
    // Turned 90 degrees about x, the camera looks straight down, so the board lies in the x-z
    // plane and y is the height above it.
    camObject->transform().SetEulerAngles({90, 0, 0});
    rig.camera = camObject->AddComponent<engine::Camera>();

    rig.plane = engine::GameObject::Create("Plane");
    // Half the plane's thickness below zero, which puts its top face at y = 0, the floor the tiles
    // rest on.
    rig.plane->transform().SetPosition({0, -0.5f, 0});
    rig.plane->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    rig.plane->AddComponent<engine::MeshRenderer>()->size = {40, 1, 40};

    // The order top, bottom, left, right is relied on below, where the runner's boundaries are
    // taken by index. The first two are thin along z, the others along x; their positions are not
    // set here.
    rig.walls = {MakeWall("TopWall", {40, 20, 1}), MakeWall("BotWall", {40, 20, 1}),
                 MakeWall("LeftWall", {1, 20, 40}), MakeWall("RightWall", {1, 20, 40})};

    rig.holder7 = MakeHolder("Holder7", GameManager::kHolderCapacity, kHolder7Depth, kHolderHeight);
    rig.holder8 =
        MakeHolder("Holder8", GameManager::kHolderCapacityExtraBox, kHolder8Depth, kHolderHeight);
    // The larger holder starts inactive and shows when the extra box opens; until then the first
    // holder is the one in play.
    rig.holder8->gameObject().SetActive(false);

    rig.comboBar = engine::GameObject::Create("ComboBar");
    rig.comboBar->transform().SetPosition({0, kHolderHeight, kComboBarDepth});

    auto* adBreakAnchor = engine::GameObject::Create("AdBreakCountdownWorld");
    adBreakAnchor->transform().SetPosition({0, 0, 6});

    rig.canvasObject = engine::GameObject::CreateUI("StateGame");
    rig.canvasObject->AddComponent<engine::ui::Canvas>();
    auto* canvasRect = rig.canvasObject->rectTransform();

    // Makes a canvas child anchored to the middle of the bottom edge, x units to the side. Its y
    // stays 0 here; the height of the row comes from the offsets given to the runner.
    auto bottomAnchored = [&](const std::string& name, float x) {
        auto* go = engine::GameObject::CreateUI(name, canvasRect);
        auto* rt = go->rectTransform();
        rt->anchorMin = {0.5f, 0};
        rt->anchorMax = {0.5f, 0};
        rt->pivot = {0.5f, 0.5f};
        rt->SetAnchoredPosition({x, 0});
        return rt;
    };
    for (int i = 0; i < kBoosterCount; ++i) {
        // Centres a row of four: the x values are -330, -110, 110 and 330, and 180-wide boxes
        // leave 40 between them. Another count would need another centre than 1.5.
        auto* rt = bottomAnchored("InGameBooster" + std::to_string(i), (i - 1.5f) * 220);
        rt->SetSizeDelta({180, 180});
        rt->gameObject().AddComponent<engine::ui::Image>();
        rig.boosters.push_back(rt);
    }
    // A bare anchor with no picture, passed to the runner as a point of reference in canvas units.
    rig.probe = bottomAnchored("InGameFakeUnderBox", 0);
    // The first level's pointing hand, over the tile it points at; it takes no taps itself.
    auto* hand = engine::GameObject::CreateUI("TutorialHand", canvasRect);
    auto* handRect = hand->rectTransform();
    handRect->SetSizeDelta({170, 170});
    auto* handImage = hand->AddComponent<engine::ui::Image>();
    handImage->sprite.path = "Sprites/UI/hand";
    handImage->raycastTarget = false;
    // Hidden from the start; the runner holds its image and transform and can show it when needed.
    hand->SetActive(false);
    auto* topLimit =
        engine::GameObject::CreateUI("InGameFakeTopLimit", canvasRect)->rectTransform();
    topLimit->anchorMin = {0.5f, 1};
    topLimit->anchorMax = {0.5f, 1};
    topLimit->SetAnchoredPosition({0, -260});
    MakeAdBreakCountDown(*canvasRect);

    auto* runnerObject = engine::GameObject::Create("GameManager");
    GameManager* runner = runnerObject->AddComponent<GameManager>();
    GameManager::SetInstance(runner);
    // These plain anchors are the provisional row; WireInGameScreen replaces them when the screen
    // brings its own buttons.
    for (auto* b : rig.boosters) runner->InGameBoosters.push_back(b);
    // Measured from the bottom of the canvas, which suits the anchors made above. WireInGameScreen
    // recomputes it for buttons whose parent sits higher.
    runner->_inGameBoosterOffset = kBoosterOffset;
    runner->InGameFakeUnderBox = rig.probe;
    runner->HandImage = handImage;
    runner->HandTransform = handRect;
    runner->InGameFakeTopLimit = topLimit;
    runner->_inGameUnderBoxOffset = kUnderBoxOffset;
    runner->AdBreakCountdownWorld = &adBreakAnchor->transform();
    runner->StateGameRectTransform = canvasRect;
    runner->TopBoundary = &rig.walls[0]->transform();
    runner->BotBoundary = &rig.walls[1]->transform();
    runner->LeftBoundary = &rig.walls[2]->transform();
    runner->RightBoundary = &rig.walls[3]->transform();
    WireBoard(*runner, rig.camera, rig.holder7, rig.holder8);
    runner->ComboBarTransform = &rig.comboBar->transform();
    runner->lightningEffect = LightningEffect::MakeTemplate();
    // The magnet waits hidden above the middle of the board; it sweeps in from the side.
    auto* magnet = engine::GameObject::Create("Magnet");
    magnet->transform().SetPosition({0, 2, 0});
    auto* bar = magnet->AddComponent<engine::MeshRenderer>();
    bar->size = {3.2f, 0.4f, 0.8f};
    bar->color = engine::Color{0.85f, 0.15f, 0.15f, 1};
    // The sign of x also picks the runner's field, so the left end must keep a negative x. At 1.2
    // from the centre, each end sits 0.4 inside the 3.2-long bar.
    for (const auto& [name, x] : {std::pair{"LeftMagnet", -1.2f}, std::pair{"RightMagnet", 1.2f}}) {
        auto* end = engine::GameObject::Create(name);
        end->transform().SetParent(&magnet->transform(), false);
        end->transform().SetLocalPosition({x, -0.4f, 0});
        (x < 0 ? runner->LeftMagnet : runner->RightMagnet) = &end->transform();
    }
    magnet->SetActive(false);
    runner->Magnet = magnet;
    MiniBoosterTemplates::Register();
    // Code that loads these templates has to ask for exactly these keys, so a renamed key must
    // change on both sides.
    engine::Resources::RegisterPrefab("BaseExtraObject/HiddenObject",
                                      *HiddenObject::MakeTemplate());
    engine::Resources::RegisterPrefab("BaseExtraObject/LinkedObject",
                                      *LinkedObject::MakeTemplate());
    rig.runner = runner;
    return rig;
}

// The screen's parts are optional: without a clock or freeze button the matching ClockController
// field is left unset, and without the full set of buttons the row stays undrawn.
void LevelScene::BuildForGameScene(const ScreenParts& screen) {
    Rig rig = BuildRig();
    GameManager& runner = *rig.runner;

    // The level canvas scales like the screens' and lies under them.
    auto* canvas = rig.canvasObject->GetComponent<engine::ui::Canvas>();
    canvas->sortingOrder = kCanvasSortingOrder;
    auto* scaler = rig.canvasObject->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Matching by height alone makes the canvas 1920 units tall on every screen while its width
    // varies: 1080x2400 pixels gives a scale of 1.25 and a width of 864 units.
    scaler->matchWidthOrHeight = 1;
    WireInGameScreen(runner, screen, rig);

    auto* planeLook = rig.plane->GetComponent<engine::MeshRenderer>();
    planeLook->color = kPlaneColor;
    auto* plane = rig.plane->AddComponent<PlaneManager>();
    plane->_plane = planeLook;
    runner._planeManager = plane;

    DressHolder(*rig.holder7);
    DressHolder(*rig.holder8);

    rig.comboBar->AddComponent<ComboBar>();
    auto* clock = engine::GameObject::Create("ClockController")->AddComponent<ClockController>();
    if (screen.clock) clock->TimeText = MakeTimeText(*screen.clock);
    if (screen.freeze) clock->Freeze = screen.freeze->MainButton;

    // The burst over the 8-slot holder when it opens.
    auto* burst = engine::GameObject::Create("ExtraBoxParticle", &rig.holder8->transform());
    auto* particle = burst->AddComponent<engine::ParticleSystem>();
    particle->main.loop = false;
    // Without this the burst could play as soon as the holder above it becomes active; it has to
    // be started explicitly, and runs once.
    particle->main.playOnAwake = false;
    particle->main.duration = 1;
    particle->main.startLifetime = 1;
    runner.ExtraBoxParticle = particle;

    // The basket of the mini boosters waits off the board's right side.
    auto* basketObject = engine::GameObject::Create("BurstBasketInGame");
    basketObject->transform().SetLocalPosition({5, 3, -3});
    auto* basket = basketObject->AddComponent<BurstBasketInGame>();
    for (const auto& [name, y, color] :
         {std::tuple{"BackImage", 0.6f, engine::Color{0.55f, 0.36f, 0.2f, 1}},
          std::tuple{"FrontImage", 0.0f, engine::Color{0.72f, 0.5f, 0.28f, 1}}}) {
        auto* side = engine::GameObject::Create(name, &basketObject->transform())
                         ->AddComponent<engine::MeshRenderer>();
        side->size = {1.6f, 0.5f, 0.2f};
        side->color = color;
        side->transform().SetLocalPosition({0, y, 0});
        (std::string(name) == "FrontImage" ? basket->FrontImage : basket->BackImage) = side;
    }
    // Adds one look per point count, in rising order, so the look for p points is at index p - 1.
    // The scale grows by 0.05 a point: 0.95 for 1, 1.0 for 2.
    for (int p = 1; p <= BurstStatePanel::MaximumBurstPoints; ++p) {
        BurstBasketInGame::BurstBasketInfoInGame look;
        look.FrontZPos = -0.3f;
        look.BackZPos = 0.3f;
        look.FrontScale = look.BackScale =
            engine::Vec3{1, 1, 1} * (0.9f + 0.05f * static_cast<float>(p));
        basket->BasketInfoList.push_back(look);
    }
    runner._burstBasketInGame = basket;

    // The butterfly challenge's side of the level, with its flight curves.
    auto* butterflies = engine::GameObject::Create("ButterflyLogicManager");
    butterflies->AddComponent<ButterflyLogicManager>()->mainCamera = rig.camera;
    butterflies->AddComponent<PathManager>();

    // The tile loader, and the classic mode with the spawner that pours its boards.
    auto* loader = engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
    std::vector<std::string> themes;
    // Walks the enum's values from 1 until one has no name, so a new theme is picked up without a
    // change here. The values must stay consecutive, since a gap would end the list early;
    // themes[t - 1] belongs to value t.
    for (int t = 1; !SpecialWeekTypeExtensions::OriginName(static_cast<SpecialWeekType>(t)).empty();
         ++t)
        themes.push_back(SpecialWeekTypeExtensions::OriginName(static_cast<SpecialWeekType>(t)));
    loader->_specialWeekPack = TilePackTemplates::SpecialWeekPacks(themes);
    auto* modeObject = engine::GameObject::Create("MainGameModeController");
    auto* mode = modeObject->AddComponent<MainGameModeController>();
    mode->SpawnObjectManager = PilesSpawnObjectManager::Build(&modeObject->transform());
    // Comes after the spawner is attached, so the runner receives a mode that is ready to pour a
    // board.
    WireLevelFlow(runner, mode, clock);
}

// The current and the default mode start as the same controller; replacing the current one leaves
// the default to return to.
void LevelScene::WireLevelFlow(GameManager& runner, GameModeController* mode,
                               ClockController* clock) {
    runner.GameModeController = mode;
    runner._defaultGameModeController = mode;
    runner.ClockController = clock;
}

// Assigns the whole holder list, dropping what was there. The order counts: index 0 is the normal
// holder, index 1 the extra-box one.
void LevelScene::WireBoard(GameManager& runner, engine::Camera* camera, BoxManager* holder7,
                           BoxManager* holder8) {
    runner.CameraMain = camera;
    runner.BoxManagers = {holder7, holder8};
}

// Swaps the provisional anchors for the screen's booster buttons, all four or none. The array's
// order becomes the order of InGameBoosters, so hint is index 0 and extra box index 3.
void LevelScene::WireInGameScreen(GameManager& runner, const ScreenParts& screen, const Rig& rig) {
    const std::pair<engine::Ref<BoosterButton>, const char*> buttons[] = {
        {screen.hint, "Sprites/UI/BoosterHint"},
        {screen.tileReturn, "Sprites/UI/BoosterTileReturn"},
        {screen.freeze, "Sprites/UI/BoosterFreeze"},
        {screen.extraBox, "Sprites/UI/BoosterExtraBox"},
    };
    // A button also needs a parent, because the offset below is computed from the bar that holds
    // it.
    const bool all = std::all_of(std::begin(buttons), std::end(buttons), [](const auto& b) {
        return b.first && b.first->transform().parent();
    });
    if (!all) {
        // Without the screen's buttons the rig's anchors stay the row; they draw nothing and take
        // no touch.
        engine::Log::Error(
            "LevelScene - the in-level screen has no booster buttons; the booster row is empty");
        for (auto* b : rig.boosters) {
            // No null check is needed, as BuildRig gives each of these anchors an Image.
            auto* image = b->gameObject().GetComponent<engine::ui::Image>();
            image->color = engine::Color::Clear();
            image->raycastTarget = false;
        }
        return;
    }
    // The runner's list still points at these anchors, so it is cleared right after and before the
    // buttons go in.
    for (auto* b : rig.boosters) engine::GameObject::Destroy(&b->gameObject());
    runner.InGameBoosters.clear();
    for (const auto& [button, face] : buttons) {
        DressBoosterButton(*button, face);
        runner.InGameBoosters.push_back(button->gameObject().rectTransform());
    }
    // The layout puts the row at a height above the bottom of the screen; the buttons measure
    // theirs from their anchor in the booster bar, which sits that much higher.
    const engine::RectTransform* bar =
        buttons[0].first->transform().parent()->gameObject().rectTransform();
    const engine::RectTransform* first = buttons[0].first->gameObject().rectTransform();
    // Holds for a bar anchored to the bottom edge with a fixed height, where sizeDelta.y is that
    // height. With y 40, pivot 0, height 200 and a button anchor at 0.5, the bar's bottom is at 40
    // and the anchor at 140, so the offset becomes kBoosterOffset - 140. The first button speaks
    // for the row, so the four must share its bar and vertical anchor.
    const float barBottom = bar->anchoredPosition.y - bar->pivot.y * bar->sizeDelta.y;
    runner._inGameBoosterOffset =
        kBoosterOffset - (barBottom + first->anchorMin.y * bar->sizeDelta.y);
}

// Finds the tile's drawn part by its child name. The result is null when the child or its renderer
// is absent, so callers must check it.
engine::MeshRenderer* LevelScene::LookOf(const DragableObject& tile) {
    engine::Transform* look = tile.transform().Find(kTileLookName);
    return look ? look->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
}
