#include "game/minigames/linking/LinkingGameScene.h"

#include <memory>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/SafeAreaPanel.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/linking/BallGoal.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/LinkingPopupLayout.h"
#include "game/minigames/linking/LogicShowPopup.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/PopupController.h"
#include "game/minigames/linking/UIListView.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec2;
namespace ui = engine::ui;

struct Templates {
    GPoolManager::Template scene, dot, line;
};
Templates& T() { return engine::PerEngine<Templates>(); }

const engine::Color kBackground{0.62f, 0.80f, 0.95f, 1};
const engine::Color kTopBar{0.20f, 0.36f, 0.62f, 1};
const engine::Color kCard{1, 1, 1, 0.92f};

ui::Image* Flat(GameObject& go, engine::Color color) {
    auto* image = go.AddComponent<ui::Image>();
    image->flatColour = true;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A picture of `size` board units under a dot.
ui::Image* DotPart(Transform& dot, const char* name, const std::string& sprite, float size) {
    GameObject* go = GameObject::CreateUI(name, &dot);
    go->rectTransform()->sizeDelta = {size, size};
    auto* image = go->AddComponent<ui::Image>();
    image->sprite.path = sprite;
    image->raycastTarget = false;
    return image;
}

void BuildDot(GameObject& root) {
    root.SetLayer(PellarinManager::kDragableLayer);
    auto* dot = root.AddComponent<DefaultBall>();
    Transform& t = root.transform();
    dot->tileShadow = DotPart(t, "TileShadow", "Sprites/Linking/Tile", 1.2f);
    // A soft disc of the dot's colour shows round a chained dot.
    dot->m_Border =
        DotPart(t, "Border", "Sprites/UI/round_back", LinkingGameScene::kDotSize * 1.45f);
    dot->m_AvatarShadow = DotPart(t, "AvatarShadow", "", LinkingGameScene::kDotSize);
    dot->m_AvatarShadow->SetEnabled(false);
    dot->m_Avatar = DotPart(t, "Avatar", "", LinkingGameScene::kDotSize);
    root.AddComponent<engine::CircleCollider2D>()->radius = LinkingGameScene::kDotRadius;
}

// The picture stretches from the line's origin along x; the line's scale sets its length.
void BuildLine(GameObject& root) {
    GameObject* go = GameObject::CreateUI("Stroke", &root.transform());
    engine::RectTransform* rt = go->rectTransform();
    rt->pivot = {0, 0.5f};
    rt->sizeDelta = {1, 1};
    Flat(*go, engine::Color::White());
}

void BuildCard(GameObject& go, MechanicFactory* factory) {
    go.rectTransform()->sizeDelta = {150, 170};
    Flat(go, kCard);
    auto* card = go.AddComponent<BallGoal>();
    BallGoal::Parts parts;
    parts.mechanicFactory = factory;
    Transform& t = go.transform();
    parts.icon = UiLayout::Picture(t, "Icon", "", {0, 22}, {100, 100});
    parts.goalTxt = UiLayout::Label(t, "Count", "0", {0, -58}, {150, 56}, 46);
    parts.goalTxt->color = {0.15f, 0.2f, 0.35f, 1};
    ui::Text* tick = UiLayout::Label(t, "Check", "\u2713", {0, -58}, {150, 56}, 52);
    tick->color = {0.2f, 0.7f, 0.3f, 1};
    parts.checkUI = &tick->gameObject();
    ui::Text* cross = UiLayout::Label(t, "Cross", "\u2717", {0, -58}, {150, 56}, 52);
    cross->color = {0.85f, 0.2f, 0.2f, 1};
    parts.xIconUI = &cross->gameObject();
    tick->gameObject().SetActive(false);
    cross->gameObject().SetActive(false);
    card->Wire(parts);
}

}  // namespace

const GPoolManager::Template& LinkingGameScene::Dot() {
    auto& t = T();
    if (!t.dot) t.dot = std::make_shared<engine::Prefab>("LinkingDot", BuildDot, false);
    return t.dot;
}

const GPoolManager::Template& LinkingGameScene::PathLine() {
    auto& t = T();
    if (!t.line) t.line = std::make_shared<engine::Prefab>("LinkingLine", BuildLine, false);
    return t.line;
}

const GPoolManager::Template& LinkingGameScene::Scene() {
    auto& t = T();
    if (!t.scene) t.scene = std::make_shared<engine::Prefab>("LinkingGame", Build, true);
    return t.scene;
}

void LinkingGameScene::Build(GameObject& root) {
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root.AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // The whole reference screen fits, as the game's own screens do.
    scaler->screenMatchMode = ui::ScreenMatchMode::Expand;
    root.AddComponent<ui::GraphicRaycaster>();
    Transform& top = root.transform();

    // The controller, its camera and its pieces' factory.
    GameObject* controllerGo = GameObject::Create("PellarinManager", &top);
    auto* factory = controllerGo->AddComponent<MechanicFactory>();
    GameObject* cameraGo = GameObject::Create("BoardCamera", &controllerGo->transform());
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 7.5f;
    // The board is drawn by the screen's canvas; the camera only sets the board's zoom.
    camera->SetEnabled(false);

    auto* screen = root.AddComponent<GameUIManager>();
    GameObject* bg = UiLayout::Create("Background", top, {0.5f, 0.5f}, {}, {0, 0});
    UiLayout::Stretch(*bg);
    // The backdrop takes the taps that miss the board, so nothing of home below gets them.
    Flat(*bg, kBackground)->raycastTarget = true;
    GameUIManager::Parts parts;
    parts.background = bg;

    GameObject* view = UiLayout::Create("BoardView", top, {0.5f, 0.5f}, {0, -60}, {0, 0});
    parts.boardView = &view->transform();
    GameObject* slide = GameObject::Create("BoardAndDots", &view->transform());
    parts.boardAndDots = &slide->transform();
    GameObject* board = GameObject::Create("Board", &slide->transform());
    parts.board = board;

    auto* controller = controllerGo->AddComponent<PellarinManager>();
    controller->m_DefaultBall = Dot();
    controller->m_LineTemplate = PathLine();
    controller->m_ParentBall = &board->transform();
    controller->m_GameUIManager = screen;
    controller->mechanicFactory = factory;
    controller->mainCamera = camera;
    controller->sceneTemplate = &root;

    // The top bar: home, title and settings, then the moves and the goal cards, clear of the
    // notch; the booster bar goes in the same frame, clear of the home indicator.
    GameObject* safe = GameObject::CreateUI("SafeArea", &top);
    UiLayout::Stretch(*safe);
    safe->AddComponent<SafeAreaPanel>();
    GameObject* bar = UiLayout::Create("Top", safe->transform(), {0.5f, 1}, {0, -200}, {1080, 400});
    Flat(*bar, kTopBar);
    parts.levelText =
        UiLayout::Label(bar->transform(), "LevelText", "Level", {0, 130}, {600, 90}, 64);
    ui::Button* home = UiLayout::Button(bar->transform(), "Home", "", {-440, 130}, {120, 120},
                                        [screen] { screen->OnHomeBtnClick(); });
    UiLayout::Picture(home->transform(), "Icon", "Sprites/UI/tab_home", {0, 0}, {100, 100});
    ui::Button* settings = UiLayout::Button(bar->transform(), "Settings", "", {440, 130},
                                            {120, 120}, [screen] { screen->showSettingPopup(); });
    UiLayout::Picture(settings->transform(), "Icon", "Sprites/UI/Settings", {0, 0}, {100, 100});

    GameObject* row =
        UiLayout::Create("GoalRow", bar->transform(), {0.5f, 0.5f}, {0, -60}, {1040, 190});
    auto* rowLayout = row->AddComponent<ui::HorizontalLayoutGroup>();
    rowLayout->spacing = 30;
    rowLayout->childAlignment = ui::TextAnchor::MiddleCenter;
    parts.goalRow = rowLayout;

    GameObject* moves = UiLayout::Create("Moves", row->transform(), {0.5f, 0.5f}, {}, {190, 180});
    Flat(*moves, kCard);
    UiLayout::Label(moves->transform(), "Caption", "Moves", {0, 45}, {190, 50}, 36)->color =
        kTopBar;
    parts.moveCount = UiLayout::Label(moves->transform(), "Count", "0", {0, -25}, {190, 90}, 72);
    parts.moveCount->color = kTopBar;

    GameObject* panel =
        UiLayout::Create("GoalCards", row->transform(), {0.5f, 0.5f}, {}, {175, 180});
    parts.goalCardPanel = panel->rectTransform();
    auto* cards = panel->AddComponent<ui::HorizontalLayoutGroup>();
    cards->spacing = 10;
    cards->padding.left = cards->padding.right = 10;
    cards->childAlignment = ui::TextAnchor::MiddleCenter;
    parts.goalCards = cards;
    GameObject* cardTemplate =
        UiLayout::Create("GoalCard", panel->transform(), {0.5f, 0.5f}, {}, {150, 170});
    BuildCard(*cardTemplate, factory);
    parts.goalCard = cardTemplate->rectTransform();
    auto* list = panel->AddComponent<UIListView>();
    list->m_TemplateUIItem = cardTemplate->GetComponent<BallGoal>();
    list->m_Container = &panel->transform();
    cardTemplate->SetActive(false);
    parts.goals = list;

    parts.logicShowPopup = root.AddComponent<LogicShowPopup>();
    screen->Wire(parts);
    BuildBoosters(root, safe->transform(), *controller);

    // The popups last, so they draw over the board and both bars; they register on the
    // controller the booster bar made for its tutorial.
    auto* popups = root.GetComponent<PopupController>();
    LinkingPopupLayout::Build(top, *screen, *popups, factory);
    controller->onGoalsMet =
        engine::Bound(controller, [controller] { controller->StartRoutine(controller->Win()); });
    controller->onOutOfMoves = engine::Bound(
        controller, [controller] { controller->StartRoutine(controller->Continue()); });
}

PellarinManager* LinkingGameScene::Open() {
    GameObject* scene = GPoolManager::instance()->Spawn(Scene());
    if (!scene) return nullptr;
    auto* controller = scene->GetComponentInChildren<PellarinManager>();
    if (!controller) return nullptr;
    PellarinManager::SetInstance(controller);
    controller->StartGame();
    return controller;
}
